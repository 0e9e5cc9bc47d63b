// Fuzzes the risk page's calculation, CalculateRisk. Input, one field a line:
// percent, stop price, TOPIX 500 (checked when the field is not empty),
// buying power, share price, unit index, decimal character, grouping text
// (see fuzz_entries.h). Properties:
// - no exception escapes, and the same entries give the same texts;
// - the status is empty or one of the page's messages, judged in the page's
//   order: the percent's form, its range, the stop price, the quantity page's
//   own message for its entries, the stop against the share price;
// - with a message every result is blank; without one each result is empty
//   or a grouped number standing for what it shows, and other display
//   characters change nothing but the separators;
// - without a message, in 128-bit arithmetic: the allowed loss is the
//   percent of the buying power rounded down; the orderable stop is the stop
//   rounded up to a whole number of its tick, which is 1 or 5 times a power
//   of ten and never finer for other stocks than for TOPIX 500 ones, and lies
//   below the share price; the shares come in whole lots within both limits,
//   one more lot would pass one, and the words name the limits it would pass;
//   the money and the loss are the shares times the price and the loss per
//   share. Without a unit no lot is counted.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/failures.h"
#include "numbers/parse_integer.h"
#include "numbers/parse_percent.h"
#include "pages/quantity_calculation.h"
#include "pages/risk_calculation.h"
#include "pages/status_messages.h"
#include "pages/trading_unit.h"
#include "tests/fuzz/grouped_reading.h"
#include "tests/fuzz/pages/fuzz_entries.h"
#include "tests/fuzz/property.h"

namespace pelorin::fuzz {
namespace {

using Wide = __int128;

constexpr std::string_view kTickPrefix = "呼値 ";
constexpr std::string_view kTickSuffix = "円";

template <typename Parse>
auto Attempt(Parse parse, std::string_view text) -> std::optional<decltype(parse(text))> {
  try {
    return parse(text);
  } catch (const ConversionFailure&) {
    return std::nullopt;
  }
}

bool IsBlank(const RiskOutcome& o) {
  const ShownResult blank;
  return o.allowedLoss == blank && o.orderableStop == blank && o.tick.empty() &&
         o.tradableShares == blank && o.moneyNeeded == blank && o.expectedLoss == blank &&
         o.decidingLimit.empty();
}

// The message the page must show, judged independently in its order; for
// the last step, the stop against the share price, either answer may be due.
void CheckMessage(const RiskEntries& entries, const RiskOutcome& plain) {
  const auto percent = Attempt(ParsePercentHundredths, entries.riskPercent);
  const auto stop = Attempt(ParseInt32, entries.stopPrice);
  const std::string quantity =
      CalculateQuantity({entries.buyingPower, entries.sharePrice, entries.unitIndex}, {}).status;
  std::string_view due;
  if (!percent) {
    due = messages::kEnterRiskPercent;
  } else if (*percent <= 0 || *percent > 10'000) {
    due = messages::kRiskPercentOutOfRange;
  } else if (!stop || *stop <= 0) {
    due = messages::kEnterStopPrice;
  } else if (!quantity.empty()) {
    due = quantity;
  } else {
    Require(plain.status.empty() || plain.status == messages::kStopNotBelowSharePrice,
            "with good entries the only message is the stop against the share price");
    return;
  }
  Require(plain.status == due, "the first bad entry in the page's order gives the message");
}

// The tick in tenths of a yen from its text ("呼値 0.5円", "呼値 1,000円").
std::int64_t ReadTick(std::string_view text) {
  Require(text.starts_with(kTickPrefix) && text.ends_with(kTickSuffix),
          "the tick reads 呼値, the amount, 円");
  std::string_view amount = text.substr(kTickPrefix.size());
  amount.remove_suffix(kTickSuffix.size());
  std::int64_t tenths = 0;
  if (amount.size() == 3 && amount.starts_with("0.") && amount[2] >= '1' && amount[2] <= '9') {
    tenths = amount[2] - '0';
  } else {
    const auto yen = ReadGrouped(amount);
    Require(yen && !yen->negative && !yen->scientific, "a tick of a yen or more is grouped");
    tenths = static_cast<std::int64_t>(yen->magnitude) * 10;
  }
  bool known = false;
  for (std::int64_t size = 1; size <= 1'000'000; size *= 10) {
    known = known || tenths == size || tenths == size * 5;
  }
  Require(known && tenths <= 1'000'000, "the tick is 1 or 5 times a power of ten, 0.1 to 100,000");
  return tenths;
}

void CheckTick(const RiskEntries& entries, const RiskOutcome& plain, std::int64_t tick,
               std::int64_t sharePrice) {
  const std::int64_t stop = ParseInt32(entries.stopPrice);
  const std::int64_t orderable = plain.orderableStop.number.value_or(0);
  Require(orderable >= stop && (orderable - stop) * 10 < tick && orderable * 10 % tick == 0,
          "the orderable stop is the stop rounded up to a whole number of ticks");
  Require(orderable < sharePrice, "the orderable stop lies below the share price");
  RiskEntries other = entries;
  other.topix500 = !entries.topix500;
  const RiskOutcome flipped = CalculateRisk(other, {});
  if (!flipped.tick.empty()) {
    const std::int64_t otherTick = ReadTick(flipped.tick);
    Require(entries.topix500 ? tick <= otherTick : tick >= otherTick,
            "a TOPIX 500 tick is never coarser than the other stocks' one");
  }
}

void CheckLots(const RiskOutcome& plain, Wide allowedLoss, Wide buyingPower, Wide sharePrice,
               Wide unit) {
  const Wide lossPerShare = sharePrice - plain.orderableStop.number.value_or(0);
  const Wide shares = plain.tradableShares.number.value_or(0);
  Require(shares >= 0 && shares % unit == 0, "the shares come in whole lots");
  Require(shares * lossPerShare <= allowedLoss && shares * sharePrice <= buyingPower,
          "the shares stay within both limits");
  const bool passesLoss = (shares + unit) * lossPerShare > allowedLoss;
  const bool passesPower = (shares + unit) * sharePrice > buyingPower;
  Require(passesLoss || passesPower, "one more lot would pass a limit");
  const std::string_view words = passesLoss && passesPower ? "許容損失と余力"
                                 : passesLoss              ? "許容損失"
                                                           : "余力";
  Require(plain.decidingLimit == words, "the words name the limits one more lot would pass");
  Require(plain.moneyNeeded.number.value_or(0) == shares * sharePrice,
          "the money needed is the shares times the price");
  Require(plain.expectedLoss.number.value_or(0) == -(shares * lossPerShare),
          "the loss is minus the shares times the loss per share");
}

void CheckArithmetic(const RiskEntries& entries, const RiskOutcome& plain) {
  const Wide percent = ParsePercentHundredths(entries.riskPercent);
  const Wide buyingPower = ParseInt64(entries.buyingPower);
  const std::int64_t sharePrice = ParseInt32(entries.sharePrice);
  const Wide allowedLoss = plain.allowedLoss.number.value_or(0);
  Require(allowedLoss == buyingPower * percent / 10'000,
          "the allowed loss is the percent of the buying power, rounded down");
  CheckTick(entries, plain, ReadTick(plain.tick), sharePrice);
  const Wide unit = TradingUnit(entries.unitIndex);
  if (unit == 0) {
    const ShownResult blank;
    Require(plain.tradableShares == blank && plain.moneyNeeded == blank &&
                plain.expectedLoss == blank && plain.decidingLimit.empty(),
            "without a unit no lot is counted");
    return;
  }
  CheckLots(plain, allowedLoss, buyingPower, sharePrice, unit);
}

RiskOutcome WithCharacters(const RiskOutcome& plain, const DisplayCharacters& characters) {
  return {plain.status,
          fuzz::WithCharacters(plain.allowedLoss, characters),
          fuzz::WithCharacters(plain.orderableStop, characters),
          fuzz::WithCharacters(plain.tick, characters),
          fuzz::WithCharacters(plain.tradableShares, characters),
          fuzz::WithCharacters(plain.moneyNeeded, characters),
          fuzz::WithCharacters(plain.expectedLoss, characters),
          plain.decidingLimit};
}

}  // namespace
}  // namespace pelorin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelorin;
  using namespace pelorin::fuzz;
  const std::vector<std::string> fields = SplitFields(data, size, 8);
  const RiskEntries entries{fields[0], fields[1], !fields[2].empty(),
                            fields[3], fields[4], UnitIndexFrom(fields[5])};
  const DisplayCharacters characters = CharactersFrom(fields[6], fields[7]);

  const RiskOutcome plain = CalculateTwice([&] { return CalculateRisk(entries, {}); });
  const RiskOutcome shown = CalculateTwice([&] { return CalculateRisk(entries, characters); });
  CheckMessage(entries, plain);
  Require(shown == WithCharacters(plain, characters),
          "the display characters change only the separators");
  if (!plain.status.empty()) {
    Require(IsBlank(plain), "with a message every result is blank");
    return 0;
  }
  Require(IsResultShown(plain.allowedLoss) && IsResultShown(plain.orderableStop) &&
              IsResultShown(plain.tradableShares) && IsResultShown(plain.moneyNeeded) &&
              IsResultShown(plain.expectedLoss),
          "each result is empty or a grouped number, and stands for what it shows");
  CheckArithmetic(entries, plain);
  return 0;
}
