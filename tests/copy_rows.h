#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "pages/page_controls.h"

// What another program pastes after a copy from the window, one row per
// case, shared by the tests that drive each window: the entries (the
// showing page's first), the unit chosen, the result whose コピー is chosen
// and the number pasted then, and the lines Ctrl+Shift+C copies, each ended
// by a line feed as on Linux (Windows ends them with CR LF). No entry a user
// can type on these pages gives a 19-digit result; the tests set the buying
// power past its field's length for that row.
namespace pelorin::rows {

struct CopyRow {
  std::string_view name;
  int page;
  std::initializer_list<std::pair<Entry, std::string_view>> entries;
  int unitIndex;
  Result copied;
  std::string_view number;
  std::string_view pageLines;
};

inline const CopyRow kCopyRows[] = {
    {"the worked example",
     0,
     {{Entry::kBuyingPower, "1000000"}, {Entry::kSharePrice, "1234"}},
     4,
     Result::kRemainingPower,
     "12800",
     "売買可能株数\t800\n差し引き余力\t12800\n"},
    {"a blank remainder",
     0,
     {{Entry::kBuyingPower, "100000"}, {Entry::kSharePrice, "1000"}},
     4,
     Result::kRemainingPower,
     "0",
     "売買可能株数\t100\n差し引き余力\t0\n"},
    {"a negative remainder",
     0,
     {{Entry::kBuyingPower, "-1050"}, {Entry::kSharePrice, "100"}},
     0,
     Result::kRemainingPower,
     "-50",
     "売買可能株数\t0\n差し引き余力\t-50\n"},
    {"a 19-digit share count",
     0,
     {{Entry::kBuyingPower, "9223372036854775807"}, {Entry::kSharePrice, "1"}},
     0,
     Result::kTradableShares,
     "9223372036854775807",
     "売買可能株数\t9223372036854775807\n差し引き余力\t0\n"},
    {"the profit-and-loss page's loss",
     1,
     {{Entry::kTakeProfitPercent, "10"},
      {Entry::kStopLossPercent, "5"},
      {Entry::kBuyingPower, "1000000"},
      {Entry::kSharePrice, "1234"}},
     4,
     Result::kLoss,
     "-49600",
     "利益確定ライン株価\t1357\n損切り確定ライン株価\t1172\n利益\t98400\n損失\t-49600\n"},
    {"the profit-and-loss page blank",
     1,
     {{Entry::kTakeProfitPercent, "0"},
      {Entry::kStopLossPercent, "0"},
      {Entry::kBuyingPower, "1000000"},
      {Entry::kSharePrice, "1234"}},
     4,
     Result::kProfit,
     "0",
     "利益確定ライン株価\t0\n損切り確定ライン株価\t0\n利益\t0\n損失\t0\n"},
    // The risk page copies its five numbers; its tick and deciding limit are
    // words, not numbers to paste.
    {"the risk page's expected loss",
     2,
     {{Entry::kRiskPercent, "1"},
      {Entry::kStopPrice, "1172"},
      {Entry::kBuyingPower, "1000000"},
      {Entry::kSharePrice, "1234"}},
     4,
     Result::kExpectedLoss,
     "-6200",
     "許容損失額\t10000\n注文できる損切り株価\t1172\n売買可能株数\t100\n必要資金\t123400\n"
     "想定損失\t-6200\n"},
    {"the risk page with no lot",
     2,
     {{Entry::kRiskPercent, "0.5"},
      {Entry::kStopPrice, "990"},
      {Entry::kBuyingPower, "100000"},
      {Entry::kSharePrice, "1000"}},
     4,
     Result::kRiskTradableShares,
     "0",
     "許容損失額\t500\n注文できる損切り株価\t990\n売買可能株数\t0\n必要資金\t0\n想定損失\t0\n"},
};

}  // namespace pelorin::rows
