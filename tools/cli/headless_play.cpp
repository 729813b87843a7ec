/*
 * Plays a game hour by hour and prints what the hours brought. PlayHours drives the loop:
 * HeadlessPlay::PlayHour advances the clock, runs the queued UI work and copies the results into
 * an HourEvents, which WriteHourEvents turns into lines. Dialogs and battle reports are recorded
 * in the ports behind PlainPorts::Get, not in HeadlessPlay. The constructor therefore resets the
 * platform before the first hour, and PlayHour clears the recordings once it has read them;
 * otherwise one hour's battles would show up again in the next.
 */
#include "cli/headless_play.h"

#include <algorithm>
#include <sstream>

#include "actions/battle_report.h"
#include "actions/news_text.h"
#include "cli/progress.h"
#include "cli/shown_text.h"
#include "engine/game_clock.h"
#include "model/general_model.h"
#include "model/orvan_global.h"
#include "ports/plain_ports.h"

namespace orvan::cli {
namespace {

// Losses are matched to the starting stacks by soldier name; a stack with no entry there is shown
// as having lost 0.
void WriteStacks(const char* side, const StackTexts& before, const StackTexts& losses,
                 const std::vector<GeneralModel>& generals, std::ostream& out) {
  out << "    " << side << ":";
  if (before.empty()) out << " no soldiers";
  for (const auto& [name, count] : before) {
    const std::string* lost = losses.Find(name);
    out << " " << name << " " << count << " (lost " << (lost == nullptr ? "0" : *lost) << ")";
  }
  out << "; " << generals.size() << (generals.size() == 1 ? " general\n" : " generals\n");
}

}  // namespace

HeadlessPlay::HeadlessPlay(OrvanGlobal& state) : state_(state) { Platform::Reset(); }

HourEvents HeadlessPlay::PlayHour() {
  const StepReport step = GameClock::Step(state_);
  PlainPorts& ports = PlainPorts::Get();
  // Must run before the dialogs are read below, because the work queued for the UI thread is what
  // records them.
  ports.uiQueue.Drain();

  HourEvents events;
  const std::size_t added = step.logEntries;
  // The list may already have dropped part of the hour's entries: 53 added with 50 kept gives 50
  // readable and 3 lost.
  const std::size_t readable = std::min(added, state_.messageList.size());
  // messageList is newest first, so the hour's entries are at its front and are walked backwards.
  // With 2 added to make {n2, n1, old}, the range yields n1, n2.
  events.logEntries.assign(state_.messageList.rend() - static_cast<std::ptrdiff_t>(readable),
                           state_.messageList.rend());
  events.lostEntries = added - readable;
  events.battleReports = ports.dialogs.BattleReports();
  events.news = step.news;
  for (const auto& dialog : ports.dialogs.SimpleDialogs())
    events.dialogs.push_back(dialog.title + ": " + dialog.text);
  // Only what the hour recorded: the settings and the folder are the run's, set once.
  ports.ClearRecordings();
  return events;
}

namespace {

// Most hours of a run bring nothing that `log` asks for; they are written without building any text.
bool WritesNothing(const HourEvents& events, HourLog log) {
  if (!log.events && !log.news) return true;
  // False only means there may be something to write: with news alone asked for, an hour of mere
  // log entries gets past this test and writes an empty text.
  return events.logEntries.empty() && events.lostEntries == 0 && events.battleReports.empty() &&
         events.dialogs.empty() && events.news.Empty();
}

void WriteEventLines(const HourEvents& events, std::ostream& out, HourLog log) {
  if (log.events && events.lostEntries > 0) {
    out << "(" << events.lostEntries << " more entries this hour than the log keeps)\n";
  }
  if (log.events) {
    for (const std::string& entry : events.logEntries) out << entry << "\n";
  }
  for (const BattleReport& report : events.battleReports) {
    if (log.events)
      out << "  battle report: " << (report.win ? "the attacker won" : "the defender won") << "\n";
    if (log.news) {
      const std::string result = actions::PlayerResultText(report);
      // Indented deeper when it sits under a "battle report:" line.
      out << (log.events ? "    battle: " : "  battle: ") << actions::BattleNameText(report)
          << (result.empty() ? "" : " · " + result) << "\n";
    }
    if (!log.events) continue;
    WriteStacks("attacker", report.attackerBefore, report.attackerLosses, report.attackerGenerals, out);
    WriteStacks("defender", report.defenderBefore, report.defenderLosses, report.defenderGenerals, out);
  }
  if (log.events) {
    for (const std::string& dialog : events.dialogs) out << "  dialog " << dialog << "\n";
  }
  if (!log.news) return;
  for (const std::string& line : actions::NewsLines(events.news)) out << "  news: " << line << "\n";
}

}  // namespace

// The log and the reports name cities, countries and generals as the save has them.
void WriteHourEvents(const HourEvents& events, std::ostream& out, HourLog log) {
  if (WritesNothing(events, log)) return;
  std::ostringstream lines;
  WriteEventLines(events, lines, log);
  out << ShownText(lines.str());
}

std::int64_t PlayHours(OrvanGlobal& state, std::int64_t hours, HourLog log, Progress& progress,
                       std::ostream& out) {
  HeadlessPlay play(state);
  std::int64_t done = 0;
  bool fell = false;
  while (done < hours && !fell) {
    const HourEvents events = play.PlayHour();
    WriteHourEvents(events, out, log);
    // Looked at after the events are written, so the hour of the fall is still printed and
    // counted: a fall in hour 5 of 100 returns 5.
    fell = events.PlayerFell();
    progress.Update(++done);
  }
  progress.Finish(done);
  return done;
}

}  // namespace orvan::cli
