#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/records_fwd.h"
#include "ports/ports.h"

namespace orvan::cli {

// What one game hour brought, as the UI thread would have been shown it.
struct HourEvents {
  // The event-log entries added in the hour, oldest first.
  std::vector<std::string> logEntries;
  // Entries of the hour that the 50-entry log had already pushed out again before they were read.
  std::size_t lostEntries = 0;
  // Battles the player's country fought in the hour.
  std::vector<BattleReport> battleReports;
  // Dialogs the rules opened (the end of the player's game), as "title: text".
  std::vector<std::string> dialogs;
  // What the step told the player at once: hostile armies that set out, starvation, finished work.
  HourNews news;

  // The player's country has fallen: the rules opened the game-over dialog.
  bool PlayerFell() const { return !dialogs.empty(); }
};

// Plays a game as fast as the machine allows, with nobody at the controls. Each hour is one clock
// step; the work it queued for the UI thread then runs at once, into the plain recording ports: the
// dialogs are recorded and never answered, a selected city that fell is switched, and the monthly save
// is not written. Nothing waits on real time.
class HeadlessPlay {
 public:
  // Installs the plain ports.
  explicit HeadlessPlay(OrvanGlobal& state);
  HeadlessPlay(const HeadlessPlay&) = delete;
  HeadlessPlay& operator=(const HeadlessPlay&) = delete;

  HourEvents PlayHour();

 private:
  OrvanGlobal& state_;
};

// What a run writes of each hour.
struct HourLog {
  // The event log, the player's battle reports and the dialogs.
  bool events = false;
  // The news the player is told of at once, and where and between whom each reported battle was.
  bool news = false;
};

// What `log` asks for of the hour: its log entries, battle reports and dialogs, one line each (a
// report has a few); each report's battle named and the hour's news, a line each.
void WriteHourEvents(const HourEvents& events, std::ostream& out, HourLog log);

class Progress;
// Plays up to `hours` hours, stopping early when the player's country falls; returns the hours played.
// Every hour's events are written to `out` as they happen, as `log` asks.
std::int64_t PlayHours(OrvanGlobal& state, std::int64_t hours, HourLog log, Progress& progress,
                       std::ostream& out);

}  // namespace orvan::cli
