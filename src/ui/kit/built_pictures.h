#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QString>

namespace orvan::ui {

// Pictures drawn when the game is built (tools/make_title.cpp), kept in the resources as their
// raw pixels: "image://built/heading" is :/pictures/heading.argb, and "image://built/heading@267x117"
// the same picture at 267 x 117 pixels. A picture taken in this way needs no image decoder, so
// nothing loads Qt's image format plugins before the first frame.
class BuiltPictures : public QQuickImageProvider {
 public:
  static constexpr char kProviderId[] = "built";

  BuiltPictures();
  // The picture `id` at `requestedSize`, else at the size its id names, smoothly scaled down to
  // it (never up); else at its own size. Null for a picture the resources lack.
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

  // The stored form: its width and height (32-bit, little-endian), then premultiplied ARGB rows.
  static QByteArray Encode(const QImage& picture);
  // The picture over `stored` without copying it, or a null image when `stored` is not one.
  static QImage Decode(const QByteArray& stored);
};

}  // namespace orvan::ui
