#pragma once

#include "ui/kit/node.h"

namespace orvan::ui {

// Places a toast where it covers no control: above an open dialog, at the canvas's top edge (the
// dialogs keep clear of it); otherwise in the band the scene names in its root's `toastCentreY`.
void PlaceToast(const Node& toast);

}  // namespace orvan::ui
