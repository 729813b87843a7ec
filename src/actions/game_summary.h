#pragma once

#include <string>

#include "model/records_fwd.h"

// The end of a lost game: what the summary screen says of the country that fell.
namespace orvan::actions {

struct GameSummary {
  std::string countryName;
  // Whole months from the founding (1 January 700) to the fall.
  int monthsStood = 0;
  // The most cities the country held on the first of a month, as the course of the war kept it; at
  // least the capital it began with.
  int mostCities = 1;
  // "立国8年3个月", "最多据有12座城池", "亡于0708/03/15".
  std::string stoodText;
  std::string mostCitiesText;
  std::string fallText;
};

inline const std::string kSummaryTitle = "国破";
inline const std::string kNewGameOption = "开始新游戏";
inline const std::string kQuitOption = "退出游戏";

// Takes the game-state lock.
GameSummary SummaryOf(const OrvanGlobal& state);

// "8年3个月", "3个月" or "不足一月".
std::string MonthsText(int months);

}  // namespace orvan::actions
