#include "model/scout_report.h"

namespace orvan {
namespace {

// Days from 0001-01-01 in the proleptic Gregorian calendar.
std::int64_t DayNumber(const GameDate& date) {
  const std::int64_t y = date.year - 1;
  std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
  for (int month = 1; month < date.month; ++month) days += GameDate::DaysInMonth(date.year, month);
  return days + date.day - 1;
}

std::int64_t HourNumber(const GameDate& date) { return DayNumber(date) * 24 + date.hour; }

}  // namespace

std::int64_t ElapsedHours(const GameDate& from, const GameDate& to) {
  return HourNumber(to) - HourNumber(from);
}

}  // namespace orvan
