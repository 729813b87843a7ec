/*
 * Serves prebuilt pictures to the QML engine from raw pixels in the resources. A request splits
 * its id at "@", loads the named resource, decodes it in place, and shrinks it only if a smaller
 * size is wanted. Encode writes the layout that Decode checks and reads, so the two must change
 * together.
 */
#include "ui/kit/built_pictures.h"

#include <QResource>
#include <QtEndian>

namespace orvan::ui {

namespace {

constexpr qsizetype kHeaderBytes = 8;

QString ResourceOf(const QString& id) { return QStringLiteral(":/pictures/") + id + QStringLiteral(".argb"); }

QImage Load(const QString& id) {
  const QResource resource(ResourceOf(id));
  if (!resource.isValid()) return {};
  const QImage over = BuiltPictures::Decode(resource.uncompressedData());
  // Stored uncompressed, the bytes are the program's own for as long as it runs; else they were
  // inflated into a buffer that goes, and the picture needs a copy.
  return resource.compressionAlgorithm() == QResource::NoCompression ? over : over.copy();
}

// "267x117"; an invalid size for anything else.
QSize SizeNamed(const QString& text) {
  const QStringList sides = text.split(QLatin1Char('x'));
  // Both flags must be set: "267x" splits in two, but its empty half fails toInt, which gives an
  // invalid size.
  bool wide = false;
  bool high = false;
  const QSize named = sides.size() == 2 ? QSize(sides[0].toInt(&wide), sides[1].toInt(&high)) : QSize();
  return wide && high && named.width() > 0 && named.height() > 0 ? named : QSize();
}

}  // namespace

BuiltPictures::BuiltPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}

QByteArray BuiltPictures::Encode(const QImage& picture) {
  const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QByteArray stored(kHeaderBytes, '\0');
  qToLittleEndian<quint32>(static_cast<quint32>(pixels.width()), stored.data());
  qToLittleEndian<quint32>(static_cast<quint32>(pixels.height()), stored.data() + 4);
  // Rows are appended without padding, since Decode accepts only the exact byte count.
  for (int y = 0; y < pixels.height(); ++y) {
    stored.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
  }
  return stored;
}

QImage BuiltPictures::Decode(const QByteArray& stored) {
  if (stored.size() < kHeaderBytes) return {};
  const auto width = qFromLittleEndian<quint32>(stored.constData());
  const auto height = qFromLittleEndian<quint32>(stored.constData() + 4);
  // The limit keeps the byte count at or below 16384 * 4 * 16384 = 2^30, so the product below
  // cannot overflow.
  if (width == 0 || height == 0 || width > 16384 || height > 16384) return {};
  const qsizetype rowBytes = qsizetype(width) * 4;
  if (stored.size() != kHeaderBytes + rowBytes * qsizetype(height)) return {};
  // The image borrows these bytes, so they must outlive it unless the caller copies.
  return QImage(reinterpret_cast<const uchar*>(stored.constData()) + kHeaderBytes, int(width), int(height),
                rowBytes, QImage::Format_ARGB32_Premultiplied);
}

QImage BuiltPictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const qsizetype at = id.indexOf(QLatin1Char('@'));
  // Without an "@", `at` is -1 and left(-1) gives the whole id.
  const QImage picture = Load(id.left(at));
  const QSize wanted = requestedSize.isValid() || at < 0 ? requestedSize : SizeNamed(id.mid(at + 1));
  // Reports the stored size, even when a scaled picture is returned.
  if (size != nullptr) *size = picture.size();
  // Both sides must shrink: 200x117 asked of a 267x117 picture returns it unscaled.
  if (picture.isNull() || !wanted.isValid() || wanted.width() >= picture.width() ||
      wanted.height() >= picture.height()) {
    return picture;
  }
  return picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace orvan::ui
