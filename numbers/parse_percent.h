#pragma once

#include <cstdint>
#include <string_view>

namespace pelorin {

// Entry text to a percent with at most two decimal places, in hundredths of
// a percent ("2.25" is 225), read exactly. Accepted: leading spaces (0x20
// only), an optional sign, then decimal digits with at most one "." and at
// most two digits after it; at least one digit on either side of the point
// (".5" and "5." are read, "." is not). Nothing may follow the number: no
// grouping, exponent, hexadecimal prefix, full-width character or space.
// A value beyond the signed 64-bit range of hundredths, like any other text,
// throws ConversionFailure.
std::int64_t ParsePercentHundredths(std::string_view text);

}  // namespace pelorin
