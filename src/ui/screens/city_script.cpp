/*
 * Lists the cities of the player's country and acts on one through its row's menu. CityLines
 * copies the texts of all rows in one locked read, and ShowList binds each to a row whose "more"
 * button opens the menu with that city's handle. The menu renames the city, makes it current or
 * opens the transport screen. A rename rewrites just the name in its row, while the other two
 * entries leave the list as it was drawn.
 */
#include "ui/screens/city_script.h"

#include <QPointer>
#include <string>
#include <vector>

#include "actions/city_list_actions.h"
#include "actions/command.h"
#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ui/kit/rows.h"
#include "ui/screens/outcome_toast.h"
#include "ui/screens/scenes_utils.h"

namespace orvan::ui {
namespace {

constexpr char kRowTemplate[] = "tempItem";

// What one row shows, copied under the lock.
struct CityLine {
  // The handle pairs the state with the city's id, so the row's menu can find the city again after
  // the lock is released.
  CityHandle city;
  std::string name, level, golds, foods, general, soldier;
};

std::vector<CityLine> CityLines() {
  StatePtr state = OrvanGlobal::GetInstance();
  // The lock spans the whole loop, so all rows show the same moment of the game and a total such
  // as gold cannot move between two cities halfway through the list.
  GameStateLock lock;
  std::vector<CityLine> lines;
  for (const int id : actions::PlayerCities(*state)) {
    const CityModel& city = state->City(id);
    lines.push_back({CityHandle(state, id), city.Name(), std::to_string(city.level),
                     std::to_string(city.golds), std::to_string(city.GetFoods()),
                     std::to_string(city.generalList.size()), std::to_string(city.GetSoldierMapCount())});
  }
  return lines;
}

}  // namespace

void ScenesUtils::ShowCity() { ShowScreen<CityScript>("dialog/city/cityDialog"); }

void CityScript::ShowList() {
  ShowRows(Find("listBox"), RowSource::RowTemplate(Root(), kRowTemplate), CityLines(),
           [this](const Node& row, const CityLine& line) {
             row.SetText("name", line.name);
             row.SetText("level", line.level);
             row.SetText("golds", line.golds);
             row.SetText("foods", line.foods);
             row.SetText("general", line.general);
             row.SetText("soldier", line.soldier);
             // City and row are captured by value, because the handler runs after the `line` and
             // `row` references have ended.
             row.Find("more").OnClick([this, city = line.city, row] { ShowMenu(city, row); });
           });
}

void CityScript::ShowMenu(const CityHandle& city, const Node& row) {
  QPointer<CityScript> self(this);
  Alert::ShowSelectListDialog(
      actions::kCityMenuEntries, actions::kCityMenuTitle, [self, city, row](const std::string& entry) {
        // Entries are matched by position: 0 renames, 1 switches, 2 opens transport. Reordering
        // `kCityMenuEntries` without changing these tests would attach the actions to the wrong
        // texts.
        const auto& entries = actions::kCityMenuEntries;
        if (entry == entries[0]) {
          // Renaming is the one entry that needs the screen, so it alone tests `self`; the other
          // two work from the city handle.
          if (self) self->AskNewName(city, row);
        } else if (entry == entries[1]) {
          const actions::Outcome outcome =
              actions::ApplyCommand(*OrvanGlobal::GetInstance(), actions::SwitchCity{city.Id()});
          ToastOutcome(outcome);
        } else if (entry == entries[2]) {
          ScenesUtils::ShowTransport(city->id);
        }
      });
}

void CityScript::AskNewName(const CityHandle& city, const Node& row) {
  Alert::ShowInputDialog(
      actions::kRenamePrompt, actions::kRenamePlaceholder, "", [city, row](const std::string& name) {
        const actions::Outcome outcome =
            actions::ApplyCommand(*OrvanGlobal::GetInstance(), actions::RenameCity{city.Id(), name});
        ToastOutcome(outcome);
        if (!outcome.done) return;
        GameStateLock lock;
        // The name is read back from the record under the lock, so the row shows what the command
        // stored and not necessarily what was typed. A refused rename returns earlier and keeps
        // the old name.
        row.SetText("name", city->Name());
      });
}

TemplateNames CityScript::Names() {
  return {.elements = {BackName(), {"listBox", ElementKind::kElement}}, .rowTemplates = {kRowTemplate}};
}

}  // namespace orvan::ui
