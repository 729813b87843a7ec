/*
 * Draws the map as one tile for each city, with a menu of actions behind it, and lists the
 * expeditions with their recall. TileLines() copies what the tiles show while the lock is held,
 * and the legend and tiles are drawn from that copy. A click on a tile fetches the entries for its
 * city, offers their texts and turns the chosen text back into an action. After a scouting or a
 * recall the tile or row concerned is updated in place, without drawing its list again.
 */
#include "ui/screens/map_script.h"

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <string>
#include <vector>

#include "actions/city_list_actions.h"
#include "actions/command.h"
#include "actions/expedition_list_actions.h"
#include "actions/map_menu.h"
#include "actions/scout_actions.h"
#include "model/city_model.h"
#include "model/country_model.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ui/kit/rows.h"
#include "ui/screens/command_dialog.h"
#include "ui/screens/outcome_toast.h"
#include "ui/screens/scenes_utils.h"
#include "ui/screens/scout_report_dialog.h"

namespace orvan::ui {
namespace {

constexpr char kOwnedTile[] = "mapItem";
constexpr char kOwnerlessTile[] = "mapItemEmpty";
constexpr char kTileBox[] = "listBox";
constexpr char kRowBox[] = "Box/Scroll View/Viewport/Content";

// What one tile shows, copied under the lock.
struct TileLine {
  int cityId = 0;
  bool owned = false;
  bool current = false;
  // These texts and the colour are filled for an owned city only; the tile of an ownerless one
  // does not read them.
  std::string name, owner, level;
  Color colour{};
  std::string scoutMark;  // the age of its scouting report; empty when never scouted
};

std::vector<TileLine> TileLines() {
  StatePtr state = OrvanGlobal::GetInstance();
  GameStateLock lock;
  std::vector<TileLine> lines;
  for (auto& city : state->cityList) {
    TileLine line;
    line.cityId = city.id;
    line.owned = city.IsOwned();
    line.current = city.id == state->selectId;
    line.scoutMark = actions::ScoutMarkText(*state, city.id);
    if (line.owned) {
      const CountryModel* owner = state->FindCountry(city.Ascription());
      line.name = city.Name();
      // An owner that is not found gives an empty name; the legend then gathers such cities under
      // one nameless entry.
      line.owner = owner ? owner->name : std::string();
      line.level = "LV" + std::to_string(city.level);
      line.colour = city.color2;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// The tag of a scouted city's tile with its report's age; none for a city never scouted.
void ShowScoutMark(const Node& tile, const std::string& age) {
  tile.Find("scoutMark").SetActive(!age.empty());
  tile.SetText("scoutMark/age", age);
}

// The recall, once confirmed: the row then names where the expedition now marches.
void ConfirmRecall(const StatePtr& state, std::uint64_t serial, const Node& row) {
  AskCommand(state, actions::Recall{serial}, [state, serial, row](const actions::Outcome& outcome) {
    ToastOutcome(outcome);
    if (!outcome.done) return;
    // An empty description leaves the row's old destination standing.
    if (const auto recalled = actions::DescribeExpedition(*state, serial))
      row.SetText("end_name", recalled->endName);
  });
}

void OfferRecall(const StatePtr& state, std::uint64_t serial, const Node& row) {
  Alert::ShowSelectListDialog({actions::kRecallEntry}, actions::kExpeditionMenuTitle,
                              [state, serial, row](const std::string& entry) {
                                // The dialog reports the chosen text, so the entry is recognised
                                // by comparing it with the one that was offered.
                                if (entry == actions::kRecallEntry) ConfirmRecall(state, serial, row);
                              });
}

}  // namespace

void ScenesUtils::ShowMap() { ShowScreen<MapScript>("dialog/map/mapDialog"); }

void ScenesUtils::ShowAttrList() { ShowScreen<AttrListScript>("dialog/map/AttrListDialog"); }

void MapScript::Opened() {
  Find("attrBtn").OnClick([] { ScenesUtils::ShowAttrList(); });
  ShowList();
}

namespace {

// The owners of the map's cities in the order of their first city, each with its colour, for the
// whole map's legend.
QVariantList Legend(const std::vector<TileLine>& lines) {
  QVariantList legend;
  std::vector<std::string> named;
  for (const TileLine& line : lines) {
    // For cities owned by A, B, A and nobody the legend is A, B: the third finds its owner already
    // named and the fourth has none. The colour shown for A is that of its first city.
    if (!line.owned || std::find(named.begin(), named.end(), line.owner) != named.end()) continue;
    named.push_back(line.owner);
    legend.push_back(QVariantMap{{QStringLiteral("name"), ToQString(line.owner)},
                                 {QStringLiteral("colour"), ToQColor(line.colour)}});
  }
  return legend;
}

}  // namespace

void MapScript::ShowList() {
  const Node box = Find(kTileBox);
  box.RemoveAllChildren();
  const std::vector<TileLine> lines = TileLines();
  // Taken from the same copy as the tiles, so its names and colours agree with theirs.
  Root().Item()->setProperty("legend", Legend(lines));
  for (const TileLine& line : lines) {
    const Node tile = Root().MakeRow(line.owned ? kOwnedTile : kOwnerlessTile, box);
    // If a tile cannot be made the drawing stops, and the cities after it get no tile.
    if (!tile) return;
    // These parts are filled on the owned template only, while the scout mark and the click below
    // apply to both templates.
    if (line.owned) {
      tile.SetText("Box/name", line.name);
      tile.SetText("Box/ascription", line.owner);
      tile.SetText("Box/level", line.level);
      tile.SetTint(line.colour);
      tile.Find("select").SetActive(line.current);
    }
    ShowScoutMark(tile, line.scoutMark);
    // The tile is captured along with the id, so that a scouting begun from its menu can mark this
    // very tile.
    tile.OnClick([cityId = line.cityId, tile] { ShowMenu(cityId, tile); });
  }
}

void MapScript::ShowMenu(int cityId, const Node& tile) {
  // MapMenu() decides which choices the city gets, so the switch below acts on the choice without
  // testing again whether it is allowed.
  const std::vector<actions::MapMenuEntry> entries = actions::MapMenu(*OrvanGlobal::GetInstance(), cityId);
  std::vector<std::string> texts;
  for (const actions::MapMenuEntry& entry : entries) texts.push_back(entry.text);
  Alert::ShowSelectListDialog(
      texts, actions::kMapMenuTitle, [entries, cityId, tile](const std::string& text) {
        for (const actions::MapMenuEntry& entry : entries) {
          // Only the text comes back from the dialog, and the first entry with that text wins. The
          // texts within one menu therefore have to differ, or a later twin could not be reached.
          if (entry.text != text) continue;
          StatePtr state = OrvanGlobal::GetInstance();
          switch (entry.choice) {
            case actions::MapChoice::kExpedition: {
              ScenesUtils::Showjourney(CityHandle(state, cityId));
              break;
            }
            case actions::MapChoice::kSwitch:
              ToastOutcome(actions::ApplyCommand(*state, actions::SwitchCity{cityId}));
              break;
            case actions::MapChoice::kTransport:
              ScenesUtils::ShowTransport(cityId);
              break;
            case actions::MapChoice::kScout:
              // The callback writes the age text for 0 on the tile, so the mark does not wait for
              // the next ShowList().
              ScoutReportDialog::ConfirmScouting(cityId,
                                                 [tile] { ShowScoutMark(tile, actions::ScoutAgeText(0)); });
              break;
            case actions::MapChoice::kViewScout:
              ScoutReportDialog::Show(cityId);
              break;
          }
          return;
        }
      });
}

TemplateNames MapScript::Names() {
  return {.elements = {BackName(), {"attrBtn", ElementKind::kButton}, {kTileBox, ElementKind::kElement}},
          .rowTemplates = {kOwnedTile, kOwnerlessTile}};
}

void AttrListScript::ShowList() {
  StatePtr state = OrvanGlobal::GetInstance();
  ShowRows(
      Find(kRowBox), RowSource::TemplatePath(kRowTemplatePath), actions::ExpeditionRows(*state),
      [state](const Node& row, const actions::ExpeditionRow& line) {
        row.SetText("start_name", line.startName);
        row.SetText("type", line.kind);
        row.Item()->setProperty("war", line.war);
        row.SetText("end_name", line.endName);
        row.SetText("time", line.timeText);
        // The recall goes to the same `state` the rows were read from and finds its expedition by
        // serial, not by its place in the list.
        row.Find("more").OnClick([state, serial = line.serial, row] { OfferRecall(state, serial, row); });
      });
}

TemplateNames AttrListScript::Names() {
  // These rows are made from a template with a path of its own, not from one inside the dialog,
  // hence rowPaths here and a separate RowNames() for the parts of a row.
  return {.elements = {BackName("Box/back"), {kRowBox, ElementKind::kElement}},
          .rowPaths = {kRowTemplatePath}};
}

// Paths are relative to one row, as ShowList() fills it. "war" is absent because it is set as a
// property of the row's item and is not an element.
TemplateNames AttrListScript::RowNames() {
  return {.elements = {{"start_name", ElementKind::kText},
                       {"type", ElementKind::kText},
                       {"end_name", ElementKind::kText},
                       {"time", ElementKind::kText},
                       {"more", ElementKind::kButton}}};
}

}  // namespace orvan::ui
