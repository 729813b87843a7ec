/*
 * Lists the marches that concern the player and keeps the list current with a timer that arms
 * itself again after a drawing. ShowList compares the serials now listed with those last built: a
 * difference rebuilds the rows, equality just refreshes their texts. Fill writes a row's texts in
 * both cases, while the press handler is chosen by whether the march is the player's own. Handlers
 * keep just a serial or a city id and look the game state up when pressed.
 */
#include "ui/screens/war_room_script.h"

#include <string>
#include <utility>
#include <vector>

#include "actions/command.h"
#include "actions/country_label.h"
#include "actions/expedition_list_actions.h"
#include "actions/war_room.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ui/kit/rows.h"
#include "ui/kit/stage.h"
#include "ui/screens/command_dialog.h"
#include "ui/screens/country_markup.h"
#include "ui/screens/outcome_toast.h"
#include "ui/screens/scenes_utils.h"

namespace orvan::ui {
namespace {

constexpr char kRowBox[] = "Box/Scroll View/Viewport/Content";
constexpr char kRecallButton[] = "召回";
constexpr char kAnswerButton[] = "应对";
constexpr char kReinforceEntry[] = "增援此城";

// An army tells its soldiers and generals; a convoy only what it carries.
std::string CarriedText(const actions::WarRoomRow& line) {
  std::vector<std::string> parts;
  // A convoy is an own march without soldiers or generals that carries something. With 300 gold it
  // reads "铜钱300"; the same march carrying nothing is no convoy and reads "兵0 · 将0". A hostile
  // march shows both counts even when they are zero.
  const bool convoy =
      line.own && line.soldiers == 0 && line.generals == 0 && (line.gold > 0 || !line.goods.empty());
  if (!convoy) {
    parts.push_back("兵" + std::to_string(line.soldiers));
    parts.push_back("将" + std::to_string(line.generals));
  }
  if (line.gold > 0) parts.push_back("铜钱" + std::to_string(line.gold));
  if (!line.goods.empty()) parts.push_back(line.goods);
  std::string text;
  // The separator goes in front of a part when text already stands there, so "兵100" and "将2" join
  // as "兵100 · 将2" with none at either end.
  for (const std::string& part : parts) text += (text.empty() ? "" : " · ") + part;
  return text;
}

// Names the players write are shown as they stand, not read as tags.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else if (c == '&') {
      // The ampersand is replaced too, or a name that spells out an entity would show as the
      // character the entity stands for. The text is read once, one character at a time, so
      // ampersands added here are not escaped again.
      escaped += "&amp;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

void ShowDetail(const Node& row, const actions::WarRoomRow& line) {
  if (line.own) {
    row.SetText("detail", Escaped(CarriedText(line)));
    return;
  }
  // LegibleOnPaper adjusts the country's colour before it is used for text. QColor's name() then
  // gives "#RRGGBB", so the colour's alpha does not reach the tag.
  const QColor colour = LegibleOnPaper(QColor::fromRgbF(line.countryColour[0], line.countryColour[1],
                                                        line.countryColour[2], line.countryColour[3]));
  row.SetText("detail", "<font color=\"" + colour.name().toStdString() + "\"><b>" +
                            Escaped(line.countryName) + "</b></font> · " + CarriedText(line));
}

void Fill(const Node& row, const actions::WarRoomRow& line) {
  row.SetText("kind", line.kind);
  row.Item()->setProperty("hostile", line.hostile);
  row.Item()->setProperty("war", line.war);
  row.SetText("route", line.fromName + " → " + line.toName);
  ShowDetail(row, line);
  row.SetText("arrival", "抵达 " + line.arrivalText);
  row.SetText("time", line.remainingText);
  // The label follows the same `own` flag by which ShowList picks the press handler; the two have
  // to change together.
  row.SetText("more/Text", line.own ? kRecallButton : kAnswerButton);
}

// No outcome callback is passed: a recalled march that leaves the records loses its row when the
// next refresh finds the serials changed.
void OfferRecall(std::uint64_t serial) { AskCommand(OrvanGlobal::GetInstance(), actions::Recall{serial}); }

// The city a hostile army marches on; null if the id is not a city. Read under the lock.
CityHandle CityOf(int cityId) {
  StatePtr state = OrvanGlobal::GetInstance();
  GameStateLock lock;
  if (cityId < 0 || static_cast<std::size_t>(cityId) >= state->cityList.size()) return nullptr;
  // The state pointer moves into the handle, so the handle refers to the very state whose city
  // list was just checked.
  return {std::move(state), cityId};
}

bool IsTheCurrentCity(int cityId) {
  GameStateLock lock;
  return OrvanGlobal::GetInstance()->selectId == cityId;
}

// Goods to the threatened city, or soldiers from the current one (which cannot march on itself).
void OfferAnswer(int cityId) {
  std::vector<std::string> entries{actions::kTransportEntry};
  if (!IsTheCurrentCity(cityId)) entries.push_back(kReinforceEntry);
  Alert::ShowSelectListDialog(entries, actions::kHostileMenuTitle, [cityId](const std::string& entry) {
    if (entry == actions::kTransportEntry) ScenesUtils::ShowTransport(cityId);
    if (entry != kReinforceEntry) return;
    // The city is looked up when the entry is chosen, not when the menu opens; an id outside the
    // list gives a null handle and nothing opens.
    if (const CityHandle city = CityOf(cityId)) ScenesUtils::Showjourney(city);
  });
}

}  // namespace

void ScenesUtils::ShowWarRoom() { ShowScreen<WarRoomScript>(WarRoomScript::kTemplate); }

void WarRoomScript::Opened() {
  // Refresh merely schedules, so without this first drawing the list would stay empty for half a
  // second.
  ShowList();
  Refresh();
}

void WarRoomScript::Refresh() {
  // One call gives one tick, and the tick calls Refresh for the next. A second call from elsewhere
  // would start another chain beside the first.
  Stage::Current().After(kRefreshSeconds, this, [this] {
    ShowList();
    Refresh();
  });
}

void WarRoomScript::ShowList() {
  const std::vector<actions::WarRoomRow> lines = actions::WarRoomRows(*OrvanGlobal::GetInstance());
  std::vector<std::uint64_t> listed;
  listed.reserve(lines.size());
  for (const actions::WarRoomRow& line : lines) listed.push_back(line.serial);
  int hostile = 0;
  // A march counts as hostile when it is not the player's own; the row's `hostile` flag is not
  // consulted. Five marches of which two are not own read "我军3路 · 敌军2路".
  for (const actions::WarRoomRow& line : lines) hostile += line.own ? 0 : 1;
  Find("summary").SetText(lines.empty()
                              ? ""
                              : "我军" + std::to_string(lines.size() - static_cast<std::size_t>(hostile)) +
                                    "路 · 敌军" + std::to_string(hostile) + "路");
  const Node box = Find(kRowBox);
  const auto wireAndFill = [](const Node& row, const actions::WarRoomRow& line) {
    Fill(row, line);
    if (line.own) {
      row.Find("more").OnClick([serial = line.serial] { OfferRecall(serial); });
    } else {
      row.Find("more").OnClick([cityId = line.toCity] { OfferAnswer(cityId); });
    }
  };
  // The order counts too: serials 4, 7 becoming 7, 4 rebuild the rows, which keeps each row's
  // handler with its march. On opening without marches both lists are empty and equal, so nothing
  // is built.
  if (listed != shown_) {
    shown_ = listed;
    ShowRows(box, RowSource::TemplatePath(kRowTemplatePath), lines, wireAndFill);
    return;
  }
  // Fill is passed beside `wireAndFill` because it rewrites texts without adding another press
  // handler to a row.
  RedrawRows(box, lines, wireAndFill, Fill);
}

TemplateNames WarRoomScript::Names() {
  return {
      .elements = {BackName("Box/back"), {"summary", ElementKind::kText}, {kRowBox, ElementKind::kElement}},
      .rowPaths = {kRowTemplatePath}};
}

// Describes the row template, whose names are relative to a row; "more/Text" is the label inside
// the "more" button that Fill sets.
TemplateNames WarRoomScript::RowNames() {
  return {.elements = {{"kind", ElementKind::kText},
                       {"route", ElementKind::kText},
                       {"detail", ElementKind::kText},
                       {"arrival", ElementKind::kText},
                       {"time", ElementKind::kText},
                       {"more", ElementKind::kButton},
                       {"more/Text", ElementKind::kText}}};
}

}  // namespace orvan::ui
