#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/dialogs/alert_dialogs.h"

namespace orvan::ui {

// "dialog/alert/SliderDialog" as the count dialog of an order: its submit hands the chosen number
// to `place`, which places the order or says why not, and the dialog closes only once an order
// was placed, so a refused count can be corrected in place.
class CountAlert : public SliderAlert {
  Q_OBJECT
 public:
  // True when the order was placed.
  using Place = std::function<bool(std::int64_t count)>;

  CountAlert(const Node& root, std::int64_t maxValue, std::string title, Place place);

 protected:
  void Submitted() override;

 private:
  Place place_;
};

}  // namespace orvan::ui
