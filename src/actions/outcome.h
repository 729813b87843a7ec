#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace orvan::actions {

// What a player action did: done or refused, with the text the screen shows for it (a toast or a
// dialog's message; empty when the screen shows nothing).
struct Outcome {
  bool done = false;
  std::string text;
  // What a done action charged in gold and the game hours it set running (0 where it has none), for
  // a front end that reports them.
  std::int64_t price = 0;
  std::int64_t hours = 0;

  static Outcome Done(std::string text = {}) { return {true, std::move(text)}; }
  static Outcome Refused(std::string text) { return {false, std::move(text)}; }
};

// A priced action before the player confirms it: the question the confirmation asks, and the price
// and duration it names (0 where the action has none).
struct Quote {
  std::string question;
  std::int64_t price = 0;
  std::int64_t hours = 0;
};

}  // namespace orvan::actions
