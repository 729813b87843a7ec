/*
 * Keeps the game's calendar: moves a date on by hours, writes it as clock, log and save text, and
 * reads the save text back. Stepping and reading share the month lengths, so both agree on leap
 * years. Writing takes the fields as they are, while reading refuses a date the calendar does not
 * have.
 */
#include "model/game_date.h"

#include <cstdio>

namespace orvan {

GameDate GameDate::Of(int year, int month, int day, int hour, int minute, int second) {
  return GameDate{year, month, day, hour, minute, second};
}

// 2024 and 2000 are leap years, 1900 is not.
bool GameDate::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table unchecked.
int GameDate::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

// Each hour carries only as far as it must: 2023/12/31 23:00 plus one hour passes 24, then day 31,
// then month 12, and gives 2024/01/01 00:00. Zero or fewer hours change nothing.
void GameDate::AddHours(int hours) {
  for (int i = 0; i < hours; ++i) {
    if (++hour < 24) continue;
    hour = 0;
    if (++day <= DaysInMonth(year, month)) continue;
    day = 1;
    if (++month <= 12) continue;
    month = 1;
    ++year;
  }
}

namespace {

// `value` as `width` decimal digits, zero-padded, for a value known to fit.
void PutDigits(std::string& text, std::size_t at, int value, int width) {
  // Filled from the right: 7 in two digits gives 7, then 0, so "07".
  for (int i = width - 1; i >= 0; --i) {
    text[at + static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

bool Fits(int value, int limit) { return value >= 0 && value < limit; }

}  // namespace

// The clock writes this text every hour, so a date of the calendar is put together digit by digit;
// anything outside it (only a broken record can hold one) goes through the general formatter.
std::string GameDate::ToClockText() const {
  std::string text;
  WriteClockText(text);
  return text;
}

void GameDate::WriteClockText(std::string& text) const {
  if (Fits(year, 10000) && Fits(month, 100) && Fits(day, 100) && Fits(hour, 100) && Fits(minute, 100) &&
      Fits(second, 100)) {
    // The separators come from this pattern; only the digit places are overwritten below.
    text.assign("0000/00/00 00:00:00");
    PutDigits(text, 0, year, 4);
    PutDigits(text, 5, month, 2);
    PutDigits(text, 8, day, 2);
    PutDigits(text, 11, hour, 2);
    PutDigits(text, 14, minute, 2);
    PutDigits(text, 17, second, 2);
    return;
  }
  // Six ints of up to 11 characters, five separators and the terminator need 72 bytes.
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", year, month, day, hour, minute,
                second);
  text.assign(buffer);
}

std::string GameDate::ToLogDate() const {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", year, month, day);
  return buffer;
}

std::string GameDate::ToIsoText() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                second);
  return buffer;
}

std::optional<GameDate> GameDate::FromIsoText(const std::string& text) {
  // Exactly "dddd-dd-ddTdd:dd:dd"; sscanf alone would accept signs and short fields.
  static constexpr char kShape[] = "dddd-dd-ddTdd:dd:dd";
  // sizeof counts the terminator, so the text must have 19 characters.
  if (text.size() != sizeof kShape - 1) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool wantDigit = kShape[i] == 'd';
    const bool isDigit = text[i] >= '0' && text[i] <= '9';
    if (wantDigit != isDigit || (!wantDigit && text[i] != kShape[i])) return std::nullopt;
  }
  auto number = [&](std::size_t at, std::size_t length) {
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  GameDate date{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
  // The month is checked before DaysInMonth uses it as an index.
  if (date.year < 1 || date.month < 1 || date.month > 12) return std::nullopt;
  if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return std::nullopt;
  // Digits alone cannot make a negative number, so upper bounds suffice.
  if (date.hour > 23 || date.minute > 59 || date.second > 59) return std::nullopt;
  return date;
}

}  // namespace orvan
