#pragma once

#include <cstddef>
#include <utility>

#include "model/orvan_global.h"

namespace orvan {

// A city named by its id in the world that holds it, for whatever keeps a city past the moment it
// was picked (a screen, a dialog's callback, an offer waiting on its video). It keeps that world
// alive, so after a load or a new game it still reaches the city it was made for, in the world
// that is no longer played, and never a freed one. Read it under the game-state lock.
class CityHandle {
 public:
  CityHandle() = default;
  CityHandle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): "no city", as a pointer
  CityHandle(StatePtr state, int id) : state_(std::move(state)), id_(id) {}

  int Id() const { return id_; }
  // The world the city is in, for whatever acts on it later by id.
  const StatePtr& World() const { return state_; }
  CityModel& operator*() const { return state_->City(id_); }
  CityModel* operator->() const { return &state_->City(id_); }
  explicit operator bool() const { return state_ != nullptr; }

 private:
  StatePtr state_;
  int id_ = -1;
};

}  // namespace orvan
