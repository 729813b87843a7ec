#pragma once

#include "ui/kit/node.h"

namespace orvan::ui {

// Places a toast in the one band of what the player looks at, where it covers no control: the band
// the topmost screen or dialog names in its root's `toastCentreY` (a screen's frame keeps the strip
// above its sheet free for it); above any other open dialog, at the canvas's top edge (the dialogs
// keep clear of it); otherwise the band the scene names in its root's `toastCentreY`. A toast shown
// while others still show stands just below them, so no two overlap. Over a screen, whose strip
// holds one toast, the toasts then all stand slimmer from the strip's top, two of them above the
// sheet's heading (the room its root names in `toastRoomBottom`).
void PlaceToast(const Node& toast);

}  // namespace orvan::ui
