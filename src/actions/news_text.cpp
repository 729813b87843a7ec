/*
 * Turns one hour's news into the text the player reads. NewsLines words the events through the
 * three text functions and marks where the clock stopped, and NewsToast cuts those lines down to a
 * short message. Nothing is stored here: the events come in as HourNews, and the stop switches are
 * read from GameClock on each call.
 */
#include "actions/news_text.h"

#include "engine/game_clock.h"

namespace orvan::actions {
namespace {

const std::string kStoppedText = ",游戏已暂停";

std::string Count(std::int64_t count) { return std::to_string(count); }

}  // namespace

std::string HostileDepartureText(const HostileDeparture& departure) {
  return "敌军来袭:" + departure.countryName + "出兵" + Count(departure.soldiers) + "人进攻" +
         departure.toCityName + "," + std::to_string(departure.hoursToArrival) + "小时后抵达";
}

std::string StarvationText(const Starvation& starvation) {
  return starvation.cityName + "缺粮,饿死士兵" + Count(starvation.soldiersLost) + "人";
}

// Which fields matter depends on the kind: upgrades, defences and city levels read `level`,
// training and production read `count`, and a new building needs only its name. A kind outside the
// cases falls through to the bare city and work name.
std::string FinishedWorkText(const FinishedWork& work) {
  const std::string where = work.cityName + ":";
  switch (work.kind) {
    case WorkKind::kBuilding:
      return where + work.name + "建造完成";
    case WorkKind::kUpgrade:
    case WorkKind::kDefence:
      return where + work.name + "升至" + std::to_string(work.level) + "级";
    case WorkKind::kCityLevel:
      return where + "城池升至" + std::to_string(work.level) + "级";
    case WorkKind::kTraining:
      return where + work.name + "训练完成,共" + Count(work.count) + "人";
    case WorkKind::kProduction:
      return where + work.name + "生产完成,共" + Count(work.count) + "件";
  }
  return where + work.name;
}

std::vector<std::string> NewsLines(const HourNews& news) {
  const StopSwitches switches = GameClock::StopSwitchesInForce();
  // Starts out true when the clock did not stop, which keeps the suffix off every line below.
  bool toldTheStop = !news.clockStopped;
  auto add = [&](std::vector<std::string>& lines, std::string line, bool stops) {
    // The suffix goes on once, to the first line whose kind has its switch on. With hostile armies
    // off and starvation on, a departure line stays plain and the first starvation line carries
    // it.
    if (!toldTheStop && stops) {
      line += kStoppedText;
      toldTheStop = true;
    }
    lines.push_back(std::move(line));
  };
  std::vector<std::string> lines;
  for (const HostileDeparture& departure : news.hostileDepartures)
    add(lines, HostileDepartureText(departure), switches.hostileArmy);
  for (const Starvation& starvation : news.starvations)
    add(lines, StarvationText(starvation), switches.starvation);
  for (const FinishedWork& work : news.finishedWork)
    add(lines, FinishedWorkText(work), switches.finishedWork);
  // The switches changed between the stop and this telling: the stop is still told.
  if (!toldTheStop && !lines.empty()) lines.front() += kStoppedText;
  return lines;
}

std::string NewsToast(const HourNews& news) {
  const std::vector<std::string> lines = NewsLines(news);
  std::string toast;
  for (std::size_t i = 0; i < lines.size() && i < kToastLines; ++i) toast += (i == 0 ? "" : "\n") + lines[i];
  // Six lines give four shown and "另有2条消息".
  if (lines.size() > kToastLines) toast += "\n另有" + std::to_string(lines.size() - kToastLines) + "条消息";
  return toast;
}

}  // namespace orvan::actions
