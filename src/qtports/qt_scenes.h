#pragma once

#include <atomic>

#include "ports/ports.h"

namespace orvan {

// Scene changes on the stage and the end of the application, always on the GUI thread.
class QtScenes : public Scenes {
 public:
  void LoadScene(const std::string& name) override;
  void Quit() override;
  bool QuitRequested() const { return quitRequested_.load(); }

 private:
  std::atomic<bool> quitRequested_{false};
};

}  // namespace orvan
