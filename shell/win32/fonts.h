#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>

#include "shell/win32/handles.h"
#include "window/layout.h"

namespace pelorin::win32 {

// The window's face as the description names it, or the first installed
// Japanese stand-in, in every size the window draws, and the measure of a
// text in it. Each size is made once and kept while the window lives.
class Typeface {
 public:
  Typeface();

  // The face at a character height of `pixels` device pixels.
  HFONT Font(int pixels);
  // A text as the face draws it at `pixels`: its width and line height.
  TextSize Measure(std::wstring_view text, int pixels);
  // The same for the window's rules, which speak UTF-8.
  MeasureText Measurer();

 private:
  std::wstring face_;
  std::map<int, UniqueFont> fonts_;
  // One memory DC for every measure: a window's DC would cost a round trip
  // to the server for each text, and the fonts' heights are in pixels anyway.
  UniqueDc measuring_;
};

}  // namespace pelorin::win32
