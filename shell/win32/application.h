#pragma once

#include <windows.h>

namespace pelorin::win32 {

// Start-up, the message loop and the end: returns the exit code, 0 once the
// window has been closed.
int RunApplication(HINSTANCE instance, int showCommand);

}  // namespace pelorin::win32
