#pragma once

#include "ports/ports.h"

namespace orvan {

// The news of an hour as one toast, on top of whatever is shown. The clock loop queued the call to
// the UI thread already.
class QtNewsDesk : public NewsDesk {
 public:
  void ShowNews(const HourNews& news) override;
};

}  // namespace orvan
