#include "actions/general_actions.h"

#include <string>

#include "actions/action_rules.h"
#include "actions/number_text.h"
#include "model/city_model.h"
#include "model/game_state_lock.h"
#include "model/general_model.h"
#include "model/general_utils.h"

namespace orvan::actions {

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

Quote RecruitQuote(RecruitGrade grade) {
  const RecruitOption& option = RecruitOptions()[static_cast<std::size_t>(grade) - 1];
  if (grade == RecruitGrade::kSpecial) return {};
  return {"确定花费" + std::to_string(option.price) + "铜钱来" + option.text + "吗?", option.price, 0};
}

Outcome Recruit(OrvanGlobal& /*state*/, CityModel& city, RecruitGrade grade) {
  GameStateLock lock;
  if (!city.IsPlayers()) return detail::NotPlayersCity();
  if (Outcome room = CheckGeneralRoom(city); !room.done) return room;
  if (grade == RecruitGrade::kSpecial) return Outcome::Refused("特级招募需观看广告");
  const std::int64_t price = RecruitQuote(grade).price;
  if (!city.ReduceGolds(price)) return Outcome::Refused(detail::kGoldShort);
  city.generalList.push_back(GeneralUtils::createPerson(static_cast<int>(grade)));
  return detail::Charged({}, price, 0);
}

}  // namespace orvan::actions
