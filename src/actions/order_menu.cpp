/*
 * Ties the order menu's texts to choices, and the gold choices to their price and hours.
 */
#include "actions/order_menu.h"

namespace orvan::actions {

const std::vector<OrderMenuEntry>& OrderMenuEntries() {
  // The texts repeat the prices and minutes that GoldSpeedUpOf holds, so the two must change
  // together.
  static const std::vector<OrderMenuEntry> entries{
      {OrderChoice::kAdvertisement, "加速一半(广告)"},
      {OrderChoice::kFiveMinutes, "加速5分钟(500铜钱)"},
      {OrderChoice::kTenMinutes, "加速10分钟(1000铜钱)"},
      {OrderChoice::kThirtyMinutes, "加速30分钟(3000铜钱)"},
      {OrderChoice::kCancel, "取消"},
  };
  return entries;
}

std::optional<OrderChoice> OrderChoiceOf(const std::string& text) {
  for (const OrderMenuEntry& entry : OrderMenuEntries()) {
    // The match is exact, so a caller has to hand back the entry's text unaltered.
    if (entry.text == text) return entry.choice;
  }
  return std::nullopt;
}

std::optional<GoldSpeedUp> GoldSpeedUpOf(OrderChoice choice) {
  switch (choice) {
    case OrderChoice::kFiveMinutes:
      return GoldSpeedUp{500, 300};
    case OrderChoice::kTenMinutes:
      return GoldSpeedUp{1000, 600};
    case OrderChoice::kThirtyMinutes:
      return GoldSpeedUp{3000, 1800};
    default:
      return std::nullopt;
  }
}

std::optional<OrderChoice> GoldSpeedUpChoiceFor(std::int64_t price) {
  for (OrderChoice choice :
       {OrderChoice::kFiveMinutes, OrderChoice::kTenMinutes, OrderChoice::kThirtyMinutes}) {
    // The dereference relies on the loop listing just choices for which GoldSpeedUpOf has a value.
    if (GoldSpeedUpOf(choice)->price == price) return choice;
  }
  return std::nullopt;
}

}  // namespace orvan::actions
