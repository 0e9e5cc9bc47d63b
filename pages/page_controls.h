#pragma once

#include <string>
#include <string_view>

#include "numbers/display_characters.h"

namespace pelorin {

// What a page's wiring needs of the window, whatever toolkit draws it.
// Controls are named as in the window description ("Edit1", "Label20"), and
// every text is UTF-8.
class PageControls {
 public:
  virtual ~PageControls() = default;

  virtual std::string EntryText(std::string_view entryName) const = 0;
  // The selected index of the trading-unit group RadioGroup1, -1 for none.
  virtual int UnitIndex() const = 0;
  virtual void SetLabelText(std::string_view labelName, std::string_view text) = 0;
  // The grouping and decimal characters in force for the next result.
  virtual DisplayCharacters CurrentDisplayCharacters() const = 0;
};

}  // namespace pelorin
