#pragma once

#include <string>

#include "actions/scout_actions.h"
#include "ui/kit/node.h"

namespace orvan::ui {

// The odds of the go question: the estimate fights hundreds of battles on copies, which for armies
// of millions takes longer than a frame, so it runs on a worker thread and the finished line goes
// into `text` once it is ready (on the UI thread; nothing when the dialog has gone meanwhile). The
// question never waits.
class OddsLine {
 public:
  static void Fill(const Node& text, actions::OddsPlan plan);
  // Waits for the estimates under way and shows what they found: for tests and scripts, which
  // step the game rather than wait on real time.
  static void Settle();
};

}  // namespace orvan::ui
