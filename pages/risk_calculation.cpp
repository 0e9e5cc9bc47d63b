#include "pages/risk_calculation.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "numbers/format_grouped.h"
#include "numbers/parse_integer.h"
#include "numbers/parse_percent.h"
#include "pages/guarded_block.h"
#include "pages/quantity_calculation.h"
#include "pages/status_messages.h"
#include "pages/tick_table.h"
#include "pages/trading_unit.h"

// No result here can overflow, so none needs a message of its own: the buying
// power is below 2^63, the share price and stop price below 2^31 and the unit
// at most 1,000. The allowed loss is at most the buying power, and so are the
// shares' cost and their loss at the stop, since the shares never cost more
// than the buying power and each loses less than its price. The lot costs are
// below 2^41. Entries past their parser's range get their entry's message.
namespace pelorin {
namespace {

constexpr std::int64_t kHundredthsInWhole = 10'000;  // 100 %, in hundredths of a percent

constexpr std::string_view kTickCaption = "呼値 ";
constexpr std::string_view kYen = "円";
constexpr std::string_view kByAllowedLoss = "許容損失";
constexpr std::string_view kByBuyingPower = "余力";
constexpr std::string_view kByBoth = "許容損失と余力";

struct RiskValues {
  std::int64_t percent = 0;  // hundredths of a percent
  std::int32_t stopPrice = 0;
  std::int64_t buyingPower = 0;
  std::int32_t sharePrice = 0;
  std::int32_t unit = 0;
  std::int32_t tick = 0;  // tenths of a yen
  std::int64_t orderableStop = 0;
};

// The first bad entry's message in the order the header gives, or nothing
// when every entry is good; then `v` holds them all.
std::string JudgeEntries(const RiskEntries& entries, RiskValues& v) {
  if (!RunGuarded([&] { v.percent = ParsePercentHundredths(entries.riskPercent); })) {
    return std::string(messages::kEnterRiskPercent);
  }
  if (v.percent <= 0 || v.percent > kHundredthsInWhole) {
    return std::string(messages::kRiskPercentOutOfRange);
  }
  if (!RunGuarded([&] { v.stopPrice = ParseInt32(entries.stopPrice); }) || v.stopPrice <= 0) {
    return std::string(messages::kEnterStopPrice);
  }
  std::string quantityMessage =
      CalculateQuantity({entries.buyingPower, entries.sharePrice, entries.unitIndex}, {}).status;
  if (!quantityMessage.empty()) {
    return quantityMessage;
  }
  // That page has no message only when it read both entries and neither is negative.
  v.buyingPower = ParseInt64(entries.buyingPower);
  v.sharePrice = ParseInt32(entries.sharePrice);
  v.unit = TradingUnit(entries.unitIndex);
  v.tick = TickTenths(v.stopPrice, entries.topix500);
  v.orderableStop = RoundUpToTick(v.stopPrice, v.tick);
  if (v.orderableStop >= v.sharePrice) {
    return std::string(messages::kStopNotBelowSharePrice);
  }
  return {};
}

// floor(buying power x percent / 100), exactly: with the buying power split
// at 10,000, neither product passes the buying power.
std::int64_t AllowedLoss(std::int64_t buyingPower, std::int64_t percent) {
  const std::int64_t whole = buyingPower / kHundredthsInWhole;
  const std::int64_t rest = buyingPower % kHundredthsInWhole;
  return whole * percent + rest * percent / kHundredthsInWhole;
}

// "呼値 5円", "呼値 0.5円", "呼値 100,000円".
std::string TickText(std::int32_t tenths, const DisplayCharacters& characters) {
  const std::int32_t yen = tenths / 10;
  std::string amount = yen == 0 ? std::string(kZeroText) : FormatGrouped(yen, characters);
  if (tenths % 10 != 0) {
    amount += characters.decimal;
    amount += static_cast<char>('0' + tenths % 10);
  }
  return std::string(kTickCaption) + amount + std::string(kYen);
}

std::string DecidingLimit(std::int64_t lotsByLoss, std::int64_t lotsByPower) {
  if (lotsByLoss == lotsByPower) {
    return std::string(kByBoth);
  }
  return std::string(lotsByLoss < lotsByPower ? kByAllowedLoss : kByBuyingPower);
}

RiskOutcome ShowResults(const RiskValues& v, const DisplayCharacters& characters) {
  RiskOutcome outcome;
  const std::int64_t allowedLoss = AllowedLoss(v.buyingPower, v.percent);
  outcome.allowedLoss = ShowGrouped(allowedLoss, characters);
  outcome.orderableStop = ShowGrouped(v.orderableStop, characters);
  outcome.tick = TickText(v.tick, characters);
  if (v.unit == 0) {
    return outcome;
  }
  const std::int64_t lossPerShare = v.sharePrice - v.orderableStop;
  const std::int64_t lotsByLoss = allowedLoss / (lossPerShare * v.unit);
  const std::int64_t lotsByPower = v.buyingPower / (std::int64_t{v.sharePrice} * v.unit);
  const std::int64_t shares = std::min(lotsByLoss, lotsByPower) * v.unit;
  outcome.tradableShares = ShowGrouped(shares, characters);
  outcome.moneyNeeded = ShowGrouped(shares * v.sharePrice, characters);
  // Negated so that the loss shows with a minus sign.
  outcome.expectedLoss = ShowGrouped(-(shares * lossPerShare), characters);
  outcome.decidingLimit = DecidingLimit(lotsByLoss, lotsByPower);
  return outcome;
}

}  // namespace

RiskOutcome CalculateRisk(const RiskEntries& entries, const DisplayCharacters& characters) {
  RiskValues v;
  if (std::string message = JudgeEntries(entries, v); !message.empty()) {
    RiskOutcome outcome;
    outcome.status = std::move(message);
    return outcome;
  }
  return ShowResults(v, characters);
}

}  // namespace pelorin
