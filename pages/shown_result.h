#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "numbers/display_characters.h"

namespace pelorin {

// A result as its label shows it: the text, and the number that text stands
// for. A blank result (zero, which is shown as nothing) stands for none; the
// zero text "0" stands for 0. The number is exact even where the text is the
// short scientific form of a 19-digit value.
struct ShownResult {
  std::string text;
  std::optional<std::int64_t> number;

  friend bool operator==(const ShownResult&, const ShownResult&) = default;
};

// The value grouped by the display characters.
ShownResult ShowGrouped(std::int64_t value, const DisplayCharacters& characters);

// The zero text that a failed calculation writes.
ShownResult ShowZeroText();

}  // namespace pelorin
