#pragma once

#include <windows.h>

// The window's controls are nested (window, page control, page, control), so
// a control is looked up among all descendants by its ID; GetDlgItem sees
// only direct children. Null when no descendant has the ID.
inline HWND FindDescendant(HWND window, int id) {
  struct Search {
    int id;
    HWND found;
  } search{id, nullptr};
  EnumChildWindows(
      window,
      [](HWND child, LPARAM lParam) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lParam);
        if (GetDlgCtrlID(child) != s->id) {
          return TRUE;
        }
        s->found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}
