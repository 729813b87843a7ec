/*
 * Gives the slider dialog no callback and overrides its submit; without a `place` function,
 * submitting does nothing.
 */
#include "ui/dialogs/count_alert.h"

#include <utility>

namespace orvan::ui {

CountAlert::CountAlert(const Node& root, std::int64_t maxValue, std::string title, Place place)
    : SliderAlert(root, maxValue, std::move(title), nullptr), place_(std::move(place)) {}

void CountAlert::Submitted() {
  if (place_ && place_(Chosen())) Alert::Dismiss(Root());
}

}  // namespace orvan::ui
