// The hourly step: the clock's order of economy, computer players, expeditions and battles, above
// the layers that carry each of them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_clock.h"
#include "engine/t_utils.h"
#include "engine/war_history.h"
#include "model/city_model.h"
#include "model/game_date.h"
#include "model/game_end.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ports/ports.h"
#include "step/hour_news.h"

namespace orvan {
namespace {

constexpr int kMealHour = 3;

// The game's calendar, and the four-digit years of its saves, end with the year 9999.
bool IsTheLastHour(const GameDate& date) {
  return date.year == 9999 && date.month == 12 && date.day == 31 && date.hour == 23;
}
const std::string kEndOfTimeText = "已到9999年12月31日，时钟停止";

// The clock stands still on the last hour instead of running into a date no save can hold; the log
// says why, once.
void StopAtTheLastHour(OrvanGlobal& state) {
  state.StopGame();
  const bool told = !state.messageList.empty() && state.messageList.front().ends_with(kEndOfTimeText);
  if (!told) state.AddMessage(kEndOfTimeText);
}

}  // namespace

StepReport GameClock::Step(OrvanGlobal& state) {
  GameStateLock lock;
  const std::uint64_t entriesBefore = state.messagesAdded;
  if (IsTheLastHour(state.timeDate)) {
    StopAtTheLastHour(state);
    StepReport last;
    last.logEntries = static_cast<std::size_t>(state.messagesAdded - entriesBefore);
    return last;
  }
  state.timeDate.AddHours(1);
  state.timeDate.WriteClockText(state.time);
  const bool wasAlive = PlayerHoldsACity(state);
  TUtils& engine = TUtils::GetInstance();
  StepReport report;
  const std::size_t expeditionsBefore = state.attrList.size();
  engine.RunCity(state, report.news);
  // The computers' war decisions append their armies; they are told with the hours left after this
  // hour's march.
  const std::vector<std::uint64_t> hostile = hour_news::HostileArmiesFrom(state, expeditionsBefore);
  report.battleToPauseFor = engine.RunAttr(state) > 0;
  // A march takes a day at least: an army set out this hour is still under way.
  for (const std::uint64_t serial : hostile) {
    if (const AttrModel* attr = state.FindExpedition(serial))
      report.news.hostileDepartures.push_back(hour_news::DescribeDeparture(state, *attr));
  }
  report.logEntries = static_cast<std::size_t>(state.messagesAdded - entriesBefore);
  war_history::RecordOnTheFirst(state);
  if (wasAlive && PlayerHasFallen(state)) {
    // The player's last city fell in this hour: the world stands still behind the end of the
    // game, and the last save of the living game stays as it is.
    state.StopGame();
    return report;
  }
  if (IsSaveHour(state)) Platform::Get().uiQueue->Post([] { Platform::Get().saver->SaveGame(); });
  return report;
}

void TUtils::RunCity(OrvanGlobal& state) {
  HourNews news;
  RunCity(state, news);
}

// Each city runs its own timers and income first, then, for a computer city, its development and
// war decision, before the next city runs: the random draws of one city's hour stay together.
// The list of cities is fixed for the whole game. A player's city is watched
// around its hour, so that what finished in it can be told.
void TUtils::RunCity(OrvanGlobal& state, HourNews& news) {
  for (CityModel& city : state.cityList) {
    if (!city.IsOwned()) continue;
    if (city.IsPlayers()) {
      RunPlayersCity(state, city, news);
      continue;
    }
    RunCityTimers(state, city);
    RunAI(state, city);
  }
}

void TUtils::RunCityTimers(const OrvanGlobal& state, CityModel& city) {
  RunCitySoldier(state, city);
  RunBuildProp(state, city);
  RunCityBuild(state, city);
  RunCityDef(city);
}

void TUtils::RunPlayersCity(OrvanGlobal& state, CityModel& city, HourNews& news) {
  const hour_news::WorkWatch work(city);
  RunCityTimers(state, city);
  work.TellFinished(city, news.finishedWork);
  if (state.timeDate.hour == kMealHour) {
    const std::int64_t starved = city.SoldierFoods(state);
    if (starved > 0) news.starvations.push_back({city.id, city.Name(), starved});
  }
}

}  // namespace orvan
