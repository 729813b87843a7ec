#include "ui/screens/home_script.h"

#include <vector>

#include "actions/game_speed.h"
#include "actions/war_room.h"
#include "ads/ad_utils.h"
#include "model/city_model.h"
#include "model/country_model.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ui/dialogs/alert.h"
#include "ui/kit/game_music.h"
#include "ui/kit/stage.h"
#include "ui/screens/scenes_utils.h"

namespace orvan::ui {

namespace {

// "元年", the date and the time of day, one to a line, from the clock text "yyyy/MM/dd HH:mm:ss".
std::string TimeText(const std::string& clock) {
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
  {
    GameStateLock lock;
    if (!state->isOne) {
      Alert::ShowSimpleDialog(kHintTitle, kHintText);
      state->isOne = true;
    }
    PlayMusic(state->isPlaying);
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
    WireWarRoom();
    state->StartGame();
    if (CountryPtr country = state->FindCountry(kPlayerCountryId)) Find("countryName").SetText(country->name);
  }
  // The values show at once, not only after the first half second of the loop.
  ShowValues();
  Reload();
  ShowMessage("1");
}

void HomeScript::Reload() {
  ShowCityName();
  Stage::Current().After(kRefreshSeconds, this, [this] {
    ShowValues();
    Reload();
  });
}

void HomeScript::ShowCityName() {
  StatePtr state = OrvanGlobal::GetInstance();
  GameStateLock lock;
  if (CityPtr city = state->CurrentCity()) Find("cityName").SetText(city->name);
}

void HomeScript::ShowValues() {
  StatePtr state = OrvanGlobal::GetInstance();
  GameStateLock lock;
  Find("time").SetText(TimeText(state->time));
  if (CityPtr city = state->CurrentCity()) {
    Find("goods").SetText(std::to_string(city->golds));
    Find("foods").SetText(std::to_string(city->GetFoods()));
  }
  Find("startTv").SetText(state->threadId == OrvanGlobal::kStoppedToken ? "开始" : "暂停");
  ShowHostileArmies();
}

void HomeScript::ShowMessage(const std::string& /*argument*/) {
  std::vector<std::string> messages;
  {
    GameStateLock lock;
    messages = OrvanGlobal::GetInstance()->messageList;
  }
  Node box = Find("messageBox");
  box.RemoveAllChildren();
  for (const std::string& message : messages) {
    Node row = Root().MakeRow("messageItem", box);
    if (!row) return;
    row.SetText(message);
  }
}

void HomeScript::StartOrPause() {
  StatePtr state = OrvanGlobal::GetInstance();
  {
    GameStateLock lock;
    if (state->threadId == OrvanGlobal::kStoppedToken) {
      state->StartGame();
      Find("start/Text").SetText("开始");
    } else {
      state->threadId = OrvanGlobal::kStoppedToken;
      Find("start/Text").SetText("暂停");
    }
  }
  ShowValues();
}

void HomeScript::PlayMusic(bool playing) {
  // The canvas is the home screen's audio source.
  Root().SetClip(BackgroundMusicFile());
  if (playing) {
    Root().Play();
  } else {
    Root().Stop();
  }
}

void HomeScript::OfferGold() {
  Alert::ShowDoubleDialog(Alert::kDefaultTitle, kGoldOfferText, [] {
    CityPtr city;
    {
      GameStateLock lock;
      city = OrvanGlobal::GetInstance()->CurrentCity();
    }
    if (city) AdUtils::GetAd().GoBag(city);
  });
}

void HomeScript::WireWarRoom() {
  Find("warRoom").OnClick([] { ScenesUtils::ShowWarRoom(); });
}

void HomeScript::ShowHostileArmies() {
  const int hostile = actions::HostileArmiesUnderWay(*OrvanGlobal::GetInstance());
  Find("warRoom/mark").SetActive(hostile > 0);
  Find("warRoom/mark/count").SetText(std::to_string(hostile));
}

TemplateNames HomeScript::Names() {
  TemplateNames names{.elements = {{"start/Text", ElementKind::kText},
                                   {"speed/Text", ElementKind::kText},
                                   {"time", ElementKind::kText},
                                   {"startTv", ElementKind::kText},
                                   {"cityName", ElementKind::kText},
                                   {"countryName", ElementKind::kText},
                                   {"goods", ElementKind::kText},
                                   {"foods", ElementKind::kText},
                                   {"messageBox", ElementKind::kElement}},
                      .rowTemplates = {"messageItem"}};
  for (const char* button : {"build", "general", "soldier", "city", "warehouse", "mapBtn", "defense",
                             "ranking", "journey", "setting", "bag", "start", "speed"}) {
    names.elements.push_back({button, ElementKind::kButton});
  }
  // The war room's button and its red mark.
  names.elements.push_back({"warRoom", ElementKind::kButton});
  names.elements.push_back({"warRoom/mark", ElementKind::kElement});
  names.elements.push_back({"warRoom/mark/count", ElementKind::kText});
  return names;
}

}  // namespace orvan::ui
