// Saves made to break the game, each through the decoder and through an hour-by-hour run of a game
// day: every one is refused with a reason or plays on with sane values, and none crashes, hangs or
// wraps. The input file is never touched.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "core/save/save_fixtures.h"
#include "core/save/temp_folder.h"
#include "model/records.h"
#include "save/save_codec.h"
#include "save/security_util.h"
#include "tools/cli_runner.h"

namespace orvan {
namespace {

using save_test::Json;
using testing::HasSubstr;

// Adding even 1 to this amount no longer fits in 64 signed bits, so any income on top of it must
// be capped.
constexpr std::int64_t kMostGold = std::numeric_limits<std::int64_t>::max();
// Two such stacks add up to 2^63, one more than a signed 64-bit integer holds, while one alone is
// a valid count.
constexpr std::int64_t kHugeStack = std::int64_t{1} << 62;

// One stack of soldiers as a save spells it. The level and count go in unchecked, so callers can
// pass values that the decoder has to refuse.
Json Stack(const std::string& name, int level, std::int64_t count) {
  return {{"name", name}, {"level", level}, {"type", 0}, {"count", count}, {"time", 0}};
}

// The new game's state, to be broken.
Json World() { return SaveCodec::ToDocument(*save_test::NewGame())["key"]; }

// Gives the first city of the player's country. The result serves both as a city id and as an
// index into cityList, so the two must agree in the new game's state.
int PlayersCapital(const Json& world) {
  for (const Json& city : world["cityList"]) {
    if (city["ascription"] == kPlayerCountryId) return city["id"].get<int>();
  }
  return 0;
}

// A computer city beside nothing in particular, and an army of the player arriving at it next hour.
int ComputerCity(const Json& world) {
  for (const Json& city : world["cityList"]) {
    const int owner = city["ascription"].get<int>();
    // Owners of 0 or less are passed over too, so the city found belongs to a country that can
    // fight back.
    if (owner > 0 && owner != kPlayerCountryId) return city["id"].get<int>();
  }
  return 0;
}

// Replaces the target's garrison and the whole list of expeditions. Afterwards attrList[0] is the
// one army, and callers that change it must call this first.
void ArmiesMeetNextHour(Json& world, int level, std::int64_t soldiers) {
  const int target = ComputerCity(world);
  world["cityList"][target]["soldierMap"] = {{"一级步兵", Stack("一级步兵", level, soldiers)}};
  // Json::array is spelled out because nested braces of name and value pairs would otherwise be
  // read as an object. A time of 1 makes the army arrive in the first hour of a run.
  world["attrList"] = Json::array({{{"time", 1},
                                    {"endCity", target},
                                    {"soldierList", {{"一级步兵", Stack("一级步兵", level, soldiers)}}},
                                    {"countryId", kPlayerCountryId},
                                    {"startCity", PlayersCapital(world)}}});
}

// Puts the state back under "key", the place World took it from, before it is encoded as a save.
std::string SaveOf(const Json& world) { return save_test::SaveTextOf(Json{{"key", world}}); }

// Each call starts from a new World, so one case's damage cannot reach the next.
std::string Edited(const std::function<void(Json&)>& edit) {
  Json world = World();
  edit(world);
  return SaveOf(world);
}

// A document in which `inner` stands for the value of an unknown field of the state.
std::string WithUnknownField(const std::string& inner) {
  std::string document = Json{{"key", World()}}.dump();
  // The dumped text ends in two closing braces, the state's and the document's, so inserting
  // before both adds a last field to the state. Working on text lets the inner value be deeper or
  // wider than a JSON value could cheaply be.
  document.insert(document.size() - 2, ",\"futureField\":" + inner);
  return SecurityUtil::EncodeBase64(document);
}

// An object of `keys` entries, each made by `entry` from its key; built as text, as a JSON value of
// that many keys would take the test itself quadratic time.
std::string WideObject(std::size_t keys, const std::function<std::string(const std::string&)>& entry) {
  std::string object = "{";
  for (std::size_t i = 0; i < keys; ++i) {
    const std::string key = "k" + std::to_string(i);
    // The comma comes before each entry but the first: two keys with Zero give {"k0":0,"k1":0}.
    // The keys are all different, so none is merged away when the text is parsed.
    object += (i ? ",\"" : "\"") + key + "\":" + entry(key);
  }
  return object + "}";
}

std::string Zero(const std::string&) { return "0"; }

// The state with the value of one field of city 0 written as `text`, which may be anything JSON.
std::string WithCityField(const std::string& field, const std::string& text) {
  Json world = World();
  world["cityList"][0][field] = "@here@";
  std::string document = Json{{"key", world}}.dump();
  // The marker with its quotes is 8 characters long, and the raw text takes its place. That allows
  // a number such as 2^64, which no integer of the JSON library could hold.
  document.replace(document.find("\"@here@\""), 8, text);
  return SecurityUtil::EncodeBase64(document);
}

// The state with `fields` fields of a newer game in city 0, each 0.
std::string WithUnknownCityFields(std::size_t fields) {
  // Only the text between the braces is used, so the entries land in the city itself and not in an
  // object of their own: two fields give "futureField":0,"k0":0,"k1":0.
  const std::string object = WideObject(fields, Zero);
  // "futureField":0 and then the object's entries beside it.
  return WithCityField("futureField", "0," + object.substr(1, object.size() - 2));
}

struct CraftedSave {
  std::string name;
  // A function and not a finished string, so that a text of many megabytes is built only when its
  // case has its turn.
  std::function<std::string()> text;
  // Empty: the save is accepted and plays a day; otherwise what decode and run say.
  std::string refusal;
};

class CraftedSaves : public testing::Test {
 protected:
  test::CliRun Run(const std::vector<std::string>& arguments) {
    return test::RunCli(folder_.path(), arguments);
  }

  // What the game does with the day's end: a save that reads back, so every value is in range.
  void ExpectSaneAfterADay(const std::string& name) {
    const std::string text = test::ReadFileText(folder_ / (name + ".out"));
    const LoadResult played = SaveCodec::FromSaveText(text);
    // A failed ASSERT leaves only this helper, not the test that called it, so the remaining cases
    // still run.
    ASSERT_TRUE(played) << played.error();
    for (auto& city : played.value()->cityList) {
      EXPECT_GE(city.golds, 0) << city.id;
      // A sum over the stacks that had wrapped would show up here as a negative count.
      EXPECT_GE(city.GetSoldierMapCount(), 0) << city.id;
    }
  }

  test::TempFolder folder_;
};

TEST_F(CraftedSaves, AreRefusedWithAReasonOrPlayADayWithSaneValues) {
  // The refusals are fragments that must occur in the error text. They name the field at fault, so
  // a save refused for some other reason does not pass.
  const CraftedSave cases[] = {
      {"nested lists 50,000 deep",
       [] { return WithUnknownField(std::string(50000, '[') + std::string(50000, ']')); },
       "futureField: nested deeper than 16 levels"},
      {"an unknown record of 200,000 keys", [] { return WithUnknownField(WideObject(200000, Zero)); },
       "futureField: more than 1000 entries"},
      {"an unknown list of 20,000 entries",
       [] { return WithUnknownField(Json(std::vector<int>(20000, 0)).dump()); },
       "futureField: more than 10000 entries"},
      {"a record of 2,000 unknown fields", [] { return WithUnknownCityFields(2000); },
       "cityList[0]: more than 1000 entries"},
      {"an expedition carrying -100 gold",
       [] {
         // The helper goes first, since it makes the expedition whose cost is then set.
         return Edited([](Json& w) {
           ArmiesMeetNextHour(w, 1, 10);
           w["attrList"][0]["cost"] = -100;
         });
       },
       ""},
      {"a city's unused foods of -5", [] { return Edited([](Json& w) { w["cityList"][0]["foods"] = -5; }); },
       ""},
      {"a soldier map of 200,000 stacks",
       [] {
         // Each stack is named after its key, as in the game's own maps, so that the number of
         // entries is what gets the map refused.
         return WithCityField("soldierMap", WideObject(200000, [](const std::string& key) {
                                return "{\"name\":\"" + key + "\"}";
                              }));
       },
       "cityList[0].soldierMap: more than 1000 entries"},
      {"49 MB of keys", [] { return WithUnknownField(WideObject(2400000, Zero)); },
       "not a save: the text is larger than 16 MiB"},
      {"armies of 2^62 soldiers",
       [] { return Edited([](Json& w) { ArmiesMeetNextHour(w, 1, kHugeStack); }); }, ""},
      {"10,000 armies of 2^62 of two countries arriving in one hour",
       [] {
         return Edited([](Json& w) {
           ArmiesMeetNextHour(w, 1, kHugeStack);
           // A copy and not a reference, because push_back on the same list may move its elements
           // in memory.
           Json army = w["attrList"][0];
           const int owners[] = {kPlayerCountryId, w["cityList"][ComputerCity(w)]["ascription"].get<int>()};
           // Starts at 1 because the helper's army is already in the list, which therefore ends up
           // at exactly kMaxListEntries, the largest length still accepted.
           for (std::size_t i = 1; i < SaveCodec::kMaxListEntries; ++i) {
             army["countryId"] = owners[i % 2];  // every one meets a city of the other country
             w["attrList"].push_back(army);
           }
         });
       },
       ""},
      {"armies of level 0",
       [] { return Edited([](Json& w) { ArmiesMeetNextHour(w, 0, 1000000000000000); }); }, ""},
      {"the most gold, mines and farms at level 1000",
       [] {
         return Edited([](Json& w) {
           Json& city = w["cityList"][ComputerCity(w)];
           city["golds"] = kMostGold;
           city["buildList"][0] = {{"name", "金矿"}, {"level", 1000}, {"type", 1}, {"isBuild", true}};
           city["buildList"][1] = {{"name", "农田"}, {"level", 1000}, {"type", 2}, {"isBuild", true}};
           city["warehouse"] = {{"粮食", {{"name", "粮食"}, {"count", kMostGold}}}};
           city["soldierMap"] = {{"一级步兵", Stack("一级步兵", 1, kMostGold)}};
           Json order = Stack("一级步兵", 1, kMostGold);
           // The order is due in the first hour, when its soldiers join a stack that is already
           // full. Unchecked, twice 2^63 - 1 would wrap to -2.
           order["time"] = 1;
           city["soldierBuildList"] = Json::array({order});
           w["difficulty"] = 3;
         });
       },
       ""},
      {"the lowest timers",
       [] {
         return Edited([](Json& w) {
           // Counting one hour down from the lowest value would overflow: -2147483648 less 1 does
           // not fit in an int. The city's own timer is 64 bits wide, the plot's and the defence's
           // are set to the lowest int.
           Json& city = w["cityList"][PlayersCapital(w)];
           city["isUp"] = true;
           city["time"] = std::numeric_limits<std::int64_t>::min();
           city["buildList"][0]["time"] = std::numeric_limits<int>::min();
           city["defensesList"][0]["isBuild"] = true;
           city["defensesList"][0]["time"] = std::numeric_limits<int>::min();
         });
       },
       ""},
      {"an expedition to city 150",
       [] {
         return Edited([](Json& w) {
           ArmiesMeetNextHour(w, 1, 10);
           // Only the expedition's target is changed, after the helper has used a real city as its
           // index. The decoder accepts the number, so it is the run that has to cope with a city
           // that does not exist.
           w["attrList"][0]["endCity"] = 150;
         });
       },
       ""},
      {"2^64 - 1 gold",
       [] { return Edited([](Json& w) { w["cityList"][0]["golds"] = 18446744073709551615ULL; }); },
       "cityList[0].golds: 18446744073709551615 is out of range"},
      {"2^64 gold", [] { return WithCityField("golds", "18446744073709551616"); },
       "cityList[0].golds: 18446744073709551616 is too large, out of range"},
      {"a level of 1001",
       [] { return Edited([](Json& w) { w["cityList"][0]["buildList"][0]["level"] = 1001; }); },
       "cityList[0].buildList[0].level: expected a level from 0 to 1000, found 1001"},
      {"a negative level", [] { return Edited([](Json& w) { w["cityList"][5]["level"] = -3; }); },
       "cityList[5].level: expected a level from 0 to 1000, found -3"},
      {"negative gold", [] { return Edited([](Json& w) { w["cityList"][0]["golds"] = -1; }); },
       "cityList[0].golds: expected an amount of 0 or more, found -1"},
      {"a negative stack", [] { return Edited([](Json& w) { ArmiesMeetNextHour(w, 1, -5); }); },
       ".count: expected an amount of 0 or more, found -5"},
      {"difficulty 7", [] { return Edited([](Json& w) { w["difficulty"] = 7; }); },
       "difficulty: expected 0 to 3, found 7"},
      {"51 log entries",
       [] {
         return Edited([](Json& w) {
           // Emptied first so that the count is exactly 51, one over the limit, whatever the new
           // game has logged.
           w["messageList"] = Json::array();
           for (int i = 0; i < 51; ++i) w["messageList"].push_back("x");
         });
       },
       "messageList: expected at most 50 entries, found 51"},
      {"an expedition of no country",
       [] {
         return Edited([](Json& w) {
           ArmiesMeetNextHour(w, 1, 10);
           // The army is otherwise in order, so the unknown country is the only thing to refuse.
           w["attrList"][0]["countryId"] = 4242;
         });
       },
       "attrList[0].countryId: country 4242 is not in countryMap"},
      {"a first city off the map, which no rule reads",
       [] { return Edited([](Json& w) {
              w["countryMap"]["9999999"]["cityIds"] = {100, -1};
            }); }, ""},
  };
  for (const CraftedSave& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = "crafted.save";
    // Built once and kept, as the file is compared with it after both commands have run.
    const std::string text = c.text();
    { std::ofstream(folder_ / file, std::ios::binary) << text; }

    const test::CliRun decoded = Run({"decode", file});
    const test::CliRun ran =
        Run({"run", file, "--hours", "24", "--seed", "1", "--out", "crafted.out", "--progress", "never"});
    // The times are printed for the reader only; no limit on them is asserted.
    std::printf("  %-60s decode %d, run %d in %.2f s of CPU\n", c.name.c_str(), decoded.exitCode,
                ran.exitCode, ran.cpuSeconds);
    EXPECT_EQ(test::ReadFileText(folder_ / file), text) << "the input was changed";
    if (c.refusal.empty()) {
      EXPECT_EQ(decoded.exitCode, 0) << decoded.err;
      // Fatal, because the cases share the name crafted.out: after a failed run the check below
      // could read the result of an earlier case. It ends the whole test, so later cases do not
      // run.
      ASSERT_EQ(ran.exitCode, 0) << ran.err;
      EXPECT_THAT(ran.out, HasSubstr("ran crafted.save for 24 hours"));
      ExpectSaneAfterADay("crafted");
    } else {
      for (const test::CliRun& refused : {decoded, ran}) {
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_THAT(refused.err, HasSubstr("crafted.save: "));
        EXPECT_THAT(refused.err, HasSubstr(c.refusal));
        // The first line break must be the last character, so the reason is a single line even for
        // a huge or deeply nested input.
        EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << refused.err;
      }
    }
  }
}

// An expedition's gold of 0 or less adds nothing where it arrives, be it a city of its own country
// (a reinforcement) or one it takes; a save that carries such gold loads and plays.
TEST_F(CraftedSaves, AnExpeditionsGoldOfZeroOrLessAddsNothingWhereItArrives) {
  struct Arrival {
    const char* name;
    std::function<int(Json&)> send;  // sends the expedition; gives the city it arrives at
  };
  const Arrival arrivals[] = {
      {"a reinforcement",
       [](Json& w) {
         // The expedition starts from and goes to the same own city, so its arrival is a
         // reinforcement and no battle is fought.
         const int capital = PlayersCapital(w);
         w["attrList"] = Json::array({{{"time", 1},
                                       {"endCity", capital},
                                       {"soldierList", {{"一级步兵", Stack("一级步兵", 1, 10)}}},
                                       {"countryId", kPlayerCountryId},
                                       {"startCity", capital}}});
         return capital;
       }},
      {"a capture",
       [](Json& w) {
         ArmiesMeetNextHour(w, 1, 10);
         const int target = ComputerCity(w);
         // Has to come after the helper, which puts a garrison of ten in this city.
         w["cityList"][target]["soldierMap"] = Json::object();  // taken without a blow
         return target;
       }},
  };
  for (const Arrival& arrival : arrivals) {
    SCOPED_TRACE(arrival.name);
    std::map<std::int64_t, std::int64_t> goldAfter;
    // The cost of 0 gives the baseline. Save, seed and hours are otherwise the same, so the hour's
    // income is in all three results and cancels out: if 0 leaves 1010 gold, then -100 must leave
    // 1010 and 100 must leave 1110.
    for (const std::int64_t cost : {-100, 0, 100}) {
      int target = 0;
      // The edit runs inside Edited, before it returns, so target is already set when the arrival
      // is checked below.
      const std::string text = Edited([&](Json& w) {
        target = arrival.send(w);
        w["attrList"][0]["cost"] = cost;
      });
      { std::ofstream(folder_ / "sent.save", std::ios::binary) << text; }
      const test::CliRun ran = Run({"run", "sent.save", "--hours", "1", "--seed", "1", "--out",
                                    "arrived.save", "--progress", "never"});
      ASSERT_EQ(ran.exitCode, 0) << ran.err;
      const LoadResult arrived = SaveCodec::FromSaveText(test::ReadFileText(folder_ / "arrived.save"));
      ASSERT_TRUE(arrived) << arrived.error();
      // The list held this one expedition, so an empty list shows that it has arrived and its gold
      // is settled before the amounts are compared.
      EXPECT_TRUE(arrived.value()->attrList.empty()) << "the expedition has arrived";
      // Holds for both arrivals: the reinforced city stays the player's and the undefended one has
      // become so.
      EXPECT_EQ(arrived.value()->City(target).Ascription(), kPlayerCountryId);
      goldAfter[cost] = arrived.value()->City(target).golds;
    }
    EXPECT_EQ(goldAfter[-100], goldAfter[0]) << "no gold taken";
    EXPECT_EQ(goldAfter[100], goldAfter[0] + 100);
  }
}

// Things in the save's place that are no files: refused at once, with the reason.
TEST_F(CraftedSaves, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
  // Nothing ever writes to this pipe, so a plain blocking open for reading would wait forever and
  // hang the test.
  ASSERT_EQ(::mkfifo((folder_ / "pipe.save").c_str(), 0600), 0);
  std::filesystem::create_directory(folder_ / "folder.save");
  // /dev/zero opens at once but never ends, so reading it to the end would not finish. A directory
  // can be opened on Linux and fails only when read, which gives it the system's own reason.
  const std::pair<std::string, std::string> cases[] = {
      {(folder_ / "pipe.save").string(), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {(folder_ / "folder.save").string(), "Is a directory"},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path);
    for (const char* command : {"decode", "show"}) {
      const test::CliRun refused = Run({command, path});
      EXPECT_EQ(refused.exitCode, 1);
      // The whole error text is compared, with the path as it was given, so each command must name
      // itself and add nothing else.
      EXPECT_EQ(refused.err, "orvan-cli " + std::string(command) + ": " + path + ": " + reason + "\n");
    }
  }
}

}  // namespace
}  // namespace orvan
