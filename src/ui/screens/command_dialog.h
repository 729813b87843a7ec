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

// Asks the confirmation of a command with the question its dry run gives, then applies it and hands
// the outcome on. A command the dry run refuses is refused at once: its refusal is toasted, no
// question asked.
inline void AskCommand(StatePtr world, actions::Command command,
                       std::function<void(const actions::Outcome&)> applied = ToastOutcome) {
  const actions::Quoted quoted = QuoteIn(world, command);
  if (!quoted) {
    ToastOutcome(quoted.refusal);
    return;
  }
  Alert::ShowDoubleDialog(Alert::kDefaultTitle, quoted.quote->question,
                          [world = std::move(world), command = std::move(command),
                           applied = std::move(applied)] { applied(ApplyIn(world, command)); });
}

// Asks whether to watch an advertisement for `reward`, with the question the reward's dry run gives;
// `watch` shows the video once the player confirms. A reward the dry run refuses is refused at once.
inline void AskForVideo(const StatePtr& world, const actions::Command& reward, Alert::Action watch) {
  const actions::Quoted quoted = QuoteIn(world, reward);
  if (!quoted) {
    ToastOutcome(quoted.refusal);
    return;
  }
  Alert::ShowDoubleDialog(Alert::kDefaultTitle, quoted.quote->question, std::move(watch));
}

}  // namespace orvan::ui
