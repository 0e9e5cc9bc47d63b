#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numbers/display_characters.h"
#include "pages/page_controls.h"
#include "pages/shown_result.h"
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

// Whether a result is one a page may show with "," and ".": empty and
// standing for no number, the zero text standing for 0, or a number by the
// display pattern standing for the value it shows.
bool IsResultShown(const ShownResult& shown);

// The same result grouped by other display characters.
ShownResult WithCharacters(const ShownResult& shown, const DisplayCharacters& characters);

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

// A window that is only its page's entry texts, the unit and the display
// characters, and that records everything the wiring shows, in order.
class RecordingControls : public PageControls {
 public:
  // What one write showed: the status line (no result) or a result.
  struct Shown {
    std::optional<Result> result;
    ShownResult shown;

    friend bool operator==(const Shown&, const Shown&) = default;
  };

  RecordingControls(std::map<Entry, std::string> entries, int unitIndex,
                    DisplayCharacters characters);

  std::string EntryText(Entry entry) const override;
  // The two pages recorded here have no option and no note.
  bool OptionChecked(Option) const override { Fail("the page reads no option"); }
  int UnitIndex() const override { return unitIndex_; }
  void ShowStatus(std::string_view message) override;
  void ShowResult(Result result, const ShownResult& shown) override;
  void ShowNote(Note, std::string_view) override { Fail("the page writes no note"); }
  DisplayCharacters CurrentDisplayCharacters() const override { return characters_; }

  const std::vector<Shown>& writes() const { return writes_; }

 private:
  std::map<Entry, std::string> entries_;
  int unitIndex_;
  DisplayCharacters characters_;
  std::vector<Shown> writes_;
};

}  // namespace pelorin::fuzz
