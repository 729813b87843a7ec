#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/records_fwd.h"

namespace orvan {

// Soldiers, goods and generals that an expedition being assembled has taken out of their city and
// neither sent nor given back yet. They are in no city and no expedition, so the state keeps a
// note of them (OrvanGlobal::heldPicks): a save taken meanwhile counts them in their origin city
// instead of losing them.
struct HeldPicks {
  int originCity = 0;
  SoldierMap soldierMap;
  PropMap propMap;
  GeneralList generalList;

  bool empty() const { return soldierMap.empty() && propMap.empty() && generalList.empty(); }
  // Puts everything back into `city` as a stack, warehouse item and general of its own and empties
  // the picks.
  void GiveBackTo(CityModel& city);
};

// The picks of every expedition being assembled, each reached by the serial it was opened under
// (made when its draft opens, never saved and never reused within a game).
class HeldPicksList {
 public:
  // New, empty picks of `originCity`; returns their serial.
  std::uint64_t Open(int originCity);
  // The picks opened under `serial`, or nullptr once they are closed.
  HeldPicks* Find(std::uint64_t serial);
  void Close(std::uint64_t serial);

  bool empty() const { return held_.empty(); }
  std::size_t size() const { return held_.size(); }
  // Visits the picks in the order they were opened.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Entry& entry : held_) visit(entry.picks);
  }

 private:
  struct Entry {
    std::uint64_t serial = 0;
    HeldPicks picks;
  };
  std::vector<Entry> held_;
  std::uint64_t nextSerial_ = 1;
};

// One draft's picks, looked up in the state by their serial each time, so that no other draft
// opening or closing meanwhile can leave the draft holding a stale record.
class HeldPicksHandle {
 public:
  HeldPicksHandle() = default;
  HeldPicksHandle(HeldPicksList& list, std::uint64_t serial) : list_(&list), serial_(serial) {}

  HeldPicks* operator->() const { return list_->Find(serial_); }
  std::uint64_t Serial() const { return serial_; }

 private:
  HeldPicksList* list_ = nullptr;
  std::uint64_t serial_ = 0;
};

}  // namespace orvan
