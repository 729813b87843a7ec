// The pictures drawn when the game is built: their stored form, the sizes the title asks them at,
// and the title scene showing them at its window's scale.

#include "ui/kit/built_pictures.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <string>
#include <vector>

#include "ui/kit/stage.h"
#include "ui/testing/ui_driver.h"

namespace orvan::ui {
namespace {

// Six pixels in a frame that is not square, so a swapped width and height would show. In
// premultiplied form no colour may exceed its alpha, and 0x80 red under 0x80 alpha sits right at
// that limit.
QImage SmallPicture() {
  QImage picture(3, 2, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  picture.setPixel(0, 0, qRgba(0x80, 0x10, 0x10, 0x80));
  picture.setPixel(2, 1, qRgba(0x1e, 0x1a, 0x17, 0xff));
  return picture;
}

TEST(BuiltPictures, TheStoredFormGivesBackThePicture) {
  const QImage picture = SmallPicture();
  const QByteArray stored = BuiltPictures::Encode(picture);
  // A header of 8 bytes, then 4 bytes a pixel with no padding between rows: 8 + 24 = 32.
  EXPECT_EQ(stored.size(), 8 + 3 * 2 * 4);
  EXPECT_EQ(BuiltPictures::Decode(stored), picture);
}

TEST(BuiltPictures, WhatIsNotAStoredPictureGivesNone) {
  const QByteArray stored = BuiltPictures::Encode(SmallPicture());
  QByteArray noWidth = stored;
  noWidth[0] = 0;
  // Against the 32 bytes of a good picture these hold 0, 8, 20 and 33; the last keeps its 32 bytes
  // but has its width of 3 cleared to 0.
  const std::vector<std::pair<std::string, QByteArray>> cases = {
      {"nothing", QByteArray()},
      {"a header alone", stored.left(8)},
      {"a row short", stored.chopped(3 * 4)},
      {"a byte over", stored + QByteArray(1, '\0')},
      {"no width", noWidth},
  };
  for (const auto& [name, bytes] : cases) EXPECT_TRUE(BuiltPictures::Decode(bytes).isNull()) << name;
}

TEST(BuiltPictures, ThePictureComesAtTheSizeAskedButNeverLarger) {
  BuiltPictures pictures;
  QSize own;
  const QImage whole = pictures.requestImage(QStringLiteral("heading"), &own, QSize());
  // Every size below is measured against this picture, so the test stops here without it.
  ASSERT_FALSE(whole.isNull()) << "the build drew no heading";
  EXPECT_EQ(own, whole.size());
  struct Case {
    const char* id;
    QSize requested;
    QSize expected;
  };
  const Case cases[] = {
      {"heading@267x117", QSize(), QSize(267, 117)},
      {"heading@267x117", QSize(100, 40), QSize(100, 40)},  // the image element's own sourceSize wins
      {"heading@4000x2000", QSize(), own},                  // never scaled up
      {"heading@big", QSize(), own},
      {"heading@0x117", QSize(), own},
  };
  for (const Case& c : cases) {
    QSize reported;
    EXPECT_EQ(pictures.requestImage(QLatin1String(c.id), &reported, c.requested).size(), c.expected) << c.id;
    // The size reported stays the picture's own even when the image returned is scaled down.
    EXPECT_EQ(reported, own) << c.id;
  }
  EXPECT_TRUE(pictures.requestImage(QStringLiteral("nosuch@10x10"), nullptr, QSize()).isNull());
}

TEST(BuiltPictures, TheTitleTakesItsHeadingInAtTheSizeItShowsIt) {
  // Each size is the 800 x 350 of the 1080 window, scaled by width and rounded up: at 450 that is
  // 333.3 x 145.8, so 334 x 146.
  for (const auto& [window, pixels] :
       {std::pair{QSize(360, 640), QSize(267, 117)}, std::pair{QSize(450, 800), QSize(334, 146)},
        std::pair{QSize(1080, 1920), QSize(800, 350)}}) {
    Stage stage(window);
    stage.Window().show();
    stage.LoadScene("Main");
    UiDriver(stage).Settle();
    QQuickItem* heading = stage.Canvas().Find("Heading").Item();
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->property("status").toInt(), 1) << "ready, at " << window.width();
    // The implicit size follows the picture loaded, so it tells what was asked for, not how large
    // the item is laid out.
    EXPECT_EQ(QSize(heading->implicitWidth(), heading->implicitHeight()), pixels) << window.width();
    EXPECT_EQ(stage.TemplateProblems(), 0);
  }
}

}  // namespace
}  // namespace orvan::ui
