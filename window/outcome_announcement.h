#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pelorin {

// A result as the window shows it (UTF-8): the caption above its box, the
// text in the box (empty for a zero result) and the unit beside it. A note
// has no unit, and no caption where its words name themselves ("呼値 5円").
struct AnnouncedResult {
  std::string_view caption;
  std::string shown;
  std::string_view unit;
};

// Said for a result box that shows nothing, so that a zero result is never
// heard as a number.
inline constexpr std::string_view kBlankResultWord = "空欄";

// One result as it is spoken: "売買可能株数 800株", or "売買可能株数 空欄"
// for an empty box; a note without a caption by its words alone.
std::string SpokenResult(const AnnouncedResult& result);

// What a calculation tells a screen-reader user when it ends: the status
// message it wrote, if any; otherwise every result it wrote, in order, joined
// by "、" ("売買可能株数 800株、差し引き余力 12,800円"). Empty when there
// is neither.
std::string OutcomeAnnouncement(std::string_view message, std::span<const AnnouncedResult> results);

}  // namespace pelorin
