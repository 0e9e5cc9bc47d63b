/*
 * Checks FormatGrouped, which writes a 64-bit integer with the given group separator while it has
 * at most 18 digits. From 10^18 in magnitude on, it writes a mantissa of at most 15 significant
 * digits with trailing zeros dropped, followed by an E exponent. Zero comes out as empty text.
 */
#include "numbers/format_grouped.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/user_texts.h"

namespace pelorin {
namespace {

TEST(FormatGroupedTest, RendersByThePattern) {
  struct Case {
    std::int64_t v;
    std::string_view text;
  };
  const Case cases[] = {
      {0, ""},
      {7, "7"},
      {-7, "-7"},
      {999, "999"},
      {1000, "1,000"},
      {-1000, "-1,000"},
      {1234567, "1,234,567"},
      {-1234567, "-1,234,567"},
      {100098953955, "100,098,953,955"},
      {999999999999999999, "999,999,999,999,999,999"},
      {-999999999999999999, "-999,999,999,999,999,999"},
      {1000000000000000000, "1E18"},
      {-1000000000000000000, "-1E18"},
      {1000000000000000005, "1E18"},  // tie to even in the 18-digit step
      {1234567890123456789, "1.23456789012346E18"},
      {1500000000000000000, "1.5E18"},
      {1999999999999999999, "2E18"},
      {9223372036854775807, "9.22337203685478E18"},
      {std::numeric_limits<std::int64_t>::min(), "-9.22337203685478E18"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(FormatGrouped(c.v, DisplayCharacters{}), c.text);
  }
}

// In 1000000000000004995 the 18-digit step meets the tie ...499.5 and rounds
// it to the even ...500, whose cut at 15 digits then rounds up; one rounding
// straight to 15 digits would give 1E18.
TEST(FormatGroupedTest, RoundsNineteenDigitsInTwoSteps) {
  EXPECT_EQ(FormatGrouped(1000000000000004995, DisplayCharacters{}), "1.00000000000001E18");
  // Here the first step meets 498.5 and keeps the even 498, so the 15-digit cut drops 498 and
  // leaves 1E18. In the case above, the cut meets exactly 500 and rounds up, so that second step
  // does not round ties to even.
  EXPECT_EQ(FormatGrouped(1000000000000004985, DisplayCharacters{}), "1E18");
  EXPECT_EQ(FormatGrouped(1000000000000004994, DisplayCharacters{}), "1E18");
}

TEST(FormatGroupedTest, UsesTheGivenCharacters) {
  // The first member is the separator text and the second the decimal character. The decimal
  // character shows only in the scientific mantissa, as the last line here has it.
  EXPECT_EQ(FormatGrouped(1234567, {".", ','}), "1.234.567");
  EXPECT_EQ(FormatGrouped(1234567, {"", '.'}), "1234567");
  EXPECT_EQ(FormatGrouped(-1234567, {"'", '.'}), "-1'234'567");
  EXPECT_EQ(FormatGrouped(9223372036854775807, {".", ','}), "9,22337203685478E18");
}

TEST(FormatGroupedTest, ZeroTextIsThePlainZero) {
  EXPECT_EQ(kZeroText, user_texts::kZeroResult);
  EXPECT_NE(std::string(kZeroText), FormatGrouped(0, DisplayCharacters{}));
}

}  // namespace
}  // namespace pelorin
