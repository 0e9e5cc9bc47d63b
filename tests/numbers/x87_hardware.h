#pragma once

// The x87 unit seen through `long double`, which on x86 is the 80-bit
// format the software extended type mirrors, held in memory as 64
// significand bits followed by sign and exponent. Tests that compare the
// software type with the hardware use these helpers only where
// kHardwareIsX87 holds, and skip elsewhere.

#include <array>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "extended_test_support.h"
#include "numbers/extended.h"

namespace pelorin {

#if defined(__x86_64__) || defined(__i386__)
inline constexpr bool kHardwareIsX87 = std::numeric_limits<long double>::digits == 64;
#else
inline constexpr bool kHardwareIsX87 = false;
#endif

static_assert(sizeof(long double) <= 16);

inline long double ToHardware(const Extended& x) {
  std::array<unsigned char, 16> bytes{};
  const std::uint64_t significand = x.significand();
  const std::uint16_t signAndExponent =
      static_cast<std::uint16_t>((x.negative() ? 0x8000u : 0u) | x.biasedExponent());
  std::memcpy(bytes.data(), &significand, 8);
  std::memcpy(bytes.data() + 8, &signAndExponent, 2);
  long double value;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

// Only the ten bytes of the format are read; the padding after them is junk.
inline Extended FromHardware(long double value) {
  std::array<unsigned char, 16> bytes{};
  std::memcpy(bytes.data(), &value, sizeof value);
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, bytes.data(), 8);
  std::memcpy(&signAndExponent, bytes.data() + 8, 2);
  return Extended::FromBits((signAndExponent & 0x8000u) != 0,
                            static_cast<std::uint16_t>(signAndExponent & 0x7FFFu), significand);
}

// The volatile operands and result force one real x87 operation from memory
// to memory: nothing is folded at compile time or kept wider than 80 bits.
inline long double HardwareApply(long double a, Op op, long double b) {
  volatile long double x = a;
  volatile long double y = b;
  volatile long double result = Apply<long double>(x, op, y);
  return result;
}

// Whether the unit computes as the checks assume: 64-bit precision and round
// to nearest, the x87 default on x86-64 Linux. 1 + 2^-64 is a tie kept at 1,
// while (1 + 2^-63) + 2^-64 is a tie rounded up to 1 + 2^-62.
inline bool HardwareAtDefaultRounding() {
  volatile long double one = 1.0L;
  volatile long double halfUlp = 0x1p-64L;
  volatile long double oneAndUlp = 1.0L + 0x1p-63L;
  return one + halfUlp == 1.0L && oneAndUlp + halfUlp == 1.0L + 0x1p-62L;
}

// The hardware's answer in the software type's terms: nothing where the
// software type must fail, that is where the hardware gives a NaN (an
// invalid operation) or an infinity from finite operands (an overflow).
inline std::optional<Extended> HardwareResult(const Extended& a, Op op, const Extended& b) {
  const Extended result = FromHardware(HardwareApply(ToHardware(a), op, ToHardware(b)));
  if (result.isNaN() || (result.isInfinity() && !a.isInfinity() && !b.isInfinity())) {
    return std::nullopt;
  }
  return result;
}

// Rounding to the nearest 64-bit integer, ties to even; nothing for a NaN,
// an infinity or a result outside the range, where the software type fails.
inline std::optional<std::int64_t> HardwareRoundToInt64(const Extended& x) {
  const volatile long double value = ToHardware(x);
  const long double rounded = std::nearbyintl(value);
  if (std::isnan(rounded) || rounded >= 0x1p63L || rounded < -0x1p63L) {
    return std::nullopt;
  }
  return std::llrintl(value);
}

inline std::partial_ordering HardwareCompare(const Extended& a, const Extended& b) {
  const volatile long double x = ToHardware(a);
  const volatile long double y = ToHardware(b);
  if (x < y) {
    return std::partial_ordering::less;
  }
  if (x == y) {
    return std::partial_ordering::equivalent;
  }
  return x > y ? std::partial_ordering::greater : std::partial_ordering::unordered;
}

}  // namespace pelorin
