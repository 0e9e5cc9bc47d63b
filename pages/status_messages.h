/*
 * Fixed status-line texts, held as UTF-8 string_view constants and grouped by the page that
 * reports them: quantity, profit and loss, then risk. The calculations copy them into their
 * outcome's status.
 */
#pragma once

#include <string_view>

// The status line's messages, as the pages show them.
namespace pelorin::messages {

// The risk page also shows these four, passing on the quantity calculation's status unchanged.
inline constexpr std::string_view kEnterIntegers = "余力、株価を整数で入力して下さい";
inline constexpr std::string_view kBothNegative = "余力、株価がマイナスの値です";
inline constexpr std::string_view kBuyingPowerNegative = "余力がマイナスの値です";
inline constexpr std::string_view kSharePriceNegative = "株価がマイナスの値です";

inline constexpr std::string_view kEnterPercents = "損益％を整数で入力して下さい";
inline constexpr std::string_view kPercentsNegative = "損益％がマイナスの値です";
inline constexpr std::string_view kTakeProfitNegative = "利益確定％がマイナスの値です";
inline constexpr std::string_view kStopLossNegative = "損切り確定％がマイナスの値です";
inline constexpr std::string_view kStopLossOver100 = "損切り確定％が100％を越えています";

inline constexpr std::string_view kEnterRiskPercent = "許容損失％を小数2桁までで入力して下さい";
// Used for parsed percents at or below 0, or above 10,000 hundredths.
inline constexpr std::string_view kRiskPercentOutOfRange = "許容損失％を0.01～100で入力して下さい";
inline constexpr std::string_view kEnterStopPrice = "損切り株価を1以上の整数で入力して下さい";
inline constexpr std::string_view kStopNotBelowSharePrice =
    "損切り株価を株価より下の呼値にして下さい";

}  // namespace pelorin::messages
