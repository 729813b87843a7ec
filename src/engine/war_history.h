#pragma once

// The course of the war: what each country held on the first of every month, kept for the charts
// of the 国势 screen and for orvan-cli history. Recording draws no random number and writes nothing
// to the log, so a game plays the same with or without it.

#include <cstddef>
#include <vector>

#include "model/history_point.h"
#include "model/records_fwd.h"

namespace orvan::war_history {

// The last two game years are kept month by month; before them, the first point of each year.
inline constexpr int kMonthlyYears = 2;

// Midnight on the first of a month, when a point is taken.
bool IsRecordHour(const GameDate& date);

// Every country of the game in the map's order, with the cities it owns and the soldiers and gold
// summed over them. The caller holds the game-state lock.
HistoryPoint TakePoint(const OrvanGlobal& state);

// Drops the points that the bound no longer keeps. `history` is oldest first.
void Thin(std::vector<HistoryPoint>& history);

// Adds the point of the state's present hour (replacing one already taken at that hour) and thins.
void Record(OrvanGlobal& state);

// The hourly step's part: records when the hour is a record hour.
void RecordOnTheFirst(OrvanGlobal& state);

// How many points the bound keeps for a game recorded every month from `first` to `last`, both
// record hours: the measure the save is checked and tested against.
std::size_t BoundedPointCount(const GameDate& first, const GameDate& last);

}  // namespace orvan::war_history
