/*
 * Copies text byte by byte and replaces control characters with visible escapes, leaving line
 * breaks alone.
 */
#include "cli/shown_text.h"

#include <cstdio>

namespace orvan::cli {

std::string ShownText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0 &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80;
    char escape[8];
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F) {
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      shown += escape;
    } else if (c1) {
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(text[++i]));
      shown += escape;
    } else {
      shown += text[i];
    }
  }
  return shown;
}

}  // namespace orvan::cli
