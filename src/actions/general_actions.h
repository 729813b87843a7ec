#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actions/outcome.h"
#include "model/records_fwd.h"

// The general screen: the generals of a city and the recruitment menu; a recruitment is a command
// (actions/command.h). Every function takes the game-state lock itself.
namespace orvan::actions {

// A general as its row shows it ("80/120", "12.5%"); `star` picks the picture (1 to 5; any other
// value shows none).
struct GeneralRow {
  std::string name;
  std::string level;
  std::string age;
  std::string hp;
  std::string command;
  std::string buff;
  int star = 0;
};
std::vector<GeneralRow> GeneralRows(const CityModel& city);
// The buff as shown: divided by 100, a fraction only when there is one, then "%".
std::string BuffText(double buff);

// The four grades, in the menu's order; the special one is paid by an advertisement.
enum class RecruitGrade { kOrdinary = 1, kMiddle = 2, kHigh = 3, kSpecial = 4 };
struct RecruitOption {
  RecruitGrade grade;
  std::string text;
  std::int64_t price;
};
inline const std::string kRecruitMenuTitle = "请选择招募类型";
const std::vector<RecruitOption>& RecruitOptions();

inline constexpr std::size_t kMaxGenerals = 30;
// Before any price is asked or advertisement shown: refused with "当前城池武将已满" (a simple
// dialog titled "提示") when the city has 30 generals.
Outcome CheckGeneralRoom(const CityModel& city);

}  // namespace orvan::actions
