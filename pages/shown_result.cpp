/*
 * Builds ShownResult values: a formatted zero carries no number, while the zero text carries 0.
 */
#include "pages/shown_result.h"

#include "numbers/format_grouped.h"

namespace pelorin {

ShownResult ShowGrouped(std::int64_t value, const DisplayCharacters& characters) {
  ShownResult shown{FormatGrouped(value, characters), value};
  if (value == 0) {
    shown.number.reset();
  }
  return shown;
}

ShownResult ShowZeroText() {
  return {std::string(kZeroText), 0};
}

}  // namespace pelorin
