#pragma once

#include "ui/screens/screen.h"

namespace orvan::ui {

// The list of the first goals, opened from the home screen's goals panel: each goal with its why
// and whether it is met. The clock waits while the list is open and runs on afterwards only if it
// ran before; "close" puts the goals away for the rest of the game (kept in the save).
class GoalsScript : public Screen {
  Q_OBJECT
 public:
  static constexpr char kTemplatePath[] = "dialog/goals/goalsDialog";

  explicit GoalsScript(const Node& root);
  static TemplateNames Names();
  // Opens the list over the home screen.
  static void Show();

 protected:
  void Opened() override;
  void Back() override;

 private:
  void CloseGoals();
  void ResumeTheClock();

  bool clockRan_ = false;
};

}  // namespace orvan::ui
