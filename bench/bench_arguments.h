#pragma once

#include <cstring>
#include <string>
#include <vector>

namespace orvan::bench {

// The command line of a benchmark program with a default number of repetitions added when it sets
// none. No benchmark fixes its own repetitions (that would override the flag), so
// --benchmark_repetitions on the command line is always honoured.
class ArgumentsWithRepetitions {
 public:
  ArgumentsWithRepetitions(int argc, char** argv, int defaultRepetitions)
      : flag_("--benchmark_repetitions=" + std::to_string(defaultRepetitions)),
        arguments_(argv, argv + argc) {
    if (!Has(argc, argv, "--benchmark_repetitions")) arguments_.push_back(flag_.data());
    count_ = static_cast<int>(arguments_.size());
    arguments_.push_back(nullptr);
  }
  ArgumentsWithRepetitions(const ArgumentsWithRepetitions&) = delete;
  ArgumentsWithRepetitions& operator=(const ArgumentsWithRepetitions&) = delete;

  int* Count() { return &count_; }
  char** Values() { return arguments_.data(); }

 private:
  static bool Has(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
      if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
    }
    return false;
  }

  std::string flag_;
  std::vector<char*> arguments_;
  int count_ = 0;
};

}  // namespace orvan::bench
