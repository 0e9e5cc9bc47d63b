#include "numbers/parse_percent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "numbers/failures.h"

namespace pelorin {
namespace {

// The percent in hundredths; nullopt stands for a conversion failure.
struct Case {
  std::string_view text;
  std::optional<std::int64_t> hundredths;
};

constexpr auto kFails = std::nullopt;
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

const Case kCases[] = {
    // Whole numbers, and up to two decimals.
    {"1", 100},
    {"0.5", 50},
    {"2.25", 225},
    {"0.01", 1},
    {"100", 10'000},
    {"100.00", 10'000},
    {"12.3", 1'230},
    {"007.50", 750},
    // A point with digits on one side only; a point alone is no number.
    {".5", 50},
    {".25", 25},
    {"5.", 500},
    {"0.", 0},
    {".", kFails},
    {"-.", kFails},
    {"+.", kFails},
    {" .", kFails},
    // Spaces before and a sign; "-0" is zero.
    {"  1.5", 150},
    {"+1", 100},
    {"-1", -100},
    {"-0", 0},
    {"-0.00", 0},
    {"-.5", -50},
    {"+5.", 500},
    {"   -2.25", -225},
    // Nothing else.
    {"", kFails},
    {" ", kFails},
    {"-", kFails},
    {"+", kFails},
    {"1.234", kFails},
    {"1.230", kFails},
    {"1.2.3", kFails},
    {"1..2", kFails},
    {"1.2.", kFails},
    {"1,5", kFails},
    {"1,000", kFails},
    {"1 000", kFails},
    {"1 ", kFails},
    {"1. ", kFails},
    {"1.5 ", kFails},
    {"1%", kFails},
    {"- 1", kFails},
    {"--1", kFails},
    {"+-1", kFails},
    {"1-", kFails},
    {"\t1", kFails},
    {"1e2", kFails},
    {"1E2", kFails},
    {"$10", kFails},
    {"0x10", kFails},
    {"x10", kFails},
    {"inf", kFails},
    {"nan", kFails},
    {"\xEF\xBC\x91", kFails},  // full-width 1
    {"1\xEF\xBC\x8E"
     "5",
     kFails},  // full-width point
    {"\xE3\x80\x80"
     "1",
     kFails},                   // full-width space
    {"1\xEF\xBC\x85", kFails},  // full-width percent sign
    // The limits: hundredths in 64 bits.
    {"92233720368547758.07", kInt64Max},
    {"92233720368547758.08", kFails},
    {"-92233720368547758.08", kInt64Min},
    {"-92233720368547758.09", kFails},
    {"92233720368547758", 9'223'372'036'854'775'800},
    {"92233720368547758.", 9'223'372'036'854'775'800},
    {"92233720368547759", kFails},
    {"922337203685477580", kFails},
    {"99999999999999999999", kFails},
    {"00000000000000000000000000001.5", 150},
};

std::optional<std::int64_t> Attempt(std::string_view text) {
  try {
    return ParsePercentHundredths(text);
  } catch (const ConversionFailure&) {
    return std::nullopt;
  }
}

TEST(ParsePercentTest, AcceptsExactlyTheEntryForms) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
    EXPECT_EQ(Attempt(c.text), c.hundredths);
  }
}

// Every value written with two decimals reads back as itself, whatever its
// magnitude: no digit is lost to binary floating point.
TEST(ParsePercentTest, ReadsRandomValuesWithTwoDecimalsExactly) {
  std::mt19937_64 random(20230605);
  for (int i = 0; i < 10000; ++i) {
    const auto magnitude = static_cast<std::int64_t>(random() >> (1 + random() % 63));
    const std::int64_t value = i % 2 == 0 ? magnitude : -magnitude;
    const std::uint64_t digits =
        value < 0 ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = value < 0 ? "-" : "";
    text += std::to_string(digits / 100);
    text += '.';
    text += static_cast<char>('0' + digits / 10 % 10);
    text += static_cast<char>('0' + digits % 10);
    SCOPED_TRACE(text);
    EXPECT_EQ(ParsePercentHundredths(text), value);
  }
}

}  // namespace
}  // namespace pelorin
