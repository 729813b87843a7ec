// Stand-ins for the expedition setup's and the transport's openers until their screens land.
#include "ui/screens/scenes_utils.h"

namespace orvan::ui {

void ScenesUtils::Showjourney(const CityPtr& /*city*/) {}
void ScenesUtils::ShowTransport(int /*cityId*/) {}

}  // namespace orvan::ui
