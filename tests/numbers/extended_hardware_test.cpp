// Cross-checks the software extended type against the x87 unit, whose
// 80-bit format it mirrors, bit for bit on millions of operands. With the
// digest test it is the only place where `long double` does arithmetic in
// the tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "extended_operands.h"
#include "extended_test_support.h"
#include "numbers/extended.h"
#include "x87_hardware.h"

namespace pelorin {
namespace {

using operands::Pair;
using operands::Source;

// Compares the three stored fields rather than the values, so +0 against -0, or two NaNs with
// different payloads, count as a mismatch.
bool SameBits(const Extended& a, const Extended& b) {
  return a.negative() == b.negative() && a.biasedExponent() == b.biasedExponent() &&
         a.significand() == b.significand();
}

// Used only to build mismatch messages; the fallback after the switch covers any Op value outside
// the three named ones.
const char* OpName(Op op) {
  switch (op) {
    case Op::kAdd:
      return "+";
    case Op::kSubtract:
      return "-";
    case Op::kMultiply:
      return "*";
  }
  return "?";
}

// Counts every check for one operation; only the first ten mismatches become test failures with a
// description, yet Report still fails on the full count.
struct Tally {
  const char* name;
  long checked = 0;
  long mismatches = 0;

  void Record(bool ok, const std::string& what) {
    ++checked;
    // Short-circuit order matters: mismatches grows only when the check failed, so it counts
    // failures and not checks.
    if (!ok && ++mismatches <= 10) {
      ADD_FAILURE() << name << ": " << what;
    }
  }
  void Report() const {
    std::printf("[ x87 check] %-22s %9ld checked, %ld mismatches\n", name, checked, mismatches);
    EXPECT_EQ(mismatches, 0) << name;
  }
};

// Checks one operation bit for bit, failures included, and returns the
// software result.
std::optional<Extended> CheckOp(const Extended& a, Op op, const Extended& b, Tally& tally) {
  const std::optional<Extended> hardware = HardwareResult(a, op, b);
  const std::optional<Extended> software = TryApply(a, op, b);
  // A hardware failure must be matched by a software failure; a hardware value needs a software
  // value with the same bits. A software value where the hardware fails is a mismatch.
  const bool ok = hardware ? software && SameBits(*software, *hardware) : !software;
  // The description is built only on a mismatch, so the million passing operands cost no string
  // work.
  tally.Record(ok, ok ? std::string{}
                      : Describe(a) + " " + OpName(op) + " " + Describe(b) + ": hardware " +
                            (hardware ? Describe(*hardware) : "fails") + ", software " +
                            (software ? Describe(*software) : "fails"));
  // Returns the software result even after a mismatch, so PercentShapes carries on its chain with
  // the software's own value.
  return software;
}

void CheckComparison(const Extended& a, const Extended& b, Tally& tally) {
  // Equality of partial_ordering also requires both sides to agree on unordered when a NaN is
  // involved.
  const bool ok = HardwareCompare(a, b) == (a <=> b);
  tally.Record(ok, ok ? std::string{} : Describe(a) + " <=> " + Describe(b));
}

void CheckRoundToInt64(const Extended& x, Tally& tally) {
  // Two empty optionals compare equal, so both sides failing to round counts as agreement.
  const bool ok = HardwareRoundToInt64(x) == TryRoundToInt64(x);
  tally.Record(ok, ok ? std::string{} : "round " + Describe(x));
}

constexpr long kRandomPairs = 1'200'000;
constexpr long kShapeRuns = 400'000;

class ExtendedHardwareTest : public ::testing::Test {
 protected:
  // Skipping or a fatal assertion in SetUp keeps the test body from running, so no hardware call
  // happens on other formats or rounding modes.
  void SetUp() override {
    if (!kHardwareIsX87) {
      GTEST_SKIP() << "long double is not the x87 80-bit format here";
    }
    ASSERT_TRUE(HardwareAtDefaultRounding())
        << "the x87 unit is not at 64-bit precision with round to nearest";
  }
};

TEST_F(ExtendedHardwareTest, RandomSumsAndDifferencesMatch) {
  // Each test has its own seed, so its operands can be reproduced on their own.
  Source source(0x5EED'0001);
  Tally add{"add"};
  Tally subtract{"subtract"};
  Tally compare{"compare"};
  for (long i = 0; i < kRandomPairs; ++i) {
    const Pair p = operands::SumOperands(source);
    CheckOp(p.a, Op::kAdd, p.b, add);
    CheckOp(p.a, Op::kSubtract, p.b, subtract);
    CheckComparison(p.a, p.b, compare);
  }
  add.Report();
  subtract.Report();
  compare.Report();
}

TEST_F(ExtendedHardwareTest, RandomProductsMatch) {
  Source source(0x5EED'0002);
  Tally multiply{"multiply"};
  for (long i = 0; i < kRandomPairs; ++i) {
    const Pair p = operands::ProductOperands(source);
    CheckOp(p.a, Op::kMultiply, p.b, multiply);
  }
  multiply.Report();
}

// The shapes the pages compute, from the conversion of the entries to the
// rounded totals.
TEST_F(ExtendedHardwareTest, PercentShapesMatch) {
  Source source(0x5EED'0003);
  Tally convert{"int32 conversion"};
  Tally steps{"percent shape steps"};
  Tally round{"percent shape rounding"};
  // Checks each conversion against the x87 load from a volatile, then hands the software value on
  // to the shape steps.
  const auto fromInt32 = [&](std::int32_t v) {
    const volatile std::int32_t source32 = v;
    const Extended x = Extended::FromInt32(v);
    convert.Record(SameBits(x, FromHardware(source32)), "convert " + std::to_string(v));
    return x;
  };
  for (long i = 0; i < kShapeRuns; ++i) {
    const operands::PercentAndPrice entries = operands::PercentShapeOperands(source);
    operands::PercentShapes(
        fromInt32(entries.percent), fromInt32(entries.price),
        [&](const Extended& a, Op op, const Extended& b) { return CheckOp(a, op, b, steps); },
        [&](const Extended& total) { CheckRoundToInt64(total, round); });
  }
  convert.Report();
  steps.Report();
  round.Report();
}

// Compares rounding to int64, failures included, on operands that often sit exactly at a half.
TEST_F(ExtendedHardwareTest, RoundToInt64MatchesNearbyint) {
  Source source(0x5EED'0004);
  Tally round{"RoundToInt64"};
  for (long i = 0; i < kRandomPairs; ++i) {
    CheckRoundToInt64(operands::RoundOperand(source), round);
  }
  round.Report();
}

}  // namespace
}  // namespace pelorin
