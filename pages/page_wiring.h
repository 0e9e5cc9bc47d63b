#pragma once

#include "pages/page_controls.h"

namespace pelorin {

// Button1Click: reads the quantity page's entries, calculates, and writes the
// status line and both results.
void RunQuantityPage(PageControls& controls);

// Button2Click: reads the profit-and-loss page's percents and the quantity
// page's entries, calculates, and writes the status line and all four results.
void RunProfitLossPage(PageControls& controls);

}  // namespace pelorin
