#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/build_model.h"

namespace orvan {

// What a city's finished, idle mines and farms yield in an hour before the owner's and the
// difficulty's share: the sum of their levels squared, and how many farms there are (a farm of
// level 0 still delivers its nothing to the warehouse).
struct PlotYields {
  std::int64_t goldBase = 0;
  std::int64_t foodBase = 0;
  int farms = 0;
};

// A city's plots in the order of the build screen; a plot's place is its handle and never
// changes (plots are added at the end and emptied, never taken away). Anyone reads them; they
// change only through the calls below, which keep what the city knows of its plots in step: the
// level of its workshop, what its mines and farms yield, and whether any plot has work under way.
//
// Most plots of a grown city are under construction or upgrade for hundreds of hours, so the hour
// does not walk them: it adds its step to the hours owed to every busy timer and walks the plots
// only in the hour the first of them runs out. Every read and every change takes the owed hours
// off first, so nobody sees a timer that is behind.
class PlotList {
 public:
  using const_iterator = std::vector<BuildModel>::const_iterator;

  std::size_t size() const { return plots_.size(); }
  bool empty() const { return plots_.empty(); }
  const BuildModel& operator[](std::size_t index) const { return Settled()[index]; }
  const BuildModel& at(std::size_t index) const { return Settled().at(index); }
  const BuildModel& back() const { return Settled().back(); }
  const_iterator begin() const { return Settled().begin(); }
  const_iterator end() const { return plots_.end(); }
  bool Holds(std::size_t index) const { return index < plots_.size(); }
  // Whether the plot at `index` is empty: its hours never change that, so asking takes none off.
  bool IsEmptyPlot(std::size_t index) const { return plots_[index].IsEmptyPlot(); }

  // The highest level among the workshops ("工部"), finished or not; 0 for none.
  int WorkshopLevel() const { return workshopLevel_; }
  PlotYields Yields() const;

  // A plot added at the end: an empty one as the city grows, or one made elsewhere (a save).
  void Add(BuildModel plot = {});
  // The plot at `index` taken as given (a saved game's plot, a test's).
  void Replace(std::size_t index, BuildModel plot);
  void Clear();

  // The plot's own rules (BuildModel), on the plot at `index`.
  void Build(std::size_t index, const std::string& buildingName);
  void Update(std::size_t index);
  void Remove(std::size_t index);
  void BuildAI(std::size_t index, const std::string& buildingName, int difficulty);
  void UpdateAI(std::size_t index, int difficulty);
  // Returns the time the plot had.
  int HalveTime(std::size_t index);

  // An hour of construction and upgrade on every plot with work under way, `step` hours off each
  // timer, in the order of the list. Inline, as most hours it only owes the step.
  void RunHour(int step) {
    if (busy_ == 0) return;
    // Fewer owed hours than the lowest timer, which an int holds: the sum cannot overflow.
    owedHours_ += step;
    if (owedHours_ >= firstDue_) RunOutTimers();
  }

 private:
  // Takes the plot out of the facts, lets `change` change it and puts it back in.
  template <class Change>
  void Edit(std::size_t index, Change change);
  static bool IsWorkshop(const BuildModel& plot);
  void Count(const BuildModel& plot, int sign);
  // The workshop level after a change of one plot, which was a workshop of `levelBefore` or not.
  void RecountWorkshops(const BuildModel& plot, bool wasWorkshop, int levelBefore);
  void CountWorkshops();
  // The hour's owed hours taken off every busy timer, the plots whose timers ran out finished.
  void RunOutTimers();
  // A plot whose work has just ended: it no longer counts as busy, and now yields.
  void Finished(const BuildModel& plot);
  // The plots with the owed hours taken off their timers. Under the game-state lock like every
  // read of a record, so the one reader at a time may bring the timers up to date.
  const std::vector<BuildModel>& Settled() const {
    if (owedHours_ != 0) TakeOffOwedHours();
    return plots_;
  }
  void TakeOffOwedHours() const;
  // A busy plot's timer that may now be the first to run out.
  void WatchTimer(const BuildModel& plot);

  // Mutable for Settled alone: taking the owed hours off changes no timer anyone can read.
  mutable std::vector<BuildModel> plots_;
  // Hours owed to every busy plot's timer; always fewer than `firstDue_` between hours, so no
  // timer with hours owed has run out.
  mutable std::int64_t owedHours_ = 0;
  // No busy timer holds fewer hours than this (it may be lower than the lowest: a plot that held
  // the lowest may have finished or been changed since).
  mutable std::int64_t firstDue_ = 0;
  // Kept modulo 2^64, so taking a plot out undoes putting it in whatever a save read before its
  // checks holds; a world that passed them is far from the limit and reads the exact sums.
  std::uint64_t goldBase_ = 0;
  std::uint64_t foodBase_ = 0;
  int farms_ = 0;
  int workshopLevel_ = 0;
  int busy_ = 0;  // plots under construction or upgrade
};

// The edits are made where the rules they follow live (construction, the computer's plans).
template <class Change>
void PlotList::Edit(std::size_t index, Change change) {
  Settled();
  BuildModel& plot = plots_.at(index);
  const bool wasWorkshop = IsWorkshop(plot);
  const int levelBefore = plot.Level();
  Count(plot, -1);
  change(plot);
  Count(plot, +1);
  RecountWorkshops(plot, wasWorkshop, levelBefore);
  WatchTimer(plot);
}

}  // namespace orvan
