#pragma once

#include <windows.h>

#include "window/form_description.h"

namespace pelorin::win32 {

// One page of the page control: a window that holds its page's controls,
// passes what they report on to the window, which binds the handlers, and
// paints its ground and its bevels.
class Page {
 public:
  static void RegisterWindowClass(HINSTANCE instance);

  // Makes the page's window, hidden, in the page control; throws when it
  // cannot be made. The page must outlive its window.
  Page(ControlIndex index, HWND pageControl, int id);
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  HWND Handle() const { return hwnd_; }

 private:
  // Throws nothing into the system, which calls it: a page only forwards and
  // paints.
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  void OnPaint(HWND hwnd);
  BOOL OnEraseBkgnd(HWND hwnd, HDC dc);

  ControlIndex index_;
  HWND hwnd_ = nullptr;
};

}  // namespace pelorin::win32
