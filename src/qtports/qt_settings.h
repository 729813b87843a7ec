#pragma once

#include <QString>

#include "ports/ports.h"
#include "save/settings_file.h"

namespace orvan {

// Stored settings in an ini file of their own (the core's SettingsFile, which reads and writes
// only a regular file of the game's own). Kept in the data folder, so an install (or a test) that
// uses another folder also has settings of its own.
class QtSettings : public Settings {
 public:
  explicit QtSettings(const QString& filePath);
  // "settings.ini" inside `folder`.
  static QString FileIn(const QString& folder);

  int GetInt(const std::string& key) override;
  void SetInt(const std::string& key, int value) override;
  std::string Refusal() override;

  // Texts for the other Qt ports (the generated device id); an empty text when unset.
  QString GetText(const QString& key);
  void SetText(const QString& key, const QString& value);

 private:
  SettingsFile file_;
};

}  // namespace orvan
