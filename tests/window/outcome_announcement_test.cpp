/*
 * Checks how a finished calculation is put into words. A non-empty message replaces every result.
 * Otherwise each result is spoken as its caption, a space, and its text followed by its unit, with
 * results joined by 、. A blank text is spoken as 空欄 and drops the unit, while a text of 0 or a
 * signed loss is spoken as written.
 */
#include "window/outcome_announcement.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/user_texts.h"

namespace pelorin {
namespace {

// Shared results, each given as caption, shown text and unit.
const AnnouncedResult kShares{"売買可能株数", "800", "株"};
const AnnouncedResult kRemaining{"差し引き余力", "12,800", "円"};
// The messages come from the shared user texts, so the test follows any change to their wording.
constexpr std::string_view kEnterIntegers = user_texts::quantity_page::kEnterIntegers;
constexpr std::string_view kStopLossOver100 = user_texts::profit_loss_page::kStopLossOver100;

TEST(OutcomeAnnouncementTest, SaysTheMessageOrElseEveryResultWithItsCaptionAndUnit) {
  struct Case {
    const char* name;
    std::string_view message;
    std::vector<AnnouncedResult> results;
    std::string_view want;
  };
  const Case cases[] = {
      {"results", "", {kShares, kRemaining}, "売買可能株数 800株、差し引き余力 12,800円"},
      {"a message wins over the results", kEnterIntegers, {kShares, kRemaining}, kEnterIntegers},
      {"a message alone", kStopLossOver100, {}, kStopLossOver100},
      {"a zero result is blank, not a number",
       "",
       {{"売買可能株数", "", "株"}, kRemaining},
       "売買可能株数 空欄、差し引き余力 12,800円"},
      {"every result blank", "", {{"利益", "", "円"}, {"損失", "", "円"}}, "利益 空欄、損失 空欄"},
      {"the zero text after a failure is what the box shows",
       "",
       {{"利益", "0", "円"}},
       "利益 0円"},
      {"a loss keeps its sign", "", {{"損失", "-49,600", "円"}}, "損失 -49,600円"},
      {"one result", "", {kRemaining}, "差し引き余力 12,800円"},
      {"nothing written", "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OutcomeAnnouncement(c.message, c.results), c.want);
  }
}

// A blank box must never be read as its unit alone, so the unit goes only with a non-empty text.
TEST(OutcomeAnnouncementTest, SpokenResultNeverReadsABlankBoxAsItsUnit) {
  EXPECT_EQ(SpokenResult({"差し引き余力", "", "円"}), "差し引き余力 空欄");
  EXPECT_EQ(SpokenResult({"利益確定ライン株価", "1,357", "円"}), "利益確定ライン株価 1,357円");
}

}  // namespace
}  // namespace pelorin
