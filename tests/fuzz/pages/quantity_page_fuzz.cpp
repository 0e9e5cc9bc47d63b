// Fuzzes the quantity page: CalculateQuantity and RunQuantityPage. Input, one
// field a line: buying power, share price, unit index, decimal character,
// grouping text (see fuzz_entries.h). Properties:
// - no exception escapes, and the same entries give the same texts;
// - the status is empty or one of the page's own messages;
// - each result is empty, "0" or a grouped number, stands for the number it
//   shows, and other display characters change nothing but the separators;
// - with both entries read and neither negative, the shares come in whole
//   lots and, with the remainder, make up the buying power, less than one
//   lot remaining;
// - the wiring reads only the page's entries and shows exactly this outcome.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/parse_integer.h"
#include "pages/page_wiring.h"
#include "pages/quantity_calculation.h"
#include "pages/trading_unit.h"
#include "tests/fuzz/grouped_reading.h"
#include "tests/fuzz/pages/fuzz_entries.h"
#include "tests/fuzz/property.h"
#include "tests/user_texts.h"

namespace pelorin::fuzz {
namespace {

bool IsQuantityStatus(std::string_view status) {
  const auto& messages = user_texts::quantity_page::kMessages;
  return status.empty() ||
         std::find(std::begin(messages), std::end(messages), status) != std::end(messages);
}

// Only where the results are exact (below 10^18) and a lot costs something.
void CheckWholeLots(const QuantityEntries& entries, const QuantityOutcome& plain) {
  if (!plain.status.empty()) {
    return;  // an entry is not an integer, or is negative
  }
  const auto power = static_cast<std::uint64_t>(ParseInt64(entries.buyingPower));
  const auto price = static_cast<std::uint64_t>(ParseInt32(entries.sharePrice));
  const auto unit = static_cast<std::uint64_t>(TradingUnit(entries.unitIndex));
  const auto shares = ReadGrouped(plain.tradableShares.text);
  const auto rest = ReadGrouped(plain.remainingPower.text);
  Require(shares && rest, "with no message both results are grouped numbers");
  if (price * unit == 0 || shares->scientific || rest->scientific) {
    return;
  }
  Require(!shares->negative && !rest->negative, "no negative result from positive entries");
  Require(shares->magnitude % unit == 0, "the shares come in whole lots");
  Require(rest->magnitude < price * unit, "less than one lot's cost remains");
  Require(shares->magnitude * price + rest->magnitude == power,
          "the shares' cost and the remainder make up the buying power");
}

void CheckWiring(const QuantityEntries& entries, const DisplayCharacters& characters,
                 const QuantityOutcome& shown) {
  RecordingControls controls(
      {{Entry::kBuyingPower, entries.buyingPower}, {Entry::kSharePrice, entries.sharePrice}},
      entries.unitIndex, characters);
  RunQuantityPage(controls);
  using Shown = RecordingControls::Shown;
  Require(controls.writes() == std::vector<Shown>{{std::nullopt, {shown.status, std::nullopt}},
                                                  {Result::kTradableShares, shown.tradableShares},
                                                  {Result::kRemainingPower, shown.remainingPower}},
          "the wiring shows the calculation's outcome on the quantity page, status first");
}

}  // namespace
}  // namespace pelorin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelorin;
  using namespace pelorin::fuzz;
  const std::vector<std::string> fields = SplitFields(data, size, 5);
  const QuantityEntries entries{fields[0], fields[1], UnitIndexFrom(fields[2])};
  const DisplayCharacters characters = CharactersFrom(fields[3], fields[4]);

  const QuantityOutcome plain = CalculateTwice([&] { return CalculateQuantity(entries, {}); });
  const QuantityOutcome shown =
      CalculateTwice([&] { return CalculateQuantity(entries, characters); });
  Require(IsQuantityStatus(plain.status), "the status is empty or one of the page's messages");
  Require(IsResultShown(plain.tradableShares) && IsResultShown(plain.remainingPower),
          "each result is empty, \"0\" or a grouped number, and stands for what it shows");
  Require(shown == QuantityOutcome{plain.status, WithCharacters(plain.tradableShares, characters),
                                   WithCharacters(plain.remainingPower, characters)},
          "the display characters change only the separators");
  CheckWholeLots(entries, plain);
  CheckWiring(entries, characters, shown);
  return 0;
}
