#pragma once

#include <windows.h>

#include "shell/win32/window_controls.h"

namespace pelorin::win32 {

// The keys the dialog manager does not handle the window's way, taken from
// the message loop before it: Tab and Shift+Tab in the description's tab
// order, Ctrl+Tab and Ctrl+Shift+Tab between pages, and Enter with Shift,
// Ctrl or Alt, which clicks nothing.
class KeyboardRules {
 public:
  KeyboardRules(HWND window, WindowControls& controls) : window_(window), controls_(controls) {}

  // True when the message has been handled and must go no further.
  bool PreTranslate(const MSG& message);

  // Shows the page `step` pages on, wrapping around; the focus follows into
  // the new page when it was inside the old one.
  void ShowAdjacentPage(int step);

 private:
  void MoveFocus(int step);

  HWND window_;
  WindowControls& controls_;
};

}  // namespace pelorin::win32
