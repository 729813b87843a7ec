/*
 * Runs the home scene on the shared game state: it wires the buttons, opens the session and
 * redraws the values in a timed loop. Open() wires first, then applies OpenHome and does the first
 * drawing under one lock. From there Reload() arms its own next turn, so what a button or the
 * clock changes in the state appears at the following turn. The event log stands outside that loop
 * and is redrawn at opening and on a "ShowMessage" message.
 */
#include "ui/screens/home_script.h"

#include <vector>

#include "actions/command.h"
#include "actions/first_goals.h"
#include "actions/game_speed.h"
#include "actions/war_room.h"
#include "ads/ad_utils.h"
#include "model/city_model.h"
#include "model/country_model.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/background_music.h"
#include "ui/kit/current_city.h"
#include "ui/kit/stage.h"
#include "ui/screens/goals_script.h"
#include "ui/screens/scenes_utils.h"

namespace orvan::ui {

namespace {

// "元年", the date and the time of day, one to a line, from the clock text "yyyy/MM/dd HH:mm:ss".
std::string TimeText(const std::string& clock) {
  // For "0001/03/15 08:00:00" the blank is at index 10, so the date is the first ten characters
  // and the hours start at index 11. Without a blank, the whole text becomes the date and the last
  // line stays empty.
  const std::size_t blank = clock.find(' ');
  const std::string date = clock.substr(0, blank);
  const std::string hours = blank == std::string::npos ? std::string() : clock.substr(blank + 1);
  return "元年\n" + date + "\n" + hours;
}

}  // namespace

void HomeScript::Open() {
  Find("start").OnClick([this] { StartOrPause(); });
  Find("speed").OnClick([this] { Find("speed/Text").SetText(actions::GameSpeed::Next()); });
  Find("speed/Text").SetText(actions::GameSpeed::Text());
  Receive("ShowMessage", [this](const std::string& argument) { ShowMessage(argument); });
  StatePtr state = OrvanGlobal::GetInstance();
  Find("setting").OnClick([] { Alert::ShowSettingDialog(); });
  Find("bag").OnClick([this] { OfferGold(); });
  Find("journey").OnClick([] { ScenesUtils::Showjourney(); });
  Find("soldier").OnClick([] { ScenesUtils::ShowSoldier(); });
  Find("warehouse").OnClick([] { ScenesUtils::ShowWarehouse(); });
  Find("city").OnClick([] { ScenesUtils::ShowCity(); });
  Find("mapBtn").OnClick([] { ScenesUtils::ShowMap(); });
  Find("ranking").OnClick([] { ScenesUtils::ShowRanking(); });
  Find("build").OnClick([] { ScenesUtils::ShowBuild(); });
  Find("general").OnClick([] { ScenesUtils::ShowGeneral(); });
  Find("defense").OnClick([] { ScenesUtils::ShowDefense(); });
  Find("goals").OnClick([] { GoalsScript::Show(); });
  WireWarRoom();
  // The screen's first drawing reads the game in one locked section, so it shows one hour of it.
  GameStateLock lock;
  // A new or loaded game starts its clock here (a new one once its hint is read), and so does a
  // change of city, unless the player had paused the game.
  const actions::Outcome opened = actions::ApplyCommand(*state, actions::OpenHome{});
  // A non-empty text from OpenHome is a hint to be read first; its dialog then releases the clock.
  if (!opened.text.empty()) ShowHintThenStart(opened.text);
  PlayMusic(state->isPlaying);
  if (const CountryModel* country = state->FindCountry(kPlayerCountryId))
    Find("countryName").SetText(country->name);
  // The values show at once, not only after the first half second of the loop.
  goalsShown_ = actions::FirstGoalsPanelOf(*state).shown;
  // This call and the two after it take GameStateLock again while Open() still holds it, so the
  // lock has to allow nesting on one thread.
  ShowValues();
  Reload();
  ShowMessage("1");
}

void HomeScript::Reload() {
  ShowCityName();
  // Each turn arms one further turn, so a second call from elsewhere would start a second loop
  // beside the first.
  Stage::Current().After(kRefreshSeconds, this, [this] {
    ShowValues();
    Reload();
  });
}

void HomeScript::ShowCityName() {
  StatePtr state = OrvanGlobal::GetInstance();
  GameStateLock lock;
  if (const CityModel* city = state->CurrentCity()) Find("cityName").SetText(city->Name());
}

void HomeScript::ShowValues() {
  StatePtr state = OrvanGlobal::GetInstance();
  GameStateLock lock;
  Find("time").SetText(TimeText(state->time));
  // Without a current city the gold and food texts keep their last values, while the time, the
  // goals and the armies are still refreshed.
  if (const CityModel* city = state->CurrentCity()) {
    Find("goods").SetText(std::to_string(city->golds));
    Find("foods").SetText(std::to_string(city->GetFoods()));
  }
  // Names what a press would do, not the present state: pause while the clock runs, start while it
  // stands.
  Find("startTv").SetText(state->ClockRuns() ? "暂停" : "开始");
  ShowGoals();
  ShowHostileArmies();
}

void HomeScript::ShowGoals() {
  const actions::FirstGoalsPanel panel = actions::FirstGoalsPanelOf(*OrvanGlobal::GetInstance());
  Find("goals").SetActive(panel.shown);
  if (panel.shown) {
    // Place 2 of 5 goals shows as the title followed by " 2/5".
    Find("goals/place")
        .SetText(actions::kGoalsTitle + " " + std::to_string(panel.place) + "/" +
                 std::to_string(panel.count));
    Find("goals/title").SetText(panel.title);
    Find("goals/why").SetText(panel.why);
  }
  // The toast needs a panel that was shown at the last drawing and goals that are all met now. If
  // one drawing shows the panel and the next finds all met and the panel hidden, the toast appears
  // once: goalsShown_ then turns false, and later turns stay quiet.
  if (goalsShown_ && panel.allMet) Alert::ShowToast(actions::kGoalsAllMetText);
  goalsShown_ = panel.shown;
}

void HomeScript::ShowHintThenStart(const std::string& hint) {
  Alert::ShowSimpleDialog(
      kHintTitle, hint, [] { actions::ApplyCommand(*OrvanGlobal::GetInstance(), actions::ReleaseClock{}); });
}

void HomeScript::ShowMessage(const std::string& /*argument*/) {
  std::vector<std::string> messages;
  {
    GameStateLock lock;
    // Copied so that the rows are built from a fixed list. This block's lock ends before they are
    // made, though during Open() the caller's lock is still held.
    messages = OrvanGlobal::GetInstance()->messageList;
  }
  Node box = Find("messageBox");
  box.RemoveAllChildren();
  for (const std::string& message : messages) {
    Node row = Root().MakeRow("messageItem", box);
    // If a row cannot be made the drawing ends, and the box keeps the rows made so far.
    if (!row) return;
    row.SetText(message);
  }
}

void HomeScript::StartOrPause() {
  // The command's own text becomes the button's label; the values are then redrawn at once instead
  // of at the next turn of the loop.
  Find("start/Text")
      .SetText(actions::ApplyCommand(*OrvanGlobal::GetInstance(), actions::StartOrPause{}).text);
  ShowValues();
}

void HomeScript::PlayMusic(bool playing) {
  // The music plays on through the scene's reloads: the clip it has is not taken in again.
  BackgroundMusic& music = BackgroundMusic::Get();
  music.SetClip(BackgroundMusicFile());
  if (playing) {
    music.Play();
  } else {
    music.Stop();
  }
}

void HomeScript::OfferGold() {
  Alert::ShowDoubleDialog(Alert::kDefaultTitle, kGoldOfferText, [] {
    const CityHandle city = CurrentCity();
    // Without a current city the confirmation does nothing.
    if (city) AdUtils::GetAd().GoBag(city);
  });
}

void HomeScript::WireWarRoom() {
  Find("warRoom").OnClick([] { ScenesUtils::ShowWarRoom(); });
}

void HomeScript::ShowHostileArmies() {
  // Called from ShowValues() under its lock, so the count belongs to the same moment as the other
  // values. The number is written even at zero, when the mark is hidden.
  const int hostile = actions::HostileArmiesUnderWay(*OrvanGlobal::GetInstance());
  Find("warRoom/mark").SetActive(hostile > 0);
  Find("warRoom/mark/count").SetText(std::to_string(hostile));
}

TemplateNames HomeScript::Names() {
  // Holds the paths that the methods above look up, each with the kind of element expected there,
  // so a new Find() path belongs here too.
  TemplateNames names{.elements = {{"start/Text", ElementKind::kText},
                                   {"speed/Text", ElementKind::kText},
                                   {"time", ElementKind::kText},
                                   {"startTv", ElementKind::kText},
                                   {"cityName", ElementKind::kText},
                                   {"countryName", ElementKind::kText},
                                   {"goods", ElementKind::kText},
                                   {"foods", ElementKind::kText},
                                   {"messageBox", ElementKind::kElement},
                                   {"goals/place", ElementKind::kText},
                                   {"goals/title", ElementKind::kText},
                                   {"goals/why", ElementKind::kText}},
                      .rowTemplates = {"messageItem"}};
  for (const char* button : {"build", "general", "soldier", "city", "warehouse", "mapBtn", "defense",
                             "ranking", "journey", "setting", "bag", "start", "speed", "goals"}) {
    names.elements.push_back({button, ElementKind::kButton});
  }
  // The war room's button and its red mark.
  names.elements.push_back({"warRoom", ElementKind::kButton});
  names.elements.push_back({"warRoom/mark", ElementKind::kElement});
  names.elements.push_back({"warRoom/mark/count", ElementKind::kText});
  return names;
}

}  // namespace orvan::ui
