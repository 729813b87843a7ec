// orvan-load-world FILE [--text-only]: reads a save and builds its state, then prints the peak
// resident memory of the process in KiB (the kernel's VmHWM: this program's own, not that of the
// process that started it) and exits. With --text-only it reads the file's text and stops there:
// the reference, the same process without the world.

#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "save/save_codec.h"

namespace {

// The "VmHWM:" line of /proc/self/status, in KiB; -1 when the system does not give it.
long PeakResidentKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(std::strlen("VmHWM:")));
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool textOnly = argc == 3 && std::strcmp(argv[2], "--text-only") == 0;
  if (argc < 2 || argc > 3 || (argc == 3 && !textOnly)) {
    std::cerr << "Usage: orvan-load-world FILE [--text-only]\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (text.empty()) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  if (!textOnly) {
    const auto loaded = orvan::SaveCodec::FromSaveText(text);
    if (!loaded) {
      std::cerr << "not a save: " << argv[1] << "\n";
      return 1;
    }
    std::cout << PeakResidentKib() << "\n";
    return 0;
  }
  std::cout << PeakResidentKib() << "\n";
  return 0;
}
