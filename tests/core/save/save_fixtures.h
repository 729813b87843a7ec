#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "model/game_random.h"
#include "model/records.h"
#include "ports/ports.h"
#include "save/save_codec.h"
#include "save/security_util.h"
#include "world_builder.h"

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

  worlds::World world(*state);
  world.City(42)
      .Name("新城")
      .Owner(kPlayerCountryId)
      .Color(0.1f, 0.2f, 0.3f, 0.4f)
      .Plot(0, BuildModel::Loaded(
                   {.name = "金矿", .level = 3, .type = 1, .isBuild = true, .isUpdate = true, .time = 17}))
      .General(GeneralModel{"张三", 7, 33, 140, 140, 120, 12.5, 4})
      .Stack(worlds::Stack("三级骑兵", 3, 120, 6))
      .Wall(worlds::Work().Level(2).Capacity(20).Value(13).Hours(4).Raising())
      .QueueSoldiers(worlds::Stack("二级弓兵", 2, 30, 11))
      .Store(worlds::Goods("粮食").Count(5000).Price(3).OnSale().Hours(2))
      .QueueGoods(worlds::Goods("一级砖").Count(10).Hours(5))
      .Gold(123456789012)  // beyond 32 bits
      .Food(9)
      .Level(4)
      .Upgrading(-1)
      .AiPlan({"兵营", "靶场"});

  world.Send(kPlayerCountryId, 42, 44)
      .Hours(48)
      .Stack("二五级步兵", 25, 9000000000)
      .Goods(worlds::Goods("一级步兵装备").Count(40))
      .Cost(700)
      .General(GeneralModel{"李四", 30, 60, 300, 250, 280, 99.75, 5});
  return state;
}

}  // namespace orvan::save_test
