/*
 * Turns typed words into Command values through a table of forms, each pairing a name with a
 * reader. A caller finds a form by its name and gives its reader the state and the words; the
 * reader converts them one by one and throws CommandWordsError at the first that does not fit.
 * Readers use the state only to look things up: how many cities, plots or orders there are, and
 * which serial stands at a typed position. Whether the action is allowed is left to the command's
 * body.
 */
#include "actions/command_words.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "actions/defence_actions.h"
#include "actions/expedition_list_actions.h"
#include "actions/general_actions.h"
#include "actions/order_menu.h"
#include "model/city_model.h"
#include "model/orvan_global.h"
#include "model/soldier_model.h"

namespace orvan::actions {
namespace {

using Words = std::vector<std::string>;

// The upper bound where the range itself sets no limit: CountWord passes such numbers on, GoldWord
// looks them up among the known amounts.
constexpr std::int64_t kAnyCount = std::numeric_limits<std::int64_t>::max();

// Accepts the whole text or nothing. from_chars skips no leading blanks and takes no plus sign, so
// " 5" and "+5" fail while "-5" parses; the end check rejects "5x", and the error code rejects
// values beyond 64 bits.
std::optional<std::int64_t> ParseDecimal(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  if (text.empty() || parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
  return value;
}

// The words of a city screen's command: exactly as many as its arguments name.
void ExpectArguments(const Words& words, const std::string& names) {
  // Counts the names by the spaces between them: for "CITY PLOT" `at` is 0, then 4, then npos,
  // which gives 2. The names must therefore be parted by single spaces. An empty string would
  // still count as one name, so it is tested apart and expects no words.
  std::size_t expected = 0;
  if (!names.empty()) {
    for (std::size_t at = 0; at != std::string::npos; at = names.find(' ', at + 1)) ++expected;
  }
  if (words.size() != expected) throw CommandWordsError("the action takes " + names);
}

// The map's commands name their form in their complaint ("rename takes CITY NAME").
void ExpectCount(const std::string& name, const Words& words, std::size_t count, const std::string& form) {
  if (words.size() != count) throw CommandWordsError(name + " takes " + form);
}

// A city of the save, for the commands of a city's screens.
int SavedCity(const OrvanGlobal& state, const std::string& text) {
  // With no cities the range below would run from 0 to -1, which no number meets, so this case
  // gets its own message.
  if (state.cityList.empty()) throw CommandWordsError("the save has no cities");
  const auto last = static_cast<std::int64_t>(state.cityList.size()) - 1;
  return static_cast<int>(WholeNumberWord("CITY", text, 0, last));
}

// A city of the map, for the map's commands.
int MapCity(const std::string& name, const std::string& text) {
  // The bound is the constant kCityCount rather than the save's list, so no state is needed, but
  // passing this check does not prove that the loaded world has the city.
  return static_cast<int>(WholeNumberWord(name, text, 0, kCityCount - 1));
}

// A place in a list counted from 1, as the screens list plots and orders, given counted from 0.
std::size_t Numbered(std::size_t count, const std::string& what, const std::string& text) {
  // An empty list would leave the range 1 to 0, so it is reported on its own.
  if (count == 0) throw CommandWordsError("the city has no " + what + "s");
  // The range check comes before the subtraction, so the result is a valid index: of 3 plots, "1"
  // to "3" become 0 to 2, and "0" throws instead of wrapping round.
  return static_cast<std::size_t>(WholeNumberWord(what, text, 1, static_cast<std::int64_t>(count)) - 1);
}

// `city` has to come from SavedCity, because it is looked up here with no check of its own.
// Readers that need a place in a city therefore convert the city word first.
std::size_t PlotWord(const OrvanGlobal& state, int city, const std::string& text) {
  return Numbered(state.City(city).buildList.size(), "PLOT", text);
}

// A workshop order counted from 1, as its serial: the commands name orders by it.
std::uint64_t WorkshopOrderWord(const OrvanGlobal& state, int city, const std::string& text) {
  // The typed number fits only the queue as it stands now. The serial still names the same order
  // if an earlier one leaves the queue before the command runs.
  const CityModel& held = state.City(city);
  return held.propBuildList.SerialAt(Numbered(held.propBuildList.size(), "ORDER", text));
}

// The serial of a training order, numbered from 1 in its queue.
std::uint64_t TrainingOrderWord(const OrvanGlobal& state, int city, const std::string& text) {
  const CityModel& held = state.City(city);
  return held.soldierBuildList[Numbered(held.soldierBuildList.size(), "ORDER", text)].OrderSerial();
}

// Takes any 64-bit number, zero and negatives included, so a body that receives a count cannot
// assume it is positive.
std::int64_t CountWord(const std::string& text) {
  return WholeNumberWord("COUNT", text, std::numeric_limits<std::int64_t>::min(), kAnyCount);
}

// Complains in two steps: text that is no number, or a negative one, fails the range check, and a
// number that matches no speed-up gets the message below.
OrderChoice GoldWord(const std::string& text) {
  const auto choice = GoldSpeedUpChoiceFor(WholeNumberWord("GOLD", text, 0, kAnyCount));
  if (!choice) throw CommandWordsError("GOLD is 500, 1000 or 3000");
  return *choice;
}

// The match is exact, so "Wall" with a capital is refused.
DefenceWork WorkWord(const std::string& text) {
  if (text == "wall" || text == "城墙") return DefenceWork::kWall;
  if (text == "traps" || text == "陷阱") return DefenceWork::kTraps;
  throw CommandWordsError("WORK is wall (城墙) or traps (陷阱)");
}

// Takes a grade with or without its ending: for an option that reads 普通招募, both 普通 and 普通招募 match.
RecruitGrade GradeWord(const std::string& text) {
  for (const RecruitOption& option : RecruitOptions()) {
    // The special grade has no price to pay here, so its text falls through to the error;
    // reward-general is the way to it.
    if (option.grade == RecruitGrade::kSpecial) continue;
    if (text == option.text || text + "招募" == option.text) return option.grade;
  }
  throw CommandWordsError("GRADE is 普通, 中级 or 高级");
}

// The expedition N of the player's list, counted from 1, as its serial.
std::uint64_t ExpeditionWord(const OrvanGlobal& state, const std::string& text) {
  // The rows are read once, so the number is checked against the same list it then indexes.
  const std::vector<ExpeditionRow> rows = ExpeditionRows(state);
  if (rows.empty()) throw CommandWordsError("the player has no expedition under way");
  const auto number = WholeNumberWord("N", text, 1, static_cast<std::int64_t>(rows.size()));
  return rows[static_cast<std::size_t>(number - 1)].serial;
}

using Reader = std::function<Command(const OrvanGlobal&, const Words&)>;

// A city screen's command, whose words are counted against its arguments first.
CommandForm CityForm(std::string name, std::string arguments, std::string summary, Reader read) {
  // `arguments` is copied, not moved, because the closure in the last initializer captures it too,
  // and braced initializers are evaluated from left to right.
  return {std::move(name), arguments, std::move(summary),
          [arguments, read = std::move(read)](const OrvanGlobal& state, const Words& words) {
            // The readers index `words` without testing its size, so this count must come before
            // the call.
            ExpectArguments(words, arguments);
            return read(state, words);
          }};
}

// Builds the whole table, grouped by screen. In a CityForm entry the argument string also sets how
// many words are accepted, so it must name exactly the words the reader indexes: "CITY PLOT NAME"
// allows w[0] to w[2].
std::vector<CommandForm> MakeForms() {
  using S = const OrvanGlobal&;
  using W = const Words&;
  std::vector<CommandForm> forms = {
      // The build screen.
      CityForm("build", "CITY PLOT NAME",
               "builds NAME (金矿 农田 兵营 马厩 靶场 工部) on an empty plot, 100 gold",
               [](S s, W w) -> Command {
                 const int city = SavedCity(s, w[0]);
                 // The building's name goes on as typed, so the command's body may receive one
                 // that matches no building. Soldier, goods and product names below are passed on
                 // in the same way.
                 return Build{city, PlotWord(s, city, w[1]), w[2]};
               }),
      CityForm("upgrade", "CITY PLOT", "upgrades a finished building by one level",
               [](S s, W w) -> Command {
                 const int city = SavedCity(s, w[0]);
                 return Upgrade{city, PlotWord(s, city, w[1])};
               }),
      CityForm("remove", "CITY PLOT", "tears a building down (nothing is refunded)",
               [](S s, W w) -> Command {
                 const int city = SavedCity(s, w[0]);
                 return Remove{city, PlotWord(s, city, w[1])};
               }),
      CityForm("raise-city", "CITY", "raises the city by one level (one more plot when done)",
               [](S s, W w) -> Command { return RaiseCity{SavedCity(s, w[0])}; }),

      // The defence screen.
      CityForm("upgrade-defence", "CITY WORK", "raises the wall or the traps by one level",
               [](S s, W w) -> Command {
                 return UpgradeDefence{SavedCity(s, w[0]), WorkWord(w[1])};
               }),
      CityForm("fill-defence", "CITY WORK COUNT",
               "fills the wall with bricks or the traps with traps from the warehouse",
               [](S s, W w) -> Command {
                 // Braced initializers run from left to right, so a bad CITY is reported before a
                 // bad WORK or COUNT.
                 return FillDefence{SavedCity(s, w[0]), WorkWord(w[1]), CountWord(w[2])};
               }),

      // The soldier screen.
      CityForm("train", "CITY SOLDIER COUNT", "trains COUNT soldiers (一级步兵 ...) from their equipment",
               [](S s, W w) -> Command {
                 return Train{SavedCity(s, w[0]), w[1], CountWord(w[2])};
               }),
      CityForm("speed-up-training", "CITY ORDER GOLD",
               "pays 500, 1000 or 3000 gold to take 300, 600 or 1800 hours off",
               [](S s, W w) -> Command {
                 const int city = SavedCity(s, w[0]);
                 // For the words "0 2 1000" this gives city 0, the serial of the second order in
                 // its training queue and the choice that costs 1000 gold.
                 return SpeedUpTraining{city, TrainingOrderWord(s, city, w[1]), GoldWord(w[2])};
               }),
      CityForm("cancel-training", "CITY ORDER", "cancels a training order (the equipment is lost)",
               [](S s, W w) -> Command {
                 const int city = SavedCity(s, w[0]);
                 return CancelTraining{city, TrainingOrderWord(s, city, w[1])};
               }),
      CityForm("dismiss", "CITY SOLDIER", "dismisses the whole stack SOLDIER",
               [](S s, W w) -> Command {
                 return Dismiss{SavedCity(s, w[0]), w[1]};
               }),

      // The general screen.
      CityForm("recruit", "CITY GRADE", "recruits a general: 普通 100, 中级 500 or 高级 1000 gold",
               [](S s, W w) -> Command {
                 return Recruit{SavedCity(s, w[0]), GradeWord(w[1])};
               }),

      // The warehouse and the workshop.
      CityForm("discard", "CITY GOODS", "discards the whole stock of GOODS (粮食 too)",
               [](S s, W w) -> Command {
                 return Discard{SavedCity(s, w[0]), w[1]};
               }),
      CityForm("produce", "CITY PRODUCT COUNT",
               "orders COUNT units of PRODUCT (一级砖 ...) from the workshop, 10 gold each",
               [](S s, W w) -> Command {
                 return Produce{SavedCity(s, w[0]), w[1], CountWord(w[2])};
               }),
      CityForm("speed-up-production", "CITY ORDER GOLD",
               "pays 500, 1000 or 3000 gold to take 300, 600 or 1800 hours off",
               [](S s, W w) -> Command {
                 const int city = SavedCity(s, w[0]);
                 return SpeedUpProduction{city, WorkshopOrderWord(s, city, w[1]), GoldWord(w[2])};
               }),
      CityForm("cancel-production", "CITY ORDER", "cancels a workshop order (the gold is lost)",
               [](S s, W w) -> Command {
                 const int city = SavedCity(s, w[0]);
                 return CancelProduction{city, WorkshopOrderWord(s, city, w[1])};
               }),

      // The rewards of a watched advertisement.
      CityForm("reward-city-up", "CITY", "halves the time left of the city's level-up",
               [](S s, W w) -> Command { return HalveCityLevelUp{SavedCity(s, w[0])}; }),
      CityForm("reward-plot", "CITY PLOT", "halves the time left of a plot's construction or upgrade",
               [](S s, W w) -> Command {
                 const int city = SavedCity(s, w[0]);
                 return HalvePlotTime{city, PlotWord(s, city, w[1])};
               }),
      CityForm("reward-training", "CITY ORDER", "halves the time left of a training order",
               [](S s, W w) -> Command {
                 // The command holds only the serial; CITY serves to find the queue in which ORDER
                 // is counted.
                 return HalveTrainingTime{TrainingOrderWord(s, SavedCity(s, w[0]), w[1])};
               }),
      CityForm("reward-production", "CITY ORDER", "halves the time left of a workshop order",
               [](S s, W w) -> Command {
                 return HalveProductionTime{WorkshopOrderWord(s, SavedCity(s, w[0]), w[1])};
               }),
      CityForm("reward-gold", "CITY", "adds a bag of 2000 to 5000 gold",
               [](S s, W w) -> Command { return GrantGoldBag{SavedCity(s, w[0])}; }),
      CityForm("reward-general", "", "recruits a general of grade 4 into the current city",
               [](S, W) -> Command { return RecruitRewardGeneral{}; }),

      // The map: the city list, the expedition list and scouting.
      {"rename", "CITY NAME", "renames one of the player's cities (1 to 4 characters)",
       [](S, W w) -> Command {
         // The map's forms do not go through CityForm, so each reader must count its words itself
         // before it indexes them.
         ExpectCount("rename", w, 2, "CITY NAME");
         // NAME is a single element of the words, so a name with blanks has to arrive unsplit. Its
         // length and characters are checked by the command's body.
         return RenameCity{MapCity("CITY", w[0]), w[1]};
       }},
      {"select", "CITY", "makes one of the player's cities the current city",
       [](S, W w) -> Command {
         ExpectCount("select", w, 1, "CITY");
         return SwitchCity{MapCity("CITY", w[0])};
       }},
      {"recall", "N", "turns the player's expedition N (counted from 1 in the expedition list) back home",
       [](S s, W w) -> Command {
         ExpectCount("recall", w, 1, "N");
         return Recall{ExpeditionWord(s, w[0])};
       }},
      {"scout", "CITY TARGET",
       "scouts TARGET, a city of another owner, for 100 gold of the player's CITY, and prints the report",
       [](S, W w) -> Command {
         if (w.size() != 2) throw CommandWordsError("scout takes CITY TARGET");
         // Each word is given its own label, so the complaint tells which of the two is wrong. Who
         // owns TARGET is not checked here.
         return Scout{MapCity("CITY", w[0]), MapCity("TARGET", w[1])};
       }},
  };
  // Puts the forms in byte order of their names, whatever their grouping above:
  // "cancel-production" comes before "cancel-training". The lookup by name does not depend on this
  // order.
  std::sort(forms.begin(), forms.end(),
            [](const CommandForm& a, const CommandForm& b) { return a.name < b.name; });
  return forms;
}

}  // namespace

// Both ends of the range are included, and unreadable text gets the same complaint as a number
// outside it. With three plots, "7" gives "PLOT must be a whole number from 1 to 3, not '7'".
std::int64_t WholeNumberWord(const std::string& name, const std::string& text, std::int64_t first,
                             std::int64_t last) {
  const std::optional<std::int64_t> value = ParseDecimal(text);
  if (!value || *value < first || *value > last) {
    throw CommandWordsError(name + " must be a whole number from " + std::to_string(first) + " to " +
                            std::to_string(last) + ", not '" + text + "'");
  }
  return *value;
}

const std::vector<CommandForm>& CommandForms() {
  // Built on the first call and unchanged afterwards, so references and pointers into the table
  // stay valid while the program runs.
  static const std::vector<CommandForm> forms = MakeForms();
  return forms;
}

// Needs the exact name and gives nullptr for an unknown one. The result points into the shared
// table, so the caller does not own it.
const CommandForm* FindCommandForm(const std::string& name) {
  const std::vector<CommandForm>& forms = CommandForms();
  const auto found =
      std::find_if(forms.begin(), forms.end(), [&](const CommandForm& form) { return form.name == name; });
  return found == forms.end() ? nullptr : &*found;
}

}  // namespace orvan::actions
