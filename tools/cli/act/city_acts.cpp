// The actions of the screens inside a city for `orvan-cli act`: build, soldiers, generals, defence,
// warehouse and workshop, and the rewards of a watched advertisement.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "actions/build_actions.h"
#include "actions/defence_actions.h"
#include "actions/general_actions.h"
#include "actions/order_menu.h"
#include "actions/reward_actions.h"
#include "actions/soldier_actions.h"
#include "actions/warehouse_actions.h"
#include "cli/act/act_registry.h"
#include "cli/arguments.h"
#include "cli/command.h"
#include "model/records.h"

namespace orvan::cli {
namespace {

using actions::Outcome;
using Args = std::vector<std::string>;

// As an upper bound this is the widest the type allows, so parsing sets no ceiling of its own.
constexpr std::int64_t kAnyCount = std::numeric_limits<std::int64_t>::max();

// Expects one argument for the start of `names` and one more for each space in it: "CITY PLOT
// NAME" has spaces at 4 and 9, which makes three. Names must therefore be parted by exactly one
// space, with none at the end. An empty string expects no arguments.
void ExpectArguments(const Args& arguments, const std::string& names) {
  std::size_t expected = 0;
  if (!names.empty()) {
    for (std::size_t at = 0; at != std::string::npos; at = names.find(' ', at + 1)) ++expected;
  }
  if (arguments.size() != expected) throw UsageError("the action takes " + names);
}

// City ids count from 0, unlike plots and orders: a save with three cities takes 0 to 2. The empty
// list is refused first, as the range would otherwise run from 0 to -1.
CityModel& CityArgument(OrvanGlobal& state, const std::string& text) {
  if (state.cityList.empty()) throw UsageError("the save has no cities");
  const auto last = static_cast<std::int64_t>(state.cityList.size()) - 1;
  return state.City(static_cast<int>(WholeNumberOption("CITY", text, 0, last)));
}

// A place in a list counted from 1, as the screens list plots and orders, given counted from 0.
std::size_t Numbered(std::size_t count, const std::string& what, const std::string& text) {
  // Without this check an empty list would give the parser the impossible range 1 to 0.
  if (count == 0) throw UsageError("the city has no " + what + "s");
  // With five entries the text may be 1 to 5, and "5" gives place 4, the last one.
  return static_cast<std::size_t>(WholeNumberOption(what, text, 1, static_cast<std::int64_t>(count)) - 1);
}

// A workshop order counted from 1, as its serial: the actions name orders by it.
std::uint64_t WorkshopOrderArgument(const CityModel& city, const std::string& text) {
  // A place holds only for the list as it stands now, so it is turned into a serial before any
  // action runs.
  return city.propBuildList.SerialAt(Numbered(city.propBuildList.size(), "ORDER", text));
}

// The serial of a training order, numbered from 1 in its queue.
std::uint64_t TrainingOrderArgument(const CityModel& city, const std::string& text) {
  return city.soldierBuildList[Numbered(city.soldierBuildList.size(), "ORDER", text)].OrderSerial();
}

// A plot counted from 1, as its place in the city's list counted from 0.
std::size_t PlotArgument(const CityModel& city, const std::string& text) {
  return Numbered(city.buildList.size(), "PLOT", text);
}

// Zero and negative counts are within this range, so they are left for the action to judge and are
// no usage error here.
std::int64_t CountArgument(const std::string& text) {
  return WholeNumberOption("COUNT", text, std::numeric_limits<std::int64_t>::min(), kAnyCount);
}

actions::OrderChoice GoldArgument(const std::string& text) {
  // The range only rules out negative amounts. Whether an amount is on offer is decided by the
  // lookup, and one without a choice ends in the UsageError below.
  const auto choice = actions::GoldSpeedUpChoiceFor(WholeNumberOption("GOLD", text, 0, kAnyCount));
  if (!choice) throw UsageError("GOLD is 500, 1000 or 3000");
  return *choice;
}

actions::DefenceWork WorkArgument(const std::string& text) {
  if (text == "wall" || text == "城墙") return actions::DefenceWork::kWall;
  if (text == "traps" || text == "陷阱") return actions::DefenceWork::kTraps;
  throw UsageError("WORK is wall (城墙) or traps (陷阱)");
}

actions::RecruitGrade GradeArgument(const std::string& text) {
  for (const actions::RecruitOption& option : actions::RecruitOptions()) {
    // The special grade is passed over, so even its exact text ends in the UsageError.
    if (option.grade == actions::RecruitGrade::kSpecial) continue;
    // Takes the option's full text or the text without its ending: "普通" matches an option called
    // "普通招募".
    if (text == option.text || text + "招募" == option.text) return option.grade;
  }
  throw UsageError("GRADE is 普通, 中级 or 高级");
}

// Registers an action whose arguments are checked against `names` first.
bool Act(const std::string& name, const std::string& names, const std::string& summary,
         std::function<Outcome(OrvanGlobal&, const Args&)> run) {
  // `names` serves both as the help text and as the number of arguments to insist on. The check
  // comes before `run`, which is why the actions below index `a` without looking at its size: an
  // index used there must have its word in `names`. Both are captured by copy, since the entry
  // outlives this call.
  return RegisterAct({name, names, summary, [names, run](OrvanGlobal& state, const Args& arguments) {
                        ExpectArguments(arguments, names);
                        return run(state, arguments);
                      }});
}

// Initialising this constant runs the lambda, and that is what fills the registry. It happens
// during static initialisation, whose order between source files is not fixed, so nothing here may
// count on another file's entries being present.
[[maybe_unused]] const bool registered = [] {
  // The build screen.
  Act("build", "CITY PLOT NAME", "builds NAME (金矿 农田 兵营 马厩 靶场 工部) on an empty plot, 100 gold",
      [](OrvanGlobal& state, const Args& a) {
        // The city is looked up first because the plot number is checked against that city's own
        // list. For "build 0 3 农田" this is city 0 and place 2, and the name goes on to the action
        // as typed.
        CityModel& city = CityArgument(state, a[0]);
        return actions::Build(state, city, PlotArgument(city, a[1]), a[2]);
      });
  Act("upgrade", "CITY PLOT", "upgrades a finished building by one level",
      [](OrvanGlobal& state, const Args& a) {
        CityModel& city = CityArgument(state, a[0]);
        return actions::Upgrade(state, city, PlotArgument(city, a[1]));
      });
  Act("remove", "CITY PLOT", "tears a building down (nothing is refunded)",
      [](OrvanGlobal& state, const Args& a) {
        CityModel& city = CityArgument(state, a[0]);
        return actions::Remove(state, city, PlotArgument(city, a[1]));
      });
  Act("raise-city", "CITY", "raises the city by one level (one more plot when done)",
      [](OrvanGlobal& state, const Args& a) { return actions::RaiseCity(state, CityArgument(state, a[0])); });

  // The defence screen.
  Act("upgrade-defence", "CITY WORK", "raises the wall or the traps by one level",
      [](OrvanGlobal& state, const Args& a) {
        return actions::UpgradeDefence(state, CityArgument(state, a[0]), WorkArgument(a[1]));
      });
  Act("fill-defence", "CITY WORK COUNT",
      "fills the wall with bricks or the traps with traps from the warehouse",
      [](OrvanGlobal& state, const Args& a) {
        // All arguments are converted before the action is entered, so a UsageError from any of
        // them means it has changed nothing. The order of the conversions is unspecified in C++,
        // so with several wrong arguments either complaint may come first.
        return actions::FillDefence(state, CityArgument(state, a[0]), WorkArgument(a[1]),
                                    CountArgument(a[2]));
      });

  // The soldier screen.
  Act("train", "CITY SOLDIER COUNT", "trains COUNT soldiers (一级步兵 ...) from their equipment",
      [](OrvanGlobal& state, const Args& a) {
        return actions::Train(state, CityArgument(state, a[0]), a[1], CountArgument(a[2]));
      });
  Act("speed-up-training", "CITY ORDER GOLD",
      "pays 500, 1000 or 3000 gold to take 300, 600 or 1800 hours off",
      [](OrvanGlobal& state, const Args& a) {
        CityModel& city = CityArgument(state, a[0]);
        // The order is passed by serial and the gold as one of the fixed choices, so the action
        // sees neither the typed place nor the typed amount.
        return actions::SpeedUpTraining(state, city, TrainingOrderArgument(city, a[1]), GoldArgument(a[2]));
      });
  Act("cancel-training", "CITY ORDER", "cancels a training order (the equipment is lost)",
      [](OrvanGlobal& state, const Args& a) {
        CityModel& city = CityArgument(state, a[0]);
        return actions::CancelTraining(state, city, TrainingOrderArgument(city, a[1]));
      });
  Act("dismiss", "CITY SOLDIER", "dismisses the whole stack SOLDIER", [](OrvanGlobal& state, const Args& a) {
    return actions::Dismiss(state, CityArgument(state, a[0]), a[1]);
  });

  // The general screen.
  Act("recruit", "CITY GRADE", "recruits a general: 普通 100, 中级 500 or 高级 1000 gold",
      [](OrvanGlobal& state, const Args& a) {
        CityModel& city = CityArgument(state, a[0]);
        Outcome outcome = actions::Recruit(state, city, GradeArgument(a[1]));
        // Relies on Recruit putting the new general at the end of the list. The name is read only
        // when the action is done; a refusal keeps its own text, and back() is not called on a
        // list that may be empty.
        if (outcome.done) outcome.text = "recruited " + city.generalList.back().name;
        return outcome;
      });

  // The warehouse and the workshop.
  Act("discard", "CITY GOODS", "discards the whole stock of GOODS (粮食 too)",
      [](OrvanGlobal& state, const Args& a) {
        return actions::Discard(state, CityArgument(state, a[0]), a[1]);
      });
  Act("produce", "CITY PRODUCT COUNT",
      "orders COUNT units of PRODUCT (一级砖 ...) from the workshop, 10 gold each",
      [](OrvanGlobal& state, const Args& a) {
        return actions::Produce(state, CityArgument(state, a[0]), a[1], CountArgument(a[2]));
      });
  Act("speed-up-production", "CITY ORDER GOLD",
      "pays 500, 1000 or 3000 gold to take 300, 600 or 1800 hours off",
      [](OrvanGlobal& state, const Args& a) {
        CityModel& city = CityArgument(state, a[0]);
        return actions::SpeedUpProduction(state, city, WorkshopOrderArgument(city, a[1]), GoldArgument(a[2]));
      });
  Act("cancel-production", "CITY ORDER", "cancels a workshop order (the gold is lost)",
      [](OrvanGlobal& state, const Args& a) {
        CityModel& city = CityArgument(state, a[0]);
        return actions::CancelProduction(state, city, WorkshopOrderArgument(city, a[1]));
      });

  // The rewards of a watched advertisement.
  Act("reward-city-up", "CITY", "halves the time left of the city's level-up",
      [](OrvanGlobal& state, const Args& a) {
        return actions::HalveCityLevelUp(state, CityArgument(state, a[0]));
      });
  Act("reward-plot", "CITY PLOT", "halves the time left of a plot's construction or upgrade",
      [](OrvanGlobal& state, const Args& a) {
        CityModel& city = CityArgument(state, a[0]);
        return actions::HalvePlotTime(state, city, PlotArgument(city, a[1]));
      });
  Act("reward-training", "CITY ORDER", "halves the time left of a training order",
      [](OrvanGlobal& state, const Args& a) {
        // The action gets no city, only the serial. CITY is needed here just to find the queue
        // that ORDER counts in.
        return actions::HalveTrainingTime(state, TrainingOrderArgument(CityArgument(state, a[0]), a[1]));
      });
  Act("reward-production", "CITY ORDER", "halves the time left of a workshop order",
      [](OrvanGlobal& state, const Args& a) {
        return actions::HalveProductionTime(state, WorkshopOrderArgument(CityArgument(state, a[0]), a[1]));
      });
  Act("reward-gold", "CITY", "adds a bag of 2000 to 5000 gold", [](OrvanGlobal& state, const Args& a) {
    CityModel& city = CityArgument(state, a[0]);
    // Copied before the grant because `city` is a reference into the state the grant changes. The
    // size of the bag is then the difference: 1200 before and 4700 after reports "铜钱+3500".
    const std::int64_t before = city.golds;
    Outcome outcome = actions::GrantGoldBag(state, city);
    if (outcome.done) outcome.text = "铜钱+" + std::to_string(city.golds - before);
    return outcome;
  });
  // The empty names string makes any argument an error. No city is passed either, so the action
  // itself picks it from the state.
  Act("reward-general", "", "recruits a general of grade 4 into the current city",
      [](OrvanGlobal& state, const Args&) { return actions::RecruitRewardGeneral(state); });
  return true;
}();

}  // namespace
}  // namespace orvan::cli
