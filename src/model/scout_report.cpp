/*
 * Keeps the scouting reports at one per city by a linear search on the city's id, and measures the
 * time between two dates as the difference of their hour counts from one fixed day.
 */
#include "model/scout_report.h"

#include <utility>

namespace orvan {
namespace {

// Days from 0001-01-01 in the proleptic Gregorian calendar.
std::int64_t DayNumber(const GameDate& date) {
  const std::int64_t y = date.year - 1;
  // Adds the leap days of the years already over: for 2001, y is 2000 and 500 - 20 + 5 gives 485.
  std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
  for (int month = 1; month < date.month; ++month) days += GameDate::DaysInMonth(date.year, month);
  return days + date.day - 1;
}

std::int64_t HourNumber(const GameDate& date) { return DayNumber(date) * 24 + date.hour; }

}  // namespace

ScoutReports ScoutReports::AsSaved(std::vector<ScoutReport> reports) {
  ScoutReports saved;
  saved.reports_ = std::move(reports);
  return saved;
}

const ScoutReport* ScoutReports::Find(int cityId) const {
  for (const ScoutReport& report : reports_) {
    if (report.cityId == cityId) return &report;
  }
  return nullptr;
}

void ScoutReports::Keep(ScoutReport report) {
  for (ScoutReport& kept : reports_) {
    if (kept.cityId == report.cityId) {
      // Overwritten where it stands, so the city keeps its place in the list.
      kept = std::move(report);
      return;
    }
  }
  reports_.push_back(std::move(report));
}

std::int64_t ElapsedHours(const GameDate& from, const GameDate& to) {
  return HourNumber(to) - HourNumber(from);
}

}  // namespace orvan
