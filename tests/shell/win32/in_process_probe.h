#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// Reads and changes what only the window's own program can: a menu or font
// handle means something only in the program that owns it (Wine's
// GetSystemMenu answers nothing at all for another program's window), and
// Wine keeps the user's locale settings per program, read once. A hook in a
// small DLL does the work inside that program and sends the answer back.
namespace pelorin::win32::testing {

// The command IDs of the window's own system menu, in menu order; none when
// the probe could not run.
std::optional<std::vector<UINT>> SystemMenuCommands(HWND window);

// The font that the window's control with this ID uses; none when the probe
// could not run or the control has no font.
std::optional<LOGFONTW> ControlFont(HWND window, int controlId);

// Sets the user's thousands and decimal separators with SetLocaleInfoW from
// within the window's program, so that the program reads them from then on,
// as every program would on Windows. Sends no notification. True when both
// were set.
bool SetSeparatorsWithin(HWND window, wchar_t thousands, wchar_t decimal);

// The texts of the items of the popup menu the window's program shows in
// `menuWindow`, in menu order, as UTF-8; none when the probe could not run.
std::optional<std::vector<std::string>> MenuItemTexts(HWND window, HWND menuWindow);

// Whether the window's control with this ID has an input context, through
// which an input method would write into it; none when the probe could not
// run or no control has the ID. An input context is a handle of the program
// that owns the control.
std::optional<bool> HasInputContext(HWND window, int controlId);

}  // namespace pelorin::win32::testing
