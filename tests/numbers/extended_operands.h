#pragma once

// Operands for the randomized checks of the software extended type, in the
// shapes where its rounding can slip: exact ties, sticky tails, cancellation,
// denormals, the edge of overflow and the special encodings. Everything here
// is integer arithmetic on the output of mt19937_64, which the standard fixes,
// so a seed gives the same operands on every CPU and compiler.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>

#include "extended_test_support.h"
#include "numbers/extended.h"

namespace pelorin::operands {

inline constexpr int kOne = Extended::kExponentBias;
inline constexpr int kMaxFinite = Extended::kMaxBiasedExponent - 1;
inline constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
// The pages' one-percent factor c, as the 6-byte real the pages store.
inline constexpr std::array<std::uint8_t, 6> kOnePercentReal48{0x7A, 0x71, 0x3D, 0x0A, 0xD7, 0x23};

// Deterministic operand source: the same seed gives the same operands on
// every run and every machine, so a failure is reproducible. No expression
// draws twice where the order of evaluation is unspecified.
class Source {
 public:
  explicit Source(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t Bits() { return engine_(); }
  std::uint64_t Below(std::uint64_t n) { return engine_() % n; }
  int Between(int low, int high) { return low + static_cast<int>(Below(high - low + 1)); }
  bool Percent(int p) { return Below(100) < static_cast<std::uint64_t>(p); }
  bool Sign() { return (engine_() & 1) != 0; }

  // A significand with its top bit set, in shapes that reach rounding
  // boundaries: random, long runs of ones, sparse, and short (few bits).
  std::uint64_t Significand() {
    switch (Below(5)) {
      case 0:
      case 1:
        return Bits() | kTop;
      case 2: {
        std::uint64_t s = ~std::uint64_t{0};
        for (int i = static_cast<int>(Below(4)); i > 0; --i) {
          s &= ~(std::uint64_t{1} << Below(63));
        }
        return s;
      }
      case 3: {
        std::uint64_t s = kTop;
        for (int i = static_cast<int>(Below(4)); i > 0; --i) {
          s |= std::uint64_t{1} << Below(64);
        }
        return s;
      }
      default: {
        const std::uint64_t s = Bits() | kTop;
        return s & (~std::uint64_t{0} << Below(64));
      }
    }
  }

  // A value whose normalized exponent is `exponent`; below 1 it becomes a
  // denormal, above the largest it is clamped.
  Extended Finite(int exponent, std::uint64_t significand) {
    const bool negative = Sign();
    if (exponent > kMaxFinite) {
      exponent = kMaxFinite;
    }
    if (exponent >= 1) {
      return Extended::FromBits(negative, static_cast<std::uint16_t>(exponent), significand);
    }
    const int shift = 1 - exponent;
    const std::uint64_t denormal = shift < 64 ? significand >> shift : 0;
    return Extended::FromBits(negative, 0, denormal != 0 ? denormal : 1 + Below(3));
  }

  Extended Special() {
    const bool negative = Sign();
    switch (Below(10)) {
      case 0:
        return Extended::FromBits(negative, 0, 0);
      case 1:
        return Extended::FromBits(negative, 0x7FFF, kTop);
      case 2:
        return Extended::FromBits(negative, 0x7FFF, kTop | (kTop >> 1) | Below(1000));
      case 3:
        return Extended::FromBits(negative, 0x7FFF, kTop | (1 + Below(1000)));  // signaling
      case 4: {
        const auto exponent = static_cast<std::uint16_t>(Between(1, kMaxFinite));
        return Extended::FromBits(negative, exponent, Bits() >> 1);  // unnormal
      }
      case 5:
        return Extended::FromBits(negative, 0, Bits() | kTop);  // pseudo-denormal
      case 6:
        return Extended::FromBits(negative, 0x7FFF, Bits() >> 1);  // pseudo-NaN or -infinity
      case 7:
        return Extended::FromBits(negative, kMaxFinite, ~std::uint64_t{0});
      case 8:
        return Extended::FromBits(negative, 1, kTop);
      default:
        return Extended::FromBits(negative, 0, 1);
    }
  }

  int AnyExponent() {
    switch (Below(4)) {
      case 0:
        return Between(-70, 130);
      case 1:
        return Between(kMaxFinite - 130, kMaxFinite);
      case 2:
        return Between(kOne - 70, kOne + 70);
      default:
        return Between(1, kMaxFinite);
    }
  }

 private:
  std::mt19937_64 engine_;
};

struct Pair {
  Extended a;
  Extended b;
};

// Operands for a sum or difference: mostly close exponents, so that the
// alignment, carry and cancellation paths all run, with exact ties made on
// purpose by giving b's bits below a's last place the pattern 100...0.
inline Pair SumOperands(Source& source) {
  if (source.Percent(2)) {
    return {source.Special(), source.Percent(50) ? source.Special() : source.Finite(kOne, kTop)};
  }
  const int aExponent = source.AnyExponent();
  if (source.Percent(10)) {
    // b at about half of a's last place, with or without a sticky tail that
    // only jamming keeps: a wrong round bit shows up at once here.
    const std::uint64_t aSignificand = source.Percent(50) ? kTop : source.Significand();
    const std::uint64_t tail = source.Sign() ? std::uint64_t{1} << source.Below(8) : 0;
    return {source.Finite(aExponent, aSignificand),
            source.Finite(aExponent - source.Between(62, 67), kTop | tail)};
  }
  const Extended a = source.Finite(aExponent, source.Significand());
  if (source.Percent(5)) {
    // Near-total cancellation: b differs from a in the last few bits only.
    const std::uint64_t s = (a.significand() ^ source.Below(64)) | (a.biasedExponent() ? kTop : 0);
    return {a, Extended::FromBits(source.Sign(), a.biasedExponent(), s != 0 ? s : 1)};
  }
  int distance = static_cast<int>(source.Below(70)) - 2;
  if (source.Percent(15)) {
    distance = static_cast<int>(source.Below(20000)) - 10000;
  }
  std::uint64_t bSignificand = source.Significand();
  if (distance >= 1 && distance <= 64 && source.Percent(20)) {
    const std::uint64_t below =
        distance == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << distance) - 1;
    bSignificand = (bSignificand & ~below) | (std::uint64_t{1} << (distance - 1));
  }
  return {a, source.Finite(aExponent - distance, bSignificand)};
}

// A significand of `width` bits, odd, placed at the top of the word.
inline std::uint64_t ShortOdd(Source& source, int width) {
  const std::uint64_t bits = (source.Bits() | 1 | (std::uint64_t{1} << (width - 1))) &
                             (width == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1);
  return bits << (64 - width);
}

// Operands for a product aimed at a chosen result exponent, including the
// denormal range and the edge of overflow. Odd factors of m and n bits with
// m + n = 65 or 66 give products one or two bits too long, often exact ties.
inline Pair ProductOperands(Source& source) {
  if (source.Percent(2)) {
    return {source.Special(), source.Percent(50) ? source.Special() : source.Finite(kOne, kTop)};
  }
  int target;
  switch (source.Below(5)) {
    case 0:
      target = source.Between(-80, 3);
      break;
    case 1:
      target = source.Between(kMaxFinite - 2, kMaxFinite + 1);
      break;
    case 2:
      target = source.Between(kOne - 200, kOne + 200);
      break;
    default:
      target = source.Between(-100, kMaxFinite + 20);
      break;
  }
  // The product of exponents ea and eb lands at ea + eb - bias (+1 on carry).
  const int sum = target + kOne;
  const int low = std::max(-62, sum - kMaxFinite);
  const int high = std::min(kMaxFinite, sum + 62);
  const int aExponent = low <= high ? source.Between(low, high) : source.Between(1, kMaxFinite);
  const int bExponent = sum - aExponent;
  std::uint64_t aSignificand;
  std::uint64_t bSignificand;
  if (source.Percent(15)) {
    // Nearly all ones times nearly a power of two: results that round up
    // across a binade, out of the denormals or into overflow.
    aSignificand = ~std::uint64_t{0} << source.Below(3);
    bSignificand = kTop | source.Below(4);
  } else if (source.Percent(25)) {
    const int aWidth = source.Between(2, 64);
    const int total = source.Percent(50) ? 65 : 66;
    const int bWidth = std::clamp(total - aWidth, 1, 64);
    aSignificand = ShortOdd(source, aWidth);
    bSignificand = ShortOdd(source, bWidth);
  } else {
    aSignificand = source.Significand();
    bSignificand = source.Significand();
  }
  return {source.Finite(aExponent, aSignificand), source.Finite(bExponent, bSignificand)};
}

// A value to round to an integer: whole parts from none to beyond 64 bits,
// often exact halves, and now and then a special encoding.
inline Extended RoundOperand(Source& source) {
  if (source.Percent(1)) {
    return source.Special();
  }
  const int exponent =
      source.Percent(10) ? source.Between(-70, kOne - 2) : kOne + source.Between(-3, 66);
  std::uint64_t significand = source.Significand();
  const int fractionBits = kOne + 63 - exponent;
  if (fractionBits >= 1 && fractionBits <= 63 && source.Percent(30)) {
    const std::uint64_t below = (std::uint64_t{1} << fractionBits) - 1;
    significand = (significand & ~below) | (std::uint64_t{1} << (fractionBits - 1));
  }
  return source.Finite(exponent, significand);
}

// A percent and a price as the pages read them: half the time in the range
// people type, otherwise any 32-bit value.
struct PercentAndPrice {
  std::int32_t percent;
  std::int32_t price;
};

inline PercentAndPrice PercentShapeOperands(Source& source) {
  const auto any = [&] { return static_cast<std::int32_t>(source.Bits()); };
  const std::int32_t percent =
      source.Percent(50) ? static_cast<std::int32_t>(source.Below(100'000)) : any();
  const std::int32_t price =
      source.Percent(50) ? static_cast<std::int32_t>(source.Below(10'000'000)) : any();
  return {percent, price};
}

// The shapes the pages compute, with c the one-percent factor:
// ((c x percent) + 1) x price and (1 - (c x percent)) x price. `apply(a, op, b)`
// does one step and returns its result, or nothing where it fails, which ends
// that shape; `round(total)` receives each total that was computed.
template <typename ApplyStep, typename RoundTotal>
void PercentShapes(const Extended& percent, const Extended& price, ApplyStep apply,
                   RoundTotal round) {
  const Extended onePercent = Extended::FromReal48(kOnePercentReal48);
  const Extended one = Extended::FromInt32(1);
  const std::optional<Extended> fraction = apply(onePercent, Op::kMultiply, percent);
  if (!fraction) {
    return;
  }
  const std::optional<Extended> up = apply(*fraction, Op::kAdd, one);
  const std::optional<Extended> down = apply(one, Op::kSubtract, *fraction);
  for (const std::optional<Extended>& factor : {up, down}) {
    if (factor) {
      if (const std::optional<Extended> total = apply(*factor, Op::kMultiply, price)) {
        round(*total);
      }
    }
  }
}

}  // namespace pelorin::operands
