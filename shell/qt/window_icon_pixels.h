#pragma once

#include <cstdint>
#include <span>

namespace pelorin {

// One image of the window's icon: a square of `side` pixels, row by row,
// each 0xAARRGGBB (straight alpha), as Qt's ARGB32 images hold them.
struct IconPixels {
  int side;
  const std::uint32_t* pixels;
};

// The sizes the window carries (PELORIN_WINDOW_ICON_SIZES), smallest first,
// generated from the icon's PNGs at build time.
extern const std::span<const IconPixels> kWindowIconImages;

}  // namespace pelorin
