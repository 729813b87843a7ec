#pragma once

#include <functional>
#include <string>
#include <utility>

#include "actions/command.h"
#include "actions/quote_text.h"
#include "model/orvan_global.h"
#include "ui/dialogs/alert.h"
#include "ui/screens/outcome_toast.h"

namespace orvan::ui {

// The player's command applied in `world` (the one the screen was opened on; the game's when none).
inline actions::Outcome ApplyIn(const StatePtr& world, const actions::Command& command) {
  return actions::ApplyCommand(world ? *world : *OrvanGlobal::GetInstance(), command);
}

// Its dry run in `world`.
inline actions::Quoted QuoteIn(const StatePtr& world, const actions::Command& command) {
  return actions::QuoteCommand(world ? *world : *OrvanGlobal::GetInstance(), command);
}

// The price and time a command's dry run names, as a button shows them ("100铜钱 · 00:01:12"); empty
// for a command the dry run refuses.
inline std::string PriceTextOf(const StatePtr& world, const actions::Command& command) {
  const actions::Quoted quoted = QuoteIn(world, command);
  return quoted ? actions::QuoteText(*quoted.quote) : std::string();
}

// Asks whether to go ahead with `command`, with the question its dry run gives; `confirmed` runs once
// the player says yes. A command the dry run refuses is refused at once: its refusal is toasted, no
// question asked.
inline void AskWithItsDryRun(const StatePtr& world, const actions::Command& command,
                             Alert::Action confirmed) {
  const actions::Quoted quoted = QuoteIn(world, command);
  if (!quoted) {
    ToastOutcome(quoted.refusal);
    return;
  }
  Alert::ShowDoubleDialog(Alert::kDefaultTitle, quoted.quote->question, std::move(confirmed));
}

// Asks the confirmation of a command, then applies it and hands the outcome on.
inline void AskCommand(const StatePtr& world, const actions::Command& command,
                       std::function<void(const actions::Outcome&)> applied = ToastOutcome) {
  AskWithItsDryRun(world, command,
                   [world, command, applied = std::move(applied)] { applied(ApplyIn(world, command)); });
}

// Asks whether to watch an advertisement for `reward`; `watch` shows the video once the player
// confirms.
inline void AskForVideo(const StatePtr& world, const actions::Command& reward, Alert::Action watch) {
  AskWithItsDryRun(world, reward, std::move(watch));
}

}  // namespace orvan::ui
