#include "window/result_copy.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "window/form_lookup.h"
#include "window/form_roles.h"

namespace pelorin {
namespace {

// The number behind the text, never the text: no separators, a minus sign
// kept, all 19 digits where the label shows the short scientific form, and a
// blank result as 0.
TEST(ResultCopyTest, ANumberCopiesAsPlainDigits) {
  struct Case {
    std::optional<std::int64_t> number;
    std::string_view want;
  };
  const Case cases[] = {
      {std::nullopt, "0"},
      {0, "0"},
      {800, "800"},
      {12800, "12800"},
      {-49600, "-49600"},
      {1000000000000, "1000000000000"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CopiedNumber(c.number), c.want);
  }
}

// Rows a spreadsheet pastes into two columns: each line ended, the last too.
TEST(ResultCopyTest, APageCopiesAsCaptionTabNumberLines) {
  const std::vector<CopiedResult> results = {
      {"売買可能株数", 800}, {"差し引き余力", std::nullopt}, {"損失", -49600}};
  EXPECT_EQ(CopiedLines(results, "\n"), "売買可能株数\t800\n差し引き余力\t0\n損失\t-49600\n");
  EXPECT_EQ(CopiedLines(results, "\r\n"),
            "売買可能株数\t800\r\n差し引き余力\t0\r\n損失\t-49600\r\n");
  EXPECT_EQ(CopiedLines({}, "\r\n"), "");
}

TEST(ResultCopyTest, AScreenReaderHearsWhatWasCopied) {
  EXPECT_EQ(CopiedResultWords("売買可能株数"), "売買可能株数をコピーしました");
  EXPECT_EQ(CopiedPageWords("損益率計算"), "損益率計算の結果をコピーしました");
  EXPECT_EQ(kCopyFailedWords, "コピーできませんでした");
  EXPECT_EQ(kCopyCommand, "コピー");
}

// The menu is offered over a result's whole box, as the page draws it at
// each DPI: its first pixel row and column are in, the ones past its far
// edges are not. Bevel6 is (8, 128) to (153, 177) at 96 dpi, (12, 192) to
// (230, 266) at 144 dpi; Bevel2, on the other page, (16, 101) to (137, 118).
TEST(ResultCopyTest, AResultIsOfferedOverItsBoxOnTheShowingPage) {
  struct Case {
    const char* name;
    int page, x, y, dpi;
    std::optional<Result> want;
  };
  const Case cases[] = {
      {"top left of the share count's box", 0, 8, 128, 96, Result::kTradableShares},
      {"bottom right of it", 0, 152, 176, 96, Result::kTradableShares},
      {"left of it", 0, 7, 150, 96, std::nullopt},
      {"below it", 0, 100, 177, 96, std::nullopt},
      {"between the two boxes", 0, 155, 150, 96, std::nullopt},
      {"the remainder's box", 0, 200, 150, 96, Result::kRemainingPower},
      {"the entries", 0, 50, 40, 96, std::nullopt},
      {"bottom right at 144 dpi", 0, 229, 265, 144, Result::kTradableShares},
      {"past the right edge at 144 dpi", 0, 230, 200, 144, std::nullopt},
      {"top left at 192 dpi", 0, 16, 256, 192, Result::kTradableShares},
      {"the take-profit price's box", 1, 16, 101, 96, Result::kTakeProfitPrice},
      {"its caption, above the box", 1, 30, 90, 96, std::nullopt},
      {"the same place on the first page", 0, 16, 101, 96, std::nullopt},
      {"the loss's box", 1, 200, 155, 96, Result::kLoss},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResultAt(c.page, c.x, c.y, c.dpi), c.want) << c.name;
  }
}

}  // namespace
}  // namespace pelorin
