#pragma once

#include "ports/ports.h"

namespace orvan {

// Named messages to "Canvas" and everything beneath it, delivered on the GUI thread.
class QtBroadcaster : public Broadcaster {
 public:
  void Broadcast(const std::string& message, const std::string& argument) override;
};

}  // namespace orvan
