#pragma once

#include <array>
#include <cstdint>

namespace pelorin {

// Shares per lot of each trading unit a user can choose, in the order of the
// choice. The window's unit items must name them, in this order; the window
// layer fails to build where they do not (window/trading_unit_items.h).
inline constexpr std::array<std::int32_t, 7> kTradingUnits = {1, 5, 10, 50, 100, 500, 1000};

// Shares per lot for the trading-unit choice at `unitIndex` (an index into
// kTradingUnits); 0 for any other index, which makes every lot cost zero.
std::int32_t TradingUnit(int unitIndex);

}  // namespace pelorin
