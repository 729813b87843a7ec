// What the start-up does ahead of the window: the faces read on their own thread, the templates
// compiled on an engine that the window then runs on; and what it leaves until the first frame.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/game_fonts.h"
#include "ui/kit/stage.h"
#include "ui/testing/ui_driver.h"

namespace orvan::ui {
namespace {

// The start scene alone (no screen registered, so no script runs and nothing moves), drawn.
QImage StartSceneOn(Stage& stage) {
  stage.Window().show();
  stage.LoadScene("Welcome");
  UiDriver(stage).Settle();
  return stage.Grab();
}

TEST(PreparedEngine, AStageOnItDrawsWhatAStageOnItsOwnEngineDraws) {
  QImage own;
  {
    Stage stage(QSize(450, 800));
    own = StartSceneOn(stage);
    EXPECT_EQ(stage.TemplateProblems(), 0);
  }
  std::unique_ptr<QQmlEngine> engine = Stage::PrepareEngine({"scenes/Welcome"});
  QQmlEngine* prepared = engine.get();
  Stage stage(QSize(450, 800), std::move(engine));
  EXPECT_EQ(stage.Window().engine(), prepared);
  const QImage drawn = StartSceneOn(stage);
  EXPECT_EQ(stage.TemplateProblems(), 0);
  ASSERT_FALSE(drawn.isNull());
  EXPECT_TRUE(drawn == own) << "the prepared engine drew the start scene differently";
}

TEST(PreparedEngine, ATemplateThatDoesNotCompileIsReportedWhenTheStageLoadsIt) {
  Stage stage(QSize(450, 800), Stage::PrepareEngine({"scenes/NoSuchScene"}));
  EXPECT_EQ(stage.TemplateProblems(), 0) << "the shell compiled beside it";
  stage.LoadScene("NoSuchScene");
  EXPECT_EQ(stage.TemplateProblems(), 1);
  EXPECT_FALSE(stage.Canvas());
}

// Calls left until the first frame, each noting its name when it runs.
class AfterFirstFrame : public ::testing::Test {
 protected:
  void Leave(const std::string& name, QObject* owner) {
    stage_.AfterFirstFrame(owner, [this, name] { ran_.push_back(name); });
  }
  // Posted events only: no window-system event, so no frame is drawn.
  static void RunPostedEvents() { QCoreApplication::sendPostedEvents(); }

  Stage stage_{QSize(450, 800)};
  QObject owner_;
  std::vector<std::string> ran_;
};

TEST_F(AfterFirstFrame, ACallWaitsForTheFirstFrameOfAShownWindowAndLaterOnesOnlyForTheNextTurn) {
  stage_.Window().show();
  stage_.LoadScene("Welcome");
  Leave("first", &owner_);
  RunPostedEvents();
  EXPECT_TRUE(ran_.empty()) << "ran before the window drew anything";
  UiDriver(stage_).Settle();
  EXPECT_EQ(ran_, std::vector<std::string>{"first"});

  Leave("later", &owner_);
  EXPECT_EQ(ran_.size(), 1u) << "never inside the caller's own turn";
  RunPostedEvents();
  EXPECT_EQ(ran_, (std::vector<std::string>{"first", "later"}));
}

TEST_F(AfterFirstFrame, AHiddenWindowDrawsNoFrameSoTheCallRunsAtTheNextTurn) {
  Leave("hidden", &owner_);
  EXPECT_TRUE(ran_.empty());
  RunPostedEvents();
  EXPECT_EQ(ran_, std::vector<std::string>{"hidden"});
}

TEST_F(AfterFirstFrame, ACallWhoseOwnerIsGoneIsDropped) {
  stage_.Window().show();
  auto waiting = std::make_unique<QObject>();
  auto queued = std::make_unique<QObject>();
  Leave("waiting", waiting.get());
  waiting.reset();
  UiDriver(stage_).Settle();
  Leave("queued", queued.get());
  queued.reset();
  UiDriver(stage_).Settle();
  EXPECT_TRUE(ran_.empty());
}

TEST(GameFonts, MissingFacesAreReportedAndTheSansStaysTheApplicationsFont) {
  GameFonts missing(QStringLiteral("/nonexistent-assets"));
  EXPECT_FALSE(missing.Wait());
  EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("Orvan Sans"));
  EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Orvan Serif")))
      << "the faces already read stay";
}

}  // namespace
}  // namespace orvan::ui
