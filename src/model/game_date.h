#pragma once

#include <optional>
#include <string>

namespace orvan {

// The game clock's calendar value: proleptic Gregorian date and time of day, to the second.
// Years run from 1 to 9999, as the four-digit texts of the game and the save allow.
struct GameDate {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  static GameDate Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // One hour later; days, months and years roll over.
  void AddHours(int hours);

  // "yyyy/MM/dd HH:mm:ss", the text screens show.
  std::string ToClockText() const;
  // The same text written over `text`, in the room it already has: the clock writes it every hour.
  void WriteClockText(std::string& text) const;
  // "yyyy/MM/dd", the date of an event-log entry.
  std::string ToLogDate() const;
  // "yyyy-MM-ddTHH:mm:ss", the form kept in the save.
  std::string ToIsoText() const;
  // Reads the save form back; nullopt for anything that is not a real date and time.
  static std::optional<GameDate> FromIsoText(const std::string& text);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  friend bool operator==(const GameDate&, const GameDate&) = default;
};

}  // namespace orvan
