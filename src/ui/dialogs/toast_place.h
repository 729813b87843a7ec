#pragma once

#include "ui/kit/node.h"

namespace orvan::ui {

// Places a toast in the one band of what the player looks at, where it covers no control: the band
// the topmost screen or dialog names in its root's `toastCentreY` (a screen's frame keeps the strip
// above its sheet free for it); above any other open dialog, at the canvas's top edge (the dialogs
// keep clear of it); otherwise the band the scene names in its root's `toastCentreY`. A toast shown
// while others still show stands just below them, so no two overlap.
void PlaceToast(const Node& toast);

}  // namespace orvan::ui
