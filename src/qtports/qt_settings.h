#pragma once

#include <QSettings>
#include <QString>
#include <mutex>

#include "ports/ports.h"

namespace orvan {

// Stored settings in an ini file of their own. Kept in the data folder, so an install (or a test)
// that uses another folder also has settings of its own.
class QtSettings : public Settings {
 public:
  explicit QtSettings(const QString& filePath);
  // "settings.ini" inside `folder`.
  static QString FileIn(const QString& folder);

  int GetInt(const std::string& key) override;
  void SetInt(const std::string& key, int value) override;

  // Texts for the other Qt ports (the generated device id); an empty text when unset.
  QString GetText(const QString& key);
  void SetText(const QString& key, const QString& value);

 private:
  std::mutex mutex_;
  QSettings settings_;
};

}  // namespace orvan
