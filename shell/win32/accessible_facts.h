#pragma once

#include <windows.h>

#include <string>

#include "window/form_description.h"

namespace pelorin::win32 {

// A control of the window description, or one item of a radio group.
struct AccessiblePart {
  ControlIndex control = kNoControl;
  int item = -1;  // -1 for the control itself
};

// What a screen reader is told of a part whose window is `hwnd`: the
// accessible name the description gives it; for a result, its caption, the
// number it shows and its unit, as the window speaks a result; otherwise the
// text it shows. Empty for a part that shows nothing and has no name.
std::wstring AccessibleName(const AccessiblePart& part, HWND hwnd);

// The role Microsoft documents for the kind of window that draws the part.
long AccessibleRole(const AccessiblePart& part);

// The description's accessible description of the part, empty for none.
std::wstring AccessibleDescription(const AccessiblePart& part);

// The states the window adds to those the system reports for the part: a
// radio item's check, and the high alert of an urgent live region while it
// shows a text (the status line's message), which a reader is to tell before
// the user goes on.
long AddedStates(const AccessiblePart& part, HWND hwnd);

}  // namespace pelorin::win32
