// Fuzzes FormatGrouped. Input: eight bytes of the value (native byte order),
// then one byte for the decimal character, then the grouping text (any bytes,
// up to kMostGroupingBytes). Properties:
// - with "," and ".", the text reads back to the value: exactly, as grouped
//   digits, below 10^18; in the short scientific form, within its rounding,
//   from 10^18 on; empty for zero;
// - other display characters change nothing but the separators.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "numbers/format_grouped.h"
#include "tests/fuzz/grouped_reading.h"
#include "tests/fuzz/property.h"

namespace pelorin::fuzz {
namespace {

constexpr std::uint64_t kTenPow18 = 1'000'000'000'000'000'000u;
constexpr std::size_t kMostGroupingBytes = 8;

std::uint64_t Magnitude(std::int64_t v) {
  const auto bits = static_cast<std::uint64_t>(v);
  return v < 0 ? 0u - bits : bits;
}

void CheckReadsBack(std::int64_t v, const GroupedReading& reading) {
  const std::uint64_t magnitude = Magnitude(v);
  Require(reading.negative == (v < 0), "a minus sign exactly for a negative value");
  if (magnitude < kTenPow18) {
    Require(!reading.scientific && reading.magnitude == magnitude,
            "grouped digits read back to the value");
    return;
  }
  Require(reading.scientific, "19-digit values take the short scientific form");
  const std::uint64_t off =
      reading.magnitude > magnitude ? reading.magnitude - magnitude : magnitude - reading.magnitude;
  Require(off <= kScientificSlack, "the scientific form rounds to 15 significant digits");
}

}  // namespace
}  // namespace pelorin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelorin;
  using namespace pelorin::fuzz;
  std::int64_t v = 0;
  if (size < sizeof v) {
    return 0;
  }
  std::memcpy(&v, data, sizeof v);
  DisplayCharacters characters;
  if (size > sizeof v) {
    characters.decimal = static_cast<char>(data[sizeof v]);
    const std::size_t groupingSize = std::min(size - sizeof v - 1, kMostGroupingBytes);
    characters.grouping.assign(reinterpret_cast<const char*>(data) + sizeof v + 1, groupingSize);
  }

  const std::string plain = FormatGrouped(v, DisplayCharacters{});
  const std::optional<GroupedReading> reading = ReadGrouped(plain);
  Require(reading.has_value(), "the text has the display pattern's shape");
  CheckReadsBack(v, *reading);
  Require(FormatGrouped(v, characters) == WithCharacters(plain, characters),
          "the display characters change only the separators");
  return 0;
}
