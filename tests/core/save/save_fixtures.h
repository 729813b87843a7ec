#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "model/game_random.h"
#include "model/records.h"
#include "ports/ports.h"
#include "save/save_codec.h"
#include "save/security_util.h"

namespace orvan::save_test {

using Json = nlohmann::ordered_json;

// A fresh seeded new game at difficulty 1, as the title screen makes one.
inline StatePtr NewGame(std::uint64_t seed = 7) {
  Platform::Reset();
  GameRandom::Seed(seed);
  auto state = std::make_shared<OrvanGlobal>();
  state->difficulty = 1;
  state->StartNewGame("大汉国");
  return state;
}

// A save text made from a hand-edited document.
inline std::string SaveTextOf(const Json& document) { return SecurityUtil::EncodeBase64(document.dump()); }

// A new game in which every field of every record kind holds a value other than its default, so a
// field that is not written or not read shows up as a difference after a round trip.
inline StatePtr EveryFieldSet() {
  StatePtr state = NewGame(11);
  // A game from before the course of the war was kept, as the committed every_field.save is; the
  // history's own tests set it (history_save_test.cpp).
  state->history.clear();
  state->threadId = 4242;
  state->timeDate = GameDate::Of(712, 3, 15, 1, 0, 0);
  state->time = state->timeDate.ToClockText();
  state->isPlaying = false;
  state->isOne = true;
  state->selectId = 42;
  state->difficulty = 3;
  state->messageList = {"元年 0712/03/15  \"引号\" 与 \\反斜杠\\ 与\t制表与\n换行与\r回车", "plain ASCII",
                        "元年 0712/03/14  𠀀 beyond the basic plane"};

  CountryModel& player = *state->FindCountry(kPlayerCountryId);
  player.cityIds.push_back(42);
  player.cityNum = 2;
  player.enemy = true;
  player.SetColor(0.25f, 0.5f, 0.75f, 1.0f);

  CityModel& city = state->City(42);
  city.name = "新城";
  city.ascription = kPlayerCountryId;
  city.SetColor(0.1f, 0.2f, 0.3f, 0.4f);
  BuildModel& mine = *city.buildList[0];
  mine.name = "金矿";
  mine.level = 3;
  mine.type = 1;
  mine.isBuild = true;
  mine.isUpdate = true;
  mine.time = 17;
  city.generalList.push_back(
      std::make_shared<GeneralModel>(GeneralModel{"张三", 7, 33, 140, 140, 120, 12.5, 4}));
  auto cavalry = std::make_shared<SoldierModel>("三级骑兵", 3);
  cavalry->count = 120;
  cavalry->time = 6;
  city.soldierMap.Set(cavalry->name, cavalry);
  DefenseModel& wall = *city.defensesList[CityModel::kWallIndex];
  wall.level = 2;
  wall.maxValue = 20;
  wall.value = 13;
  wall.time = 4;
  wall.isBuild = true;
  auto order = std::make_shared<SoldierModel>("二级弓兵", 2);
  order->count = 30;
  order->time = 11;
  city.soldierBuildList.push_back(order);
  auto food = std::make_shared<PropModel>("粮食");
  food->count = 5000;
  food->price = 3;
  food->isSale = 1;
  food->time = 2;
  city.warehouse.Set(food->name, food);
  auto workshopOrder = std::make_shared<PropModel>("一级砖");
  workshopOrder->count = 10;
  workshopOrder->time = 5;
  city.propBuildList.push_back(workshopOrder);
  city.golds = 123456789012;  // beyond 32 bits
  city.foods = 9;
  city.level = 4;
  city.isUp = true;
  city.time = -1;
  city.aiBuildList = {"兵营", "靶场"};

  auto attr = std::make_shared<AttrModel>();
  attr->startCity = 42;
  attr->time = 48;
  attr->endCity = 44;
  auto infantry = std::make_shared<SoldierModel>("二五级步兵", 25);
  infantry->count = 9000000000;
  attr->soldierList.Set(infantry->name, infantry);
  auto equipment = std::make_shared<PropModel>("一级步兵装备");
  equipment->count = 40;
  attr->propList.Set(equipment->name, equipment);
  attr->cost = 700;
  attr->generalList.push_back(
      std::make_shared<GeneralModel>(GeneralModel{"李四", 30, 60, 300, 250, 280, 99.75, 5}));
  attr->countryId = kPlayerCountryId;
  state->attrList.push_back(attr);
  return state;
}

}  // namespace orvan::save_test
