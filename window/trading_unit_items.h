#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace pelorin {

// The number a text begins with, in ASCII digits; none without one, or with
// more digits than a trading unit can have.
constexpr std::optional<std::int64_t> LeadingNumber(std::string_view text) {
  constexpr std::size_t kMostDigits = 9;
  std::int64_t number = 0;
  std::size_t digits = 0;
  for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
    if (digits == kMostDigits) {
      return std::nullopt;
    }
    number = number * 10 + (text[digits] - '0');
  }
  return digits == 0 ? std::nullopt : std::optional(number);
}

// A user chooses a trading unit by its item in the unit group, and the
// calculations take the unit at that item's index: each item must begin
// with its unit's number of shares ("100株" for 100), one item per unit, in
// the same order.
constexpr bool ItemsNameTradingUnits(std::span<const std::string_view> items,
                                     std::span<const std::int32_t> units) {
  if (items.size() != units.size()) {
    return false;
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (LeadingNumber(items[i]) != units[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace pelorin
