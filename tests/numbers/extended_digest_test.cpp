// A digest of the software extended type's answers to a fixed stream of
// operations: sums, differences, products, comparisons, roundings to an
// integer (failures included), conversions and the pages' percent shapes.
// The stream is built from integers alone, so it is the same everywhere,
// and the recorded digest is the x87 unit's own: the same stream run on the
// hardware must give it too. On a CPU whose long double is another format
// the hardware cross-check cannot run, and this digest is what still shows
// that a rare rounding slip changed no result.

#include <gtest/gtest.h>

#include <bit>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "extended_operands.h"
#include "extended_test_support.h"
#include "numbers/extended.h"
#include "x87_hardware.h"

namespace pelorin {
namespace {

using operands::Source;

// Where this changes, run the test on x86-64: the x87 cross-check there
// names the operation that differs. If the stream itself was changed on
// purpose, record the digest the x87 test prints, once that test passes.
constexpr std::uint64_t kRecordedDigest = 0xD6CE'7A1B'22F3'F6C1;
constexpr std::uint64_t kSeed = 0xD16E'5700'0001;
constexpr long kRounds = 200'000;

// 64-bit FNV-1a over the results' bytes, taken from the values by shifts so
// that the byte order of the machine does not matter.
class Digest {
 public:
  void Add(const std::optional<Extended>& x) {
    if (!x) {
      Byte(kFailure);
      return;
    }
    Byte(x->negative() ? 1 : 0);
    Word(x->biasedExponent(), 2);
    Word(x->significand(), 8);
  }
  void Add(const std::optional<std::int64_t>& v) {
    if (!v) {
      Byte(kFailure);
      return;
    }
    Byte(2);
    Word(static_cast<std::uint64_t>(*v), 8);
  }
  void Add(std::partial_ordering order) {
    Byte(order < 0 ? 3 : order == 0 ? 4 : order > 0 ? 5 : 6);
  }
  std::uint64_t value() const { return hash_; }

 private:
  static constexpr std::uint8_t kFailure = 0xFF;
  void Byte(std::uint8_t b) { hash_ = (hash_ ^ b) * 0x100'0000'01B3u; }
  void Word(std::uint64_t w, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      Byte(static_cast<std::uint8_t>(w >> (8 * i)));
    }
  }
  std::uint64_t hash_ = 0xCBF2'9CE4'8422'2325u;
};

// The stream's operations done by the software type.
struct SoftwareArithmetic {
  static std::optional<Extended> Apply(const Extended& a, Op op, const Extended& b) {
    return TryApply(a, op, b);
  }
  static std::partial_ordering Compare(const Extended& a, const Extended& b) { return a <=> b; }
  static std::optional<std::int64_t> Round(const Extended& x) { return TryRoundToInt64(x); }
  static Extended FromInt64(std::int64_t v) { return Extended::FromInt64(v); }
  static Extended FromInt32(std::int32_t v) { return Extended::FromInt32(v); }
  static Extended FromDouble(double v) { return Extended::FromDouble(v); }
};

// The same operations done by the x87 unit; the volatile sources make each
// conversion a real load.
struct HardwareArithmetic {
  static std::optional<Extended> Apply(const Extended& a, Op op, const Extended& b) {
    return HardwareResult(a, op, b);
  }
  static std::partial_ordering Compare(const Extended& a, const Extended& b) {
    return HardwareCompare(a, b);
  }
  static std::optional<std::int64_t> Round(const Extended& x) { return HardwareRoundToInt64(x); }
  static Extended FromInt64(std::int64_t v) {
    const volatile std::int64_t source = v;
    return FromHardware(source);
  }
  static Extended FromInt32(std::int32_t v) {
    const volatile std::int32_t source = v;
    return FromHardware(source);
  }
  static Extended FromDouble(double v) {
    const volatile double source = v;
    return FromHardware(source);
  }
};

// Any 64-bit integer, spread evenly over the digit counts, with both ends of
// the range now and then.
std::int64_t SpreadInt64(Source& source) {
  if (source.Percent(2)) {
    return source.Sign() ? std::numeric_limits<std::int64_t>::min()
                         : std::numeric_limits<std::int64_t>::max();
  }
  const std::uint64_t bits = source.Bits();
  const std::uint64_t magnitude = bits >> source.Below(64);
  const bool negative = source.Sign();
  return static_cast<std::int64_t>(negative ? 0u - magnitude : magnitude);
}

// The bits of a double, with zeros, subnormals, infinities and NaNs (quiet
// and signaling) far more often than uniform bits would give them.
std::uint64_t DoubleBits(Source& source) {
  constexpr std::uint64_t kSignAndFraction =
      (std::uint64_t{1} << 63) | ((std::uint64_t{1} << 52) - 1);
  constexpr std::uint64_t kExponentOnes = std::uint64_t{0x7FF} << 52;
  const std::uint64_t bits = source.Bits();
  switch (source.Below(8)) {
    case 0:
      return bits & kSignAndFraction;  // subnormal
    case 1:
      return bits & (std::uint64_t{1} << 63);  // zero
    case 2:
      return (bits & kSignAndFraction) | kExponentOnes;  // NaN
    case 3:
      return (bits & (std::uint64_t{1} << 63)) | kExponentOnes;  // infinity
    default:
      return bits;
  }
}

// Feeds every result of the stream to a digest, through one arithmetic.
template <typename Arithmetic>
std::uint64_t StreamDigest() {
  Source source(kSeed);
  Digest digest;
  const auto step = [&](const Extended& a, Op op, const Extended& b) {
    const std::optional<Extended> result = Arithmetic::Apply(a, op, b);
    digest.Add(result);
    return result;
  };
  const auto round = [&](const Extended& x) { digest.Add(Arithmetic::Round(x)); };
  for (long i = 0; i < kRounds; ++i) {
    const operands::Pair sum = operands::SumOperands(source);
    step(sum.a, Op::kAdd, sum.b);
    step(sum.a, Op::kSubtract, sum.b);
    digest.Add(Arithmetic::Compare(sum.a, sum.b));
    const operands::Pair product = operands::ProductOperands(source);
    step(product.a, Op::kMultiply, product.b);
    round(operands::RoundOperand(source));
    digest.Add(Arithmetic::FromInt64(SpreadInt64(source)));
    digest.Add(Arithmetic::FromDouble(std::bit_cast<double>(DoubleBits(source))));
    const operands::PercentAndPrice entries = operands::PercentShapeOperands(source);
    const Extended percent = Arithmetic::FromInt32(entries.percent);
    const Extended price = Arithmetic::FromInt32(entries.price);
    digest.Add(percent);
    digest.Add(price);
    operands::PercentShapes(percent, price, step, round);
  }
  return digest.value();
}

std::string Hex(std::uint64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(v));
  return text;
}

TEST(ExtendedDigestTest, SoftwareStreamGivesTheRecordedDigest) {
  const std::uint64_t digest = StreamDigest<SoftwareArithmetic>();
  EXPECT_EQ(Hex(digest), Hex(kRecordedDigest));
}

TEST(ExtendedDigestTest, X87StreamGivesTheRecordedDigest) {
  if (!kHardwareIsX87) {
    GTEST_SKIP() << "long double is not the x87 80-bit format here";
  }
  ASSERT_TRUE(HardwareAtDefaultRounding())
      << "the x87 unit is not at 64-bit precision with round to nearest";
  const std::uint64_t digest = StreamDigest<HardwareArithmetic>();
  EXPECT_EQ(Hex(digest), Hex(kRecordedDigest));
}

}  // namespace
}  // namespace pelorin
