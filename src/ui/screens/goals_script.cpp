/*
 * Draws the list of first goals and keeps the game clock held while the list is open. Opening it
 * holds the clock and stores what that hold reported; both ways out, back and the close button,
 * pass the stored value to the clock's release before the screen closes.
 */
#include "ui/screens/goals_script.h"

#include <QQuickItem>
#include <vector>

#include "actions/command.h"
#include "actions/first_goals.h"
#include "model/game_state_lock.h"
#include "model/orvan_global.h"
#include "ui/kit/rows.h"
#include "ui/screens/scenes_utils.h"

namespace orvan::ui {

GoalsScript::GoalsScript(const Node& root) : Screen(root) {}

void GoalsScript::Show() { ScenesUtils::ShowScreen<GoalsScript>(kTemplatePath); }

void GoalsScript::Opened() {
  StatePtr state = OrvanGlobal::GetInstance();
  std::vector<actions::FirstGoal> goals;
  // The clock stopped and the goals read in one locked section, then drawn without the lock.
  {
    GameStateLock lock;
    // Must be stored here: once the hold is applied the state no longer tells a clock stopped by
    // this screen from one the player had paused.
    clockRan_ = actions::ApplyCommand(*state, actions::HoldClock{}).done;
    goals = actions::FirstGoals(*state);
  }
  ShowRows(Find("listBox"), RowSource::RowTemplate(Root(), "goalItem"), goals,
           [](const Node& row, const actions::FirstGoal& goal) {
             row.SetText("title", goal.title);
             row.SetText("why", goal.why);
             row.SetText("mark", goal.met ? actions::kGoalDoneMark : actions::kGoalOpenMark);
             row.Item()->setProperty("done", goal.met);
           });
  Find("close/Text").SetText(actions::kCloseGoalsOption);
  Find("close").OnClick([this] { CloseGoals(); });
}

void GoalsScript::Back() {
  ResumeTheClock();
  Close();
}

void GoalsScript::CloseGoals() {
  // Applied first, because Back() closes the screen. Leaving through Back() also releases the
  // clock, which would otherwise stay held on this path.
  actions::ApplyCommand(*OrvanGlobal::GetInstance(), actions::CloseFirstGoals{});
  Back();
}

void GoalsScript::ResumeTheClock() {
  actions::ApplyCommand(*OrvanGlobal::GetInstance(), actions::ReleaseClock{.clockRan = clockRan_});
}

TemplateNames GoalsScript::Names() {
  return {.elements = {BackName(),
                       {"close", ElementKind::kButton},
                       {"close/Text", ElementKind::kText},
                       {"listBox", ElementKind::kElement}},
          .rowTemplates = {"goalItem"}};
}

}  // namespace orvan::ui
