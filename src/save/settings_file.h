#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "ports/ports.h"

namespace orvan {

// The device's stored settings in an ini file of their own ("settings.ini" in the data folder): its
// [General] section of `key=value` lines, as Qt's settings wrote it, so a file of an earlier build
// keeps its values; other sections are kept as they were.
//
// The file is read and written as the saves are: a regular file under its own name only, opened
// without blocking, replaced whole through AtomicFile (so it stays the user's alone, 0600). Where the
// name holds anything else (a link, a folder, a pipe, a device) nothing is read or written there: the
// settings start at their defaults and changes last as long as the process. Any thread.
class SettingsFile : public Settings {
 public:
  static inline const std::string kFileName = "settings.ini";
  static inline const std::string kRefusedText = "设置文件无法读取，已用默认设置";

  explicit SettingsFile(std::filesystem::path path);
  // kFileName inside `folder`.
  static std::filesystem::path FileIn(const std::filesystem::path& folder);

  int GetInt(const std::string& key) override;
  void SetInt(const std::string& key, int value) override;
  std::string Refusal() override;

  // Texts for the ports that keep one (the generated device id); an empty text when unset.
  std::string GetText(const std::string& key);
  void SetText(const std::string& key, const std::string& value);

 private:
  void Load();
  void Store();
  std::string Text() const;

  std::mutex mutex_;
  const std::filesystem::path path_;
  bool refused_ = false;
  // The values of [General] as they stand in the file (texts unquoted), by key.
  std::map<std::string, std::string> values_;
  // The lines of every other section, as they were read.
  std::string otherSections_;
};

}  // namespace orvan
