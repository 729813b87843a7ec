#include "qtports/qt_device_id.h"

#include <QUuid>
#include <algorithm>
#include <utility>

namespace orvan {
namespace {

// The device key is the digest of the id as plain ASCII, so only such an id is taken from the
// platform; anything else gives way to a generated one.
bool IsPlainId(const QByteArray& id) {
  return !id.isEmpty() && std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 127; });
}

}  // namespace

QtDeviceId::QtDeviceId(QtSettings& settings, PlatformSource platformId)
    : settings_(settings), platformId_(std::move(platformId)) {}

std::string QtDeviceId::UniqueId() {
  const QByteArray machineId = platformId_ ? platformId_() : QByteArray();
  if (IsPlainId(machineId)) return machineId.toStdString();
  QString generated = settings_.GetText(kGeneratedIdKey);
  if (generated.isEmpty()) {
    generated = QUuid::createUuid().toString(QUuid::WithoutBraces);
    settings_.SetText(kGeneratedIdKey, generated);
  }
  return generated.toStdString();
}

}  // namespace orvan
