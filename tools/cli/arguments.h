#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvan::cli {

// What a command accepts: options that take a value ("--out FILE" or "--out=FILE"), the names of
// its positional arguments, all of them required, and flags that take no value ("--log"). "--" ends
// the options.
struct ArgumentRules {
  std::vector<std::string> valueOptions;
  std::vector<std::string> positionals;
  std::vector<std::string> flags = {};
};

// A command line checked against its rules; every mistake is a UsageError.
class Arguments {
 public:
  Arguments(const std::vector<std::string>& arguments, const ArgumentRules& rules);

  std::optional<std::string> Value(const std::string& option) const;
  std::string Required(const std::string& option) const;
  // The positional argument of that name in the rules.
  const std::string& Positional(const std::string& name) const;
  // Whether the flag of that name in the rules was given.
  bool Flag(const std::string& flag) const { return flags_.contains(flag); }

 private:
  std::set<std::string> flags_;
  std::map<std::string, std::string> values_;
  std::map<std::string, std::string> positionals_;
};

// A decimal whole number from first to last, both included; otherwise a UsageError naming the option.
std::int64_t WholeNumberOption(const std::string& option, const std::string& text, std::int64_t first,
                               std::int64_t last);
std::uint64_t UnsignedOption(const std::string& option, const std::string& text);
// The game's seed: --seed when given, else one drawn unpredictably (the commands print it, so any
// game can be made again).
std::uint64_t SeedOption(const Arguments& arguments);

}  // namespace orvan::cli
