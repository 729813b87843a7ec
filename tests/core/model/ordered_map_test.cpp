#include "model/ordered_map.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "model/common.h"
#include "model/goods_key.h"
#include "model/records.h"

// Keys of which every one hashes alike, so that a map can only tell them apart by comparing them.
struct ClashingKey {
  int number = 0;
  friend bool operator==(const ClashingKey&, const ClashingKey&) = default;
};

template <>
struct std::hash<ClashingKey> {
  // A constant still meets the rule that equal keys hash alike.
  std::size_t operator()(const ClashingKey& /*key*/) const { return 42; }
};

namespace orvan {
namespace {

// Nothing writes a key where the map keeps facts of it.
static_assert(std::is_const_v<std::remove_reference_t<decltype(*std::declval<PropMap&>().begin())>>);
// Goods carry the full facts of their names, while soldier stacks keep just the hash.
static_assert(std::is_same_v<PropMap::KeyFacts, GoodsKey>);
static_assert(std::is_same_v<SoldierMap::KeyFacts, KeyHash<std::string>>);

// The keys come out in the map's own order, so comparing this list checks the order as well as the
// content.
template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

// The facts at each place are those of the key at that place, and the map counts the flagged ones.
void ExpectFactsFollowTheKeys(const PropMap& map) {
  std::size_t flagged = 0;
  for (std::size_t index = 0; index < map.size(); ++index) {
    EXPECT_EQ(map.FactsAt(index), GoodsKey(map.At(index).first)) << map.At(index).first;
    if (map.FactsAt(index).Flagged()) ++flagged;
  }
  EXPECT_EQ(map.FlaggedCount(), flagged);
}

TEST(OrderedMapSearch, KeysWhoseHashesAgreeAreStillToldApart) {
  OrderedMap<ClashingKey, int> map;
  for (int number = 0; number < 5; ++number) map.Set({number}, number * 10);
  // Key 3 is already there, so its value changes from 30 to 33 and the size stays 5.
  map.Set({3}, 33);
  EXPECT_EQ(map.size(), 5U);
  EXPECT_EQ(*map.Find({3}), 33);
  EXPECT_EQ(*map.Find({4}), 40);
  EXPECT_EQ(map.Find({5}), nullptr);
  // Unlike Set, TryAdd refuses a key that is present.
  EXPECT_FALSE(map.TryAdd({0}, 1));
  EXPECT_TRUE(map.Erase({1}));
  EXPECT_FALSE(map.Contains({1}));
  // Keys behind the erased one must still be found.
  EXPECT_EQ(*map.Find({2}), 20);
}

// A clash only costs a comparison of names, but the game's own names should not clash at all.
TEST(OrderedMapSearch, TheGamesOwnNamesHashApart) {
  // Short names of zero to four bytes go in beside the real ones.
  std::vector<std::string> names = {Common::kFood, "", "a", "ab", "abc", "abcd"};
  for (int level = Common::kMinLevel; level <= Common::kMaxLevel; ++level) {
    for (int kind = 0; kind < 3; ++kind) {
      names.push_back(Common::SoldierName(level, kind));
      names.push_back(Common::EquipmentName(Common::SoldierName(level, kind)));
    }
    names.push_back(Common::LevelWord(level) + "级陷阱");
    names.push_back(Common::LevelWord(level) + "级砖");
  }
  // A set drops repeats, so it is as large as the list of names only if no two hashes agree.
  std::set<std::uint32_t> hashes;
  for (const std::string& name : names) hashes.insert(KeyHash<std::string>(name).hash);
  EXPECT_EQ(hashes.size(), names.size());
}

TEST(OrderedMapFacts, FollowTheirKeysThroughEveryChange) {
  PropMap map;
  const std::vector<std::string> names = {"粮食",           "一级步兵装备", "三级砖",
                                          "二五级骑兵装备", "十一级陷阱",   "二级弓兵装备"};
  for (const std::string& name : names) map.Set(name, PropModel(name));
  map.AppendNew("九级步兵装备", PropModel("九级步兵装备"));
  ExpectFactsFollowTheKeys(map);
  EXPECT_EQ(map.FlaggedCount(), 4U);

  EXPECT_TRUE(map.Erase("三级砖"));
  ExpectFactsFollowTheKeys(map);
  map.EraseIfFacts([](const GoodsKey& facts) { return facts.IsTrainingEquipment() && facts.level < 5; });
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"粮食", "二五级骑兵装备", "十一级陷阱", "九级步兵装备"}));
  ExpectFactsFollowTheKeys(map);
  map.EraseIf([](const auto& entry) { return entry.first == "十一级陷阱"; });
  ExpectFactsFollowTheKeys(map);
  map.Set("一级砖", PropModel("一级砖"));
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"粮食", "二五级骑兵装备", "九级步兵装备", "一级砖"}));
  ExpectFactsFollowTheKeys(map);

  const PropMap copy = map;
  EXPECT_EQ(copy, map);
  ExpectFactsFollowTheKeys(copy);
  map.clear();
  EXPECT_EQ(map.FlaggedCount(), 0U);
  EXPECT_EQ(map.Find("粮食"), nullptr);
  map.Set("粮食", PropModel("粮食"));
  ExpectFactsFollowTheKeys(map);
}

// Taking out the flagged keys keeps the rest in their order, wherever the flagged ones stand.
TEST(OrderedMapFacts, TheFlaggedKeysGoAndTheRestKeepTheirOrder) {
  struct Case {
    std::vector<std::string> keys;
    std::size_t firstFlagged;
    std::vector<std::string> kept;
  };
  const std::vector<Case> cases = {
      {{}, 0, {}},
      {{"粮食", "三级砖"}, 2, {"粮食", "三级砖"}},
      {{"一级步兵装备", "二级弓兵装备"}, 0, {}},
      {{"一级步兵装备", "粮食", "三级砖"}, 0, {"粮食", "三级砖"}},
      {{"粮食", "二五级骑兵装备", "三级砖", "九级步兵装备", "十一级陷阱"},
       1,
       {"粮食", "三级砖", "十一级陷阱"}},
      {{"粮食", "三级砖", "十二级弓兵装备"}, 2, {"粮食", "三级砖"}},
      // Equipment without a level is not flagged, and stays.
      {{"步兵装备", "一级步兵装备", "粮食"}, 1, {"步兵装备", "粮食"}},
  };
  for (const Case& each : cases) {
    PropMap map;
    for (const std::string& key : each.keys) map.AppendNew(key, PropModel(key));
    EXPECT_EQ(map.FirstFlagged(), each.firstFlagged) << ::testing::PrintToString(each.keys);
    map.EraseFlagged();
    EXPECT_EQ(KeysOf(map), each.kept) << ::testing::PrintToString(each.keys);
    EXPECT_EQ(map.FlaggedCount(), 0U);
    ExpectFactsFollowTheKeys(map);
  }
}

// A map made from another's keys keeps their facts as they were worked out there.
TEST(OrderedMapFacts, KeysTakenFromAnotherMapBringTheirFacts) {
  PropMap from;
  for (const char* name : {"粮食", "二五级骑兵装备", "三级砖", "九级步兵装备"}) {
    from.AppendNew(name, PropModel(name));
  }
  PropMap made;
  made.AppendNew("一级弓兵装备", PropModel("一级弓兵装备"));
  for (const std::size_t index : {3U, 0U, 1U})
    made.AppendNewFrom(from, index, PropModel(from.At(index).first));
  EXPECT_EQ(KeysOf(made),
            (std::vector<std::string>{"一级弓兵装备", "九级步兵装备", "粮食", "二五级骑兵装备"}));
  EXPECT_EQ(made.FlaggedCount(), 3U);
  ExpectFactsFollowTheKeys(made);
  ASSERT_NE(made.Find("粮食"), nullptr);
  EXPECT_EQ(made.Find("粮食")->name, "粮食");
}

// Goods whose name carries its facts (a kept name of the computer's workshops, a name made whole)
// join a map with those facts as the map would have worked them out.
TEST(OrderedMapFacts, KeysAddedWithTheFactsOfTheirNameAreFoundAndCountedAsAnyOther) {
  static const std::string kKept = "三级弓兵装备";
  PropMap map;
  map.AppendNew("粮食", PropModel("粮食"));
  for (const GoodsName& name : {GoodsName::Kept(kKept), GoodsName("一级砖"), GoodsName("二级步兵装备")})
    map.AppendNewWithFacts(name.Text(), name.Facts(), PropModel(name));
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"粮食", "三级弓兵装备", "一级砖", "二级步兵装备"}));
  EXPECT_EQ(map.FlaggedCount(), 2U);
  ExpectFactsFollowTheKeys(map);
  ASSERT_NE(map.Find("一级砖"), nullptr);
  EXPECT_EQ(map.Find("一级砖")->name, "一级砖");
}

TEST(OrderedMapValues, ChangeInPlaceWithoutMovingTheirKeys) {
  SoldierMap map;
  for (const char* name : {"一级步兵", "二级弓兵"}) map.Set(name, SoldierModel(name, 1));
  const SoldierModel first = *map.Find("一级步兵");
  map.ForEachValue([](SoldierModel& stack) { stack = SoldierModel(stack.Name(), 7); });
  EXPECT_EQ(map.Find("一级步兵")->level, 7);
  map.ValueAt(1) = first;
  EXPECT_EQ(map.Find("二级弓兵")->Name(), first.Name());
  EXPECT_EQ(map.Find("二级弓兵")->level, first.level);
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"一级步兵", "二级弓兵"}));
}

TEST(GoodsKeyOfName, ReadsTheLevelWordAndTheEquipment) {
  struct Case {
    const char* name;
    int level;
    bool equipment;
    bool training;
  };
  // The word before 级 gives the level: 二五 is 25, its digits side by side, and 十一 is 11. A missing
  // or unknown word gives 0. The ending 装备 alone makes equipment, but training equipment needs a
  // level as well.
  for (const Case& c : {
           Case{"一级步兵装备", 1, true, true},
           Case{"二五级骑兵装备", 25, true, true},
           Case{"十一级弓兵装备", 11, true, true},
           Case{"三级砖", 3, false, false},
           Case{"二十级陷阱", 20, false, false},
           Case{"粮食", 0, false, false},
           Case{"步兵装备", 0, true, false},
           Case{"三十级步兵装备", 0, true, false},  // no level word says thirty
           Case{"级步兵装备", 0, true, false},
           Case{"", 0, false, false},
       }) {
    const GoodsKey facts(c.name);
    EXPECT_EQ(facts.level, c.level) << c.name;
    EXPECT_EQ(facts.equipment, c.equipment) << c.name;
    EXPECT_EQ(facts.IsTrainingEquipment(), c.training) << c.name;
    EXPECT_EQ(facts.Flagged(), c.training) << c.name;
    // The hash must be the one KeyHash gives for the same name, whichever kind of facts a map
    // keeps.
    EXPECT_EQ(facts.hash, KeyHash<std::string>(c.name).hash) << c.name;
  }
}

}  // namespace
}  // namespace orvan
