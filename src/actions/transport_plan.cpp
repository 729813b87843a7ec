/*
 * Collects planned amounts per source city, turns them into one Transport command and carries that
 * out as convoys. Planning moves nothing: the planning calls only write goodsMap_ and foodsMap_,
 * and Submit hands both to ApplyCommand through SubmitCommand. The constructor stops the clock and
 * remembers whether it ran; Submit or Back closes the plan, which refuses changes from then on,
 * and afterwards resumes the clock. Members call one another with the game-state lock held, so
 * that lock has to be re-entrant.
 */
#include "actions/transport_plan.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "actions/command_body.h"
#include "actions/map_side_checks.h"
#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/common.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/x_utils.h"

namespace orvan::actions {
namespace {

const std::string kNotPositive = "数量必须大于0";
const std::string kMoreThanThere = "不能大于当前数量";
const std::string kNotASource = "不能从这座城池运输";
const std::string kClosed = "";
const std::string kCarriedOut = "执行成功";

constexpr int kHoursPerStep = 24;

}  // namespace

namespace detail {
namespace {

// The clock stood still while the plan was made, so the plan is covered; a source that spent its
// gold or food anyway sends nothing rather than going below zero.
void SendGold(OrvanGlobal& state, int targetId, const Convoy& entry) {
  CityModel& source = state.City(entry.source);
  // The gold leaves the source before the convoy exists, so the amount is never both in the city
  // and on the road.
  if (!source.ReduceGolds(entry.amount)) return;
  AttrModel convoy;
  convoy.startCity = entry.source;
  convoy.endCity = targetId;
  // Gold travels in the convoy's cost field, which the war room reads back as the gold carried;
  // food travels in propList instead.
  convoy.cost = entry.amount;
  convoy.countryId = source.Ascription();
  // A target 3 grid steps away takes 3 x 24 = 72 hours.
  convoy.time = XUtils::GetPostion(entry.source, targetId) * kHoursPerStep;
  state.SendExpedition(std::move(convoy));
}

void SendFood(OrvanGlobal& state, int targetId, const Convoy& entry) {
  CityModel& source = state.City(entry.source);
  // Food is a prop of the city, so it is taken by name and a shortage skips this entry alone; the
  // entries after it are still tried.
  if (!source.ReduceProp(Common::kFood, entry.amount)) return;
  AttrModel convoy;
  convoy.startCity = entry.source;
  convoy.endCity = targetId;
  convoy.countryId = source.Ascription();
  convoy.time = XUtils::GetPostion(entry.source, targetId) * kHoursPerStep;
  convoy.propList.Set(Common::kFood, PropModel(Common::kFood, entry.amount));
  state.SendExpedition(std::move(convoy));
}

// Refused unless every entry comes from another city of the player's and carries 0 or more.
Outcome CheckEntries(OrvanGlobal& state, int targetId, const std::vector<Convoy>& entries) {
  for (const Convoy& entry : entries) {
    if (entry.source == targetId || map_side::PlayerCityOrNull(state, entry.source) == nullptr)
      return Outcome::Refused(kNotASource);
    // An amount of 0 has to pass, because PlanAllGold and PlanAllFood can plan it for a source
    // that has nothing; refusing it would turn down the whole plan.
    if (entry.amount < 0) return Outcome::Refused(kNotPositive);
  }
  return Outcome::Done();
}

}  // namespace

Outcome Run(Step& step, OrvanGlobal& state, const Transport& command) {
  // Existence is tested before ownership so that each gets its own refusal text.
  if (CommandCity(state, command.target) == nullptr) return Outcome::Refused(map_side::kNoSuchCity);
  if (map_side::PlayerCityOrNull(state, command.target) == nullptr)
    return Outcome::Refused(map_side::kNotPlayersCity);
  // Both lists are checked to the end before the first convoy leaves. A bad food entry therefore
  // also holds back the gold, and a refusal leaves every city untouched.
  for (const std::vector<Convoy>* entries : {&command.gold, &command.food}) {
    if (Outcome checked = CheckEntries(state, command.target, *entries); !checked.done) return checked;
  }
  // Gold moved between the player's own cities is no price paid: the question names none.
  if (step.StopsBeforeChange({kSubmitQuestion, 0, 0})) return {};
  // A source planned for both gold and food sends two separate convoys.
  for (const Convoy& entry : command.gold) SendGold(state, command.target, entry);
  for (const Convoy& entry : command.food) SendFood(state, command.target, entry);
  return Outcome::Done(kCarriedOut);
}

}  // namespace detail

TransportPlan::TransportPlan(OrvanGlobal& state, int targetId)
    : game_(state.weak_from_this().lock()), targetId_(targetId) {
  // The plan holds shared ownership so the state outlives the screen's use of it. A state that no
  // shared_ptr owns gives an empty pointer here, and the members that follow game_ could not work.
  if (!game_) throw std::logic_error("TransportPlan: the state must be held by shared_ptr");
  GameStateLock lock;
  // Must be read before StopGame, or the plan would take the clock for paused and never start it
  // again.
  clockWasRunning_ = state.ClockRuns();
  state.StopGame();
  for (const CityModel* city : state.GetCityForCountry(kPlayerCountryId)) {
    // Ids are kept rather than city pointers; each later call looks its city up again through
    // game_.
    if (city->id != targetId) sourceIds_.push_back(city->id);
  }
}

// Static, so a target can be tested without opening a plan and thereby stopping the clock.
Outcome TransportPlan::CheckTarget(const OrvanGlobal& state, int cityId) {
  GameStateLock lock;
  if (map_side::CityOrNull(state, cityId) == nullptr) return Outcome::Refused(map_side::kNoSuchCity);
  if (map_side::PlayerCityOrNull(state, cityId) == nullptr)
    return Outcome::Refused(map_side::kNotPlayersCity);
  return Outcome::Done();
}

CityModel* TransportPlan::Source(int sourceId) const {
  // Only the ids gathered at the opening count, so the target or a foreign city gives null.
  // Whether a source still belongs to the player is left to the check made when the command runs.
  const bool isSource = std::find(sourceIds_.begin(), sourceIds_.end(), sourceId) != sourceIds_.end();
  return isSource ? &game_->City(sourceId) : nullptr;
}

std::int64_t TransportPlan::Planned(const Amounts& amounts, int sourceId) {
  const std::int64_t* amount = amounts.Find(sourceId);
  return amount == nullptr ? 0 : *amount;
}

std::vector<TransportRow> TransportPlan::Rows() const {
  GameStateLock lock;
  std::vector<TransportRow> rows;
  for (const int sourceId : sourceIds_) rows.push_back(Row(sourceId));
  return rows;
}

TransportRow TransportPlan::Row(int sourceId) const {
  GameStateLock lock;
  const CityModel* city = Source(sourceId);
  // An id that is no source gives a row of default values.
  if (city == nullptr) return {};
  return {city->id,
          city->Name(),
          city->golds,
          city->GetFoods(),
          Planned(goodsMap_, sourceId),
          Planned(foodsMap_, sourceId)};
}

std::int64_t TransportPlan::GoldSliderMaximum(int sourceId) const {
  GameStateLock lock;
  const CityModel* city = Source(sourceId);
  // With 100 gold and 30 already planned the slider ends at 70; once all of it is planned it ends
  // at 0.
  return city == nullptr ? 0 : city->golds - Planned(goodsMap_, sourceId);
}

std::int64_t TransportPlan::FoodSliderMaximum(int sourceId) const {
  GameStateLock lock;
  const CityModel* city = Source(sourceId);
  return city == nullptr ? 0 : city->GetFoods() - Planned(foodsMap_, sourceId);
}

// The caller holds the lock and works out the maximum under it. Amounts add up: of 100 gold with
// 30 planned, adding 50 is within the maximum of 70 and makes the plan 80, after which another 30
// exceeds the 20 left and is refused.
Outcome TransportPlan::Add(Amounts& amounts, int sourceId, std::int64_t amount, std::int64_t maximum) {
  if (closed_) return Outcome::Refused(kClosed);
  if (Source(sourceId) == nullptr) return Outcome::Refused(kNotASource);
  if (amount <= 0) return Outcome::Refused(kNotPositive);
  if (amount > maximum) return Outcome::Refused(kMoreThanThere);
  amounts.Set(sourceId, Planned(amounts, sourceId) + amount);
  return Outcome::Done();
}

Outcome TransportPlan::AddGold(int sourceId, std::int64_t amount) {
  GameStateLock lock;
  return Add(goodsMap_, sourceId, amount, GoldSliderMaximum(sourceId));
}

Outcome TransportPlan::AddFood(int sourceId, std::int64_t amount) {
  GameStateLock lock;
  return Add(foodsMap_, sourceId, amount, FoodSliderMaximum(sourceId));
}

Outcome TransportPlan::PlanAllGold(int sourceId) {
  GameStateLock lock;
  if (closed_) return Outcome::Refused(kClosed);
  const CityModel* city = Source(sourceId);
  if (city == nullptr) return Outcome::Refused(kNotASource);
  // The stock replaces the earlier plan; adding it would count what was already planned twice.
  goodsMap_.Set(sourceId, city->golds);
  return Outcome::Done();
}

Outcome TransportPlan::PlanAllFood(int sourceId) {
  GameStateLock lock;
  if (closed_) return Outcome::Refused(kClosed);
  const CityModel* city = Source(sourceId);
  if (city == nullptr) return Outcome::Refused(kNotASource);
  foodsMap_.Set(sourceId, city->GetFoods());
  return Outcome::Done();
}

Outcome TransportPlan::CancelGold(int sourceId) {
  GameStateLock lock;
  if (closed_) return Outcome::Refused(kClosed);
  // The id is not compared with the sources here, unlike in the calls that plan an amount.
  goodsMap_.Erase(sourceId);
  return Outcome::Done();
}

Outcome TransportPlan::CancelFood(int sourceId) {
  GameStateLock lock;
  if (closed_) return Outcome::Refused(kClosed);
  foodsMap_.Erase(sourceId);
  return Outcome::Done();
}

Outcome TransportPlan::AllGoods() {
  GameStateLock lock;
  if (closed_) return Outcome::Refused(kClosed);
  for (const int sourceId : sourceIds_) {
    const CityModel& city = game_->City(sourceId);
    // Unlike PlanAllGold, this leaves a source without gold as it is, so no entry of 0 is made for
    // it.
    if (city.golds > 0) goodsMap_.Set(sourceId, city.golds);
  }
  return Outcome::Done();
}

Outcome TransportPlan::AllFoods() {
  GameStateLock lock;
  if (closed_) return Outcome::Refused(kClosed);
  for (const int sourceId : sourceIds_) {
    const CityModel& city = game_->City(sourceId);
    if (city.GetFoods() > 0) foodsMap_.Set(sourceId, city.GetFoods());
  }
  return Outcome::Done();
}

Outcome TransportPlan::CancelAllGoods() {
  GameStateLock lock;
  if (closed_) return Outcome::Refused(kClosed);
  goodsMap_.clear();
  return Outcome::Done();
}

Outcome TransportPlan::CancelAllFoods() {
  GameStateLock lock;
  if (closed_) return Outcome::Refused(kClosed);
  foodsMap_.clear();
  return Outcome::Done();
}

Transport TransportPlan::SubmitCommand() const {
  GameStateLock lock;
  // The entries are copies, so the command stays whole when Submit clears the plan after it. Built
  // from a closed plan, it has no entries.
  Transport transport{targetId_, {}, {}};
  for (const auto& [sourceId, amount] : goodsMap_) transport.gold.push_back({sourceId, amount});
  for (const auto& [sourceId, amount] : foodsMap_) transport.food.push_back({sourceId, amount});
  return transport;
}

Outcome TransportPlan::Submit() {
  Outcome outcome;
  {
    GameStateLock lock;
    if (closed_) return Outcome::Refused(kClosed);
    // The command has to be built before Close empties both maps.
    outcome = ApplyCommand(*game_, SubmitCommand());
    // The plan closes even when the command was refused, so a second Submit cannot send anything.
    Close();
  }
  ResumeClock();
  return outcome;
}

Outcome TransportPlan::CheckSomethingPlanned() const {
  GameStateLock lock;
  for (const Amounts* amounts : {&goodsMap_, &foodsMap_}) {
    for (const auto& [sourceId, amount] : *amounts) {
      // Entries of 0 can exist, so it takes a positive amount, not merely an entry, to count as
      // something planned.
      if (amount > 0) return Outcome::Done();
    }
  }
  return Outcome::Refused(kNothingPlanned);
}

Outcome TransportPlan::Back() {
  {
    GameStateLock lock;
    // The test also keeps the clock from being started a second time by a plan that was already
    // submitted or left.
    if (closed_) return Outcome::Refused(kClosed);
    Close();
  }
  ResumeClock();
  return Outcome::Done();
}

// Called with the lock held; the clock is left to ResumeClock, which the caller runs once the lock
// is released.
void TransportPlan::Close() {
  closed_ = true;
  goodsMap_.clear();
  foodsMap_.clear();
}

// Outside the game-state lock: starting a loop reaps the loops that have ended.
void TransportPlan::ResumeClock() {
  if (clockWasRunning_) game_->StartGame();
}

}  // namespace orvan::actions
