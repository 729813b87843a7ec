// An expedition fighting for a city of another owner: the battle, the player's report, the log,
// and for a won battle the capture, a wiped-out country and the end of the player's game.

#include "war/hostile_arrival.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/t_utils.h"
#include "model/attr_model.h"
#include "model/city_model.h"
#include "model/country_model.h"
#include "model/game_state_lock.h"
#include "model/general_model.h"
#include "model/general_utils.h"
#include "model/orvan_global.h"
#include "model/prop_model.h"
#include "model/saturating.h"
#include "model/soldier_model.h"
#include "model/text_utils.h"
#include "model/x_utils.h"
#include "ports/ports.h"

namespace orvan {
namespace {

using StackCounts = std::vector<std::pair<std::string, std::int64_t>>;

StackCounts CountsOf(const SoldierMap& soldiers) {
  StackCounts counts;
  counts.reserve(soldiers.size());
  for (const auto& [name, stack] : soldiers) counts.emplace_back(name, stack.count);
  return counts;
}

StackTexts BeforeTexts(const StackCounts& before) {
  StackTexts texts;
  for (const auto& [name, count] : before) texts.Set(name, std::to_string(count));
  return texts;
}

// Losses in 64-bit arithmetic, so stacks of any size are reported.
StackTexts LossTexts(const StackCounts& before, const SoldierMap& after) {
  StackTexts texts;
  for (const auto& [name, count] : before) {
    const SoldierModel* stack = after.Find(name);
    const std::int64_t now = stack == nullptr ? 0 : stack->count;
    texts.Set(name, std::to_string(count - now));
  }
  return texts;
}

std::string CountryName(const OrvanGlobal& state, int countryId) {
  const CountryModel* country = state.FindCountry(countryId);
  return country == nullptr ? std::string() : country->name;
}

bool PlayerTakesPart(const AttrModel& attr, const CityModel& city) {
  return attr.countryId == kPlayerCountryId || city.Ascription() == kPlayerCountryId;
}

void PostBattleReport(BattleReport report) {
  Platform::Get().uiQueue->Post(
      [report = std::move(report)] { Platform::Get().dialogs->ShowBattleReport(report); });
}

// The scene of a lost game's summary, from which the player starts another game or quits.
constexpr char kEndScene[] = "End";

// The player's country has fallen: confirming the dialog stops the clock and opens the summary of
// the game, which reads the fallen world; the world is replaced by the next new game.
void PostGameOver(OrvanGlobal& state) {
  Platform::Get().uiQueue->Post([game = state.weak_from_this()] {
    Platform::Get().dialogs->ShowSimpleDialog("提示", "游戏结束,你灭国了", [game] {
      {
        GameStateLock lock;
        if (const StatePtr ended = game.lock()) ended->StopGame();
      }
      Platform::Get().scenes->LoadScene(kEndScene);
    });
  });
}

std::size_t CitiesOf(const OrvanGlobal& state, int country) {
  std::size_t held = 0;
  for (auto& city : state.cityList) held += city.Ascription() == country ? 1 : 0;
  return held;
}

// The player keeps playing from another of the old owner's cities when the selected one falls
// (the list of the old owner's cities is made only then: most captures are the computers').
void MoveSelectionAway(OrvanGlobal& state, const CityModel& city,
                       const std::vector<CityModel*>& ownersCities) {
  const int last = static_cast<int>(ownersCities.size()) - 1;
  for (;;) {
    const CityModel& pick = *ownersCities[static_cast<std::size_t>(XUtils::GetRandomNumInt(0, last))];
    if (pick.id != city.id) {
      state.ChangeSelectId(pick.id);
      return;
    }
  }
}

void LoseLastCity(OrvanGlobal& state, int oldOwner) {
  if (oldOwner < 1) return;
  state.AddMessage(CountryName(state, oldOwner) + "灭国!");
  if (oldOwner == kPlayerCountryId) PostGameOver(state);
}

void TakeOwnersColor(const OrvanGlobal& state, CityModel& city) {
  const CountryModel* owner = state.FindCountry(city.Ascription());
  if (owner == nullptr) return;
  const Color color = XUtils::GetColor(owner->color2);
  city.SetColor(color[0], color[1], color[2], color[3]);
}

// Everything but the generals, soldiers and training orders stays with the city for its new owner:
// buildings, defences, warehouse, workshop orders, gold, level and the computer's build plan.
void Capture(OrvanGlobal& state, AttrModel& attr, CityModel& city) {
  city.generalList.clear();
  city.soldierMap.clear();
  city.soldierBuildList.clear();

  const int oldOwner = city.Ascription();
  if (CitiesOf(state, oldOwner) > 1) {
    if (state.selectId == city.id) MoveSelectionAway(state, city, state.GetCityForCountry(oldOwner));
  } else {
    LoseLastCity(state, oldOwner);
  }

  for (const auto& [name, prop] : attr.propList) city.AddProp(name, prop.count);
  city.generalList.insert(city.generalList.end(), attr.generalList.begin(), attr.generalList.end());
  city.soldierMap = attr.soldierList;
  if (attr.cost >= 1) AddSaturating(city.golds, attr.cost);
  city.ChangeOwner(attr.countryId);
  if (!city.IsPlayers()) city.Rename(GeneralUtils::GetName());
  for (GeneralModel& general : city.generalList) general.Up();
  TakeOwnersColor(state, city);
  state.AddMessage(Joined({CountryName(state, attr.countryId), "成功的拿下了", city.Name()}));
}

}  // namespace

bool FightForCity(OrvanGlobal& state, AttrModel& attr, CityModel& city) {
  const bool reported = PlayerTakesPart(attr, city);
  const StackCounts attackerBefore = reported ? CountsOf(attr.soldierList) : StackCounts{};
  const StackCounts defenderBefore = reported ? CountsOf(city.soldierMap) : StackCounts{};

  const bool win =
      TUtils::GetInstance().AttrObj(attr.generalList, city.generalList, attr.soldierList, city.soldierMap);

  if (reported) {
    BattleReport report;
    report.attackerBefore = BeforeTexts(attackerBefore);
    report.attackerLosses = LossTexts(attackerBefore, attr.soldierList);
    report.defenderBefore = BeforeTexts(defenderBefore);
    report.defenderLosses = LossTexts(defenderBefore, city.soldierMap);
    // The report is built on the UI thread later, after the capture has emptied and refilled the
    // city's generals, so it gets copies of both lists as they stand now.
    report.attackerGenerals = attr.generalList;
    report.defenderGenerals = city.generalList;
    report.win = win;
    report.cityName = city.Name();
    report.attackerCountryId = attr.countryId;
    report.attackerCountryName = CountryName(state, attr.countryId);
    report.defenderCountryId = city.Ascription();
    report.defenderCountryName = CountryName(state, city.Ascription());
    PostBattleReport(std::move(report));
  }
  if (win) {
    Capture(state, attr, city);
  } else {
    // The expedition's generals, goods and gold are lost with it.
    state.AddMessage(Joined({CountryName(state, attr.countryId), "进攻", city.Name(), "失败,全军覆没"}));
  }
  return reported;
}

}  // namespace orvan
