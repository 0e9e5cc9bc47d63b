/*
 * Checks CalculateQuantity, which turns buying power, share price and a trading-unit index into
 * the shares that fit in whole lots and the buying power left. The results are written with the
 * given display characters, and a zero count shows as empty text.
 */
#include "pages/quantity_calculation.h"

#include <gtest/gtest.h>

#include "shown_result_expectations.h"
#include "tests/calculation_rows.h"

namespace pelorin {
namespace {

// Texts are compared in the test's grouping, "," and ".".
TEST(CalculateQuantityTest, EveryRowOfTheTable) {
  for (const rows::QuantityRow& row : rows::kQuantityRows) {
    SCOPED_TRACE(row.name);
    const QuantityOutcome outcome = CalculateQuantity(
        {std::string(row.buyingPower), std::string(row.sharePrice), row.unitIndex},
        DisplayCharacters{});
    EXPECT_EQ(outcome.status, row.status);
    ExpectShown(outcome.tradableShares, row.tradableShares);
    ExpectShown(outcome.remainingPower, row.remainingPower);
  }
}

// The same entries give each locale's grouping, and nothing else changes it.
TEST(CalculateQuantityTest, GroupsWithTheGivenDisplayCharacters) {
  const struct {
    std::string_view name;
    DisplayCharacters characters;
    std::string_view tradableShares, remainingPower;
  } cases[] = {
      {"Japanese", DisplayCharactersFromLocale(",", "."), "2,431,000", "146,000"},
      {"German", DisplayCharactersFromLocale(".", ","), "2.431.000", "146.000"},
      {"no grouping", DisplayCharactersFromLocale("", "."), "2431000", "146000"},
      // A narrow no-break space is three bytes: the one-byte rule falls back to ",".
      {"multi-byte separator", DisplayCharactersFromLocale("\u202F", ","), "2,431,000", "146,000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 3,000,000,000 / 1234 allows 2,431,118 shares; in 1,000-share lots that is 2,431,000, costing
    // 2,999,854,000 and leaving 146,000.
    const QuantityOutcome outcome = CalculateQuantity({"3000000000", "1234", 6}, c.characters);
    EXPECT_EQ(outcome.tradableShares.text, c.tradableShares);
    EXPECT_EQ(outcome.remainingPower.text, c.remainingPower);
  }
}

TEST(CalculateQuantityTest, EveryTradingUnit) {
  // 1,000,000 / 1234 allows 810 shares, and each index keeps the largest multiple of its unit. 810
  // shares leave 460, 800 leave 12,800 and 500 leave 383,000. Index 6 (1,000-share lots) gets
  // none, so the whole million remains.
  const std::string_view shares[] = {"810", "810", "810", "800", "800", "500", ""};
  const std::string_view remaining[] = {"460",    "460",     "460",      "12,800",
                                        "12,800", "383,000", "1,000,000"};
  for (int index = 0; index < 7; ++index) {
    SCOPED_TRACE(index);
    const QuantityOutcome outcome =
        CalculateQuantity({"1000000", "1234", index}, DisplayCharacters{});
    ExpectShown(outcome.tradableShares, shares[index]);
    ExpectShown(outcome.remainingPower, remaining[index]);
  }
}

}  // namespace
}  // namespace pelorin
