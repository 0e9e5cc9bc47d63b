#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numbers/display_characters.h"
#include "pages/page_controls.h"
#include "tests/fuzz/property.h"

namespace pelorin::fuzz {

// A page fuzz input is text: its fields one a line, in an order each target
// gives. The last field takes the rest of the input, newlines and all; fields
// the input lacks are empty.
std::vector<std::string> SplitFields(const std::uint8_t* data, std::size_t size, std::size_t count);

// The trading-unit index a field names in decimal ("4", "-1", "7"); 0 when
// it names none.
int UnitIndexFrom(std::string_view field);

// The decimal character is the field's first byte, "." for an empty field;
// the grouping text is the field as it is, so that it may be empty or longer
// than one byte.
DisplayCharacters CharactersFrom(std::string_view decimal, std::string_view grouping);

// Whether a result text is one a page may show: empty, the zero text, or a
// number by the display pattern with "," and ".".
bool IsResultText(std::string_view text);

// Runs a calculation twice and gives its texts: both runs must give the same
// texts, and neither may let an exception escape.
template <typename Calculate>
auto CalculateTwice(Calculate calculate) {
  try {
    auto first = calculate();
    if (!(calculate() == first)) {
      Fail("the same entries give the same texts");
    }
    return first;
  } catch (...) {
    Fail("a calculation lets no exception escape");
  }
}

// A window that is only its entry texts, the unit and the display
// characters, and that records every label the wiring writes.
class RecordingControls : public PageControls {
 public:
  using Texts = std::multimap<std::string, std::string, std::less<>>;

  RecordingControls(std::map<std::string, std::string, std::less<>> entries, int unitIndex,
                    DisplayCharacters characters);

  std::string EntryText(std::string_view entryName) const override;
  int UnitIndex() const override { return unitIndex_; }
  void SetLabelText(std::string_view labelName, std::string_view text) override;
  DisplayCharacters CurrentDisplayCharacters() const override { return characters_; }

  const Texts& labels() const { return labels_; }

 private:
  std::map<std::string, std::string, std::less<>> entries_;
  int unitIndex_;
  DisplayCharacters characters_;
  Texts labels_;
};

}  // namespace pelorin::fuzz
