#pragma once

#include <windows.h>

namespace pelorin::win32 {

// Shows the menu a result offers, its one entry コピー, at a point on the
// screen, and waits for the user: true when コピー was chosen, false when the
// menu was dismissed.
bool ChooseCopyFromMenu(HWND owner, POINT at);

}  // namespace pelorin::win32
