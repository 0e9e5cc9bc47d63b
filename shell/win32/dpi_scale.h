#pragma once

#include "shell/win32/form_description.h"

namespace pelorin::win32 {

inline constexpr int kDesignDpi = 96;

// A design length at 96 dpi in pixels at `dpi`, rounded to nearest with
// halves away from zero, as MulDiv rounds.
constexpr int ScaleToDpi(int length, int dpi) {
  const long long scaled = static_cast<long long>(length) * dpi;
  const long long half = kDesignDpi / 2;
  return static_cast<int>(scaled >= 0 ? (scaled + half) / kDesignDpi
                                      : -((-scaled + half) / kDesignDpi));
}

// Edges are scaled, not sizes, so that controls that touch at 96 dpi still
// touch at any other scale.
constexpr DesignRect ScaleToDpi(const DesignRect& rect, int dpi) {
  const int left = ScaleToDpi(rect.x, dpi);
  const int top = ScaleToDpi(rect.y, dpi);
  return {left, top, ScaleToDpi(rect.x + rect.width, dpi) - left,
          ScaleToDpi(rect.y + rect.height, dpi) - top};
}

// Where a label of `width` pixels starts when it is sized to its text: a
// right-aligned label keeps its design right edge, every other label its
// left edge.
constexpr int SizedLabelLeft(const DesignRect& design, TextAlignment alignment, int width,
                             int dpi) {
  if (alignment == TextAlignment::kRight) {
    return ScaleToDpi(design.x + design.width, dpi) - width;
  }
  return ScaleToDpi(design.x, dpi);
}

}  // namespace pelorin::win32
