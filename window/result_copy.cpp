/*
 * Formats results for the clipboard and the words announced after a copy, and finds which result
 * box a point falls in so that the copy menu can be offered there.
 */
#include "window/result_copy.h"

#include "window/form_lookup.h"
#include "window/form_roles.h"
#include "window/layout.h"

namespace pelorin {
namespace {

constexpr std::string_view kCopied = "をコピーしました";
constexpr std::string_view kResultsOf = "の結果";

}  // namespace

std::string CopiedNumber(std::optional<std::int64_t> number) {
  // std::to_string gives a leading minus and no grouping separators; a blank result becomes 0.
  return std::to_string(number.value_or(0));
}

std::string CopiedLines(std::span<const CopiedResult> results, std::string_view lineEnd) {
  std::string lines;
  for (const CopiedResult& result : results) {
    lines += result.caption;
    lines += '\t';
    lines += CopiedNumber(result.number);
    // The last line ends with lineEnd too.
    lines += lineEnd;
  }
  return lines;
}

std::string CopiedResultWords(std::string_view caption) {
  return std::string(caption) + std::string(kCopied);
}

std::string CopiedPageWords(std::string_view pageTitle) {
  return std::string(pageTitle) + std::string(kResultsOf) + std::string(kCopied);
}

// A box's edges are scaled as the page draws them.
std::optional<Result> ResultAt(int page, int x, int y, int dpi) {
  for (const Result result : ResultsOf(page)) {
    const Rect box = ScaleToDpi(Describe(form::ControlsOf(result).box).geometry, dpi);
    // Edges are half-open: a box at x 10 that is 20 wide at 96 dpi takes x 10 through 29, not 30.
    // The first matching result in ResultsOf order wins.
    if (x >= box.x && x < box.right() && y >= box.y && y < box.bottom()) {
      return result;
    }
  }
  return std::nullopt;
}

}  // namespace pelorin
