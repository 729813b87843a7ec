/*
 * Prepares a march from one city and sends it. Picked soldiers, goods and generals leave the
 * city's records at once and wait in a HeldPicks entry found by its serial, so each is either in
 * the city or held. The target and the gold are only noted in the draft; the gold leaves the city
 * at the send. The draft's methods that move picks build commands carrying the serial, and the Run
 * functions check and apply them. Sending hands the held lists to an expedition record and empties
 * them, while leaving the draft empties them back into the city.
 */
#include "actions/expedition_setup.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "actions/action_rules.h"
#include "actions/command.h"
#include "actions/command_body.h"
#include "actions/country_label.h"
#include "actions/general_actions.h"
#include "actions/map_side_checks.h"
#include "actions/scout_actions.h"
#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/country_model.h"
#include "model/game_state_lock.h"
#include "model/general_model.h"
#include "model/held_picks.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/soldier_model.h"
#include "model/text_utils.h"
#include "model/x_utils.h"

namespace orvan::actions {
namespace {

const std::string kSoldiersNotPositive = "出征数量必须大于0";
const std::string kGoodsNotPositive = "携带数量必须大于0";
const std::string kMoreThanThere = "不能大于当前数量";
const std::string kGoldEmpty = "铜钱数不能为空";
const std::string kGoldNotANumber = "铜钱数必须是整数";
const std::string kGoldNotPositive = "携带铜钱数必须大于0";
const std::string kGoldNotInCity = "当前城池铜钱不足";
const std::string kNoTarget = "请选择目的地";
const std::string kNothingToCarry = "必须携带一个选项";
const std::string kNoFunds = "资金不足";
const std::string kGoldGone = "铜钱不足";
const std::string kNoSuchStack = "城中没有这个兵种";
const std::string kNoSuchGoods = "仓库中没有这个物资";
const std::string kNoSuchGeneral = "城中没有这名武将";
const std::string kNotPicked = "没有选择这一项";

// March time per step of distance: a target 3 steps away takes 3 * 24 = 72 hours.
constexpr int kHoursPerStep = 24;

std::string MarchQuestion(int hours) {
  return "出征需" + XUtils::Sec_to_hms(hours) + ",是否确定?\n注:攻击国家将直接宣战";
}

// Reads the gold text as the whole number it is. Out of range counts as what its sign says: more
// gold than any city has, or less than nothing.
Outcome ReadGold(const std::string& text, std::int64_t& gold) {
  // The white space around the number is dropped first, so a text of blanks counts as empty and
  // not as a wrong number.
  const std::string trimmed = TrimWhiteSpace(text);
  if (trimmed.empty()) return Outcome::Refused(kGoldEmpty);
  const char* begin = trimmed.data();
  const char* end = begin + trimmed.size();
  // from_chars stops at the first character that is no digit, so "12a" ends before the end of the
  // text and is refused; a leading "+" is refused too. On failure gold keeps the value the caller
  // gave it.
  const auto [stop, error] = std::from_chars(begin, end, gold);
  if (stop != end || error == std::errc::invalid_argument) return Outcome::Refused(kGoldNotANumber);
  // Reached only when the whole text is a number too large for 64 bits. Twenty nines are more gold
  // than the city has; the same with a minus sign is not positive.
  if (error == std::errc::result_out_of_range)
    return Outcome::Refused(trimmed.front() == '-' ? kGoldNotPositive : kGoldNotInCity);
  return Outcome::Done();
}

// Generals are told apart by serial, not by name. The end iterator means the list lacks the
// general.
GeneralList::iterator FindGeneral(GeneralList& generals, GeneralSerial serial) {
  return std::find_if(generals.begin(), generals.end(),
                      [serial](const GeneralModel& general) { return general.serial == serial; });
}

// Marching on a city held by a computer country is the declaration of war that the question warns
// of. Other targets leave the flags alone, as does a city whose country is not found.
void SetEnemyFlag(OrvanGlobal& state, const CityModel& target) {
  if (!target.IsComputers()) return;
  if (CountryModel* country = state.FindCountry(target.Ascription())) country->enemy = true;
}

}  // namespace

namespace detail {
namespace {

const std::string kNoPicks = "没有正在准备的出征";

// The picks a command names and the city they came from; nullptr once the draft has closed.
struct Draft {
  HeldPicks* picks = nullptr;
  CityModel* origin = nullptr;
};

// Both pointers are set or neither is, so the commands need to test only picks.
Draft FindDraft(OrvanGlobal& state, std::uint64_t serial) {
  HeldPicks* picks = state.heldPicks.Find(serial);
  if (picks == nullptr) return {};
  return {picks, &state.City(picks->originCity)};
}

// Adds to the held stack under the city's key, or starts one with the same name and level. The
// number comes from count alone, because PickSoldiers has already lowered the city's stack when it
// calls this.
void JoinStack(SoldierMap& picked, const std::string& key, const SoldierModel& stack, std::int64_t count) {
  if (SoldierModel* working = picked.Find(key)) {
    working->count += count;
    return;
  }
  SoldierModel joined(stack.Name(), stack.level);
  joined.count = count;
  picked.Set(key, std::move(joined));
}

}  // namespace

Outcome Run(Step& step, OrvanGlobal& state, const PickSoldiers& command) {
  const Draft draft = FindDraft(state, command.picks);
  if (draft.picks == nullptr) return Outcome::Refused(kNoPicks);
  SoldierModel* stack = draft.origin->soldierMap.Find(command.stack);
  if (stack == nullptr) return Outcome::Refused(kNoSuchStack);
  if (command.count <= 0) return Outcome::Refused(kSoldiersNotPositive);
  // Of 100 soldiers a pick of 30 leaves 70 in the city, and the next pick is measured against
  // those 70. A stack picked down to 0 keeps its entry in the city.
  if (command.count > stack->count) return Outcome::Refused(kMoreThanThere);
  if (step.StopsBeforeChange()) return {};
  stack->count -= command.count;
  JoinStack(draft.picks->soldierMap, command.stack, *stack, command.count);
  return Outcome::Done();
}

Outcome Run(Step& step, OrvanGlobal& state, const PickAllSoldiers& command) {
  const Draft draft = FindDraft(state, command.picks);
  if (draft.picks == nullptr) return Outcome::Refused(kNoPicks);
  if (step.StopsBeforeChange()) return {};
  SoldierMap& inCity = draft.origin->soldierMap;
  for (std::size_t index = 0; index < inCity.size(); ++index) {
    SoldierModel& stack = inCity.ValueAt(index);
    // The count is handed over before the next line sets it to 0; the other way round the soldiers
    // would be lost.
    JoinStack(draft.picks->soldierMap, inCity.At(index).first, stack, stack.count);
    stack.count = 0;
  }
  return Outcome::Done();
}

Outcome Run(Step& step, OrvanGlobal& state, const PickGoods& command) {
  const Draft draft = FindDraft(state, command.picks);
  if (draft.picks == nullptr) return Outcome::Refused(kNoPicks);
  PropModel* item = draft.origin->warehouse.Find(command.goods);
  if (item == nullptr) return Outcome::Refused(kNoSuchGoods);
  if (command.count <= 0) return Outcome::Refused(kGoodsNotPositive);
  if (command.count > item->count) return Outcome::Refused(kMoreThanThere);
  if (step.StopsBeforeChange()) return {};
  item->count -= command.count;
  // A second pick of the same goods adds to the held entry, so each item has one entry and one
  // row.
  if (PropModel* working = draft.picks->propMap.Find(command.goods)) {
    working->count += command.count;
  } else {
    draft.picks->propMap.Set(command.goods, PropModel(command.goods, command.count));
  }
  return Outcome::Done();
}

Outcome Run(Step& step, OrvanGlobal& state, const PickGeneral& command) {
  const Draft draft = FindDraft(state, command.picks);
  if (draft.picks == nullptr) return Outcome::Refused(kNoPicks);
  GeneralList& working = draft.picks->generalList;
  // Picking a general who is already held succeeds and changes nothing. He has left the city's
  // list, so without this test he would be refused as unknown.
  if (FindGeneral(working, command.general) != working.end()) return Outcome::Done();
  GeneralList& inCity = draft.origin->generalList;
  const auto at = FindGeneral(inCity, command.general);
  if (at == inCity.end()) return Outcome::Refused(kNoSuchGeneral);
  if (step.StopsBeforeChange()) return {};
  // The general is moved out before his emptied entry is erased. The iterator points into the
  // city's list, so growing the held list does not invalidate it.
  working.push_back(std::move(*at));
  inCity.erase(at);
  return Outcome::Done();
}

Outcome Run(Step& step, OrvanGlobal& state, const PickAllGenerals& command) {
  const Draft draft = FindDraft(state, command.picks);
  if (draft.picks == nullptr) return Outcome::Refused(kNoPicks);
  if (step.StopsBeforeChange()) return {};
  GeneralList& inCity = draft.origin->generalList;
  // Appended after the generals picked earlier, who are no longer in the city's list and so cannot
  // come in twice.
  draft.picks->generalList.insert(draft.picks->generalList.end(), inCity.begin(), inCity.end());
  inCity.clear();
  return Outcome::Done();
}

Outcome Run(Step& step, OrvanGlobal& state, const UnpickSoldiers& command) {
  const Draft draft = FindDraft(state, command.picks);
  if (draft.picks == nullptr) return Outcome::Refused(kNoPicks);
  SoldierModel* working = draft.picks->soldierMap.Find(command.stack);
  if (working == nullptr) return Outcome::Refused(kNotPicked);
  if (step.StopsBeforeChange()) return {};
  // The pointer leads into the held map, so the stack has to be handed back before Erase ends its
  // life.
  draft.origin->AddSoldier(std::move(*working));
  draft.picks->soldierMap.Erase(command.stack);
  return Outcome::Done();
}

Outcome Run(Step& step, OrvanGlobal& state, const UnpickGoods& command) {
  const Draft draft = FindDraft(state, command.picks);
  if (draft.picks == nullptr) return Outcome::Refused(kNoPicks);
  const PropModel* working = draft.picks->propMap.Find(command.goods);
  if (working == nullptr) return Outcome::Refused(kNotPicked);
  if (step.StopsBeforeChange()) return {};
  // The name and the count are read from the held entry, which must therefore outlive this call;
  // Erase comes after it.
  draft.origin->AddProp(working->name, working->count);
  draft.picks->propMap.Erase(command.goods);
  return Outcome::Done();
}

Outcome Run(Step& step, OrvanGlobal& state, const UnpickGeneral& command) {
  const Draft draft = FindDraft(state, command.picks);
  if (draft.picks == nullptr) return Outcome::Refused(kNoPicks);
  GeneralList& working = draft.picks->generalList;
  const auto at = FindGeneral(working, command.general);
  if (at == working.end()) return Outcome::Refused(kNotPicked);
  if (step.StopsBeforeChange()) return {};
  // The general joins the end of the city's list, not the place he had before he was picked.
  draft.origin->generalList.push_back(std::move(*at));
  working.erase(at);
  return Outcome::Done();
}

Outcome Run(Step& step, OrvanGlobal& state, const GiveBackPicks& command) {
  const Draft draft = FindDraft(state, command.picks);
  if (draft.picks == nullptr) return Outcome::Refused(kNoPicks);
  if (step.StopsBeforeChange()) return {};
  // The entry itself stays open, so the same serial can be used for new picks afterwards. Closing
  // it is left to the draft's destructor.
  draft.picks->GiveBackTo(*draft.origin);
  return Outcome::Done();
}

Outcome Run(Step& step, OrvanGlobal& state, const SendExpedition& command) {
  const Draft draft = FindDraft(state, command.picks);
  if (draft.picks == nullptr) return Outcome::Refused(kNoPicks);
  CityModel* target = CommandCity(state, command.target);
  // A city without a name is no destination either, even though its record exists.
  if (target == nullptr || target->Name().empty()) return Outcome::Refused(kNoTarget);
  if (command.target == draft.picks->originCity) return Outcome::Refused(ExpeditionDraft::kTargetIsOrigin);
  // Gold below 0 would be paid to the origin rather than taken from it.
  if (command.gold < 0) return Outcome::Refused(kGoldNotPositive);
  // Generals do not count as something to carry: one general without soldiers, goods or gold is
  // refused, while the same general with 1 gold may go.
  if (draft.picks->soldierMap.empty() && draft.picks->propMap.empty() && command.gold <= 0)
    return Outcome::Refused(kNothingToCarry);
  const int hours = XUtils::GetPostion(draft.picks->originCity, command.target) * kHoursPerStep;
  // The question, the gold and the hours go out as the quote. The city's gold is compared only
  // after this point, so a quote alone does not show that it falls short.
  if (step.StopsBeforeChange({MarchQuestion(hours), command.gold, hours})) return {};
  // The last step that can refuse. It comes before the enemy flag, so a march that cannot be paid
  // for declares no war.
  if (!draft.origin->ReduceGolds(command.gold)) return Outcome::Refused(kGoldGone);
  SetEnemyFlag(state, *target);
  AttrModel attr;
  attr.startCity = draft.picks->originCity;
  attr.cost = command.gold;
  attr.endCity = command.target;
  // The held lists are handed over while still full; they are cleared only after the expedition
  // has been sent.
  attr.SetGeneralList(&draft.picks->generalList);
  attr.SetPropList(&draft.picks->propMap);
  attr.SetSoldierList(&draft.picks->soldierMap);
  attr.time = hours;
  // The expedition belongs to whoever owns the origin at the moment of sending. The recall
  // compares this with the player's country.
  attr.countryId = draft.origin->Ascription();
  state.SendExpedition(std::move(attr));
  // What marches must no longer be held, or giving back the picks later would put the same
  // soldiers, goods and generals into the city a second time.
  draft.picks->soldierMap.clear();
  draft.picks->propMap.clear();
  draft.picks->generalList.clear();
  return Charged({}, command.gold, hours);
}

}  // namespace detail

std::string RemoveGeneralQuestion(const PickedGeneralRow& general) {
  return "确定取消" + general.name + "吗？";
}

// Returns one slot for each side of the city. A side without a neighbour keeps its empty slot, so
// the index still tells the side.
std::array<std::optional<NeighbourOption>, 4> NeighbourChoice(const OrvanGlobal& state, int cityId) {
  GameStateLock lock;
  std::array<std::optional<NeighbourOption>, 4> options;
  const std::array<int, 4> neighbours = XUtils::GetCityList(cityId);
  for (std::size_t side = 0; side < neighbours.size(); ++side) {
    // The neighbour list counts cities from 1 and ids count from 0, so an entry of 12 is the city
    // with id 11. A negative entry is no neighbour.
    const CityModel* city = map_side::CityOrNull(state, neighbours[side] - 1);
    if (neighbours[side] < 0 || city == nullptr) continue;
    NeighbourOption option;
    option.cityId = city->id;
    option.cityName = city->Name();
    option.ownerless = !city->IsOwned();
    option.colour = XUtils::GetColor(city->color2);
    if (option.ownerless) {
      option.label = city->Name() + " <无>";
    } else {
      const CountryModel* owner = state.FindCountry(city->Ascription());
      // An owned city whose country is not found gets an empty owner name; it is still not marked
      // ownerless.
      option.ownerName = owner ? owner->name : std::string();
      option.label = city->Name() + " <" + CountryNameMarkup(option.ownerName, option.colour) + ">";
    }
    options[side] = std::move(option);
  }
  return options;
}

PickedGeneralRow DescribeGeneral(const GeneralModel& general) {
  return {general.serial, general.name, std::to_string(general.hp) + "/" + std::to_string(general.maxHp),
          std::to_string(general.command), BuffText(general.buff)};
}

// The selected city is read once, under a lock held just for that read. Later changes of the
// selection do not move the draft's origin.
ExpeditionDraft::ExpeditionDraft(OrvanGlobal& state)
    : ExpeditionDraft(state, [&state] {
        GameStateLock lock;
        return state.selectId;
      }()) {}

// The draft shares ownership of the state, because its destructor still has to return the picks to
// it. A state not held by a shared_ptr gives an empty pointer here and is refused with an
// exception.
ExpeditionDraft::ExpeditionDraft(OrvanGlobal& state, int originId) : game_(state.weak_from_this().lock()) {
  if (!game_) throw std::logic_error("ExpeditionDraft: the state must be held by shared_ptr");
  GameStateLock lock;
  state.City(originId);  // an origin off the map is refused before anything is held
  picks_ = HeldPicksHandle(state.heldPicks, state.heldPicks.Open(originId));
}

// The picks go home before the entry closes: once it is closed, the command would no longer find
// them and they would be lost to the city. This also runs after a send, when the lists are already
// empty.
ExpeditionDraft::~ExpeditionDraft() {
  GameStateLock lock;
  ApplyCommand(*game_, GiveBackPicks{picks_.Serial()});
  game_->heldPicks.Close(picks_.Serial());
}

// Tells a city that does not exist from one that is not the player's, so the existence test has to
// come first.
Outcome ExpeditionDraft::CheckOrigin(const OrvanGlobal& state, int cityId) {
  GameStateLock lock;
  if (map_side::CityOrNull(state, cityId) == nullptr) return Outcome::Refused(map_side::kNoSuchCity);
  if (map_side::PlayerCityOrNull(state, cityId) == nullptr)
    return Outcome::Refused(map_side::kNotPlayersCity);
  return Outcome::Done();
}

int ExpeditionDraft::OriginId() const { return picks_->originCity; }

// Takes no lock and returns a reference into the state, so callers hold the lock for as long as
// they use it.
CityModel& ExpeditionDraft::Origin() const { return game_->City(picks_->originCity); }

// A refused choice leaves the earlier target and its label in place. An empty label is replaced by
// the city's name.
Outcome ExpeditionDraft::ChooseTarget(int cityId, const std::string& label) {
  GameStateLock lock;
  const CityModel* city = map_side::CityOrNull(*game_, cityId);
  if (city == nullptr) return Outcome::Refused(map_side::kNoSuchCity);
  // An army sent to its own city would only come back to it: the screens offer other cities alone.
  if (cityId == picks_->originCity) return Outcome::Refused(kTargetIsOrigin);
  targetId_ = cityId;
  targetLabel_ = label.empty() ? city->Name() : label;
  return Outcome::Done();
}

std::optional<int> ExpeditionDraft::TargetId() const {
  GameStateLock lock;
  return targetId_;
}

std::string ExpeditionDraft::TargetLabel() const {
  GameStateLock lock;
  return targetLabel_;
}

// Returns copies of what is still in the city. Stacks picked down to 0 remain in its map and are
// skipped here.
std::vector<SoldierModel> ExpeditionDraft::StacksToPick() const {
  GameStateLock lock;
  std::vector<SoldierModel> stacks;
  for (const auto& [name, stack] : Origin().soldierMap) {
    if (stack.count > 0) stacks.push_back(stack);
  }
  return stacks;
}

std::vector<PropModel> ExpeditionDraft::GoodsToPick() const {
  GameStateLock lock;
  std::vector<PropModel> goods;
  for (const auto& [name, prop] : Origin().warehouse) {
    if (prop.count > 0) goods.push_back(prop);
  }
  return goods;
}

// Goods already picked are not counted, since they left the warehouse when they were picked.
std::int64_t ExpeditionDraft::GoodsInOrigin(const std::string& itemName) const {
  GameStateLock lock;
  const PropModel* item = Origin().warehouse.Find(itemName);
  return item == nullptr ? 0 : item->count;
}

GeneralList ExpeditionDraft::GeneralsToPick() const {
  GameStateLock lock;
  return Origin().generalList;
}

Outcome ExpeditionDraft::AddSoldiers(const std::string& stackName, std::int64_t count) {
  return ApplyCommand(*game_, PickSoldiers{picks_.Serial(), stackName, count});
}

Outcome ExpeditionDraft::AddAllSoldiers() { return ApplyCommand(*game_, PickAllSoldiers{picks_.Serial()}); }

Outcome ExpeditionDraft::AddGoods(const std::string& itemName, std::int64_t count) {
  return ApplyCommand(*game_, PickGoods{picks_.Serial(), itemName, count});
}

Outcome ExpeditionDraft::AddGeneral(GeneralSerial general) {
  return ApplyCommand(*game_, PickGeneral{picks_.Serial(), general});
}

Outcome ExpeditionDraft::AddAllGenerals() { return ApplyCommand(*game_, PickAllGenerals{picks_.Serial()}); }

// Notes the amount without taking it from the city. A refused text leaves the earlier amount
// standing.
Outcome ExpeditionDraft::EnterGold(const std::string& text) {
  GameStateLock lock;
  std::int64_t gold = 0;
  if (Outcome read = ReadGold(text, gold); !read.done) return read;
  if (gold <= 0) return Outcome::Refused(kGoldNotPositive);
  if (Origin().golds < gold) return Outcome::Refused(kGoldNotInCity);
  // Stored in plain form, so " 0500 " becomes "500" and GoldToCarry can read it back without a
  // refusal.
  goldText_ = std::to_string(gold);
  return Outcome::Done();
}

Outcome ExpeditionDraft::RemoveSoldiers(std::string stackName) {
  return ApplyCommand(*game_, UnpickSoldiers{picks_.Serial(), std::move(stackName)});
}

Outcome ExpeditionDraft::RemoveGoods(std::string itemName) {
  return ApplyCommand(*game_, UnpickGoods{picks_.Serial(), std::move(itemName)});
}

Outcome ExpeditionDraft::RemoveGeneral(GeneralSerial general) {
  return ApplyCommand(*game_, UnpickGeneral{picks_.Serial(), general});
}

// No gold entered means 0. The text is read without a lock here; SendCommand calls this with its
// own lock held.
std::int64_t ExpeditionDraft::GoldToCarry() const {
  std::int64_t gold = 0;
  if (!goldText_.empty()) ReadGold(goldText_, gold);
  return gold;
}

SendExpedition ExpeditionDraft::SendCommand() const {
  GameStateLock lock;
  // No target yet is a city the world lacks, which the send refuses as no target.
  return {picks_.Serial(), targetId_.value_or(-1), GoldToCarry()};
}

GoCheck ExpeditionDraft::CheckGo() const {
  GameStateLock lock;
  const SendExpedition send = SendCommand();
  // Runs the checks of the send without changing anything, so a missing target or an empty load is
  // refused here with the same words as on the send.
  Quoted quoted = QuoteCommand(*game_, send);
  if (!quoted) return {std::move(quoted.refusal), {}};
  // The gold is counted again on confirmation; the question is not asked of a city without it.
  if (Origin().golds < send.gold) return {Outcome::Refused(kNoFunds), {}};
  return {Outcome::Done(), std::move(*quoted.quote)};
}

// The lock spans building the command and applying it, so the target and the gold cannot change in
// between. The command makes all its checks again, whatever CheckGo said before.
Outcome ExpeditionDraft::Go() {
  GameStateLock lock;
  Outcome sent = ApplyCommand(*game_, SendCommand());
  // The gold has left with the army; reset so that a second send from this draft does not take it
  // again. A refused send keeps the amount.
  if (sent.done) goldText_ = "0";
  return sent;
}

OddsPlan ExpeditionDraft::PlanOdds() const {
  if (!targetId_) return {};
  GameStateLock lock;
  // Qualified because the member of the same name hides the free function. Only the held soldiers
  // and generals enter the plan, not those still in the city.
  return actions::PlanOdds(*game_, *targetId_, picks_->soldierMap, picks_->generalList);
}

// Returns the picks but keeps the draft open, with its target and gold text unchanged.
Outcome ExpeditionDraft::Back() { return ApplyCommand(*game_, GiveBackPicks{picks_.Serial()}); }

std::vector<PickRow> ExpeditionDraft::SoldierRows() const {
  GameStateLock lock;
  std::vector<PickRow> rows;
  for (const auto& [name, stack] : picks_->soldierMap)
    rows.push_back({stack.Name(), std::to_string(stack.count)});
  return rows;
}

std::vector<PickRow> ExpeditionDraft::GoodsRows() const {
  GameStateLock lock;
  std::vector<PickRow> rows;
  for (const auto& [name, prop] : picks_->propMap) rows.push_back({prop.name, std::to_string(prop.count)});
  return rows;
}

std::vector<PickedGeneralRow> ExpeditionDraft::GeneralRows() const {
  GameStateLock lock;
  std::vector<PickedGeneralRow> rows;
  for (const GeneralModel& general : picks_->generalList) rows.push_back(DescribeGeneral(general));
  return rows;
}

std::string ExpeditionDraft::GoldText() const {
  GameStateLock lock;
  return goldText_;
}

}  // namespace orvan::actions
