#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "model/goods_key.h"

namespace orvan {

// The name of goods together with what it says of them (their level, whether they are equipment).
// The text is given whole and only with its facts, so no code can change one without the other:
// the facts are worked out when the name is made and travel with it.
class GoodsName {
 public:
  GoodsName() : facts_(text_) {}
  explicit GoodsName(std::string text) : text_(std::move(text)), facts_(text_) {}

  const std::string& Text() const { return text_; }
  operator const std::string&() const { return text_; }  // NOLINT(google-explicit-constructor)
  const GoodsKey& Facts() const { return facts_; }
  bool empty() const { return text_.empty(); }

  friend bool operator==(const GoodsName& a, const GoodsName& b) { return a.text_ == b.text_; }
  friend bool operator==(const GoodsName& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const GoodsName& a, const char* b) { return a.text_ == b; }
  friend std::string operator+(const std::string& a, const GoodsName& b) { return a + b.text_; }
  friend std::string operator+(const char* a, const GoodsName& b) { return a + b.text_; }
  friend std::string operator+(const GoodsName& a, const std::string& b) { return a.text_ + b; }
  friend std::string operator+(const GoodsName& a, const char* b) { return a.text_ + b; }
  friend std::ostream& operator<<(std::ostream& out, const GoodsName& name);

 private:
  std::string text_;
  GoodsKey facts_;
};

// Goods: a warehouse entry, goods carried by an expedition, or a workshop order, held by value.
struct PropModel {
  GoodsName name;
  std::int64_t count = 0;
  std::int64_t price = 0;
  int isSale = 0;
  std::int64_t time = 0;

  PropModel() = default;
  explicit PropModel(std::string propName) : name(std::move(propName)) {}
  PropModel(std::string propName, std::int64_t propCount) : name(std::move(propName)), count(propCount) {}

  friend bool operator==(const PropModel&, const PropModel&) = default;
};

}  // namespace orvan
