#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "window/form_description.h"

namespace pelorin {

// Where the window's controls go at a given number of dots per inch, in
// device pixels. The description is drawn at 96 dpi; a toolkit that scales by
// itself (Qt) lays out at 96.

inline constexpr int kDesignDpi = 96;

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A design length in device pixels at `dpi`, rounded to nearest with halves
// away from zero.
constexpr int ScaleToDpi(int length, int dpi) {
  const long long scaled = static_cast<long long>(length) * dpi;
  const long long half = kDesignDpi / 2;
  return static_cast<int>(scaled >= 0 ? (scaled + half) / kDesignDpi
                                      : -((-scaled + half) / kDesignDpi));
}

// Edges are scaled, not sizes, so that controls that touch at 96 dpi still
// touch at any other scale.
constexpr Rect ScaleToDpi(const DesignRect& rect, int dpi) {
  const int left = ScaleToDpi(rect.x, dpi);
  const int top = ScaleToDpi(rect.y, dpi);
  return {left, top, ScaleToDpi(rect.x + rect.width, dpi) - left,
          ScaleToDpi(rect.y + rect.height, dpi) - top};
}

// A frame line: one device pixel per 96 dpi.
constexpr int LineThickness(int dpi) {
  return std::max(1, dpi / kDesignDpi);
}

// The character height of a control's font, in device pixels.
int FontPixels(const ControlDescription& control, int dpi);

struct TextSize {
  int width = 0;
  int height = 0;
};
// What a toolkit measures: a text in the window's face at a character height
// in device pixels.
using MeasureText = std::function<TextSize(std::string_view text, int fontPixels)>;

struct LabelPlacement {
  Rect rect;
  int fontPixels = 0;

  friend bool operator==(const LabelPlacement&, const LabelPlacement&) = default;
};

// A label is as wide as its text (one space when it is empty) and grows away
// from its fixed edge: a right-aligned one keeps its right edge, so a number
// ends beside its unit; any other keeps its left edge. A result whose number
// would reach past the inside of its box is drawn in the largest smaller size
// of the face that fits between the box's inner edge and its unit, its right
// edge and the foot of its text kept, so that no digit or sign is cut or
// hidden under another control.
LabelPlacement PlaceLabel(ControlIndex label, std::string_view text, int dpi,
                          const MeasureText& measure);

// The radio items of a group fill a grid below its caption, column by column;
// each column is as wide as its widest item (`naturalWidths`, the mark and the
// text as the toolkit draws them), with the spare width shared out equally.
// The rectangles are relative to the group's top-left corner.
std::vector<Rect> RadioItemRects(ControlIndex group, std::span<const int> naturalWidths,
                                 int captionHeight, int dpi);

}  // namespace pelorin
