/*
 * Reads level, equipment and food out of the name of goods, so that later checks need no text
 * search. The constructor fills the flags through LevelOf and IsEquipment, which also work alone
 * on a bare name.
 */
#include "model/goods_key.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "model/common.h"
#include "model/text_utils.h"

namespace orvan {
namespace {

struct LevelWordEntry {
  std::string_view word;
  int level;
};

// The level words, read from the names of goods in place, without a copy of them.
const std::array<LevelWordEntry, Common::kMaxLevel>& LevelWords() {
  static const std::array<LevelWordEntry, Common::kMaxLevel> words = [] {
    std::array<LevelWordEntry, Common::kMaxLevel> table{};
    std::size_t next = 0;
    // at() throws if the map has more words than kMaxLevel, instead of writing past the table.
    for (const auto& [level, word] : Common::levelMap()) table.at(next++) = {word, level};
    return table;
  }();
  return words;
}

}  // namespace

GoodsKey::GoodsKey(const std::string& goodsName)
    : KeyHash<std::string>(goodsName),
      level(static_cast<std::uint8_t>(LevelOf(goodsName))),
      equipment(IsEquipment(goodsName)),
      food(goodsName == Common::kFood) {}

int GoodsKey::LevelOf(std::string_view goodsName) {
  const std::size_t mark = goodsName.find("级");
  if (mark == std::string_view::npos) return 0;
  // The whole text before the first mark must be a level word: "三级弓兵装备" yields "三", but anything
  // ahead of that word makes the level 0.
  const std::string_view word = goodsName.substr(0, mark);
  const auto& words = LevelWords();
  const auto* found = std::find_if(words.begin(), words.end(),
                                   [&](const LevelWordEntry& entry) { return entry.word == word; });
  return found == words.end() ? 0 : found->level;
}

bool GoodsKey::IsEquipment(std::string_view goodsName) { return Contains(goodsName, "装备"); }

}  // namespace orvan
