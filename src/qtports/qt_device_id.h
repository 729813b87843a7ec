#pragma once

#include <QByteArray>
#include <QSysInfo>
#include <functional>

#include "ports/ports.h"
#include "qtports/qt_settings.h"

namespace orvan {

// The machine's unique id (on Linux /etc/machine-id). Where the platform has none, an id is
// generated once and kept in the stored settings, so the device key stays the same across starts.
class QtDeviceId : public DeviceId {
 public:
  static inline const char* const kGeneratedIdKey = "deviceId";

  using PlatformSource = std::function<QByteArray()>;

  // `platformId` is where the platform's id comes from (QSysInfo by default; tests give another).
  explicit QtDeviceId(QtSettings& settings, PlatformSource platformId = &QSysInfo::machineUniqueId);
  std::string UniqueId() override;

 private:
  QtSettings& settings_;
  PlatformSource platformId_;
};

}  // namespace orvan
