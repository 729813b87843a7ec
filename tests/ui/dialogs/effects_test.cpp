// The two effects the templates carry: the fading group and the floating text.

#include <QQmlComponent>
#include <QQmlEngine>
#include <cmath>
#include <memory>

#include "ui/dialogs/show_hide_image.h"
#include "ui/dialogs/text_moved_by_tween.h"
#include "ui_harness.h"

namespace orvan::ui {
namespace {

// Puts small QML elements under the window's root object and checks how the two effects change
// them. The fade arithmetic is checked by handing ChangeColor its frame time directly, so the
// expected opacity can be worked out exactly. The other cases move the harness clock with Advance
// and look at the element between steps. Each case owns its element, so the element and its effect
// are gone when the case ends.
class EffectsTest : public UiHarness {
 protected:
  // A small element made from QML text, so each case sets up only what it looks at.
  std::unique_ptr<QQuickItem> Make(const QByteArray& qml) {
    QQmlComponent component(stage_.Window().engine());
    component.setData("import QtQuick\nimport Orvan.Effects\n" + qml, QUrl("qrc:/effect_test.qml"));
    auto item = std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(component.create()));
    EXPECT_TRUE(item) << component.errorString().toStdString();
    // The new parent is only the visual one, so the returned pointer stays the owner.
    if (item) item->setParentItem(stage_.Window().rootObject());
    return item;
  }
  static ShowHideImage* FadeOf(QQuickItem* item) { return item->findChild<ShowHideImage*>(); }
};

TEST_F(EffectsTest, FadeClosesItsShareOfTheGapEachFrameAndSnapsAtTheEnd) {
  auto item = Make("Item { opacity: 0; ShowHideImage {} }");
  ShowHideImage* fade = FadeOf(item.get());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->canvasGroup(), item.get());
  fade->ChangeColor(1.0 / 60.0);
  // The share is 0.8 times the frame time: 0.8 / 60 = 0.0133 of a gap of 1.
  EXPECT_NEAR(item->opacity(), 0.8 / 60.0, 1e-6) << "about 1.3 % of the gap";
  fade->ChangeColor(1.0 / 60.0);
  // Each frame takes its share of what is left, so two frames leave 0.98667 squared, or 0.9735, of
  // the gap and the opacity is about 0.0265.
  EXPECT_NEAR(item->opacity(), 1 - std::pow(1 - 0.8 / 60.0, 2), 1e-6);
  // The gap is 0.015 here; a step of 0.0002 still leaves 0.0148, too much to snap.
  item->setOpacity(0.985);
  fade->ChangeColor(1.0 / 60.0);
  EXPECT_NEAR(item->opacity(), 0.985 + 0.015 * 0.8 / 60.0, 1e-6) << "a gap above 0.01 does not snap";
  item->setOpacity(0.995);
  fade->ChangeColor(1.0 / 60.0);
  EXPECT_EQ(item->opacity(), 1.0) << "within 0.01 it snaps to the target";
  EXPECT_TRUE(fade->AtRest());
  fade->ChangeColor(10.0);
  EXPECT_EQ(item->opacity(), 1.0);
}

TEST_F(EffectsTest, FadeRunsOnTheFramesAndLetsTouchesThroughAtOnceWhenFadingOut) {
  auto item = Make("Item { ShowHideImage { alphaSpeed: 6 } }");
  ShowHideImage* fade = FadeOf(item.get());
  fade->UI_FadeOut_Event();
  EXPECT_FALSE(item->isEnabled()) << "touches pass before the group has faded";
  EXPECT_EQ(item->opacity(), 1.0);
  // The bounds are loose because the exact opacity depends on how the quarter second is cut into
  // frames.
  Advance(0.25);
  EXPECT_GT(item->opacity(), 0.0);
  EXPECT_LT(item->opacity(), 0.5);
  Advance(2.0);
  EXPECT_EQ(item->opacity(), 0.0);

  fade->UI_FadeIn_Event();
  EXPECT_TRUE(item->isEnabled());
  Advance(2.0);
  EXPECT_EQ(item->opacity(), 1.0);

  fade->ToHideThis();
  EXPECT_EQ(item->opacity(), 0.0);
  EXPECT_EQ(fade->UI_Alpha, 1.0F) << "hiding keeps the target";
  Advance(2.0);
  EXPECT_EQ(item->opacity(), 1.0) << "and so fades back in";
}

TEST_F(EffectsTest, FloatingTextRisesOffTheTopFadesAndReturnsAfterThreePointTwoSeconds) {
  // The text starts at 800 + 100 = 900 below the top of the root, so it has a long way to rise.
  auto item = Make(R"(Item { y: 800; width: 1080; height: 400
      Item { objectName: "Box"; Text { objectName: "Text"; y: 100; text: "群雄逐鹿"; color: "red" } }
      TextMovedByTween {} })");
  auto* effect = item->findChild<TextMovedByTween*>();
  ASSERT_NE(effect, nullptr);
  QQuickItem* text = effect->text();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->property("color").value<QColor>().alphaF(), 0.0F) << "starts invisible";
  Advance(1.0);
  EXPECT_NEAR(text->property("color").value<QColor>().alphaF(), 1.0, 0.02);
  EXPECT_EQ(text->y(), 100);
  Advance(1.2);
  EXPECT_LT(text->y(), 100) << "rising";
  EXPECT_LT(text->property("color").value<QColor>().alphaF(), 1.0F) << "and fading";
  // The clock now stands at 1.0 + 1.2 + 0.99 = 3.19 s, just before the return at 3.2 s; the next
  // step of 0.05 crosses it.
  Advance(0.99);
  EXPECT_LT(text->mapToItem(stage_.Window().rootObject(), QPointF(0, text->height())).y(), 20.0)
      << "off the top of the window";
  Advance(0.05);
  EXPECT_EQ(text->y(), 100) << "back where it was, invisible";
  EXPECT_NEAR(text->property("color").value<QColor>().alphaF(), 0.0, 0.02);
}

TEST_F(EffectsTest, FloatingTextWhoseElementGoesSimplyStops) {
  auto item = Make(R"(Item { Item { objectName: "Box"; Text { objectName: "Text"; text: "九州" } }
      TextMovedByTween {} })");
  QQuickItem* text = item->findChild<TextMovedByTween*>()->text();
  Advance(1.5);
  // At 1.5 s the effect is still under way, and the next three seconds carry it past its end at
  // 3.2 s. The effect must notice that the text is gone, and text() must answer null instead of a
  // stale pointer.
  delete text;
  Advance(3.0);
  EXPECT_TRUE(item->findChild<TextMovedByTween*>()->text() == nullptr);
}

}  // namespace
}  // namespace orvan::ui
