#include "save/settings_file.h"

#include <cerrno>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "save/atomic_file.h"

namespace orvan {
namespace {

constexpr std::string_view kGeneralSection = "General";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The section a line "[name]" opens, if it is one.
std::optional<std::string_view> SectionOf(std::string_view line) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return line.substr(1, line.size() - 2);
}

char Unescaped(char escaped) {
  switch (escaped) {
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return escaped;
  }
}

// A value as written: plain, or in double quotes; backslash escapes in either.
std::string DecodedValue(std::string_view raw) {
  if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') raw = raw.substr(1, raw.size() - 2);
  std::string value;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 1 < raw.size()) {
      value += Unescaped(raw[++i]);
    } else {
      value += raw[i];
    }
  }
  return value;
}

// Characters that a plain value cannot hold: the ini's own syntax, and the blanks and line breaks
// that reading would lose.
bool NeedsQuotes(std::string_view value) {
  if (!value.empty() && (value.front() == ' ' || value.back() == ' ')) return true;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f || std::string_view("\"\\;,=#").find(c) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

std::string EncodedValue(const std::string& value) {
  if (!NeedsQuotes(value)) return value;
  std::string quoted = "\"";
  for (const char c : value) {
    switch (c) {
      case '"':
      case '\\':
        quoted += '\\';
        quoted += c;
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path) : path_(std::move(path)) { Load(); }

std::filesystem::path SettingsFile::FileIn(const std::filesystem::path& folder) { return folder / kFileName; }

int SettingsFile::GetInt(const std::string& key) {
  const std::string text = GetText(key);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  return parsed.ec == std::errc{} && parsed.ptr == end ? value : 0;
}

// Written through at once: the one-time steps must stay done even if the app is killed next.
void SettingsFile::SetInt(const std::string& key, int value) { SetText(key, std::to_string(value)); }

std::string SettingsFile::Refusal() {
  std::lock_guard lock(mutex_);
  return refused_ ? kRefusedText : std::string();
}

std::string SettingsFile::GetText(const std::string& key) {
  std::lock_guard lock(mutex_);
  const auto found = values_.find(key);
  return found == values_.end() ? std::string() : found->second;
}

void SettingsFile::SetText(const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  values_[key] = value;
  Store();
}

void SettingsFile::Load() {
  FileResult read;
  const std::optional<std::string> text = AtomicFile::ReadRegular(path_, &read);
  if (!text) {
    // No file yet is a device without settings; anything else there is not ours to use.
    refused_ = read.error != ENOENT;
    return;
  }
  bool inGeneral = true;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const auto lineEnd = rest.find('\n');
    const std::string_view rawLine = rest.substr(0, lineEnd);
    rest = lineEnd == std::string_view::npos ? std::string_view() : rest.substr(lineEnd + 1);
    const std::string_view line = Trimmed(rawLine);
    if (const auto section = SectionOf(line)) inGeneral = *section == kGeneralSection;
    if (!inGeneral) {
      otherSections_.append(rawLine).append("\n");
      continue;
    }
    const auto equals = line.find('=');
    if (line.empty() || line.front() == ';' || line.front() == '#' || equals == std::string_view::npos)
      continue;
    values_[std::string(Trimmed(line.substr(0, equals)))] = DecodedValue(Trimmed(line.substr(equals + 1)));
  }
}

// A failed write keeps the value for this run; the file stays as it was.
void SettingsFile::Store() {
  if (refused_) return;
  AtomicFile::ReplaceRegular(path_, Text());
}

std::string SettingsFile::Text() const {
  std::string text = "[General]\n";
  for (const auto& [key, value] : values_) text += key + "=" + EncodedValue(value) + "\n";
  if (!otherSections_.empty()) text += "\n" + otherSections_;
  return text;
}

}  // namespace orvan
