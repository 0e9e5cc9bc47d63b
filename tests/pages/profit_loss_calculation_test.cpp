#include "pages/profit_loss_calculation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "shown_result_expectations.h"
#include "tests/calculation_rows.h"

namespace pelorin {
namespace {

// Texts are compared in the test's grouping, "," and ".".
TEST(CalculateProfitLossTest, EveryRowOfTheTable) {
  for (const rows::ProfitLossRow& row : rows::kProfitLossRows) {
    SCOPED_TRACE(row.name);
    const ProfitLossOutcome outcome = CalculateProfitLoss(
        {std::string(row.takeProfitPercent), std::string(row.stopLossPercent),
         std::string(row.buyingPower), std::string(row.sharePrice), row.unitIndex},
        DisplayCharacters{});
    EXPECT_EQ(outcome.status, row.status);
    ExpectShown(outcome.takeProfitPrice, row.takeProfitPrice);
    ExpectShown(outcome.stopLossPrice, row.stopLossPrice);
    ExpectShown(outcome.profit, row.profit);
    ExpectShown(outcome.loss, row.loss);
  }
}

// The same entries give each locale's grouping, and nothing else changes it.
TEST(CalculateProfitLossTest, GroupsWithTheGivenDisplayCharacters) {
  const struct {
    std::string_view name;
    DisplayCharacters characters;
    std::string_view takeProfitPrice, stopLossPrice, profit, loss;
  } cases[] = {
      {"Japanese", DisplayCharactersFromLocale(",", "."), "1,357", "1,172", "98,400", "-49,600"},
      {"German", DisplayCharactersFromLocale(".", ","), "1.357", "1.172", "98.400", "-49.600"},
      {"no grouping", DisplayCharactersFromLocale("", "."), "1357", "1172", "98400", "-49600"},
      // A narrow no-break space is three bytes: the one-byte rule falls back to ",".
      {"multi-byte separator", DisplayCharactersFromLocale("\u202F", ","), "1,357", "1,172",
       "98,400", "-49,600"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProfitLossOutcome outcome =
        CalculateProfitLoss({"10", "5", "1000000", "1234", 4}, c.characters);
    EXPECT_EQ(outcome.status, "");
    EXPECT_EQ(outcome.takeProfitPrice.text, c.takeProfitPrice);
    EXPECT_EQ(outcome.stopLossPrice.text, c.stopLossPrice);
    EXPECT_EQ(outcome.profit.text, c.profit);
    EXPECT_EQ(outcome.loss.text, c.loss);
  }
}

// A product that wraps at 64 bits can land anywhere, the 19-digit values
// that show in the short scientific form included; the number handed with
// such a text is still exact.
TEST(CalculateProfitLossTest, ResultsShownInTheScientificFormKeepTheirExactNumber) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  const ShownResult shown = ShowGrouped(kMost, DisplayCharacters{});
  EXPECT_EQ(shown.text, "9.22337203685478E18");
  EXPECT_EQ(shown.number, kMost);
  EXPECT_EQ(ShowGrouped(0, DisplayCharacters{}), (ShownResult{"", std::nullopt}));
  EXPECT_EQ(ShowZeroText(), (ShownResult{"0", 0}));
}

}  // namespace
}  // namespace pelorin
