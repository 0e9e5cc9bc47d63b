#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/display_characters.h"

namespace pelorin::fuzz {

// What a text written by the display pattern says. Grouped digits give the
// magnitude exactly; the short scientific form gives its significant digits,
// scaled to 19 digits, which lie within kScientificSlack of the magnitude.
struct GroupedReading {
  bool negative = false;
  bool scientific = false;
  std::uint64_t magnitude = 0;
};

// 15 significant digits of a 19-digit magnitude, rounded first to 18 digits
// (at most 5 off) and then to 15 (at most 5000 more).
inline constexpr std::uint64_t kScientificSlack = 5005;

// Reads an empty text as zero, "1,234" as grouped digits and "1.5E18" as the
// scientific form, with "," and "." as the display characters; nullopt for a
// text of any other shape (a leading zero, a group of other than three
// digits, a trailing zero among the significant digits).
std::optional<GroupedReading> ReadGrouped(std::string_view text);

// The text the display pattern writes for other display characters: the
// same text with the default grouping and decimal characters replaced.
std::string WithCharacters(std::string_view text, const DisplayCharacters& characters);

}  // namespace pelorin::fuzz
