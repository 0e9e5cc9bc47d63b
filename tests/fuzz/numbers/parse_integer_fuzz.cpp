// Fuzzes ParseInt32 and ParseInt64 with the input as the entry text.
// Properties:
// - each parser returns a value or throws ConversionFailure, nothing else;
// - each follows the entry rules, read here independently with
//   std::from_chars: leading spaces, an optional sign, then decimal digits,
//   or hexadecimal digits after a prefix;
// - the two agree where both accept. On a decimal text ParseInt32 accepts
//   exactly when ParseInt64 gives a value in the 32-bit range, and both give
//   that value. On an unsigned hexadecimal text with a prefix both know
//   ("$", "0x", "0X") ParseInt32 accepts exactly when ParseInt64 gives a value
//   below 2^32, and gives that value's 32 bits read as two's complement
//   ("$FFFFFFFF": -1 and 4294967295). A sign before a prefix is ParseInt64's
//   alone; "x" and "X" are ParseInt32's alone.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "numbers/failures.h"
#include "numbers/parse_integer.h"
#include "tests/fuzz/property.h"

namespace pelorin::fuzz {
namespace {

// An entry text taken apart by the entry rules' grammar.
struct EntryForm {
  enum class Kind { kDecimal, kHexadecimal, kOther } kind = Kind::kOther;
  bool hasSign = false;  // "+" or "-" before the digits or the prefix
  bool negative = false;
  std::string_view prefix;
  std::optional<std::uint64_t> magnitude;  // none when the digits pass 2^64 - 1
};

std::string_view StripHexPrefix(std::string_view& rest) {
  for (const std::string_view prefix : {"$", "0x", "0X", "x", "X"}) {
    if (rest.starts_with(prefix)) {
      rest.remove_prefix(prefix.size());
      return prefix;
    }
  }
  return {};
}

EntryForm Classify(std::string_view text) {
  EntryForm form;
  std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  if (rest.starts_with('-') || rest.starts_with('+')) {
    form.hasSign = true;
    form.negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  form.prefix = StripHexPrefix(rest);
  const int base = form.prefix.empty() ? 10 : 16;
  std::uint64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
  if (rest.empty() || end != rest.data() + rest.size()) {
    return form;
  }
  form.kind = base == 10 ? EntryForm::Kind::kDecimal : EntryForm::Kind::kHexadecimal;
  if (error != std::errc::result_out_of_range) {
    form.magnitude = magnitude;
  }
  return form;
}

// The signed value of `form` when its magnitude lies within `most` (or
// `most` + 1 for a negative value), read through unsigned wrapping.
std::optional<std::int64_t> SignedValue(const EntryForm& form, std::uint64_t most) {
  if (!form.magnitude || *form.magnitude > most + (form.negative ? 1 : 0)) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(form.negative ? 0u - *form.magnitude : *form.magnitude);
}

std::optional<std::int32_t> Expected32(const EntryForm& form) {
  if (form.kind == EntryForm::Kind::kDecimal) {
    const auto value = SignedValue(form, INT32_MAX);
    return value ? std::optional<std::int32_t>(static_cast<std::int32_t>(*value)) : std::nullopt;
  }
  if (form.kind == EntryForm::Kind::kHexadecimal && !form.hasSign && form.magnitude &&
      *form.magnitude <= UINT32_MAX) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*form.magnitude));
  }
  return std::nullopt;
}

std::optional<std::int64_t> Expected64(const EntryForm& form) {
  if (form.kind == EntryForm::Kind::kDecimal) {
    return SignedValue(form, INT64_MAX);
  }
  if (form.kind == EntryForm::Kind::kHexadecimal && form.prefix != "x" && form.prefix != "X" &&
      form.magnitude && *form.magnitude <= INT64_MAX) {
    return static_cast<std::int64_t>(form.negative ? 0u - *form.magnitude : *form.magnitude);
  }
  return std::nullopt;
}

template <typename Parse>
auto Outcome(Parse parse, std::string_view text) -> std::optional<decltype(parse(text))> {
  try {
    return parse(text);
  } catch (const ConversionFailure&) {
    return std::nullopt;
  } catch (...) {
    Fail("a parser throws nothing but ConversionFailure");
  }
}

void CheckAgreement(const EntryForm& form, std::optional<std::int32_t> value32,
                    std::optional<std::int64_t> value64) {
  if (form.kind == EntryForm::Kind::kDecimal) {
    const bool fits = value64 && *value64 >= INT32_MIN && *value64 <= INT32_MAX;
    Require(value32.has_value() == fits && (!fits || *value32 == *value64),
            "on decimal text the parsers agree within 32 bits");
  }
  const bool sharedPrefix = form.prefix == "$" || form.prefix == "0x" || form.prefix == "0X";
  if (form.kind == EntryForm::Kind::kHexadecimal && sharedPrefix && !form.hasSign) {
    const bool fits = value64 && *value64 >= 0 && *value64 <= UINT32_MAX;
    Require(
        value32.has_value() == fits &&
            (!fits || *value32 == static_cast<std::int32_t>(static_cast<std::uint32_t>(*value64))),
        "on unsigned hexadecimal text the parsers agree on the low 32 bits");
  }
}

}  // namespace
}  // namespace pelorin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelorin;
  using namespace pelorin::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const EntryForm form = Classify(text);
  const auto value32 = Outcome(ParseInt32, text);
  const auto value64 = Outcome(ParseInt64, text);
  Require(value32 == Expected32(form), "ParseInt32 follows the entry rules");
  Require(value64 == Expected64(form), "ParseInt64 follows the entry rules");
  CheckAgreement(form, value32, value64);
  return 0;
}
