#pragma once

#include <windows.h>

#include <optional>
#include <vector>

// Reads another program's system menu. A menu handle means something only
// in the program that owns the menu (Wine's GetSystemMenu answers nothing at
// all for another program's window), so a hook in a small DLL reads it
// inside that program and sends the command IDs back.
namespace pelorin::win32::testing {

// The command IDs of the window's own system menu, in menu order; none when
// the probe could not run.
std::optional<std::vector<UINT>> SystemMenuCommands(HWND window);

}  // namespace pelorin::win32::testing
