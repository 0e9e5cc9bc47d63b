/*
 * Turns the 96-dpi window description into device-pixel rectangles. PlaceLabel measures text
 * through the toolkit's MeasureText and places it with SizedToText. Only for a label that
 * ResultControlsOf ties to a result box does it compare the label's left edge with the box's inner
 * edge and call ShrunkToFit. RadioItemRects separately lays a group's items on a grid filled
 * column by column.
 */
#include "window/layout.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "window/form_lookup.h"

namespace pelorin {
namespace {

// The sunken frame of a box is two lines deep on each side.
int InnerLeftOf(ControlIndex box, int dpi) {
  return ScaleToDpi(Describe(box).geometry.x, dpi) + 2 * LineThickness(dpi);
}

LabelPlacement SizedToText(const ControlDescription& label, TextSize text, int fontPixels,
                           int dpi) {
  const Rect design = ScaleToDpi(label.geometry, dpi);
  // A right-aligned label keeps its right edge: a design right of 150 with text 80 wide gives a
  // left of 70. The height never falls below the design height.
  const int left =
      label.alignment == TextAlignment::kRight ? design.right() - text.width : design.x;
  return {{left, design.y, text.width, std::max(design.height, text.height)}, fontPixels};
}

// The largest size below `fullPixels` at which `text` ends at the label's
// right edge without starting left of `leftLimit`; the foot of the text stays
// where it is at full size.
std::optional<LabelPlacement> ShrunkToFit(const ControlDescription& label, std::string_view text,
                                          TextSize full, int fullPixels, int leftLimit, int dpi,
                                          const MeasureText& measure) {
  const LabelPlacement atFull = SizedToText(label, full, fullPixels, dpi);
  // Counting down from one below full size makes the first fitting size the largest. If no size
  // down to 1 fits, PlaceLabel keeps the full-size placement.
  for (int pixels = fullPixels - 1; pixels > 0; --pixels) {
    const TextSize size = measure(text, pixels);
    LabelPlacement placement = SizedToText(label, size, pixels, dpi);
    if (placement.rect.x >= leftLimit) {
      // Keeps the bottom where the full-size text's bottom was, and drops the design-height
      // minimum that SizedToText applied.
      placement.rect.y = atFull.rect.y + full.height - size.height;
      placement.rect.height = size.height;
      return placement;
    }
  }
  return std::nullopt;
}

}  // namespace

int FontPixels(const ControlDescription& control, int dpi) {
  return ScaleToDpi(-control.fontHeight, dpi);
}

LabelPlacement PlaceLabel(ControlIndex label, std::string_view text, int dpi,
                          const MeasureText& measure) {
  const ControlDescription& d = Describe(label);
  // An empty text is measured as one space.
  const std::string_view shown = text.empty() ? std::string_view(" ") : text;
  const int fullPixels = FontPixels(d, dpi);
  const TextSize full = measure(shown, fullPixels);
  const LabelPlacement placement = SizedToText(d, full, fullPixels, dpi);
  const std::optional<ResultControls> result = ResultControlsOf(label);
  // Labels of no result, and results already inside their box, keep the full size.
  if (!result || placement.rect.x >= InnerLeftOf(result->box, dpi)) {
    return placement;
  }
  return ShrunkToFit(d, shown, full, fullPixels, InnerLeftOf(result->box, dpi), dpi, measure)
      .value_or(placement);
}

std::vector<Rect> RadioItemRects(ControlIndex group, std::span<const int> naturalWidths,
                                 int captionHeight, int dpi) {
  const ControlDescription& d = Describe(group);
  const auto count = static_cast<int>(naturalWidths.size());
  if (count == 0) {
    return {};
  }
  const int columns = std::max(1, d.columns);
  // Item i goes to column i / rows: five items in two columns give three rows, with items 0–2 in
  // the first column and 3–4 in the second.
  const int rows = (count + columns - 1) / columns;
  std::vector<int> columnWidths(static_cast<std::size_t>(columns), 0);
  for (int i = 0; i < count; ++i) {
    int& column = columnWidths[static_cast<std::size_t>(i / rows)];
    column = std::max(column, naturalWidths[static_cast<std::size_t>(i)]);
  }
  const Rect area = ScaleToDpi(d.geometry, dpi);
  const int used = std::accumulate(columnWidths.begin(), columnWidths.end(), 0);
  // Leaves 10 design pixels of margin, never goes below zero, and drops the division's remainder.
  const int spare = std::max(0, area.width - ScaleToDpi(10, dpi) - used) / columns;
  const int top = captionHeight + ScaleToDpi(1, dpi);
  const int cellHeight = (area.height - captionHeight - ScaleToDpi(5, dpi)) / rows;
  std::vector<Rect> rects(static_cast<std::size_t>(count));
  int left = ScaleToDpi(6, dpi);
  for (int column = 0; column < columns; ++column) {
    const int width = columnWidths[static_cast<std::size_t>(column)] + spare;
    // The second test stops a short last column at the final item.
    for (int row = 0; row < rows && column * rows + row < count; ++row) {
      rects[static_cast<std::size_t>(column * rows + row)] = {left, top + row * cellHeight, width,
                                                              cellHeight};
    }
    left += width;
  }
  return rects;
}

}  // namespace pelorin
