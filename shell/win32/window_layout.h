#pragma once

#include <windows.h>

#include "shell/win32/fonts.h"
#include "shell/win32/native_controls.h"

namespace pelorin::win32 {

// The outer size of a window of these styles whose client area is the one
// the description gives, at `dpi`.
SIZE OuterSize(DWORD style, DWORD exStyle, int dpi);

// Where the controls go and which font each draws in, at the window's
// current DPI.
class WindowLayout {
 public:
  WindowLayout(NativeControls& controls, Typeface& typeface)
      : controls_(controls), typeface_(typeface) {}

  // Places every control made so far and gives each its font for `dpi`.
  void Apply(int dpi);
  // Places the controls of a page just made, at the DPI of the last Apply.
  void ApplyToPage(int page);
  // Sizes a label to the text it shows now, in the font size that fits.
  void FitLabel(ControlIndex label);

 private:
  void Place(ControlIndex control);
  void ArrangeItems(ControlIndex group);

  NativeControls& controls_;
  Typeface& typeface_;
  int dpi_ = kDesignDpi;
};

}  // namespace pelorin::win32
