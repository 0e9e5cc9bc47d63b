#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pages/page_controls.h"

namespace pelorin {

// What a copy of results puts on the clipboard, where the window offers it,
// and what a screen-reader user hears of it. Texts are UTF-8.

// The one entry of the menu a result offers.
inline constexpr std::string_view kCopyCommand = "コピー";

// A result's number as an order screen takes it: the digits with a leading
// minus sign and no grouping separators ("12800", "-49600"), whatever the
// label shows (a 19-digit number shows in the short scientific form). A blank
// result stands for no number and copies as "0".
std::string CopiedNumber(std::optional<std::int64_t> number);

// A result as a copy of its page takes it: its caption and its number.
struct CopiedResult {
  std::string_view caption;
  std::optional<std::int64_t> number;
};

// A page's results for a spreadsheet: one line each, the caption, a tab and
// the number, every line ended by `lineEnd` as spreadsheets end the rows they
// copy.
std::string CopiedLines(std::span<const CopiedResult> results, std::string_view lineEnd);

// What a screen reader hears once a copy is on the clipboard: the result's
// caption ("売買可能株数をコピーしました"), or the page's title
// ("売買可能数計算の結果をコピーしました").
std::string CopiedResultWords(std::string_view caption);
std::string CopiedPageWords(std::string_view pageTitle);
// ... and when another program held the clipboard too long to let go.
inline constexpr std::string_view kCopyFailedWords = "コピーできませんでした";

// The result whose box holds the point (x, y) in device pixels from the top
// left of `page` laid out at `dpi`: where the menu with コピー is offered,
// blank results included. None outside every box.
std::optional<Result> ResultAt(int page, int x, int y, int dpi);

}  // namespace pelorin
