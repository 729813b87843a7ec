#pragma once

#include "ports/ports.h"

namespace orvan {

// Toasts of the rules, shown by the dialog kit; a toast asked for off the GUI thread waits for it.
class QtToaster : public Toaster {
 public:
  void ShowToast(const std::string& text) override;
};

}  // namespace orvan
