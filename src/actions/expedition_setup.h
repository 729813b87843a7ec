#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actions/command.h"
#include "actions/outcome.h"
#include "model/color.h"
#include "model/held_picks.h"
#include "model/records_fwd.h"

namespace orvan {
struct HeldPicks;
}

namespace orvan::actions {

struct OddsPlan;

// The expedition setup: soldiers, goods and generals picked out of the origin city, the gold to
// carry, a target, and the send.

inline constexpr const char* kPickTitle = "请选择";
inline constexpr const char* kSoldierAmountTitle = "请选择出征数量";
inline constexpr const char* kGoodsAmountTitle = "请选择携带数量";
inline constexpr const char* kAddAllQuestion = "确认一键全部上阵吗？";
inline constexpr const char* kGoldPrompt = "请输入携带铜钱数";
inline constexpr const char* kRemoveSoldiersQuestion = "确定取消当前兵种吗？";
inline constexpr const char* kRemoveGoodsQuestion = "确定取消当前物资吗？";

// A neighbour the setup offers as its target.
struct NeighbourOption {
  int cityId = 0;
  std::string cityName;
  bool ownerless = true;
  std::string ownerName;  // empty for an ownerless city
  Color colour{};         // the city's colour, in which the owner's name is shown
  // The button's text: the city's name, then " <无>" for an ownerless city, or else " <", the
  // owner's name as CountryNameMarkup gives it, and ">".
  std::string label;
};

// The four neighbours of a city, above, below, left and right; none where the map ends.
std::array<std::optional<NeighbourOption>, 4> NeighbourChoice(const OrvanGlobal& state, int cityId);

// The rows of what has been picked, as the lists show them.
struct PickRow {
  std::string name;
  std::string count;
};
struct PickedGeneralRow {
  GeneralSerial general;  // which general the row shows, for its removal
  std::string name;
  std::string hp;  // hp + "/" + maxHp
  std::string command;
  std::string buff;  // as the general screen shows it (BuffText)
};
PickedGeneralRow DescribeGeneral(const GeneralModel& general);
// "确定取消" + the general's name + "吗？"
std::string RemoveGeneralQuestion(const PickedGeneralRow& general);

// The check before the send's confirmation: refused, or done with the question to confirm (the
// gold carried as its price, the march in game hours as its duration).
struct GoCheck {
  Outcome outcome;
  Quote quote;
};

// The working collections of one opening of the setup. What is picked leaves the city at once and
// is held here until the send hands it to the expedition or Back gives it back; a draft dropped
// without either gives it back too. While it is held, a save counts it in the origin city.
// Every member takes the game-state lock itself. The state must be held by shared pointer.
class ExpeditionDraft {
 public:
  // A draft on the player's current city.
  explicit ExpeditionDraft(OrvanGlobal& state);
  ExpeditionDraft(OrvanGlobal& state, int originId);
  ~ExpeditionDraft();
  ExpeditionDraft(const ExpeditionDraft&) = delete;
  ExpeditionDraft& operator=(const ExpeditionDraft&) = delete;

  // Refused when `cityId` is not a city of the player, from which a draft may start.
  static Outcome CheckOrigin(const OrvanGlobal& state, int cityId);

  int OriginId() const;

  // The target, with the label the screen shows for it (the city's name when none is given); never
  // the origin itself.
  static inline const std::string kTargetIsOrigin = "不能向本城出征";
  Outcome ChooseTarget(int cityId, const std::string& label = {});
  std::optional<int> TargetId() const;
  std::string TargetLabel() const;

  // What the pick lists offer: copies of the city's stacks above 0, its goods above 0, and copies
  // of its generals (the pick names a general by its serial). GoodsInOrigin says what the city holds
  // of one of its goods at the moment of the pick.
  std::vector<SoldierModel> StacksToPick() const;
  std::vector<PropModel> GoodsToPick() const;
  std::int64_t GoodsInOrigin(const std::string& itemName) const;
  GeneralList GeneralsToPick() const;

  Outcome AddSoldiers(const std::string& stackName, std::int64_t count);
  // Every stack of the city, also those at 0, goes whole into the working stacks.
  Outcome AddAllSoldiers();
  Outcome AddGoods(const std::string& itemName, std::int64_t count);
  // The removals take their argument by value: a screen may hand over the very entry of the
  // container that the action changes. A general is named by its serial, which stays its own while
  // the lists around it change.
  Outcome AddGeneral(GeneralSerial general);
  Outcome AddAllGenerals();
  // The gold to carry, as the player typed it; no gold moves until the send.
  Outcome EnterGold(const std::string& text);

  Outcome RemoveSoldiers(std::string stackName);
  Outcome RemoveGoods(std::string itemName);
  Outcome RemoveGeneral(GeneralSerial general);

  // The send: CheckGo before the confirmation (the dry run of SendCommand, then the gold), Go on it
  // (its application). SendCommand is the send as the draft stands: its picks, target and gold.
  SendExpedition SendCommand() const;
  GoCheck CheckGo() const;
  Outcome Go();
  // Everything picked goes back to the city.
  Outcome Back();
  // Copies of what is picked and of the target's scouting report, for the odds of the go question
  // (actions/scout_actions.h); not scouted when there is no target or no report of it.
  OddsPlan PlanOdds() const;

  std::vector<PickRow> SoldierRows() const;
  std::vector<PickRow> GoodsRows() const;
  std::vector<PickedGeneralRow> GeneralRows() const;
  // The gold to carry as the screen shows it ("" before any is entered, "0" after a send).
  std::string GoldText() const;

 private:
  std::int64_t GoldToCarry() const;
  CityModel& Origin() const;

  // Held for the draft's life, so that what is picked always has a world to go back to.
  StatePtr game_;
  HeldPicksHandle picks_;
  std::optional<int> targetId_;
  std::string targetLabel_;
  std::string goldText_;
};

}  // namespace orvan::actions
