#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvan::actions {

// The menu of a training order or a production order: an advertisement halves its remaining time,
// gold takes a fixed number of hours off it, or it is cancelled.
enum class OrderChoice { kAdvertisement, kFiveMinutes, kTenMinutes, kThirtyMinutes, kCancel };

struct OrderMenuEntry {
  OrderChoice choice;
  std::string text;
};

// The five entries in the order the menus list them ("加速一半(广告)", ..., "取消").
const std::vector<OrderMenuEntry>& OrderMenuEntries();
// The choice a menu entry's text stands for.
std::optional<OrderChoice> OrderChoiceOf(const std::string& text);

// A gold speed-up: its price and the game hours it takes off (300 game hours pass in 5 real minutes).
struct GoldSpeedUp {
  std::int64_t price;
  std::int64_t hours;
};
// The gold speed-up of a choice; nothing for the advertisement and the cancellation.
std::optional<GoldSpeedUp> GoldSpeedUpOf(OrderChoice choice);
// The speed-up that costs `price` gold (500, 1000 or 3000).
std::optional<OrderChoice> GoldSpeedUpChoiceFor(std::int64_t price);

}  // namespace orvan::actions
