#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "actions/defence_actions.h"
#include "actions/general_actions.h"
#include "actions/order_menu.h"
#include "actions/outcome.h"
#include "actions/session_actions.h"
#include "model/general_model.h"
#include "model/records_fwd.h"

// Every player action as a value: what the player asked for, named by handles (a city's id, a
// plot's place in its city, an order's or an expedition's serial) and plain values, never by a
// record. A screen, orvan-cli or a watched advertisement builds one and hands it to QuoteCommand
// (a dry run: the question and price the confirmation shows, nothing changed) or ApplyCommand.
// Both run the action's one body, so the price asked is the price charged and the checks agree.
// Two commands are equal when they ask for the same thing.
namespace orvan::actions {

// The build screen. `plot` is the plot's place in the city's list of plots.
// Charges 100 gold and starts building `building` on an empty plot.
struct Build {
  int city = 0;
  std::size_t plot = 0;
  std::string building;
  bool operator==(const Build&) const = default;
};
// Charges BUILDCOST x L³ and starts the upgrade of a finished, idle building.
struct Upgrade {
  int city = 0;
  std::size_t plot = 0;
  bool operator==(const Upgrade&) const = default;
};
// Empties the plot whatever its state; nothing is refunded.
struct Remove {
  int city = 0;
  std::size_t plot = 0;
  bool operator==(const Remove&) const = default;
};
// Charges L x BUILDCOST x 10 and starts raising the city.
struct RaiseCity {
  int city = 0;
  bool operator==(const RaiseCity&) const = default;
};

// The city list.
// Renames one of the player's cities. A name blank after trimming is refused ("名字不能为空"), one
// longer than four units as given is refused ("名字过长"); otherwise it is stored exactly as given,
// blanks included ("修改成功").
struct RenameCity {
  int city = 0;
  std::string name;
  bool operator==(const RenameCity&) const = default;
};
// Makes one of the player's cities the current city and reopens the home screen on it (also when
// it is the current city already). Done with no text: the home screen is the answer.
struct SwitchCity {
  int city = 0;
  bool operator==(const SwitchCity&) const = default;
};

// The defence screen.
// Charges BUILDCOST x level and starts raising the work by one level.
struct UpgradeDefence {
  int city = 0;
  DefenceWork work = DefenceWork::kWall;
  bool operator==(const UpgradeDefence&) const = default;
};
// Takes `count` items from the warehouse into the work.
struct FillDefence {
  int city = 0;
  DefenceWork work = DefenceWork::kWall;
  std::int64_t count = 0;
  bool operator==(const FillDefence&) const = default;
};

// The expedition list. Turns one of the player's expeditions back to its origin, where it arrives
// after the hours it still had to march ("召回成功"). Refused for an expedition that has arrived
// meanwhile.
struct Recall {
  std::uint64_t expedition = 0;
  bool operator==(const Recall&) const = default;
};

// The first goals' panel, closed for good.
struct CloseFirstGoals {
  bool operator==(const CloseFirstGoals&) const = default;
};

// The general screen. Charges the grade's price and adds a new general of that grade; the special
// grade comes only from its advertisement (RecruitRewardGeneral).
struct Recruit {
  int city = 0;
  RecruitGrade grade = RecruitGrade::kOrdinary;
  bool operator==(const Recruit&) const = default;
};

// The rewards of a watched advertisement (reward_actions.h says what each refuses). Orders are
// named by their serials (a training order's OrderSerial, WorkshopQueue::SerialAt).
struct HalveCityLevelUp {
  int city = 0;
  bool operator==(const HalveCityLevelUp&) const = default;
};
struct HalvePlotTime {
  int city = 0;
  std::size_t plot = 0;
  bool operator==(const HalvePlotTime&) const = default;
};
struct HalveTrainingTime {
  std::uint64_t order = 0;
  bool operator==(const HalveTrainingTime&) const = default;
};
struct HalveProductionTime {
  std::uint64_t order = 0;
  bool operator==(const HalveProductionTime&) const = default;
};
// 2000 to 5000 gold, both included, for `city`, one of the player's.
struct GrantGoldBag {
  int city = 0;
  bool operator==(const GrantGoldBag&) const = default;
};
// A general of grade 4 for the city that is current when the reward arrives: "成功招募到" and the
// general's name.
struct RecruitRewardGeneral {
  bool operator==(const RecruitRewardGeneral&) const = default;
};

// Charges the player's city `city` 100 gold and keeps a report of `target` as it stands in this
// hour, in place of any earlier report of it. Refused "铜钱不足" with nothing taken or written.
struct Scout {
  int city = 0;
  int target = 0;
  bool operator==(const Scout&) const = default;
};

// The soldier screen.
// The whole stack leaves the city; nothing is refunded.
struct Dismiss {
  int city = 0;
  std::string stack;
  bool operator==(const Dismiss&) const = default;
};
// The count dialog's submit: consumes `count` pieces of equipment and queues an order of
// `count` x 10 hours for the trainable soldier `soldier`.
struct Train {
  int city = 0;
  std::string soldier;
  std::int64_t count = 0;
  bool operator==(const Train&) const = default;
};
// Charges the gold speed-up of `choice` and takes its hours off the order (it may go below 0).
struct SpeedUpTraining {
  int city = 0;
  std::uint64_t order = 0;
  OrderChoice choice = OrderChoice::kFiveMinutes;
  bool operator==(const SpeedUpTraining&) const = default;
};
// Takes the order out of the queue; the equipment spent is not returned.
struct CancelTraining {
  int city = 0;
  std::uint64_t order = 0;
  bool operator==(const CancelTraining&) const = default;
};

// The warehouse and the workshop.
// The whole stock of the goods leaves the warehouse.
struct Discard {
  int city = 0;
  std::string goods;
  bool operator==(const Discard&) const = default;
};
// The count dialog's submit: charges 10 gold a unit and queues an order of 10 hours a unit.
struct Produce {
  int city = 0;
  std::string product;
  std::int64_t count = 0;
  bool operator==(const Produce&) const = default;
};
// Charges the gold speed-up of `choice` and takes its hours off the order (it may go below 0).
struct SpeedUpProduction {
  int city = 0;
  std::uint64_t order = 0;
  OrderChoice choice = OrderChoice::kFiveMinutes;
  bool operator==(const SpeedUpProduction&) const = default;
};
// Takes the order out of the queue; the gold paid is not returned.
struct CancelProduction {
  int city = 0;
  std::uint64_t order = 0;
  bool operator==(const CancelProduction&) const = default;
};

// The expedition setup. What a draft picks leaves its city at once and is held in the state under
// the serial of the draft's picks (HeldPicksHandle::Serial) until it is sent or given back; each
// command names the picks by that serial.
// `count` of the city's stack `stack` joins the picks.
struct PickSoldiers {
  std::uint64_t picks = 0;
  std::string stack;
  std::int64_t count = 0;
  bool operator==(const PickSoldiers&) const = default;
};
// Every stack of the origin, also those at 0, goes whole into the picks.
struct PickAllSoldiers {
  std::uint64_t picks = 0;
  bool operator==(const PickAllSoldiers&) const = default;
};
// `count` of the warehouse's `goods` joins the picks.
struct PickGoods {
  std::uint64_t picks = 0;
  std::string goods;
  std::int64_t count = 0;
  bool operator==(const PickGoods&) const = default;
};
// One of the origin's generals, by its serial; one picked already is left as it is.
struct PickGeneral {
  std::uint64_t picks = 0;
  GeneralSerial general;
  bool operator==(const PickGeneral&) const = default;
};
struct PickAllGenerals {
  std::uint64_t picks = 0;
  bool operator==(const PickAllGenerals&) const = default;
};
// A picked stack, goods or general goes back to the origin.
struct UnpickSoldiers {
  std::uint64_t picks = 0;
  std::string stack;
  bool operator==(const UnpickSoldiers&) const = default;
};
struct UnpickGoods {
  std::uint64_t picks = 0;
  std::string goods;
  bool operator==(const UnpickGoods&) const = default;
};
struct UnpickGeneral {
  std::uint64_t picks = 0;
  GeneralSerial general;
  bool operator==(const UnpickGeneral&) const = default;
};
// Everything picked goes back to the origin.
struct GiveBackPicks {
  std::uint64_t picks = 0;
  bool operator==(const GiveBackPicks&) const = default;
};
// The send: charges the origin the gold carried and sends the picks with it to `target`, 24 hours
// a grid step, the target's country at war at once. Quoted with the march question, the gold as
// its price and the march as its hours.
struct SendExpedition {
  std::uint64_t picks = 0;
  int target = 0;
  std::int64_t gold = 0;
  bool operator==(const SendExpedition&) const = default;
};

// The transport screen's submit: one convoy per entry, gold entries first, each in its order, 24
// hours a grid step from its source to `target`; an entry its source no longer covers is skipped.
// Sources and the target are cities of the player's.
struct Convoy {
  int source = 0;
  std::int64_t amount = 0;
  bool operator==(const Convoy&) const = default;
};
struct Transport {
  int target = 0;
  std::vector<Convoy> gold;
  std::vector<Convoy> food;
  bool operator==(const Transport&) const = default;
};

using Command =
    std::variant<Build, Upgrade, Remove, RaiseCity, RenameCity, SwitchCity, UpgradeDefence, FillDefence,
                 Recall, CloseFirstGoals, Recruit, HalveCityLevelUp, HalvePlotTime, HalveTrainingTime,
                 HalveProductionTime, GrantGoldBag, RecruitRewardGeneral, Scout, Dismiss, Train,
                 SpeedUpTraining, CancelTraining, Discard, Produce, SpeedUpProduction, CancelProduction,
                 StartNewGame, OpenHome, StartOrPause, HoldClock, ReleaseClock, SetMusic, PickSoldiers,
                 PickAllSoldiers, PickGoods, PickGeneral, PickAllGenerals, UnpickSoldiers, UnpickGoods,
                 UnpickGeneral, GiveBackPicks, SendExpedition, Transport>;

// A dry run's answer: the quote when the action may go ahead to its confirmation, else the refusal
// the application would give. Checks the confirmation comes before (the gold, on most priced
// actions) are left to the application, as the screens ask them.
struct Quoted {
  std::optional<Quote> quote;
  Outcome refusal;

  explicit operator bool() const { return quote.has_value(); }
};

// Each takes the game-state lock itself. The dry run changes nothing and draws nothing.
Quoted QuoteCommand(OrvanGlobal& state, const Command& command);
Outcome ApplyCommand(OrvanGlobal& state, const Command& command);

}  // namespace orvan::actions
