#include "tests/fuzz/grouped_reading.h"

namespace pelorin::fuzz {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Takes the digits at the front of `text`, at most `most` of them.
std::string_view TakeDigits(std::string_view& text, std::size_t most) {
  std::size_t count = 0;
  while (count < text.size() && count < most && IsDigit(text[count])) {
    ++count;
  }
  const std::string_view digits = text.substr(0, count);
  text.remove_prefix(count);
  return digits;
}

// At most 19 digits, below 2^64.
std::uint64_t DigitsValue(std::string_view digits) {
  std::uint64_t value = 0;
  for (const char c : digits) {
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

// "1,234,567": one to three digits, not starting with zero, then groups of
// ",ddd"; at most 18 digits in all.
std::optional<std::uint64_t> ReadGroupedDigits(std::string_view text) {
  std::string digits(TakeDigits(text, 3));
  if (digits.empty() || digits.front() == '0') {
    return std::nullopt;
  }
  while (!text.empty()) {
    if (text.front() != ',') {
      return std::nullopt;
    }
    text.remove_prefix(1);
    const std::string_view group = TakeDigits(text, 3);
    if (group.size() != 3) {
      return std::nullopt;
    }
    digits += group;
  }
  if (digits.size() > 18) {
    return std::nullopt;
  }
  return DigitsValue(digits);
}

// "9.22337203685478E18": a digit 1 to 9, optionally "." and up to 14 more
// digits of which the last is not zero, then "E18". Gives the digits scaled
// to 19 places.
std::optional<std::uint64_t> ReadScientific(std::string_view text) {
  if (!text.ends_with("E18")) {
    return std::nullopt;
  }
  text.remove_suffix(3);
  std::string digits(TakeDigits(text, 1));
  if (digits.empty() || digits == "0") {
    return std::nullopt;
  }
  if (!text.empty()) {
    if (text.front() != '.') {
      return std::nullopt;
    }
    text.remove_prefix(1);
    const std::string_view more = TakeDigits(text, 14);
    if (more.empty() || more.back() == '0' || !text.empty()) {
      return std::nullopt;
    }
    digits += more;
  }
  digits.resize(19, '0');
  return DigitsValue(digits);
}

}  // namespace

std::optional<GroupedReading> ReadGrouped(std::string_view text) {
  GroupedReading reading;
  if (text.empty()) {
    return reading;
  }
  if (text.front() == '-') {
    reading.negative = true;
    text.remove_prefix(1);
  }
  if (const auto magnitude = ReadGroupedDigits(text)) {
    reading.magnitude = *magnitude;
    return reading;
  }
  if (const auto magnitude = ReadScientific(text)) {
    reading.scientific = true;
    reading.magnitude = *magnitude;
    return reading;
  }
  return std::nullopt;
}

std::string WithCharacters(std::string_view text, const DisplayCharacters& characters) {
  std::string replaced;
  for (const char c : text) {
    if (c == ',') {
      replaced += characters.grouping;
    } else if (c == '.') {
      replaced += characters.decimal;
    } else {
      replaced += c;
    }
  }
  return replaced;
}

}  // namespace pelorin::fuzz
