#pragma once

#include <string>
#include <string_view>

#include "numbers/display_characters.h"
#include "pages/shown_result.h"

namespace pelorin {

// The entries the pages read, the options they check, the results they show
// and the notes they write beside them, by what they are. A result is a
// number in a box; a note is words (the tick a stop price was rounded to,
// which limit decided the share count), told with the results but never
// copied as a number.
enum class Entry {
  kBuyingPower,
  kSharePrice,
  kTakeProfitPercent,
  kStopLossPercent,
  kRiskPercent,
  kStopPrice
};
enum class Option { kTopix500 };
enum class Result {
  kTradableShares,
  kRemainingPower,
  kTakeProfitPrice,
  kStopLossPrice,
  kProfit,
  kLoss,
  kAllowedLoss,
  kOrderableStop,
  kRiskTradableShares,
  kMoneyNeeded,
  kExpectedLoss
};
enum class Note { kStopTick, kDecidingLimit };

// What a page's wiring needs of the window, whatever toolkit draws it. Every
// text is UTF-8.
class PageControls {
 public:
  virtual ~PageControls() = default;

  virtual std::string EntryText(Entry entry) const = 0;
  virtual bool OptionChecked(Option option) const = 0;
  // The selected index of the trading-unit choice, -1 for none.
  virtual int UnitIndex() const = 0;
  virtual void ShowStatus(std::string_view message) = 0;
  virtual void ShowResult(Result result, const ShownResult& shown) = 0;
  virtual void ShowNote(Note note, std::string_view text) = 0;
  // The grouping and decimal characters in force for the next result.
  virtual DisplayCharacters CurrentDisplayCharacters() const = 0;
};

}  // namespace pelorin
