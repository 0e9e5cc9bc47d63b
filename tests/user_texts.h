#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Every text Pelorin shows or says to its user, written out as the user
// meets it. Tests compare with these, never with the program's own
// constants or its window description, so that a changed word fails a test
// even where the code and the description change together.
//
// To add a text, write one row in the group of the page that shows it; a
// new page gets a namespace of its own, and its kControls a place in
// kControlsByPage below. A caption or accessible text goes in kControls:
// tests/window/user_texts_test.cpp fails until every text of the window
// description has its row here, and every row its text there. A message or
// what a result sounds like goes beside them, for the calculation rows
// (tests/calculation_rows.h) and the announcement tests to use.
namespace pelorin::user_texts {

// Which of a control's texts a row gives.
enum class Facet {
  kText,                   // caption, tab title, group title, button text, window title
  kAccessibleName,         // heard in place of the text
  kAccessibleDescription,  // heard after the name
};

struct ControlText {
  std::string_view control;  // its name in resources/form1.ui
  Facet facet;
  std::string_view text;
};

// ----------------------------------------------------------------------
// The window

inline constexpr ControlText kWindowControls[] = {
    {"Form1", Facet::kText, "Pelorin"},
    {"Label20", Facet::kAccessibleDescription, "計算の結果についてのお知らせ"},
    {"PageControl1", Facet::kAccessibleName, "計算ページ"},
    {"Label25", Facet::kText, "計算結果は参考値です"},
};

// The zero text: what a result box shows after a failure, and the stop-loss
// price at exactly 100 %, as against the blank box of a result that is zero.
inline constexpr std::string_view kZeroResult = "0";

// How a screen reader hears a calculation's results: each one by its
// caption, number and unit, this word in place of a blank box, and the
// results joined by the separator.
inline constexpr std::string_view kHeardBlankResult = "空欄";
inline constexpr std::string_view kHeardResultSeparator = "、";

// ----------------------------------------------------------------------
// 売買可能数計算 (the quantity page)

namespace quantity_page {

inline constexpr ControlText kControls[] = {
    {"TabSheet1", Facet::kText, "売買可能数計算"},
    {"TabSheet1", Facet::kAccessibleName, "売買可能数計算"},
    {"Label1", Facet::kText, "余力入力"},
    {"Edit1", Facet::kAccessibleName, "余力入力"},
    {"Label2", Facet::kText, "対象株価"},
    {"Edit2", Facet::kAccessibleName, "対象株価"},
    {"RadioGroup1", Facet::kText, "単元株数選択"},
    {"Label3", Facet::kText, "売買可能株数"},
    {"Label5", Facet::kText, "株"},
    {"Label21", Facet::kText, "差し引き余力"},
    {"Label23", Facet::kText, "円"},
    {"Button1", Facet::kText, "計算"},
};

// The trading-unit items in the order they stand, and the shares per lot
// each one means.
struct UnitItem {
  std::string_view text;
  std::int32_t sharesPerLot;
};
inline constexpr UnitItem kUnitItems[] = {
    {"1株", 1},     {"5株", 5},     {"10株", 10},     {"50株", 50},
    {"100株", 100}, {"500株", 500}, {"1000株", 1000},
};

// The status line's messages. The profit-and-loss page reads this page's
// entries and shows kEnterIntegers too.
inline constexpr std::string_view kEnterIntegers = "余力、株価を整数で入力して下さい";
inline constexpr std::string_view kBothNegative = "余力、株価がマイナスの値です";
inline constexpr std::string_view kBuyingPowerNegative = "余力がマイナスの値です";
inline constexpr std::string_view kSharePriceNegative = "株価がマイナスの値です";

inline constexpr std::string_view kMessages[] = {kEnterIntegers, kBothNegative,
                                                 kBuyingPowerNegative, kSharePriceNegative};

// The results of the worked example (1,000,000 yen at 1,234 yen a share in
// 100-share lots) as a screen reader says them, in the page's order.
inline constexpr std::string_view kHeardWorkedExample[] = {
    "売買可能株数 800株",
    "差し引き余力 12,800円",
};

}  // namespace quantity_page

// ----------------------------------------------------------------------
// 損益率計算 (the profit-and-loss page)

namespace profit_loss_page {

inline constexpr ControlText kControls[] = {
    {"TabSheet2", Facet::kText, "損益率計算"},
    {"TabSheet2", Facet::kAccessibleName, "損益率計算"},
    {"Label24", Facet::kText, "損益率計算"},
    {"Label6", Facet::kText, "利益確定％"},
    {"Edit3", Facet::kAccessibleName, "利益確定％"},
    {"Label7", Facet::kText, "損切り確定％"},
    {"Edit4", Facet::kAccessibleName, "損切り確定％"},
    {"Label8", Facet::kText, "利益確定ライン株価"},
    {"Label11", Facet::kText, "円"},
    {"Label9", Facet::kText, "損切り確定ライン株価"},
    {"Label19", Facet::kText, "円"},
    {"Label14", Facet::kText, "利益"},
    {"Label17", Facet::kText, "円"},
    {"Label15", Facet::kText, "損失"},
    {"Label13", Facet::kText, "円"},
    {"Button2", Facet::kText, "計算"},
};

// The status line's messages, besides the quantity page's kEnterIntegers.
inline constexpr std::string_view kEnterPercents = "損益％を整数で入力して下さい";
inline constexpr std::string_view kPercentsNegative = "損益％がマイナスの値です";
inline constexpr std::string_view kTakeProfitNegative = "利益確定％がマイナスの値です";
inline constexpr std::string_view kStopLossNegative = "損切り確定％がマイナスの値です";
inline constexpr std::string_view kStopLossOver100 = "損切り確定％が100％を越えています";

inline constexpr std::string_view kMessages[] = {
    quantity_page::kEnterIntegers, kEnterPercents,    kPercentsNegative,
    kTakeProfitNegative,           kStopLossNegative, kStopLossOver100};

// The worked example (10 % and 5 % on the quantity page's worked example)
// as a screen reader says it, in the page's order.
inline constexpr std::string_view kHeardWorkedExample[] = {
    "利益確定ライン株価 1,357円",
    "損切り確定ライン株価 1,172円",
    "利益 98,400円",
    "損失 -49,600円",
};

// Both percents 0: every result box blank, as a screen reader says it.
inline constexpr std::string_view kHeardAllBlank[] = {
    "利益確定ライン株価 空欄",
    "損切り確定ライン株価 空欄",
    "利益 空欄",
    "損失 空欄",
};

}  // namespace profit_loss_page

// ----------------------------------------------------------------------
// リスク計算 (the risk page)

namespace risk_page {

inline constexpr ControlText kControls[] = {
    {"TabSheet3", Facet::kText, "リスク計算"},
    {"TabSheet3", Facet::kAccessibleName, "リスク計算"},
    {"Label26", Facet::kText, "リスク計算"},
    {"Label27", Facet::kText, "許容損失％"},
    {"Edit5", Facet::kAccessibleName, "許容損失％"},
    {"Label28", Facet::kText, "損切り株価"},
    {"Edit6", Facet::kAccessibleName, "損切り株価"},
    {"CheckBox1", Facet::kText, "TOPIX500構成銘柄"},
    {"Label30", Facet::kText, "許容損失額"},
    {"Label32", Facet::kText, "円"},
    {"Label33", Facet::kText, "注文できる損切り株価"},
    {"Label35", Facet::kText, "円"},
    {"Label36", Facet::kText, "売買可能株数"},
    {"Label38", Facet::kText, "株"},
    {"Label39", Facet::kText, "必要資金"},
    {"Label41", Facet::kText, "円"},
    {"Label42", Facet::kText, "想定損失"},
    {"Label44", Facet::kText, "円"},
    {"Label45", Facet::kText, "株数を決めた上限"},
    {"Button3", Facet::kText, "計算"},
};

// The status line's messages, besides the quantity page's four, which this
// page shows for that page's entries.
inline constexpr std::string_view kEnterRiskPercent = "許容損失％を小数2桁までで入力して下さい";
inline constexpr std::string_view kRiskPercentOutOfRange = "許容損失％を0.01～100で入力して下さい";
inline constexpr std::string_view kEnterStopPrice = "損切り株価を1以上の整数で入力して下さい";
inline constexpr std::string_view kStopNotBelowSharePrice =
    "損切り株価を株価より下の呼値にして下さい";

inline constexpr std::string_view kMessages[] = {kEnterRiskPercent,
                                                 kRiskPercentOutOfRange,
                                                 kEnterStopPrice,
                                                 kStopNotBelowSharePrice,
                                                 quantity_page::kEnterIntegers,
                                                 quantity_page::kBothNegative,
                                                 quantity_page::kBuyingPowerNegative,
                                                 quantity_page::kSharePriceNegative};

// The words that say which limit decided the share count.
inline constexpr std::string_view kDecidedByAllowedLoss = "許容損失";
inline constexpr std::string_view kDecidedByBuyingPower = "余力";
inline constexpr std::string_view kDecidedByBoth = "許容損失と余力";

// The worked example (1 % of the quantity page's worked example, stop at
// 1,172 yen) as a screen reader says it, in the page's order: the tick is
// heard after the stop price it rounded, the deciding limit last.
inline constexpr std::string_view kHeardWorkedExample[] = {
    "許容損失額 10,000円",       "注文できる損切り株価 1,172円", "呼値 1円",
    "売買可能株数 100株",        "必要資金 123,400円",           "想定損失 -6,200円",
    "株数を決めた上限 許容損失",
};

// 0.5 % of 100,000 yen pays for no 100-share lot at a stop of 990 and a
// share price of 1,000: the share count and what follows from it blank.
inline constexpr std::string_view kHeardNoLot[] = {
    "許容損失額 500円",
    "注文できる損切り株価 990円",
    "呼値 1円",
    "売買可能株数 空欄",
    "必要資金 空欄",
    "想定損失 空欄",
    "株数を決めた上限 許容損失",
};

}  // namespace risk_page

// ----------------------------------------------------------------------

// Every page's control texts, the window's own first.
inline constexpr std::span<const ControlText> kControlsByPage[] = {
    kWindowControls,
    quantity_page::kControls,
    profit_loss_page::kControls,
    risk_page::kControls,
};

}  // namespace pelorin::user_texts
