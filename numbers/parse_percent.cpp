#include "numbers/parse_percent.h"

#include <algorithm>
#include <string>

#include "numbers/failures.h"

namespace pelorin {
namespace {

constexpr std::size_t kDecimalPlaces = 2;
constexpr std::uint64_t kInt64Magnitude = 0x8000000000000000u;

[[noreturn]] void Reject(std::string_view text) {
  throw ConversionFailure("no percent with at most two decimals in the entry text \"" +
                          std::string(text) + "\"");
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// magnitude x 10 + digit, or a rejection when that passes `limit`. The range
// is checked before the multiply, so the unsigned magnitude never wraps.
std::uint64_t AppendDigit(std::string_view text, std::uint64_t magnitude, unsigned digit,
                          std::uint64_t limit) {
  if (magnitude > (limit - digit) / 10) {
    Reject(text);
  }
  return magnitude * 10 + digit;
}

// The magnitude in hundredths of `number`, the text after the spaces and the
// sign. The digits before and after the point are read as one run, then
// padded with zeros to two places.
std::uint64_t ReadHundredths(std::string_view text, std::string_view number, std::uint64_t limit) {
  const std::size_t point = number.find('.');
  const std::string_view whole = number.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
  if (whole.empty() && decimals.empty()) {
    Reject(text);  // no digits at all: "", "-", "."
  }
  if (decimals.size() > kDecimalPlaces) {
    Reject(text);  // more than two places after the point
  }
  std::uint64_t magnitude = 0;
  for (const std::string_view run : {whole, decimals}) {
    for (const char c : run) {
      if (!IsDigit(c)) {
        Reject(text);
      }
      magnitude = AppendDigit(text, magnitude, static_cast<unsigned>(c - '0'), limit);
    }
  }
  for (std::size_t place = decimals.size(); place < kDecimalPlaces; ++place) {
    magnitude = AppendDigit(text, magnitude, 0, limit);
  }
  return magnitude;
}

}  // namespace

std::int64_t ParsePercentHundredths(std::string_view text) {
  std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  const bool negative = rest.starts_with('-');
  if (negative || rest.starts_with('+')) {
    rest.remove_prefix(1);
  }
  const std::uint64_t magnitude =
      ReadHundredths(text, rest, negative ? kInt64Magnitude : kInt64Magnitude - 1);
  return static_cast<std::int64_t>(negative ? 0u - magnitude : magnitude);
}

}  // namespace pelorin
