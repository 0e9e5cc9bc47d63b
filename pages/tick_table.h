#pragma once

#include <cstdint>

namespace pelorin {

// The tick size (呼値の単位) of a price on the Tokyo Stock Exchange, in tenths
// of a yen so that 0.1 and 0.5 yen are exact: by the table for TOPIX 500
// constituents or by the one for all other stocks. `price` is in whole yen
// and at least 1.
std::int32_t TickTenths(std::int32_t price, bool topix500);

// The smallest price at or above `price` that is a whole number of ticks, in
// whole yen. A tick below one yen divides every whole-yen price, which is then
// its own answer.
std::int64_t RoundUpToTick(std::int32_t price, std::int32_t tickTenths);

}  // namespace pelorin
