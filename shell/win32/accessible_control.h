#pragma once

#include <windows.h>

#include "shell/win32/accessible_facts.h"

namespace pelorin::win32 {

// From now until its window is destroyed, a screen reader that asks the
// window `hwnd` for its client object gets the system's object for that
// window with the part's name, role and description (accessible_facts.h),
// and a checked radio item reported as checked. Throws when it cannot.
void ServeAccessibleObject(HWND hwnd, const AccessiblePart& part);

}  // namespace pelorin::win32
