#pragma once

#include "ui/kit/stage.h"

namespace orvan::app {

// The smoke test of the real app: the start scene with the splash over it, skipped, the title scene
// after its delay, then a new game to the home scene, all offscreen. 0 when every scene opened without a
// template problem.
int RunSelfTest(ui::Stage& stage);

}  // namespace orvan::app
