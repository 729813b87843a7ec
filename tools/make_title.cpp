// Draws the title scene's heading (qml/Orvan/TitleHeading.qml: the game's name, its seal and the
// line under it) and its motto (TitleMotto.qml) into pictures when the game is built, with the
// bundled faces, by Qt Quick itself and at the canvas's own scale, so that the title shows the same
// glyphs without laying out and rasterising its large text before its first frame.
// Usage: orvan-make-title OUT_DIR (writes heading.argb and motto.argb, kit/built_pictures.h's form)

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

#include "ui/kit/built_pictures.h"
#include "ui/kit/game_fonts.h"

namespace {

QImage DrawOver(QQuickWindow& window, const QColor& ground) {
  window.setColor(ground);
  return window.grabWindow().convertToFormat(QImage::Format_RGB32);
}

int Channel(QRgb pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

// The heading drawn over black and over white gives each pixel's coverage (what white lets
// through) and its colour (what it adds over black): the picture with its own transparency, which
// the scene's backdrop shows through as it would through the text.
QImage Unblend(const QImage& overBlack, const QImage& overWhite) {
  QImage picture(overBlack.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < picture.height(); ++y) {
    const auto* black = reinterpret_cast<const QRgb*>(overBlack.constScanLine(y));
    const auto* white = reinterpret_cast<const QRgb*>(overWhite.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      int throughWhite = 0;
      for (int shift : {0, 8, 16}) throughWhite += Channel(white[x], shift) - Channel(black[x], shift);
      const int alpha = std::clamp(255 - throughWhite / 3, 0, 255);
      const int red = std::min(Channel(black[x], 16), alpha);
      const int green = std::min(Channel(black[x], 8), alpha);
      const int blue = std::min(Channel(black[x], 0), alpha);
      out[x] = qRgba(red, green, blue, alpha);
    }
  }
  return picture;
}

// The pieces drawn, each to NAME.argb: "image://built/NAME" on the title scene.
// A piece whose box must be its content's own: the motto's effect moves it by its height.
struct Piece {
  const char* name;
  const char* url;
  bool fitsExactly;
};
constexpr Piece kPieces[] = {
    {"heading", "qrc:/qml/Orvan/TitleHeading.qml", false},
    {"motto", "qrc:/qml/Orvan/TitleMotto.qml", true},
};

bool Fits(const QRectF& box, const QRectF& content, bool exactly) {
  constexpr double kSlack = 0.01;
  if (!exactly) return box.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(content);
  return std::abs(box.width() - content.width()) < kSlack &&
         std::abs(box.height() - content.height()) < kSlack;
}

// The piece drawn at one pixel a canvas unit, its own box, with its transparency; a null image
// (and the reason on stderr) when it did not load or does not fit its box.
QImage Draw(QQmlEngine& engine, const Piece& piece) {
  QQmlComponent component(&engine, QUrl(QString::fromLatin1(piece.url)));
  std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
  if (!item) {
    std::cerr << component.errorString().toStdString();
    return {};
  }
  const QRectF box(QPointF(0, 0), item->size());
  const QRectF content = item->childrenRect();
  if (!Fits(box, content, piece.fitsExactly)) {
    std::cerr << "orvan-make-title: " << piece.name << " (" << content.width() << " x " << content.height()
              << ") does not fit its box (" << box.width() << " x " << box.height() << ", Theme.qml)\n";
    return {};
  }
  QQuickWindow window;
  window.resize(item->size().toSize());
  item->setParentItem(window.contentItem());
  window.show();
  const QImage overBlack = DrawOver(window, Qt::black);
  const QImage overWhite = DrawOver(window, Qt::white);
  item.reset();
  if (overBlack.isNull() || overBlack.size() != overWhite.size()) {
    std::cerr << "orvan-make-title: " << piece.name << " was not drawn\n";
    return {};
  }
  return Unblend(overBlack, overWhite);
}

bool Write(const QString& file, const QImage& picture) {
  QFile out(file);
  const QByteArray stored = orvan::ui::BuiltPictures::Encode(picture);
  return out.open(QIODevice::WriteOnly) && out.write(stored) == stored.size() && out.flush();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: orvan-make-title OUT_DIR\n";
    return 2;
  }
  // A picture in the system's fonts would not be the game's: no picture rather than a wrong one.
  if (!orvan::ui::LoadGameFonts(orvan::ui::AssetDir())) return 1;

  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qml"));
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  for (const Piece& piece : kPieces) {
    const QImage picture = Draw(engine, piece);
    const QString file = outDir + QLatin1Char('/') + QLatin1String(piece.name) + QStringLiteral(".argb");
    if (picture.isNull()) return 1;
    if (!Write(file, picture)) {
      std::cerr << "orvan-make-title: cannot write " << file.toStdString() << '\n';
      return 1;
    }
  }
  return 0;
}
