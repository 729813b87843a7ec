/*
 * Supplies the rows and menu of the general screen and carries out a recruitment. Run goes from
 * the refusals that cost nothing, through the question with its price, to the payment, and only
 * then adds the general to the city.
 */
#include "actions/general_actions.h"

#include <string>

#include "actions/action_rules.h"
#include "actions/command_body.h"
#include "actions/number_text.h"
#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "model/general_model.h"
#include "model/general_utils.h"
#include "model/orvan_global.h"

namespace orvan::actions {

// The stored buff is in hundredths of a percent: 1250 shows as "12.5%".
std::string BuffText(double buff) { return DecimalText(buff / 100) + "%"; }

std::vector<GeneralRow> GeneralRows(const CityModel& city) {
  GameStateLock lock;
  std::vector<GeneralRow> rows;
  for (const GeneralModel& general : city.generalList) {
    rows.push_back({general.name, "LV" + std::to_string(general.level), std::to_string(general.age),
                    std::to_string(general.hp) + "/" + std::to_string(general.maxHp),
                    std::to_string(general.command), BuffText(general.buff), general.star});
  }
  return rows;
}

const std::vector<RecruitOption>& RecruitOptions() {
  static const std::vector<RecruitOption> options{
      {RecruitGrade::kOrdinary, "普通招募", 100},
      {RecruitGrade::kMiddle, "中级招募", 500},
      {RecruitGrade::kHigh, "高级招募", 1000},
      {RecruitGrade::kSpecial, "特级招募", 0},
  };
  return options;
}

Outcome CheckGeneralRoom(const CityModel& city) {
  GameStateLock lock;
  if (city.generalList.size() >= kMaxGenerals) return Outcome::Refused("当前城池武将已满");
  return Outcome::Done();
}

namespace detail {

Outcome Run(Step& step, OrvanGlobal& state, const Recruit& command) {
  const auto [city, refusal] = PlayersCommandCity(state, command.city);
  if (city == nullptr) return refusal;
  if (Outcome room = CheckGeneralRoom(*city); !room.done) return room;
  if (command.grade == RecruitGrade::kSpecial) return Outcome::Refused("特级招募需观看广告");
  // Grades count from 1 and the options from 0, so kMiddle (2) reads index 1, at 500. The options
  // must therefore keep the order of the enumeration.
  const RecruitOption& option = RecruitOptions()[static_cast<std::size_t>(command.grade) - 1];
  const std::int64_t price = option.price;
  if (step.StopsBeforeChange({"确定花费" + std::to_string(price) + "铜钱来" + option.text + "吗?", price, 0}))
    return {};
  // ReduceGolds is both the test and the payment, so it must come before the general is added;
  // when it fails, the list is untouched.
  if (!city->ReduceGolds(price)) return Outcome::Refused(kGoldShort);
  city->generalList.push_back(GeneralUtils::createPerson(static_cast<int>(command.grade)));
  return Charged({}, price, 0);
}

}  // namespace detail

}  // namespace orvan::actions
