#pragma once

#include <string>
#include <string_view>

namespace orvan::cli {

// `text` as the commands print it: a save can hold any name, so every control character but the
// line break is written as an escape ("\x1b", "\u0085") instead of reaching the terminal, where
// it could move the cursor, clear the screen or retitle the window. Other text is left as it is.
std::string ShownText(std::string_view text);

}  // namespace orvan::cli
