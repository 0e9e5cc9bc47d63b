// A description whose unit items and the calculations' trading units part
// ways does not build.
#include "window/trading_unit_items.h"

#include "pages/trading_unit.h"
#include "window/form_roles.h"

namespace pelorin {

static_assert(ItemsNameTradingUnits(form::kUnitGroupItems, kTradingUnits),
              "the unit group's items in resources/form1.ui must name the trading units of "
              "pages/trading_unit.h, in the same order");

}  // namespace pelorin
