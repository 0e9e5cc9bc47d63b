/*
 * Builds display characters from the locale's separators, keeping each one-byte separator and
 * leaving the struct's defaults otherwise.
 */
#include "numbers/display_characters.h"

namespace pelorin {

DisplayCharacters DisplayCharactersFromLocale(std::string_view thousands,
                                              std::string_view decimal) {
  DisplayCharacters characters;
  // An empty thousands separator also passes, so grouping is turned off; a longer one keeps the
  // comma.
  if (thousands.size() <= 1) {
    characters.grouping = std::string(thousands);
  }
  if (decimal.size() == 1) {
    characters.decimal = decimal.front();
  }
  return characters;
}

}  // namespace pelorin
