#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "model/records.h"
#include "world_builder.h"

namespace orvan {
namespace {

// What a name says of the goods is worked out with the name, so no code can give goods a name
// without its level and kind, or change the text and keep the old facts. The checks are concepts so
// that what does not compile is a false, not a build error.
template <class Goods>
concept NameTakesAText = requires(Goods& goods) {
  goods.name = std::string("三级弓兵装备");
};
template <class Goods>
concept NameTextWritable = requires(Goods& goods) {
  goods.name.Text() = std::string("三级弓兵装备");
};
template <class Goods>
concept NameAppendable = requires(Goods& goods) {
  goods.name += "装备";
};
template <class Goods>
concept NameReplaceable = requires(Goods& goods) {
  goods.name = GoodsName("三级弓兵装备");
};
template <class Goods>
concept SerialWritable = requires(Goods& order, std::uint64_t serial) {
  order.Serial() = serial;
};

// The checks can fail: a plain record with a public text would pass every one of them.
struct PlainGoods {
  std::string name;
};
static_assert(NameTakesAText<PlainGoods> && NameAppendable<PlainGoods>);

static_assert(!NameTakesAText<PropModel>, "a direct write of a good's name does not compile");
static_assert(!NameTextWritable<PropModel>);
static_assert(!NameAppendable<PropModel>);
static_assert(!std::is_assignable_v<GoodsName&, std::string>, "a name is made whole, with its facts");
static_assert(NameReplaceable<PropModel>, "a whole new name brings its own facts");
// An order's serial is made by the queue, never written.
static_assert(!SerialWritable<PropModel>);

TEST(GoodsName, CarriesWhatItSaysOfTheGoods) {
  struct Case {
    const char* name;
    int level;
    bool equipment;
  };
  for (const Case& c : {Case{"三级弓兵装备", 3, true}, Case{"二五级骑兵装备", 25, true},
                        Case{"一级砖", 1, false}, Case{"粮食", 0, false}, Case{"无级装备", 0, true}}) {
    PropModel goods(c.name);
    EXPECT_EQ(goods.name.Facts().level, c.level) << c.name;
    EXPECT_EQ(goods.name.Facts().equipment, c.equipment) << c.name;
    EXPECT_EQ(goods.name.Facts(), GoodsKey(c.name)) << "the same facts a warehouse keeps of its key";
    goods.name = GoodsName("一级砖");
    EXPECT_EQ(goods.name.Facts(), GoodsKey("一级砖")) << "renamed from " << c.name;
  }
  EXPECT_EQ(PropModel().name.Facts(), GoodsKey(""));
}

TEST(WorkshopOrderSerials, NameEachQueuedOrderAndNothingElse) {
  CityModel city(0, "城", kPlayerCountryId);
  EXPECT_EQ(PropModel("一级砖").Serial(), 0U) << "goods that were never queued have none";
  EXPECT_EQ(city.FindOrder(0), nullptr);
  for (int i = 0; i < 4; ++i) city.QueueGoods(worlds::Goods("一级砖").Count(i + 1).Hours(10));
  std::set<std::uint64_t> serials;
  for (const PropModel& order : city.propBuildList) serials.insert(order.Serial());
  EXPECT_EQ(serials.size(), 4U);
  EXPECT_EQ(serials.count(0), 0U);

  // The queue moves when an order leaves it; the serials still name the same orders.
  const std::uint64_t second = city.propBuildList[1].Serial();
  const std::uint64_t fourth = city.propBuildList[3].Serial();
  ASSERT_TRUE(city.CancelOrder(second));
  EXPECT_EQ(city.FindOrder(second), nullptr);
  EXPECT_FALSE(city.CancelOrder(second)) << "a cancelled order is gone";
  ASSERT_NE(city.FindOrder(fourth), nullptr);
  EXPECT_EQ(city.FindOrder(fourth)->count, 4);
  EXPECT_EQ(city.propBuildList.size(), 3U);

  // Another city's orders are never taken for this city's.
  CityModel other(1, "邻城", kPlayerCountryId);
  other.QueueGoods(worlds::Goods("一级砖"));
  EXPECT_EQ(city.FindOrder(other.propBuildList[0].Serial()), nullptr);
}

TEST(WorkshopOrderSerials, AreMadeAgainAndOnlyAgain) {
  CityModel city(0, "城", kPlayerCountryId);
  city.QueueGoods(worlds::Goods("一级砖").Count(3));
  city.QueueGoods(worlds::Goods("二级砖").Count(5));
  const std::vector<PropModel> before = city.propBuildList;
  city.MakeOrderSerials();
  ASSERT_EQ(city.propBuildList, before) << "the orders themselves stay as they were";
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_NE(city.propBuildList[i].Serial(), before[i].Serial()) << "a handle from before names nothing";
    EXPECT_EQ(city.FindOrder(before[i].Serial()), nullptr);
  }
  EXPECT_NE(city.propBuildList[0].Serial(), city.propBuildList[1].Serial());
}

}  // namespace
}  // namespace orvan
