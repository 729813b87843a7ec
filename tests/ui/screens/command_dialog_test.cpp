// A command asked on the real dialog templates: the question its dry run gives, the application
// once confirmed, and a refusal of the dry run toasted at once with no question asked.

#include "ui/screens/command_dialog.h"

#include <string>
#include <vector>

#include "actions/command.h"
#include "map_screens_fixture.h"

namespace orvan::ui {
namespace {

class CommandDialogTest : public MapScreensTest {};

TEST_F(CommandDialogTest, AsksTheDryRunsQuestionAndAppliesOnConfirmation) {
  const int capital = CapitalId();
  const worlds::Expedition march = March(capital, ComputerCityId(), 12);
  const std::size_t dialogs = Dialogs().size();
  std::vector<actions::Outcome> applied;
  AskCommand(State(), actions::Recall{march.Serial()},
             [&](const actions::Outcome& outcome) { applied.push_back(outcome); });
  Drain();
  ASSERT_EQ(Dialogs().size(), dialogs + 1);
  EXPECT_EQ(TextAt("Holder/Message/Text"), "确认召回吗？");
  EXPECT_NE(march->endCity, capital) << "nothing is changed before the player confirms";
  ASSERT_TRUE(Press("Holder/SubmitBox/success"));
  ASSERT_EQ(applied.size(), 1U);
  EXPECT_TRUE(applied[0].done);
  EXPECT_EQ(applied[0].text, "召回成功");
  EXPECT_EQ(march->endCity, capital);
}

TEST_F(CommandDialogTest, ADryRunsRefusalIsToastedWithNoQuestion) {
  const std::size_t dialogs = Dialogs().size();
  bool applied = false;
  AskCommand(State(), actions::Recall{987654321}, [&](const actions::Outcome&) { applied = true; });
  AskForVideo(State(), actions::HalveCityLevelUp{CapitalId()}, [&] { applied = true; });
  Drain();
  EXPECT_EQ(Dialogs().size(), dialogs);
  EXPECT_FALSE(applied);
  const std::vector<std::string> toasts = Toasts();
  ASSERT_GE(toasts.size(), 2U);
  EXPECT_EQ(toasts[toasts.size() - 2], "队伍已经抵达，无法召回");
  EXPECT_EQ(toasts.back(), "当前城池没有在升级");
}

}  // namespace
}  // namespace orvan::ui
