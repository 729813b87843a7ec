// The map-side flows of `orvan-cli act` that take more than one step: the expedition setup and the
// transport screen, each composed of the same steps the screens take.

#include "cli/act/map_flows.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "actions/command.h"
#include "actions/expedition_setup.h"
#include "actions/transport_plan.h"
#include "cli/arguments.h"
#include "cli/command.h"
#include "model/general_model.h"
#include "model/records_fwd.h"

namespace orvan::cli {
namespace {

using actions::Outcome;
using Words = std::vector<std::string>;

int CityArgument(const std::string& name, const std::string& text) {
  return static_cast<int>(WholeNumberOption(name, text, 0, kCityCount - 1));
}

std::int64_t AmountArgument(const std::string& name, const std::string& text) {
  return WholeNumberOption(name, text, std::numeric_limits<std::int64_t>::min(),
                           std::numeric_limits<std::int64_t>::max());
}

// "NAME=N" split at its last "=".
struct Pair {
  std::string name;
  std::string value;
};

Pair SplitPair(const std::string& section, const std::string& word) {
  const std::size_t at = word.rfind('=');
  if (at == std::string::npos || at == 0 || at + 1 == word.size())
    throw UsageError(section + " takes NAME=N entries, not '" + word + "'");
  return {word.substr(0, at), word.substr(at + 1)};
}

std::string JoinWords(const Words& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + word;
  return joined;
}

// Runs `step` on every word after each section keyword; the first refusal ends the walk.
Outcome WalkSections(const Words& words, std::size_t from, const std::vector<std::string>& sections,
                     const std::function<Outcome(const std::string&, const std::string&)>& step) {
  std::string section;
  for (std::size_t i = from; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (std::find(sections.begin(), sections.end(), word) != sections.end()) {
      section = word;
      continue;
    }
    if (section.empty()) throw UsageError("'" + word + "' follows none of: " + JoinWords(sections));
    if (Outcome outcome = step(section, word); !outcome.done) return outcome;
  }
  return Outcome::Done();
}

// A fresh serial, which names no general, for a name the list lacks.
GeneralSerial GeneralNamed(const GeneralList& generals, const std::string& name) {
  for (const GeneralModel& general : generals) {
    if (general.name == name) return general.serial;
  }
  return GeneralSerial();
}

Outcome PickForExpedition(actions::ExpeditionDraft& draft, const std::string& section,
                          const std::string& word) {
  if (section == "gold") return draft.EnterGold(word);
  if (section == "generals") {
    if (word == "all") return draft.AddAllGenerals();
    // A name the city lacks is refused by the pick itself.
    return draft.AddGeneral(GeneralNamed(draft.GeneralsToPick(), word));
  }
  if (section == "soldiers" && word == "all") return draft.AddAllSoldiers();
  const Pair pair = SplitPair(section, word);
  const std::int64_t amount = AmountArgument(pair.name, pair.value);
  return section == "soldiers" ? draft.AddSoldiers(pair.name, amount) : draft.AddGoods(pair.name, amount);
}

}  // namespace

Outcome Send(OrvanGlobal& state, const Words& words) {
  if (words.size() < 2) throw UsageError("send takes FROM TARGET and what to carry");
  const int from = CityArgument("FROM", words[0]);
  const int target = CityArgument("TARGET", words[1]);
  if (Outcome origin = actions::ExpeditionDraft::CheckOrigin(state, from); !origin.done) return origin;
  actions::ExpeditionDraft draft(state, from);
  if (Outcome chosen = draft.ChooseTarget(target); !chosen.done) return chosen;
  const Outcome picked = WalkSections(words, 2, {"soldiers", "goods", "generals", "gold"},
                                      [&](const std::string& section, const std::string& word) {
                                        return PickForExpedition(draft, section, word);
                                      });
  if (!picked.done) return picked;
  // The send's dry run and the gold, as the screen asks them; then the send as a command.
  const actions::GoCheck check = draft.CheckGo();
  if (!check.outcome.done) return check.outcome;
  if (Outcome sent = actions::ApplyCommand(state, draft.SendCommand()); !sent.done) return sent;
  // What the player confirmed: the march time and the warning.
  return Outcome::Done(check.quote.question);
}

namespace {

Outcome PlanTransport(actions::TransportPlan& plan, const std::string& section, const std::string& word) {
  const bool gold = section == "gold";
  if (word == "all") return gold ? plan.AllGoods() : plan.AllFoods();
  const Pair pair = SplitPair(section, word);
  const int source = CityArgument("SRC", pair.name);
  if (pair.value == "all") return gold ? plan.PlanAllGold(source) : plan.PlanAllFood(source);
  const std::int64_t amount = AmountArgument(pair.name, pair.value);
  return gold ? plan.AddGold(source, amount) : plan.AddFood(source, amount);
}

}  // namespace

Outcome Transport(OrvanGlobal& state, const Words& words) {
  if (words.empty()) throw UsageError("transport takes TARGET and the plan");
  const int target = CityArgument("TARGET", words[0]);
  if (Outcome checked = actions::TransportPlan::CheckTarget(state, target); !checked.done) return checked;
  actions::TransportPlan plan(state, target);
  Outcome planned =
      WalkSections(words, 1, {"gold", "food"}, [&](const std::string& section, const std::string& word) {
        return PlanTransport(plan, section, word);
      });
  // A plan that carries nothing is no transport to report done.
  if (planned.done) planned = plan.CheckSomethingPlanned();
  if (!planned.done) {
    plan.Back();
    return planned;
  }
  return plan.Submit();
}

}  // namespace orvan::cli
