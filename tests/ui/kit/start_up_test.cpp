// What the start-up does ahead of the window: the faces read on their own thread, the templates
// compiled on an engine that the window then runs on.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <memory>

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

TEST(GameFonts, MissingFacesAreReportedAndTheSansStaysTheApplicationsFont) {
  GameFonts missing(QStringLiteral("/nonexistent-assets"));
  EXPECT_FALSE(missing.Wait());
  EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("Orvan Sans"));
  EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Orvan Serif")))
      << "the faces already read stay";
}

}  // namespace
}  // namespace orvan::ui
