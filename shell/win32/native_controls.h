#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "shell/win32/page.h"
#include "window/form_description.h"

namespace pelorin::win32 {

// The window's controls as Win32 windows, one for each row of the window
// description, made in the description's order with the IDs that
// control_ids.h derives from their names, each serving screen readers its
// accessible object. A bevel has no window: its page draws it. The controls
// are child windows, destroyed with the window.
class NativeControls {
 public:
  // Makes every control in `window`; throws when one cannot be made.
  explicit NativeControls(HWND window);

  // The control's window; none for a bevel.
  HWND Handle(ControlIndex control) const;
  // A radio group's items, in order; none for any other control.
  const std::vector<HWND>& Items(ControlIndex control) const;
  // The control that is `hwnd` or holds it (a radio item's group);
  // kNoControl for a window that is no control.
  ControlIndex IndexOf(HWND hwnd) const;

 private:
  struct Native {
    HWND hwnd = nullptr;
    std::vector<HWND> items;
    std::unique_ptr<Page> page;
  };

  void Create(ControlIndex control);
  void PlaceEntriesAfterCaptions();
  HWND ParentOf(ControlIndex control) const;

  HWND window_;
  std::vector<Native> controls_;
};

}  // namespace pelorin::win32
