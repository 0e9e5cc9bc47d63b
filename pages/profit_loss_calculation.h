#pragma once

#include <string>

#include "numbers/display_characters.h"
#include "pages/shown_result.h"

namespace pelorin {

// The profit-and-loss page's entries: the texts of its two percent fields,
// the quantity page's buying power and share price fields (UTF-8), and that
// page's trading-unit choice's index.
struct ProfitLossEntries {
  std::string takeProfitPercent;
  std::string stopLossPercent;
  std::string buyingPower;
  std::string sharePrice;
  int unitIndex = 0;
};

// What the page shows after a calculation: the status line, the take-profit
// and stop-loss prices, the profit and the loss.
struct ProfitLossOutcome {
  std::string status;
  ShownResult takeProfitPrice;
  ShownResult stopLossPrice;
  ShownResult profit;
  ShownResult loss;

  friend bool operator==(const ProfitLossOutcome&, const ProfitLossOutcome&) = default;
};

// The prices at which to take profit and to cut the loss, and what the shares
// the buying power buys in whole lots gain or lose at them, with results
// grouped by the given display characters. Every outcome depends on the
// arguments alone.
ProfitLossOutcome CalculateProfitLoss(const ProfitLossEntries& entries,
                                      const DisplayCharacters& characters);

}  // namespace pelorin
