#include "pages/tick_table.h"

#include <algorithm>
#include <array>
#include <limits>

namespace pelorin {
namespace {

constexpr std::int32_t kTenthsPerYen = 10;

// One band of prices: those up to and including `upTo` yen, above the band
// before. Ticks in tenths of a yen.
struct TickBand {
  std::int64_t upTo;
  std::int32_t otherStocks;
  std::int32_t topix500;
};

constexpr std::int64_t kNoUpperBound = std::numeric_limits<std::int64_t>::max();

// The tables in force since 5 June 2023.
constexpr std::array<TickBand, 16> kTickBands = {{
    {1'000, 10, 1},
    {3'000, 10, 5},
    {5'000, 50, 10},
    {10'000, 100, 10},
    {30'000, 100, 50},
    {50'000, 500, 100},
    {100'000, 1'000, 100},
    {300'000, 1'000, 500},
    {500'000, 5'000, 1'000},
    {1'000'000, 10'000, 1'000},
    {3'000'000, 10'000, 5'000},
    {5'000'000, 50'000, 10'000},
    {10'000'000, 100'000, 10'000},
    {30'000'000, 100'000, 50'000},
    {50'000'000, 500'000, 100'000},
    {kNoUpperBound, 1'000'000, 100'000},
}};

// Rounding a whole-yen price up to a tick gives whole yen again only if the
// tick divides one yen or is whole yen itself.
constexpr bool KeepsWholeYen(std::int32_t tick) {
  return kTenthsPerYen % tick == 0 || tick % kTenthsPerYen == 0;
}

// The bands rise, every tick keeps whole yen, and each band's top is a whole
// number of its own ticks, so that rounding up never leaves the band.
constexpr bool IsWellFormed() {
  std::int64_t previous = 0;
  for (const TickBand& band : kTickBands) {
    if (band.upTo <= previous || !KeepsWholeYen(band.otherStocks) ||
        !KeepsWholeYen(band.topix500)) {
      return false;
    }
    if (band.upTo != kNoUpperBound && ((band.upTo * kTenthsPerYen) % band.otherStocks != 0 ||
                                       (band.upTo * kTenthsPerYen) % band.topix500 != 0)) {
      return false;
    }
    previous = band.upTo;
  }
  return previous == kNoUpperBound;
}

static_assert(IsWellFormed());

}  // namespace

std::int32_t TickTenths(std::int32_t price, bool topix500) {
  // The last band takes every price the others leave.
  const auto band = std::find_if(kTickBands.begin(), kTickBands.end() - 1,
                                 [price](const TickBand& b) { return price <= b.upTo; });
  return topix500 ? band->topix500 : band->otherStocks;
}

std::int64_t RoundUpToTick(std::int32_t price, std::int32_t tickTenths) {
  // Below 2^31 x 10 + 10^6: no product here comes near 64 bits.
  const std::int64_t tenths = std::int64_t{price} * kTenthsPerYen;
  const std::int64_t ticks = (tenths + tickTenths - 1) / tickTenths;
  return ticks * tickTenths / kTenthsPerYen;
}

}  // namespace pelorin
