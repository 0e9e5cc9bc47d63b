#pragma once

#include <string_view>

#include "tests/user_texts.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"

// The calculations' outcomes, one row per case, shared by the pages' own
// tests and by the tests that drive each window: the same entries must give
// the same texts whether the calculation is called or typed.
namespace pelorin::rows {

namespace quantity = user_texts::quantity_page;
namespace profit_loss = user_texts::profit_loss_page;
namespace risk = user_texts::risk_page;

// The zero text, as against the blank box of a result that is zero.
inline constexpr std::string_view kZero = user_texts::kZeroResult;

struct QuantityRow {
  std::string_view name;
  std::string_view buyingPower, sharePrice;
  int unitIndex;
  std::string_view status, tradableShares, remainingPower;
};

struct ProfitLossRow {
  std::string_view name;
  std::string_view takeProfitPercent, stopLossPercent, buyingPower, sharePrice;
  int unitIndex;
  std::string_view status, takeProfitPrice, stopLossPrice, profit, loss;
};

inline constexpr QuantityRow kQuantityRows[] = {
    // Whole lots and what remains.
    {"typical use, 100-share lots", "1000000", "1234", 4, "", "800", "12,800"},
    {"exact fit leaves no remainder", "100000", "1000", 4, "", "100", ""},
    {"no whole lot fits", "500", "1000", 0, "", "", "500"},
    {"zero buying power", "0", "1234", 4, "", "", ""},
    {"13-digit buying power", "9999999999999", "1", 0, "", "9,999,999,999,999", ""},
    {"buying power beyond 32 bits", "3000000000", "1234", 6, "", "2,431,000", "146,000"},
    {"hexadecimal entries", "$3E8", "x64", 0, "", "10", ""},
    {"leading spaces", "  1000", " 7", 1, "", "140", "20"},
    // Negative entries are reported and show no share count.
    {"negative buying power", "-1050", "100", 0, quantity::kBuyingPowerNegative, "", "-50"},
    {"negative share price", "1050", "-100", 0, quantity::kSharePriceNegative, "", "50"},
    {"both negative", "-1050", "-100", 0, quantity::kBothNegative, "", "-50"},
    {"negative buying power, zero price", "-5", "0", 0, quantity::kBuyingPowerNegative, kZero, ""},
    {"zero buying power, negative price", "0", "-5", 0, quantity::kSharePriceNegative, "", ""},
    // Entries that are not integers.
    {"both empty", "", "", 0, quantity::kEnterIntegers, "", ""},
    {"buying power not an integer", "abc", "100", 0, quantity::kEnterIntegers, "", ""},
    {"share price not an integer", "1000", "abc", 0, quantity::kEnterIntegers, "", ""},
    {"share price beyond 32 bits", "1000", "2147483648", 0, quantity::kEnterIntegers, "", ""},
    {"thousands separators", "1,000,000", "1234", 4, quantity::kEnterIntegers, "", ""},
    {"full-width digits", "\xEF\xBC\x91\xEF\xBC\x90\xEF\xBC\x90", "1", 0, quantity::kEnterIntegers,
     "", ""},
    {"trailing space", "1000 ", "1", 0, quantity::kEnterIntegers, "", ""},
    {"negative buying power replaces the parse message", "-1000", "abc", 0,
     quantity::kBuyingPowerNegative, kZero, ""},
    // The widest each result can be within the entries' lengths.
    {"widest share count: 12 hexadecimal digits", "$FFFFFFFFFFFF", "1", 0, "",
     "281,474,976,710,655", ""},
    {"widest remainder: negative, under one 1000-share lot", "-268435454999", "$FFFFFFF", 6,
     quantity::kBuyingPowerNegative, "", "-268,435,454,999"},
    // A zero lot cost shows no result.
    {"zero share price", "5000", "0", 3, "", "", ""},
    {"unit index past the table", "1000", "10", 7, "", "", ""},
    {"no unit chosen", "1000", "10", -1, "", "", ""},
    {"unit index past the table, negative buying power", "-1000", "10", 7,
     quantity::kBuyingPowerNegative, kZero, ""},
};

// Most rows buy with 1,000,000 yen at 1,234 yen a share in 100-share lots:
// 8 lots, 800 shares.
inline constexpr ProfitLossRow kProfitLossRows[] = {
    // The worked examples.
    {"typical use", "10", "5", "1000000", "1234", 4, "", "1,357", "1,172", "98,400", "-49,600"},
    // Exactly 0.01 would make both prices ties, 4.5 and 1.5, and round them to 4 and 2.
    {"one-percent factor breaks the ties", "50", "50", "1000", "3", 0, "", "5", "1", "666", "-666"},
    {"stop-loss at 100 %", "10", "100", "1000000", "1234", 4, "", "1,357", kZero, "98,400",
     "-987,200"},
    // The outcome for each range of the percents.
    {"P < 0, L < 0", "-10", "-5", "1000000", "1234", 4, profit_loss::kPercentsNegative, "", "", "",
     ""},
    {"P < 0, L = 0", "-1", "0", "1000000", "1234", 4, profit_loss::kTakeProfitNegative, "", "", "",
     ""},
    {"P < 0, 0 < L < 100", "-10", "5", "1000000", "1234", 4, profit_loss::kTakeProfitNegative, "",
     "1,172", "", "-49,600"},
    {"P < 0, L = 100", "-10", "100", "1000000", "1234", 4, profit_loss::kTakeProfitNegative, "",
     kZero, "", "-987,200"},
    {"P < 0, L > 100", "-10", "101", "1000000", "1234", 4, profit_loss::kStopLossOver100, "", "",
     "", ""},
    {"P = 0, L < 0", "0", "-1", "1000000", "1234", 4, profit_loss::kStopLossNegative, "", "", "",
     ""},
    {"P = 0, L = 0", "0", "0", "1000000", "1234", 4, "", "", "", "", ""},
    {"P = 0, 0 < L < 100", "0", "1", "1000000", "1234", 4, "", "", "1,222", "", "-9,600"},
    {"P = 0, L = 100", "0", "100", "1000000", "1234", 4, "", "", kZero, "", "-987,200"},
    {"P = 0, L > 100", "0", "101", "1000000", "1234", 4, profit_loss::kStopLossOver100, "", "", "",
     ""},
    {"P > 0, L < 0", "10", "-5", "1000000", "1234", 4, profit_loss::kStopLossNegative, "1,357", "",
     "98,400", ""},
    {"P > 0, L = 0", "10", "0", "1000000", "1234", 4, "", "1,357", "", "98,400", ""},
    {"P > 0, 0 < L < 100", "10", "99", "1000000", "1234", 4, "", "1,357", "12", "98,400",
     "-977,600"},
    {"P > 0, L = 100", "1", "100", "1000000", "1234", 4, "", "1,246", kZero, "9,600", "-987,200"},
    {"P > 0, L > 100", "10", "101", "1000000", "1234", 4, profit_loss::kStopLossOver100, "1,357",
     "", "98,400", ""},
    // Prices round with the stored one percent. Exactly 0.01 gives
    // 100,098,953,954.46; the stored factor gives 954.51.
    {"largest take-profit percent, no whole lot", "99999", "5", "1000000", "99999954", 4, "",
     "100,098,953,955", "94,999,956", "", ""},
    {"largest take-profit percent, 21 shares", "99999", "5", "2147483647", "99999954", 0, "",
     "100,098,953,955", "94,999,956", "2,099,978,034,021", "-104,999,958"},
    // Rounded to double precision the product would be the tie ...186.5 and go to even.
    {"extended precision keeps the excess", "43544", "5", "2147483647", "89787442", 0, "",
     "39,186,831,187", "85,298,070", "899,232,006,135", "-103,255,556"},
    // The widest each result can be within the entries' lengths and 32 bits,
    // and wide ones a user meets.
    {"widest prices", "99999", "1", "2147483647", "$FFFFFFF", 0, "", "268,701,206,101",
     "265,751,100", "2,147,462,165,168", "-21,474,840"},
    {"widest profit: negative buying power", "99999", "100", "-2147483648", "1", 0, "", "1,001",
     kZero, "-2,147,483,648,000", "2,147,483,648"},
    {"widest loss: negative buying power and price", "99999", "100", "-2147483648", "-1", 0, "",
     "-1,001", kZero, "2,147,483,648,000", "-2,147,483,648"},
    {"a large profit and loss", "99999", "100", "2147483647", "1", 0, "", "1,001", kZero,
     "2,147,483,647,000", "-2,147,483,647"},
    {"a hundred million at stake", "10", "5", "1000000000", "10", 4, "", "11", "9", "100,000,000",
     "-100,000,000"},
    // The shares come from the quantity page's entries.
    {"no whole lot fits", "10", "5", "100000", "1234", 4, "", "1,357", "1,172", "", ""},
    {"1000-share lots", "10", "5", "1000000", "100", 6, "", "110", "95", "100,000", "-50,000"},
    // Lot count -8 by truncation toward zero, so -800 shares.
    {"negative buying power is not reported", "10", "5", "-1000000", "1234", 4, "", "1,357",
     "1,172", "-98,400", "49,600"},
    {"negative share price is not reported", "10", "5", "1000000", "-1234", 4, "", "-1,357",
     "-1,172", "98,400", "-49,600"},
    // 2^31 lots of one share wrap to -2^31 shares in 32 bits.
    {"share count wraps at 32 bits", "50", "50", "-2147483648", "-1", 0, "", "-2", "",
     "2,147,483,648", "-2,147,483,648"},
    {"hexadecimal and space-led entries", " $A", "x5", "$F4240", " 1234", 4, "", "1,357", "1,172",
     "98,400", "-49,600"},
    // Percents that are not integers. After a failed stop-loss percent the
    // take-profit percent, parsed before it, is kept.
    {"take-profit percent empty", "", "5", "1000000", "1234", 4, profit_loss::kEnterPercents, kZero,
     kZero, kZero, kZero},
    {"take-profit percent with a decimal point", "10.5", "5", "1000000", "1234", 4,
     profit_loss::kEnterPercents, kZero, kZero, kZero, kZero},
    {"take-profit percent beyond 32 bits", "2147483648", "5", "1000000", "1234", 4,
     profit_loss::kEnterPercents, kZero, kZero, kZero, kZero},
    {"full-width digits", "\xEF\xBC\x91\xEF\xBC\x90", "5", "1000000", "1234", 4,
     profit_loss::kEnterPercents, kZero, kZero, kZero, kZero},
    {"stop-loss percent empty", "10", "", "1000000", "1234", 4, profit_loss::kEnterPercents,
     "1,357", kZero, "98,400", kZero},
    {"stop-loss percent not an integer", "10", "abc", "1000000", "1234", 4,
     profit_loss::kEnterPercents, "1,357", kZero, "98,400", kZero},
    {"negative take-profit, stop-loss not an integer", "-10", "abc", "1000000", "1234", 4,
     profit_loss::kTakeProfitNegative, kZero, kZero, kZero, kZero},
    // Quantity entries that are not 32-bit integers.
    {"buying power not an integer", "10", "5", "abc", "1234", 4, quantity::kEnterIntegers, "", "",
     "", ""},
    {"share price not an integer", "10", "5", "1000000", "abc", 4, quantity::kEnterIntegers, "", "",
     "", ""},
    {"buying power beyond 32 bits", "10", "5", "3000000000", "1234", 4, quantity::kEnterIntegers,
     "", "", "", ""},
    {"stop-loss at 100 %, buying power not an integer", "10", "100", "abc", "1234", 4,
     quantity::kEnterIntegers, "", kZero, "", ""},
    {"both percents zero, buying power not an integer", "0", "0", "abc", "1234", 4,
     quantity::kEnterIntegers, kZero, kZero, kZero, kZero},
    {"negative take-profit replaces the message", "-10", "5", "abc", "1234", 4,
     profit_loss::kTakeProfitNegative, kZero, "", kZero, ""},
    {"stop-loss over 100 % replaces the message", "10", "101", "1000000", "", 4,
     profit_loss::kStopLossOver100, "", kZero, "", kZero},
    {"both blocks fail, the later message wins", "abc", "5", "abc", "1234", 4,
     quantity::kEnterIntegers, kZero, kZero, kZero, kZero},
    {"stop-loss and share price fail", "10", "abc", "1000000", "abc", 4, quantity::kEnterIntegers,
     "", kZero, "", kZero},
    // A zero lot cost shows no result.
    {"zero share price", "10", "5", "1000000", "0", 4, "", "", "", "", ""},
    {"zero share price, both percents zero", "0", "0", "1000000", "0", 4, "", kZero, kZero, kZero,
     kZero},
    {"zero share price, stop-loss at 100 %", "10", "100", "1000000", "0", 4, "", "", kZero, "", ""},
    {"zero share price, both percents negative", "-10", "-5", "1000000", "0", 4,
     profit_loss::kPercentsNegative, kZero, kZero, kZero, kZero},
    {"unit index past the table", "10", "5", "1000000", "1234", 7, "", "", "", "", ""},
    {"no unit chosen", "0", "0", "1000000", "1234", -1, "", kZero, kZero, kZero, kZero},
};

// The risk page's entries (the last three read from the quantity page) and
// every text it shows: the results, the tick and the deciding limit.
struct RiskRow {
  std::string_view name;
  std::string_view riskPercent, stopPrice;
  bool topix500;
  std::string_view buyingPower, sharePrice;
  int unitIndex;
  std::string_view status, allowedLoss, orderableStop, tick, tradableShares, moneyNeeded,
      expectedLoss, decidingLimit;
};

// Worked cases a user can type, each limit deciding, a tick of each kind and
// every message, with the widest result each box must hold. Unit indices: 0
// is one share a lot, 4 is 100.
inline constexpr RiskRow kRiskRows[] = {
    {"typical use: the allowed loss decides", "1", "1172", false, "1000000", "1234", 4, "",
     "10,000", "1,172", "呼値 1円", "100", "123,400", "-6,200", risk::kDecidedByAllowedLoss},
    {"the buying power decides", "50", "1000", false, "1000000", "1234", 4, "", "500,000", "1,000",
     "呼値 1円", "800", "987,200", "-187,200", risk::kDecidedByBuyingPower},
    {"both limits give ten lots", "10", "900", false, "1000000", "1000", 4, "", "100,000", "900",
     "呼値 1円", "1,000", "1,000,000", "-100,000", risk::kDecidedByBoth},
    {"the allowed loss pays for no lot", "0.5", "990", false, "100000", "1000", 4, "", "500", "990",
     "呼値 1円", "", "", "", risk::kDecidedByAllowedLoss},
    {"TOPIX 500: one yen below a 0.5-yen tick", "1", "2999", true, "10000000", "3000", 0, "",
     "100,000", "2,999", "呼値 0.5円", "3,333", "9,999,000", "-3,333", risk::kDecidedByBuyingPower},
    {"TOPIX 500: rounded up to a 10,000-yen tick", "0.01", "50000001", true, "10000000000",
     "50010001", 0, "", "1,000,000", "50,010,000", "呼値 10,000円", "199", "9,951,990,199", "-199",
     risk::kDecidedByBuyingPower},
    {"other stocks: rounded up to a 5-yen tick", "1", "3001", false, "10000000", "3006", 0, "",
     "100,000", "3,005", "呼値 5円", "3,326", "9,997,956", "-3,326", risk::kDecidedByBuyingPower},
    // The widest each result can be within the entries' lengths.
    {"widest allowed loss and share count", "100.00", "1", false, "$FFFFFFFFFFFF", "2", 0, "",
     "281,474,976,710,655", "1", "呼値 1円", "140,737,488,355,327", "281,474,976,710,654",
     "-140,737,488,355,327", risk::kDecidedByBuyingPower},
    {"widest money needed and loss", "100.00", "1", false, "$FFFFFFFFFFFF", "$FFFFFFF", 0, "",
     "281,474,976,710,655", "1", "呼値 1円", "1,048,576", "281,474,975,662,080",
     "-281,474,974,613,504", risk::kDecidedByBoth},
    {"widest orderable stop and tick", "1", "$FFF0000", false, "$FFFFFFFFFFFF", "$FFFFFFF", 0, "",
     "2,814,749,767,106", "268,400,000", "呼値 100,000円", "1,048,576", "281,474,975,662,080",
     "-37,177,262,080", risk::kDecidedByBuyingPower},
    {"widest TOPIX 500 orderable stop", "1", "$FFFC788", true, "$FFFFFFFFFFFF", "$FFFFFFF", 0, "",
     "2,814,749,767,106", "268,430,000", "呼値 10,000円", "1,048,576", "281,474,975,662,080",
     "-5,719,982,080", risk::kDecidedByBuyingPower},
    // Every message; with one, every result blank.
    {"percent with three decimals", "1.234", "1000", false, "1000000", "1234", 4,
     risk::kEnterRiskPercent, "", "", "", "", "", "", ""},
    {"percent zero", "0", "1000", false, "1000000", "1234", 4, risk::kRiskPercentOutOfRange, "", "",
     "", "", "", "", ""},
    {"percent just above 100", "100.01", "1000", false, "1000000", "1234", 4,
     risk::kRiskPercentOutOfRange, "", "", "", "", "", "", ""},
    {"stop zero", "1", "0", false, "1000000", "1234", 4, risk::kEnterStopPrice, "", "", "", "", "",
     "", ""},
    {"stop at the share price", "1", "3000", false, "10000000", "3000", 0,
     risk::kStopNotBelowSharePrice, "", "", "", "", "", "", ""},
    {"stop rounded up to the share price", "1", "3001", false, "10000000", "3005", 0,
     risk::kStopNotBelowSharePrice, "", "", "", "", "", "", ""},
    {"buying power not an integer", "1", "1000", false, "abc", "1234", 4, quantity::kEnterIntegers,
     "", "", "", "", "", "", ""},
    {"buying power negative", "1", "1000", false, "-1000000", "1234", 4,
     quantity::kBuyingPowerNegative, "", "", "", "", "", "", ""},
    {"share price negative", "1", "1000", false, "1000000", "-1234", 4,
     quantity::kSharePriceNegative, "", "", "", "", "", "", ""},
    {"both negative", "1", "1000", false, "-1000000", "-1234", 4, quantity::kBothNegative, "", "",
     "", "", "", "", ""},
};

// Whether a window can take a row as a user enters it: each entry within its
// field's length, and a trading unit the group offers.
inline bool FitsItsField(Entry entry, std::string_view text) {
  int characters = 0;
  for (const char byte : text) {
    characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
  }
  return characters <= Describe(form::ControlOf(entry)).maxLength;
}

inline bool IsAUnitOfTheGroup(int unitIndex) {
  return unitIndex >= 0 &&
         static_cast<std::size_t>(unitIndex) < Describe(form::kUnitGroup).items.size();
}

inline bool WindowCanTake(const QuantityRow& row) {
  return FitsItsField(Entry::kBuyingPower, row.buyingPower) &&
         FitsItsField(Entry::kSharePrice, row.sharePrice) && IsAUnitOfTheGroup(row.unitIndex);
}

inline bool WindowCanTake(const ProfitLossRow& row) {
  return FitsItsField(Entry::kTakeProfitPercent, row.takeProfitPercent) &&
         FitsItsField(Entry::kStopLossPercent, row.stopLossPercent) &&
         FitsItsField(Entry::kBuyingPower, row.buyingPower) &&
         FitsItsField(Entry::kSharePrice, row.sharePrice) && IsAUnitOfTheGroup(row.unitIndex);
}

inline bool WindowCanTake(const RiskRow& row) {
  return FitsItsField(Entry::kRiskPercent, row.riskPercent) &&
         FitsItsField(Entry::kStopPrice, row.stopPrice) &&
         FitsItsField(Entry::kBuyingPower, row.buyingPower) &&
         FitsItsField(Entry::kSharePrice, row.sharePrice) && IsAUnitOfTheGroup(row.unitIndex);
}

}  // namespace pelorin::rows
