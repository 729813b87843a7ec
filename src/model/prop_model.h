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
  // A name whose text is kept for the whole run (a table of the names the computer's workshops
  // make): the name and its copies read that text instead of holding one of their own, so making
  // one allocates nothing, and its facts are worked out once, here.
  static GoodsName Kept(const std::string& keptText) {
    GoodsName name;
    name.kept_ = &keptText;
    name.facts_ = GoodsKey(keptText);
    return name;
  }

  const std::string& Text() const { return kept_ != nullptr ? *kept_ : text_; }
  operator const std::string&() const { return Text(); }  // NOLINT(google-explicit-constructor)
  const GoodsKey& Facts() const { return facts_; }
  bool empty() const { return Text().empty(); }

  friend bool operator==(const GoodsName& a, const GoodsName& b) { return a.Text() == b.Text(); }
  friend bool operator==(const GoodsName& a, std::string_view b) { return a.Text() == b; }
  friend bool operator==(const GoodsName& a, const char* b) { return a.Text() == b; }
  friend std::string operator+(const std::string& a, const GoodsName& b) { return a + b.Text(); }
  friend std::string operator+(const char* a, const GoodsName& b) { return a + b.Text(); }
  friend std::string operator+(const GoodsName& a, const std::string& b) { return a.Text() + b; }
  friend std::string operator+(const GoodsName& a, const char* b) { return a.Text() + b; }
  friend std::ostream& operator<<(std::ostream& out, const GoodsName& name);

 private:
  std::string text_;
  const std::string* kept_ = nullptr;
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
  explicit PropModel(GoodsName goodsName) : name(std::move(goodsName)) {}
  PropModel(std::string propName, std::int64_t propCount) : name(std::move(propName)), count(propCount) {}

  friend bool operator==(const PropModel&, const PropModel&) = default;
};

}  // namespace orvan
