#pragma once

#include "pages/page_controls.h"

namespace pelorin {

// Button1Click: reads the quantity page's entries, calculates, and writes the
// status line and both results.
void RunQuantityPage(PageControls& controls);

// Button2Click: reads the profit-and-loss page's percents and the quantity
// page's entries, calculates, and writes the status line and all four results.
void RunProfitLossPage(PageControls& controls);

// Button3Click: reads the risk page's percent, stop price and tick table, and
// the quantity page's entries as they stand, calculates, and writes the
// status line, every result and both notes.
void RunRiskPage(PageControls& controls);

}  // namespace pelorin
