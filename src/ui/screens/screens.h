#pragma once

#include "ui/kit/stage.h"

namespace orvan::ui {

// Registers the effects the templates use; call once before any template loads.
void RegisterEffects();
// Gives the stage the components of the game's scenes and screens, and its back key.
void RegisterScreens(Stage& stage);

}  // namespace orvan::ui
