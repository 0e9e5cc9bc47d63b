#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "shell/win32/gdi_handles.h"

namespace pelorin::win32 {

// The window's face, "ＭＳ Ｐゴシック", or the first installed Japanese stand-in.
std::wstring ChooseFontFace();

// The window's fonts, one per pixel height, created at one DPI and owned
// until the set is replaced (when the window moves to another DPI).
class FontSet {
 public:
  FontSet(std::wstring face, int dpi) : face_(std::move(face)), dpi_(dpi) {}

  // `designHeight` as the window description gives it: negative pixels at
  // 96 dpi.
  HFONT Get(int designHeight);

 private:
  std::wstring face_;
  int dpi_;
  std::map<int, UniqueFont> fonts_;
};

}  // namespace pelorin::win32
