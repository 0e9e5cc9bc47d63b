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

// The window makes a page's controls only when something first needs them
// (the page shown, or a client asking for an accessible object), so a
// control of a page not yet shown is not there to be found from outside. A
// lookup that misses asks the window for its object, as a screen reader
// does, which has every page's controls made, and looks again.
inline HWND FindControlWindow(HWND window, int id) {
  if (HWND found = FindDescendant(window, id); found != nullptr) {
    return found;
  }
  SendMessageW(window, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
  return FindDescendant(window, id);
}
