// Fuzzes the profit-and-loss page: CalculateProfitLoss and RunProfitLossPage.
// Input, one field a line: take-profit percent, stop-loss percent, buying
// power, share price, unit index, decimal character, grouping text (see
// fuzz_entries.h). Properties:
// - no exception escapes, and the same entries give the same texts;
// - the status is empty or one of the page's own messages;
// - each result is empty, "0" or a grouped number, stands for the number it
//   shows, and other display characters change nothing but the separators;
// - the wiring reads both pages' entries and shows exactly this outcome.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "pages/page_wiring.h"
#include "pages/profit_loss_calculation.h"
#include "tests/fuzz/grouped_reading.h"
#include "tests/fuzz/pages/fuzz_entries.h"
#include "tests/fuzz/property.h"
#include "tests/user_texts.h"

namespace pelorin::fuzz {
namespace {

bool IsProfitLossStatus(std::string_view status) {
  const auto& messages = user_texts::profit_loss_page::kMessages;
  return status.empty() ||
         std::find(std::begin(messages), std::end(messages), status) != std::end(messages);
}

ProfitLossOutcome WithCharacters(const ProfitLossOutcome& plain,
                                 const DisplayCharacters& characters) {
  return {plain.status, fuzz::WithCharacters(plain.takeProfitPrice, characters),
          fuzz::WithCharacters(plain.stopLossPrice, characters),
          fuzz::WithCharacters(plain.profit, characters),
          fuzz::WithCharacters(plain.loss, characters)};
}

void CheckWiring(const ProfitLossEntries& entries, const DisplayCharacters& characters,
                 const ProfitLossOutcome& shown) {
  RecordingControls controls({{Entry::kBuyingPower, entries.buyingPower},
                              {Entry::kSharePrice, entries.sharePrice},
                              {Entry::kTakeProfitPercent, entries.takeProfitPercent},
                              {Entry::kStopLossPercent, entries.stopLossPercent}},
                             entries.unitIndex, characters);
  RunProfitLossPage(controls);
  using Shown = RecordingControls::Shown;
  Require(controls.writes() == std::vector<Shown>{{std::nullopt, {shown.status, std::nullopt}},
                                                  {Result::kTakeProfitPrice, shown.takeProfitPrice},
                                                  {Result::kStopLossPrice, shown.stopLossPrice},
                                                  {Result::kProfit, shown.profit},
                                                  {Result::kLoss, shown.loss}},
          "the wiring shows the calculation's outcome on the profit-and-loss page, status first");
}

}  // namespace
}  // namespace pelorin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelorin;
  using namespace pelorin::fuzz;
  const std::vector<std::string> fields = SplitFields(data, size, 7);
  const ProfitLossEntries entries{fields[0], fields[1], fields[2], fields[3],
                                  UnitIndexFrom(fields[4])};
  const DisplayCharacters characters = CharactersFrom(fields[5], fields[6]);

  const ProfitLossOutcome plain = CalculateTwice([&] { return CalculateProfitLoss(entries, {}); });
  const ProfitLossOutcome shown =
      CalculateTwice([&] { return CalculateProfitLoss(entries, characters); });
  Require(IsProfitLossStatus(plain.status), "the status is empty or one of the page's messages");
  Require(IsResultShown(plain.takeProfitPrice) && IsResultShown(plain.stopLossPrice) &&
              IsResultShown(plain.profit) && IsResultShown(plain.loss),
          "each result is empty, \"0\" or a grouped number, and stands for what it shows");
  Require(shown == WithCharacters(plain, characters),
          "the display characters change only the separators");
  CheckWiring(entries, characters, shown);
  return 0;
}
