#pragma once

#include <string>
#include <string_view>

#include "numbers/display_characters.h"
#include "pages/shown_result.h"

namespace pelorin {

// The entries the pages read, and the results they show, by what they are.
enum class Entry { kBuyingPower, kSharePrice, kTakeProfitPercent, kStopLossPercent };
enum class Result {
  kTradableShares,
  kRemainingPower,
  kTakeProfitPrice,
  kStopLossPrice,
  kProfit,
  kLoss
};

// What a page's wiring needs of the window, whatever toolkit draws it. Every
// text is UTF-8.
class PageControls {
 public:
  virtual ~PageControls() = default;

  virtual std::string EntryText(Entry entry) const = 0;
  // The selected index of the trading-unit choice, -1 for none.
  virtual int UnitIndex() const = 0;
  virtual void ShowStatus(std::string_view message) = 0;
  virtual void ShowResult(Result result, const ShownResult& shown) = 0;
  // The grouping and decimal characters in force for the next result.
  virtual DisplayCharacters CurrentDisplayCharacters() const = 0;
};

}  // namespace pelorin
