#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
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
// An order joins a workshop queue only with a serial the queue makes, and keeps it.
template <class Queue>
concept JoinsWithoutASerial = requires(Queue& queue, PropModel order) {
  queue.push_back(order);
};
template <class Queue>
concept SerialWritable = requires(Queue& queue, std::uint64_t serial) {
  queue.SerialAt(0) = serial;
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
static_assert(JoinsWithoutASerial<std::vector<PropModel>>);
static_assert(!JoinsWithoutASerial<WorkshopQueue>, "an order joins through Queue, which makes its serial");
static_assert(!SerialWritable<WorkshopQueue>);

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
  WorkshopQueue queue;
  EXPECT_EQ(queue.Find(0), nullptr);
  std::set<std::uint64_t> serials;
  for (int i = 0; i < 4; ++i) serials.insert(queue.Queue(worlds::Goods("一级砖").Count(i + 1).Hours(10)));
  EXPECT_EQ(serials.size(), 4U);
  EXPECT_EQ(serials.count(0), 0U);
  EXPECT_EQ(queue.LastSerial(), *serials.rbegin());

  // The queue moves when an order leaves it; the serials still name the same orders.
  const std::uint64_t second = queue.SerialAt(1);
  const std::uint64_t fourth = queue.SerialAt(3);
  ASSERT_TRUE(queue.Cancel(second));
  EXPECT_EQ(queue.Find(second), nullptr);
  EXPECT_FALSE(queue.Cancel(second)) << "a cancelled order is gone";
  ASSERT_NE(queue.Find(fourth), nullptr);
  EXPECT_EQ(queue.Find(fourth)->count, 4);
  EXPECT_EQ(queue.SerialAt(2), fourth);
  EXPECT_EQ(queue.size(), 3U);

  // A write to an order changes the order, not its serial.
  queue[2] = PropModel("二级砖", 9);
  EXPECT_EQ(queue.SerialAt(2), fourth);
  EXPECT_EQ(queue.Find(fourth)->count, 9);

  // Another queue's orders are never taken for this queue's.
  WorkshopQueue other;
  EXPECT_EQ(queue.Find(other.Queue(worlds::Goods("一级砖"))), nullptr);
}

// The hour looks behind the front only when an order there may have been brought to 0.
TEST(WorkshopQueueCountDown, ReportsAnOrderBehindTheFrontBroughtToZero) {
  WorkshopQueue queue;
  queue.Queue(worlds::Goods("一级砖").Hours(20));
  queue.Queue(worlds::Goods("二级砖").Hours(30));
  queue.TakeOutDue([](const PropModel&) {});
  EXPECT_FALSE(queue.CountDownFront(5)) << "nothing is due";
  EXPECT_EQ(std::as_const(queue).front().time, 15);

  queue[1].time = 0;
  ASSERT_TRUE(queue.CountDownFront(5)) << "a speed-up brought the second order to 0";
  std::vector<std::int64_t> delivered;
  queue.TakeOutDue([&](const PropModel& order) { delivered.push_back(order.time); });
  EXPECT_EQ(delivered, (std::vector<std::int64_t>{0}));
  EXPECT_FALSE(queue.CountDownFront(5)) << "the due order has left";
  EXPECT_TRUE(queue.CountDownFront(10)) << "the front's own time is up";
}

// The training queue, likewise, for every way an order behind the front can come to be due.
TEST(TrainingQueueCountDown, ReportsAnOrderBehindTheFrontThatMayBeDue) {
  auto order = [](int hours) {
    SoldierModel made("一级步兵", 1);
    made.time = hours;
    return made;
  };
  const struct {
    const char* how;
    void (*make)(TrainingQueue&);
  } ways[] = {
      {"handed out by place", [](TrainingQueue& queue) { queue[1].time = 0; }},
      {"handed out as the newest", [](TrainingQueue& queue) { queue.back().time = 0; }},
      {"each handed out in turn",
       [](TrainingQueue& queue) { queue.ForEach([](SoldierModel& o) { o.time = 0; }); }},
      {"queued with no time left",
       [](TrainingQueue& queue) {
         SoldierModel due("一级弓兵", 1);
         queue.push_back(due);
       }},
      {"read from a save", [](TrainingQueue& queue) { queue.Assign(queue.Orders()); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    TrainingQueue queue;
    queue.push_back(order(20));
    queue.push_back(order(30));
    EXPECT_FALSE(queue.CountDownFront(5)) << "nothing is due";
    EXPECT_EQ(std::as_const(queue).front().time, 15);
    way.make(queue);
    EXPECT_TRUE(queue.CountDownFront(1));
    queue.TakeOutDue([](const SoldierModel&) {});
    if (!queue.empty()) {
      EXPECT_FALSE(queue.CountDownFront(1)) << "what was due has left";
    }
  }
}

TEST(WorkshopOrderSerials, LeaveWithTheirOrders) {
  WorkshopQueue queue;
  std::vector<std::uint64_t> serials;
  for (const std::int64_t hours : {5, 0, 7, -1, 0}) {
    serials.push_back(queue.Queue(worlds::Goods("一级砖").Count(hours).Hours(hours)));
  }
  std::vector<std::int64_t> delivered;
  queue.TakeOutDue([&](const PropModel& order) { delivered.push_back(order.count); });
  EXPECT_EQ(delivered, (std::vector<std::int64_t>{0, -1, 0})) << "from the newest to the oldest";
  ASSERT_EQ(queue.size(), 2U);
  EXPECT_EQ(queue.SerialAt(0), serials[0]);
  EXPECT_EQ(queue.SerialAt(1), serials[2]);

  for (int i = 0; i < 5; ++i) serials.push_back(queue.Queue(worlds::Goods("一级砖").Count(i)));
  queue.KeepNewest(3);
  ASSERT_EQ(queue.size(), 3U);
  EXPECT_EQ(queue.SerialAt(0), serials[7]);
  EXPECT_EQ(queue.LastSerial(), serials[9]);
}

TEST(WorkshopOrderSerials, AreMadeAgainWhenTheQueueIsAssigned) {
  WorkshopQueue queue;
  const std::uint64_t first = queue.Queue(worlds::Goods("一级砖").Count(3));
  const std::uint64_t second = queue.Queue(worlds::Goods("二级砖").Count(5));
  const WorkshopQueue before = queue;
  queue.Assign(before.Orders());
  ASSERT_EQ(queue, before) << "the orders themselves stay as they were";
  EXPECT_EQ(queue.Find(first), nullptr) << "a handle from before names nothing";
  EXPECT_EQ(queue.Find(second), nullptr);
  EXPECT_NE(queue.SerialAt(0), queue.SerialAt(1));
  EXPECT_NE(queue.SerialAt(0), 0U);
}

}  // namespace
}  // namespace orvan
