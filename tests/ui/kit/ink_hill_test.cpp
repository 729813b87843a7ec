// The landscape's hills: their ridge through its points, and their look kept when a frame redraws
// only a part of the scene.

#include "ui/dialogs/ink_hill.h"

#include <QImage>
#include <QQuickItem>

#include "ui_harness.h"

namespace orvan::ui {
namespace {

TEST(InkHill, TheRidgeRunsThroughEveryPointAndTheHillFillsBelowIt) {
  struct Hill {
    double base;
    double peak;
    double phase;
  };
  // The landscape's three ranges, over the canvas.
  const Hill hills[] = {{0.78, 0.46, 0.0}, {0.86, 0.58, 0.37}, {0.97, 0.72, 0.71}};
  constexpr double kWidth = 1080;
  constexpr double kHeight = 1920;
  for (const Hill& hill : hills) {
    const QPainterPath outline = InkHill::Outline(hill.base, hill.peak, hill.phase, kWidth, kHeight);
    const QPointF ridge[] = {
        {kWidth * (0.30 + hill.phase * 0.12), kHeight * hill.peak},
        {kWidth * (0.48 + hill.phase * 0.05), kHeight * (hill.peak + 0.09)},
        {kWidth * (0.70 - hill.phase * 0.08), kHeight * (hill.peak - 0.03)},
    };
    for (const QPointF& point : ridge) {
      EXPECT_TRUE(outline.contains(point + QPointF(0, 2))) << hill.phase << " below " << point.x();
      EXPECT_FALSE(outline.contains(point - QPointF(0, 2))) << hill.phase << " above " << point.x();
    }
    EXPECT_TRUE(outline.contains(QPointF(2, kHeight * hill.base + 2))) << hill.phase << " its foot";
    EXPECT_TRUE(outline.contains(QPointF(kWidth / 2, kHeight - 2))) << hill.phase << " the ground";
    EXPECT_EQ(outline.boundingRect().bottom(), kHeight);
  }
}

class InkLandscapeTest : public UiHarness {};

// A frame that redraws only the heading must leave the hills as the first frame drew them, not
// fill them over again on top of themselves and of the buttons.
TEST_F(InkLandscapeTest, APartialRedrawLeavesTheHillsAsTheyWere) {
  Open("Main");
  const QImage first(QString::fromStdString(Shot("ink_landscape_first")));
  QQuickItem* heading = At("Heading").Item();
  ASSERT_NE(heading, nullptr);
  heading->setOpacity(0.5);
  Drain();
  const QImage redrawn(QString::fromStdString(Shot("ink_landscape_redrawn")));
  ASSERT_EQ(first.size(), redrawn.size());
  // The lower right, clear of the heading, the motto and the buttons: hills alone.
  const QRect hills(first.width() * 9 / 10, first.height() * 6 / 10, first.width() / 10, first.height() / 10);
  EXPECT_EQ(first.copy(hills), redrawn.copy(hills));
}

}  // namespace
}  // namespace orvan::ui
