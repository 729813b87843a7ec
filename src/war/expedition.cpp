// Expeditions under way and their arrival.

#include "engine/t_utils.h"
#include "model/orvan_global.h"

namespace orvan {

// Expeditions do not move yet: their march and arrival come with warfare.
void TUtils::RunAttr(OrvanGlobal& /*state*/) {}

}  // namespace orvan
