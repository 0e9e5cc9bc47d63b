/*
 * Looks up shares per lot by choice index; any index outside kTradingUnits gives 0.
 */
#include "pages/trading_unit.h"

namespace pelorin {

std::int32_t TradingUnit(int unitIndex) {
  if (unitIndex < 0 || unitIndex >= static_cast<int>(kTradingUnits.size())) {
    return 0;
  }
  return kTradingUnits[static_cast<std::size_t>(unitIndex)];
}

}  // namespace pelorin
