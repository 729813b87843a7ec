#include <string>
#include <thread>

#include "engine_test.h"
#include "model/game_state_lock.h"

namespace orvan::testing {
namespace {

using AddMessage = EngineTest;

std::size_t LogNotices() {
  std::size_t count = 0;
  for (const auto& message : PlainPorts::Get().broadcaster.Messages())
    count += message.name == "ShowMessage" ? 1 : 0;
  return count;
}

TEST_F(AddMessage, DatesTheEntryAndPutsItFirst) {
  state->timeDate = GameDate::Of(700, 2, 3, 17);
  state->AddMessage("第一条");
  state->AddMessage("第二条");

  ASSERT_EQ(state->messageList.size(), 2u);
  EXPECT_EQ(state->messageList[0], "元年 0700/02/03  第二条");
  EXPECT_EQ(state->messageList[1], "元年 0700/02/03  第一条");
}

TEST_F(AddMessage, KeepsTheFiftyNewest) {
  for (int i = 0; i <= 50; ++i) state->AddMessage("消息" + std::to_string(i));

  ASSERT_EQ(state->messageList.size(), 50u);
  EXPECT_EQ(state->messageList.front(), "元年 0700/01/01  消息50");
  EXPECT_EQ(state->messageList.back(), "元年 0700/01/01  消息1");
}

TEST_F(AddMessage, QueuesTheHomeScreenNoticeToTheUiThread) {
  state->AddMessage("城破了");

  // Nothing reaches the screens from the clock thread itself.
  EXPECT_TRUE(Ports().broadcaster.Messages().empty());
  EXPECT_EQ(Ports().uiQueue.Pending(), 1u);

  Ports().uiQueue.Drain();
  const auto messages = Ports().broadcaster.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].name, "ShowMessage");
  EXPECT_EQ(messages[0].argument, "1");
}

TEST_F(AddMessage, EntriesBeforeTheQueuedNoticeHasRunShareIt) {
  state->AddMessage("甲");
  state->AddMessage("乙");
  state->AddMessage("丙");
  EXPECT_EQ(Ports().uiQueue.Pending(), 1u);
  Ports().uiQueue.Drain();
  EXPECT_EQ(LogNotices(), 1u);

  // Once the screen has been told, the next entry tells it again.
  state->AddMessage("丁");
  Ports().uiQueue.Drain();
  EXPECT_EQ(LogNotices(), 2u);

  // A notice dropped unrun does not silence the entries after it.
  state->AddMessage("戊");
  Ports().uiQueue.Clear();
  state->AddMessage("己");
  EXPECT_EQ(Ports().uiQueue.Pending(), 1u);
  Ports().uiQueue.Drain();
  EXPECT_EQ(LogNotices(), 3u);
  EXPECT_EQ(state->messagesAdded, 6u);
}

// The UI thread may take the notice while the step that queued it still runs and logs; the rest of
// that step's entries ride on it all the same.
TEST_F(AddMessage, ANoticeTakenWhileTheStepStillLogsCoversTheRestOfIt) {
  std::thread uiThread;
  {
    GameStateLock lock;  // as the step holds it
    state->AddMessage("甲");
    uiThread = std::thread([] { PlainPorts::Get().uiQueue.Drain(); });
    while (Ports().uiQueue.Pending() != 0) std::this_thread::yield();
    state->AddMessage("乙");
    EXPECT_EQ(Ports().uiQueue.Pending(), 0u);
  }
  uiThread.join();
  EXPECT_EQ(LogNotices(), 1u);
}

TEST_F(AddMessage, AtTheLastHourOfTheYearCarriesThatDayAndTheNextStepTurnsTheYear) {
  state->timeDate = GameDate::Of(700, 12, 31, 23);
  state->AddMessage("除夕");
  EXPECT_EQ(state->messageList.front(), "元年 0700/12/31  除夕");

  GameClock::Step(*state);
  EXPECT_EQ(state->timeDate, GameDate::Of(701, 1, 1, 0));
  EXPECT_EQ(state->time, "0701/01/01 00:00:00");
}

}  // namespace
}  // namespace orvan::testing
