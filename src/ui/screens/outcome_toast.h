#pragma once

#include "actions/outcome.h"
#include "ui/dialogs/alert.h"

namespace orvan::ui {

// What a player action says, as a toast; an action that has nothing to say shows none.
inline void ToastOutcome(const actions::Outcome& outcome) {
  if (!outcome.text.empty()) Alert::ShowToast(outcome.text);
}

}  // namespace orvan::ui
