#pragma once

#include <string>

#include "numbers/display_characters.h"
#include "pages/shown_result.h"

namespace pelorin {

// The risk page's entries: the texts of its percent and stop-price fields
// (UTF-8), whether the stock is a TOPIX 500 constituent, and what it reads
// from the quantity page each time it runs: the buying power and share price
// texts and the trading-unit choice's index.
struct RiskEntries {
  std::string riskPercent;
  std::string stopPrice;
  bool topix500 = false;
  std::string buyingPower;
  std::string sharePrice;
  int unitIndex = 0;
};

// What the page shows after a calculation: the status line, the loss the
// percent allows, the stop price an order can carry and the tick it was
// rounded to ("呼値 5円"), the shares, the money they need, the loss at the
// stop (negative), and in words which limit decided the share count:
// "許容損失", "余力", or "許容損失と余力" when both allow the same number of
// lots.
struct RiskOutcome {
  std::string status;
  ShownResult allowedLoss;
  ShownResult orderableStop;
  std::string tick;
  ShownResult tradableShares;
  ShownResult moneyNeeded;
  ShownResult expectedLoss;
  std::string decidingLimit;

  friend bool operator==(const RiskOutcome&, const RiskOutcome&) = default;
};

// How many shares to buy so that being stopped out loses no more than the
// percent of the buying power, in whole lots the buying power pays for, with
// results grouped by the given display characters. Exact integer arithmetic
// throughout, and every outcome depends on the arguments alone.
//
// The entries are judged in this order, and the first bad one gives the one
// message; with a message every result is blank:
//   1. the percent: not a number with at most two decimals; then 0 or less,
//      or above 100;
//   2. the stop price: not a 32-bit integer, or 0 or less;
//   3. the buying power and share price: the quantity page's own message for
//      them, as that page would show it;
//   4. the stop price rounded up to its tick at or above the share price.
// Without a trading unit (an index outside the choice) there is no lot to
// count: the allowed loss and the stop price show, the rest stays blank.
RiskOutcome CalculateRisk(const RiskEntries& entries, const DisplayCharacters& characters);

}  // namespace pelorin
