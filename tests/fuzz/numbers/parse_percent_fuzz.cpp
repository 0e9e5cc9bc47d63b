// Fuzzes ParsePercentHundredths with the input as the entry text. Properties:
// - it returns a value or throws ConversionFailure, nothing else;
// - it follows the percent entry's rules, read here independently: leading
//   spaces, an optional sign, decimal digits on at least one side of at most
//   one point, at most two after it, and a value in hundredths that fits 64
//   bits (checked with the compiler's overflow builtins);
// - spaces put before an entry change nothing;
// - an accepted value written back as "[-]W.FF" reads as the same value.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/failures.h"
#include "numbers/parse_percent.h"
#include "tests/fuzz/property.h"

namespace pelorin::fuzz {
namespace {

bool AllDigits(std::string_view run) {
  return std::all_of(run.begin(), run.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digits of `run` as a number, with `places` zeros put after them;
// nullopt when that passes 64 bits.
std::optional<std::uint64_t> ScaledValue(std::string_view run, int places) {
  std::uint64_t value = 0;
  if (!run.empty()) {
    const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), value);
    if (error != std::errc() || end != run.data() + run.size()) {
      return std::nullopt;
    }
  }
  for (int i = 0; i < places; ++i) {
    if (__builtin_mul_overflow(value, 10u, &value)) {
      return std::nullopt;
    }
  }
  return value;
}

std::optional<std::int64_t> Expected(std::string_view text) {
  std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  const bool negative = rest.starts_with('-');
  if (negative || rest.starts_with('+')) {
    rest.remove_prefix(1);
  }
  const std::size_t point = rest.find('.');
  const std::string_view whole = rest.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view{} : rest.substr(point + 1);
  if ((whole.empty() && decimals.empty()) || decimals.size() > 2 || !AllDigits(whole) ||
      !AllDigits(decimals)) {
    return std::nullopt;
  }
  const auto wholeHundredths = ScaledValue(whole, 2);
  const auto decimalHundredths = ScaledValue(decimals, 2 - static_cast<int>(decimals.size()));
  std::uint64_t magnitude = 0;
  if (!wholeHundredths || !decimalHundredths ||
      __builtin_add_overflow(*wholeHundredths, *decimalHundredths, &magnitude)) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  if (negative ? __builtin_sub_overflow(std::int64_t{0}, magnitude, &value)
               : __builtin_add_overflow(std::int64_t{0}, magnitude, &value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int64_t> Outcome(std::string_view text) {
  try {
    return ParsePercentHundredths(text);
  } catch (const ConversionFailure&) {
    return std::nullopt;
  } catch (...) {
    Fail("the percent parser throws nothing but ConversionFailure");
  }
}

std::string WrittenBack(std::int64_t hundredths) {
  const auto bits = static_cast<std::uint64_t>(hundredths);
  const std::uint64_t magnitude = hundredths < 0 ? 0u - bits : bits;
  std::string text = hundredths < 0 ? "-" : "";
  text += std::to_string(magnitude / 100);
  text += '.';
  text += static_cast<char>('0' + magnitude / 10 % 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

}  // namespace
}  // namespace pelorin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelorin::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int64_t> value = Outcome(text);
  Require(value == Expected(text), "the parser follows the percent entry's rules");
  Require(Outcome("  " + std::string(text)) == value, "leading spaces change nothing");
  if (value) {
    Require(Outcome(WrittenBack(*value)) == value, "a value written with two decimals reads back");
  }
  return 0;
}
