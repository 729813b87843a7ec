#pragma once

#include <optional>
#include <string>
#include <utility>

namespace orvan {

// The answer of a decoding step: a value, or the reason it could not be had. Decoding never throws
// to its caller, so a broken save can be reported and the running game left as it was.
template <class T>
class SaveResult {
 public:
  static SaveResult Success(T value) { return SaveResult(std::move(value), {}); }
  static SaveResult Failure(std::string reason) { return SaveResult(std::nullopt, std::move(reason)); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }
  // Empty on success; otherwise one line saying what is wrong and where.
  const std::string& error() const { return error_; }

 private:
  SaveResult(std::optional<T> value, std::string error)
      : value_(std::move(value)), error_(std::move(error)) {}

  std::optional<T> value_;
  std::string error_;
};

}  // namespace orvan
