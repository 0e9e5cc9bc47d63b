/*
 * Turns page fuzz inputs into entries and display characters, checks shown results against the
 * display pattern, and stands in for a page's window. SplitFields, UnitIndexFrom and
 * CharactersFrom build a target's inputs; IsResultShown and WithCharacters check the texts a
 * calculation gives; RecordingControls answers entry reads from its map and appends each status
 * and result write to writes_, for comparison with an expected list afterwards.
 */
#include "tests/fuzz/pages/fuzz_entries.h"

#include <charconv>

#include "numbers/format_grouped.h"
#include "tests/fuzz/grouped_reading.h"
#include "tests/user_texts.h"

namespace pelorin::fuzz {

std::vector<std::string> SplitFields(const std::uint8_t* data, std::size_t size,
                                     std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> fields;
  // Stops one short of count so the last field takes the rest: "a\nb" with count 3 gives "a", "b"
  // and "".
  while (fields.size() + 1 < count) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    fields.emplace_back(rest.substr(0, end));
    // The min keeps the cut within the text when no newline is left.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  fields.emplace_back(rest);
  return fields;
}

int UnitIndexFrom(std::string_view field) {
  int index = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), index);
  // Leading digits are read even before other bytes ("7x" gives 7); no digits or an out-of-range
  // number gives 0.
  return error == std::errc() ? index : 0;
}

DisplayCharacters CharactersFrom(std::string_view decimal, std::string_view grouping) {
  DisplayCharacters characters;
  characters.grouping = std::string(grouping);
  if (!decimal.empty()) {
    characters.decimal = decimal.front();
  }
  return characters;
}

bool IsResultShown(const ShownResult& shown) {
  if (shown.text.empty() || shown.text == user_texts::kZeroResult) {
    // An empty text must carry no number, and the zero text must carry 0.
    return shown.number == (shown.text.empty() ? std::nullopt : std::optional<std::int64_t>(0));
  }
  // Formatting the carried number with "," and "." must give back exactly the shown text.
  return ReadGrouped(shown.text).has_value() && shown.number.has_value() &&
         FormatGrouped(*shown.number, DisplayCharacters{}) == shown.text;
}

ShownResult WithCharacters(const ShownResult& shown, const DisplayCharacters& characters) {
  return {WithCharacters(shown.text, characters), shown.number};
}

RecordingControls::RecordingControls(std::map<Entry, std::string> entries, int unitIndex,
                                     DisplayCharacters characters)
    : entries_(std::move(entries)), unitIndex_(unitIndex), characters_(std::move(characters)) {}

std::string RecordingControls::EntryText(Entry entry) const {
  const auto found = entries_.find(entry);
  // Fails on any entry the page's map was not given.
  Require(found != entries_.end(), "the wiring reads only its page's entry fields");
  return found->second;
}

void RecordingControls::ShowStatus(std::string_view message) {
  writes_.push_back({std::nullopt, {std::string(message), std::nullopt}});
}

void RecordingControls::ShowResult(Result result, const ShownResult& shown) {
  writes_.push_back({result, shown});
}

}  // namespace pelorin::fuzz
