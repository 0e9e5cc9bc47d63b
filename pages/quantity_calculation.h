#pragma once

#include <string>

#include "numbers/display_characters.h"
#include "pages/shown_result.h"

namespace pelorin {

// The quantity page's entries: the texts of the buying power and share price
// fields (UTF-8) and the trading-unit choice's index.
struct QuantityEntries {
  std::string buyingPower;
  std::string sharePrice;
  int unitIndex = 0;
};

// What the page shows after a calculation: the status line, the tradable
// shares and the remaining buying power.
struct QuantityOutcome {
  std::string status;
  ShownResult tradableShares;
  ShownResult remainingPower;

  friend bool operator==(const QuantityOutcome&, const QuantityOutcome&) = default;
};

// How many shares the buying power buys in whole lots, and what remains,
// with results grouped by the given display characters. Every outcome depends
// on the arguments alone.
QuantityOutcome CalculateQuantity(const QuantityEntries& entries,
                                  const DisplayCharacters& characters);

}  // namespace pelorin
