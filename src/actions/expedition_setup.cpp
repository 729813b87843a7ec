#include "actions/expedition_setup.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <system_error>
#include <utility>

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

constexpr int kHoursPerStep = 24;

std::string MarchQuestion(int hours) {
  return "出征需" + XUtils::Sec_to_hms(hours) + ",是否确定?\n注:攻击国家将直接宣战";
}

// Reads the gold text as the whole number it is. Out of range counts as what its sign says: more
// gold than any city has, or less than nothing.
Outcome ReadGold(const std::string& text, std::int64_t& gold) {
  const std::string trimmed = TrimWhiteSpace(text);
  if (trimmed.empty()) return Outcome::Refused(kGoldEmpty);
  const char* begin = trimmed.data();
  const char* end = begin + trimmed.size();
  const auto [stop, error] = std::from_chars(begin, end, gold);
  if (stop != end || error == std::errc::invalid_argument) return Outcome::Refused(kGoldNotANumber);
  if (error == std::errc::result_out_of_range)
    return Outcome::Refused(trimmed.front() == '-' ? kGoldNotPositive : kGoldNotInCity);
  return Outcome::Done();
}

GeneralList::iterator FindGeneral(GeneralList& generals, GeneralSerial serial) {
  return std::find_if(generals.begin(), generals.end(),
                      [serial](const GeneralModel& general) { return general.serial == serial; });
}

void SetEnemyFlag(OrvanGlobal& state, const CityModel& target) {
  if (!target.IsComputers()) return;
  if (CountryModel* country = state.FindCountry(target.Ascription())) country->enemy = true;
}

}  // namespace

std::string RemoveGeneralQuestion(const PickedGeneralRow& general) {
  return "确定取消" + general.name + "吗？";
}

std::array<std::optional<NeighbourOption>, 4> NeighbourChoice(const OrvanGlobal& state, int cityId) {
  GameStateLock lock;
  std::array<std::optional<NeighbourOption>, 4> options;
  const std::array<int, 4> neighbours = XUtils::GetCityList(cityId);
  for (std::size_t side = 0; side < neighbours.size(); ++side) {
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

ExpeditionDraft::ExpeditionDraft(OrvanGlobal& state)
    : ExpeditionDraft(state, [&state] {
        GameStateLock lock;
        return state.selectId;
      }()) {}

ExpeditionDraft::ExpeditionDraft(OrvanGlobal& state, int originId) : game_(state.weak_from_this().lock()) {
  if (!game_) throw std::logic_error("ExpeditionDraft: the state must be held by shared_ptr");
  GameStateLock lock;
  state.City(originId);  // an origin off the map is refused before anything is held
  picks_ = HeldPicksHandle(state.heldPicks, state.heldPicks.Open(originId));
}

ExpeditionDraft::~ExpeditionDraft() {
  GameStateLock lock;
  picks_->GiveBackTo(Origin());
  game_->heldPicks.Close(picks_.Serial());
}

Outcome ExpeditionDraft::CheckOrigin(const OrvanGlobal& state, int cityId) {
  GameStateLock lock;
  if (map_side::CityOrNull(state, cityId) == nullptr) return Outcome::Refused(map_side::kNoSuchCity);
  if (map_side::PlayerCityOrNull(state, cityId) == nullptr)
    return Outcome::Refused(map_side::kNotPlayersCity);
  return Outcome::Done();
}

int ExpeditionDraft::OriginId() const { return picks_->originCity; }

CityModel& ExpeditionDraft::Origin() const { return game_->City(picks_->originCity); }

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
  GameStateLock lock;
  SoldierModel* stack = Origin().soldierMap.Find(stackName);
  if (stack == nullptr) return Outcome::Refused(kNoSuchStack);
  if (count <= 0) return Outcome::Refused(kSoldiersNotPositive);
  if (count > stack->count) return Outcome::Refused(kMoreThanThere);
  stack->count -= count;
  if (SoldierModel* working = picks_->soldierMap.Find(stackName)) {
    working->count += count;
  } else {
    SoldierModel picked(stack->Name(), stack->level);
    picked.count = count;
    picks_->soldierMap.Set(stackName, std::move(picked));
  }
  return Outcome::Done();
}

Outcome ExpeditionDraft::AddAllSoldiers() {
  GameStateLock lock;
  SoldierMap& inCity = Origin().soldierMap;
  for (std::size_t index = 0; index < inCity.size(); ++index) {
    const std::string& name = inCity.At(index).first;
    SoldierModel& stack = inCity.ValueAt(index);
    if (SoldierModel* working = picks_->soldierMap.Find(name)) {
      working->count += stack.count;
    } else {
      SoldierModel picked(stack.Name(), stack.level);
      picked.count = stack.count;
      picks_->soldierMap.Set(name, std::move(picked));
    }
    stack.count = 0;
  }
  return Outcome::Done();
}

Outcome ExpeditionDraft::AddGoods(const std::string& itemName, std::int64_t count) {
  GameStateLock lock;
  PropModel* item = Origin().warehouse.Find(itemName);
  if (item == nullptr) return Outcome::Refused(kNoSuchGoods);
  if (count <= 0) return Outcome::Refused(kGoodsNotPositive);
  if (count > item->count) return Outcome::Refused(kMoreThanThere);
  item->count -= count;
  if (PropModel* working = picks_->propMap.Find(itemName)) {
    working->count += count;
  } else {
    picks_->propMap.Set(itemName, PropModel(itemName, count));
  }
  return Outcome::Done();
}

Outcome ExpeditionDraft::AddGeneral(GeneralSerial general) {
  GameStateLock lock;
  GeneralList& working = picks_->generalList;
  if (FindGeneral(working, general) != working.end()) return Outcome::Done();
  GeneralList& inCity = Origin().generalList;
  const auto at = FindGeneral(inCity, general);
  if (at == inCity.end()) return Outcome::Refused(kNoSuchGeneral);
  working.push_back(std::move(*at));
  inCity.erase(at);
  return Outcome::Done();
}

Outcome ExpeditionDraft::AddAllGenerals() {
  GameStateLock lock;
  GeneralList& inCity = Origin().generalList;
  picks_->generalList.insert(picks_->generalList.end(), inCity.begin(), inCity.end());
  inCity.clear();
  return Outcome::Done();
}

Outcome ExpeditionDraft::EnterGold(const std::string& text) {
  GameStateLock lock;
  std::int64_t gold = 0;
  if (Outcome read = ReadGold(text, gold); !read.done) return read;
  if (gold <= 0) return Outcome::Refused(kGoldNotPositive);
  if (Origin().golds < gold) return Outcome::Refused(kGoldNotInCity);
  goldText_ = std::to_string(gold);
  return Outcome::Done();
}

Outcome ExpeditionDraft::RemoveSoldiers(std::string stackName) {
  GameStateLock lock;
  SoldierModel* working = picks_->soldierMap.Find(stackName);
  if (working == nullptr) return Outcome::Refused(kNotPicked);
  Origin().AddSoldier(std::move(*working));
  picks_->soldierMap.Erase(stackName);
  return Outcome::Done();
}

Outcome ExpeditionDraft::RemoveGoods(std::string itemName) {
  GameStateLock lock;
  const PropModel* working = picks_->propMap.Find(itemName);
  if (working == nullptr) return Outcome::Refused(kNotPicked);
  Origin().AddProp(working->name, working->count);
  picks_->propMap.Erase(itemName);
  return Outcome::Done();
}

Outcome ExpeditionDraft::RemoveGeneral(GeneralSerial general) {
  GameStateLock lock;
  GeneralList& working = picks_->generalList;
  const auto at = FindGeneral(working, general);
  if (at == working.end()) return Outcome::Refused(kNotPicked);
  Origin().generalList.push_back(std::move(*at));
  working.erase(at);
  return Outcome::Done();
}

std::int64_t ExpeditionDraft::GoldToCarry() const {
  std::int64_t gold = 0;
  if (!goldText_.empty()) ReadGold(goldText_, gold);
  return gold;
}

GoCheck ExpeditionDraft::CheckGo() const {
  GameStateLock lock;
  const CityModel* target = targetId_ ? map_side::CityOrNull(*game_, *targetId_) : nullptr;
  if (target == nullptr || target->Name().empty()) return {Outcome::Refused(kNoTarget), {}};
  const std::int64_t gold = GoldToCarry();
  if (picks_->soldierMap.empty() && picks_->propMap.empty() && gold <= 0)
    return {Outcome::Refused(kNothingToCarry), {}};
  if (Origin().golds < gold) return {Outcome::Refused(kNoFunds), {}};
  const int hours = XUtils::GetPostion(OriginId(), *targetId_) * kHoursPerStep;
  return {Outcome::Done(), Quote{MarchQuestion(hours), gold, hours}};
}

Outcome ExpeditionDraft::Go() {
  GameStateLock lock;
  CityModel* target = targetId_ ? map_side::CityOrNull(*game_, *targetId_) : nullptr;
  if (target == nullptr) return Outcome::Refused(kNoTarget);
  const std::int64_t gold = GoldToCarry();
  if (!Origin().ReduceGolds(gold)) return Outcome::Refused(kGoldGone);
  SetEnemyFlag(*game_, *target);
  AttrModel attr;
  attr.startCity = OriginId();
  attr.cost = gold;
  attr.endCity = *targetId_;
  attr.SetGeneralList(&picks_->generalList);
  attr.SetPropList(&picks_->propMap);
  attr.SetSoldierList(&picks_->soldierMap);
  attr.time = XUtils::GetPostion(OriginId(), *targetId_) * kHoursPerStep;
  attr.countryId = Origin().Ascription();
  game_->SendExpedition(std::move(attr));
  goldText_ = "0";
  picks_->soldierMap.clear();
  picks_->propMap.clear();
  picks_->generalList.clear();
  return Outcome::Done();
}

OddsPlan ExpeditionDraft::PlanOdds() const {
  if (!targetId_) return {};
  GameStateLock lock;
  return actions::PlanOdds(*game_, *targetId_, picks_->soldierMap, picks_->generalList);
}

Outcome ExpeditionDraft::Back() {
  GameStateLock lock;
  picks_->GiveBackTo(Origin());
  return Outcome::Done();
}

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
