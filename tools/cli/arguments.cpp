/*
 * Sorts a command's words into flags, option values and positionals by the rules the command
 * passes in, and turns option texts into numbers. The constructor walks the words once and
 * compares the number of positionals with the rules only afterwards, so an Arguments object that
 * exists has every positional. Options are different: a missing one shows only when Required asks
 * for it, and a bad number only when the command calls one of the number functions.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "actions/command_words.h"
#include "cli/command.h"

namespace orvan::cli {
namespace {

// A lone "-" and an empty word count as positionals. The size test comes first because front()
// needs a non-empty string.
bool IsOption(const std::string& argument) { return argument.size() > 1 && argument.front() == '-'; }

// The whole text must be the number: for "12a" from_chars stops at the 'a', so ptr is not the end
// and the result is empty. White space in front, a plus sign and a value too large for Number fail
// as well.
template <class Number>
std::optional<Number> ParseDecimal(const std::string& text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  if (text.empty() || parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

Arguments::Arguments(const std::vector<std::string>& arguments, const ArgumentRules& rules) {
  std::vector<std::string> positionals;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnded || !IsOption(argument)) {
      positionals.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // Only the first '=' splits, so "--out=a=b" gives --out the value "a=b". Without one, find
    // returns npos and substr keeps the whole word.
    const std::size_t equals = argument.find('=');
    const std::string option = argument.substr(0, equals);
    if (std::find(rules.flags.begin(), rules.flags.end(), option) != rules.flags.end()) {
      if (equals != std::string::npos) throw UsageError(option + " takes no value");
      if (!flags_.insert(option).second) throw UsageError(option + " is given twice");
      continue;
    }
    if (std::find(rules.valueOptions.begin(), rules.valueOptions.end(), option) == rules.valueOptions.end()) {
      throw UsageError("unknown option '" + option + "'");
    }
    std::string value;
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // The next word is taken whatever it looks like, even with a dash in front, and the
      // increment keeps the loop from reading it again.
      value = arguments[++i];
    } else {
      throw UsageError(option + " needs a value");
    }
    if (!values_.emplace(option, value).second) throw UsageError(option + " is given twice");
  }
  if (positionals.size() > rules.positionals.size()) {
    // The index is the number of names in the rules, which is the first positional too many.
    throw UsageError("unexpected argument '" + positionals[rules.positionals.size()] + "'");
  }
  if (positionals.size() < rules.positionals.size()) {
    throw UsageError("missing " + rules.positionals[positionals.size()]);
  }
  for (std::size_t i = 0; i < positionals.size(); ++i) positionals_[rules.positionals[i]] = positionals[i];
}

std::optional<std::string> Arguments::Value(const std::string& option) const {
  const auto found = values_.find(option);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::string Arguments::Required(const std::string& option) const {
  std::optional<std::string> value = Value(option);
  if (!value) throw UsageError(option + " is required");
  return *value;
}

// A name that is not in the rules throws std::out_of_range, not UsageError. The reference lives as
// long as this object.
const std::string& Arguments::Positional(const std::string& name) const { return positionals_.at(name); }

std::int64_t WholeNumberOption(const std::string& option, const std::string& text, std::int64_t first,
                               std::int64_t last) {
  // The rule is the one the game's commands read their words by.
  try {
    return actions::WholeNumberWord(option, text, first, last);
  } catch (const actions::CommandWordsError& error) {
    // Rethrown as UsageError so that a bad number reaches the caller like other command line
    // mistakes.
    throw UsageError(error.what());
  }
}

std::uint64_t UnsignedOption(const std::string& option, const std::string& text) {
  const std::optional<std::uint64_t> value = ParseDecimal<std::uint64_t>(text);
  if (!value)
    throw UsageError(option + " must be a whole number from 0 to 18446744073709551615, not '" + text + "'");
  return *value;
}

std::uint64_t SeedOption(const Arguments& arguments) {
  if (const auto seed = arguments.Value("--seed")) return UnsignedOption("--seed", *seed);
  std::random_device device;
  // Two draws fill the upper and the lower 32 bits. Each call without --seed draws anew, so a
  // caller that prints the seed must keep the result.
  return std::uint64_t{device()} << 32 | device();
}

}  // namespace orvan::cli
