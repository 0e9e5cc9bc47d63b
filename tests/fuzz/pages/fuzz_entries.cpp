#include "tests/fuzz/pages/fuzz_entries.h"

#include <charconv>

#include "numbers/format_grouped.h"
#include "tests/fuzz/grouped_reading.h"

namespace pelorin::fuzz {

std::vector<std::string> SplitFields(const std::uint8_t* data, std::size_t size,
                                     std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> fields;
  while (fields.size() + 1 < count) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    fields.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  fields.emplace_back(rest);
  return fields;
}

int UnitIndexFrom(std::string_view field) {
  int index = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), index);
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

bool IsResultText(std::string_view text) {
  return text == kZeroText || ReadGrouped(text).has_value();
}

RecordingControls::RecordingControls(std::map<std::string, std::string, std::less<>> entries,
                                     int unitIndex, DisplayCharacters characters)
    : entries_(std::move(entries)), unitIndex_(unitIndex), characters_(std::move(characters)) {}

std::string RecordingControls::EntryText(std::string_view entryName) const {
  const auto found = entries_.find(entryName);
  Require(found != entries_.end(), "the wiring reads only its page's entry fields");
  return found->second;
}

void RecordingControls::SetLabelText(std::string_view labelName, std::string_view text) {
  labels_.emplace(std::string(labelName), std::string(text));
}

}  // namespace pelorin::fuzz
