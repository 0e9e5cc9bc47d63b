// Throughput of the number rules, with the x87 unit's own long double
// arithmetic alongside as the yardstick for the software extended type.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "numbers/number_rules.h"
#include "numbers/parse_percent.h"

namespace pelorin {
namespace {

// A power of two, so that the index wraps with a mask; small enough that the
// operands stay in the first-level cache and the loop measures the operation.
constexpr std::size_t kCount = 1024;

std::size_t Next(std::size_t i) {
  return (i + 1) & (kCount - 1);
}

struct Operands {
  DisplayCharacters characters;
  std::vector<std::int64_t> integers;
  std::vector<std::string> texts;
  std::vector<std::string> percentTexts;
  std::vector<Extended> a;
  std::vector<Extended> b;
  std::vector<Extended> roundable;
  std::vector<long double> hardwareA;
  std::vector<long double> hardwareB;
  std::vector<long double> hardwareRoundable;
};

// Magnitudes the pages meet: prices, quantities and percentages, between
// about 2^-20 and 2^40, of both signs; no operation on them overflows.
double PageValue(std::mt19937_64& engine) {
  const double mantissa = static_cast<double>(engine() >> 11) * 0x1p-53;
  const int exponent = static_cast<int>(engine() % 61) - 20;
  const double value = std::ldexp(1.0 + mantissa, exponent);
  return (engine() & 1) != 0 ? -value : value;
}

std::int64_t SpreadInteger(std::mt19937_64& engine) {
  // Uniform over digit counts rather than over values, which would make
  // almost every value nineteen digits long.
  const unsigned bitsKept = static_cast<unsigned>(engine() % 64);
  return static_cast<std::int64_t>(engine() >> bitsKept);
}

const Operands& Data() {
  static const Operands operands = [] {
    std::mt19937_64 engine(20240611);
    Operands o;
    for (std::size_t i = 0; i < kCount; ++i) {
      const std::int64_t n = SpreadInteger(engine);
      o.integers.push_back(n);
      char text[32];
      if (i % 4 == 3) {
        std::snprintf(text, sizeof text, "$%llX", static_cast<unsigned long long>(n & 0xFFFFFFFF));
      } else {
        std::snprintf(text, sizeof text, "%s%lld", i % 4 == 1 ? "  " : "",
                      static_cast<long long>(n));
      }
      o.texts.emplace_back(text);
      // Percents as typed: up to 100 with two, one or no decimals, spread
      // without drawing from the engine, so that the other operands stay.
      const auto hundredths = static_cast<unsigned>(i * 7'919 % 10'001);
      std::snprintf(text, sizeof text,
                    i % 3 == 0   ? "%u.%02u"
                    : i % 3 == 1 ? "%u.%u"
                                 : "%u",
                    hundredths / 100, i % 3 == 1 ? hundredths % 100 / 10 : hundredths % 100);
      o.percentTexts.emplace_back(text);
      const double a = PageValue(engine);
      const double b = PageValue(engine);
      const double r = PageValue(engine) * 0x1p20;
      o.a.push_back(Extended::FromDouble(a));
      o.b.push_back(Extended::FromDouble(b));
      o.roundable.push_back(Extended::FromDouble(r));
      o.hardwareA.push_back(a);
      o.hardwareB.push_back(b);
      o.hardwareRoundable.push_back(r);
    }
    return o;
  }();
  return operands;
}

// Applies `operation` to one operand set after another, so that every
// benchmark measures the same loop around a different operation.
template <typename Operation>
void BM_EachOperand(benchmark::State& state, Operation operation) {
  const Operands& d = Data();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(operation(d, i));
    i = Next(i);
  }
}

BENCHMARK_CAPTURE(BM_EachOperand, ParseInt64,
                  [](const Operands& d, std::size_t i) { return ParseInt64(d.texts[i]); });
BENCHMARK_CAPTURE(BM_EachOperand, ParsePercentHundredths, [](const Operands& d, std::size_t i) {
  return ParsePercentHundredths(d.percentTexts[i]);
});
BENCHMARK_CAPTURE(BM_EachOperand, FormatGrouped, [](const Operands& d, std::size_t i) {
  return FormatGrouped(d.integers[i], d.characters);
});

BENCHMARK_CAPTURE(BM_EachOperand, ExtendedAdd,
                  [](const Operands& d, std::size_t i) { return d.a[i] + d.b[i]; });
BENCHMARK_CAPTURE(BM_EachOperand, ExtendedSubtract,
                  [](const Operands& d, std::size_t i) { return d.a[i] - d.b[i]; });
BENCHMARK_CAPTURE(BM_EachOperand, ExtendedMultiply,
                  [](const Operands& d, std::size_t i) { return d.a[i] * d.b[i]; });
BENCHMARK_CAPTURE(BM_EachOperand, ExtendedFromInt64, [](const Operands& d, std::size_t i) {
  return Extended::FromInt64(d.integers[i]);
});
BENCHMARK_CAPTURE(BM_EachOperand, ExtendedRoundToInt64,
                  [](const Operands& d, std::size_t i) { return RoundToInt64(d.roundable[i]); });

BENCHMARK_CAPTURE(BM_EachOperand, HardwareAdd,
                  [](const Operands& d, std::size_t i) { return d.hardwareA[i] + d.hardwareB[i]; });
BENCHMARK_CAPTURE(BM_EachOperand, HardwareSubtract,
                  [](const Operands& d, std::size_t i) { return d.hardwareA[i] - d.hardwareB[i]; });
BENCHMARK_CAPTURE(BM_EachOperand, HardwareMultiply,
                  [](const Operands& d, std::size_t i) { return d.hardwareA[i] * d.hardwareB[i]; });
BENCHMARK_CAPTURE(BM_EachOperand, HardwareFromInt64, [](const Operands& d, std::size_t i) {
  return static_cast<long double>(d.integers[i]);
});
BENCHMARK_CAPTURE(BM_EachOperand, HardwareRoundToInt64, [](const Operands& d, std::size_t i) {
  return std::llrintl(d.hardwareRoundable[i]);
});

}  // namespace
}  // namespace pelorin

BENCHMARK_MAIN();
