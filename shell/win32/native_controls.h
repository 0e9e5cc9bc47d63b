#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "shell/win32/page.h"
#include "window/form_description.h"

namespace pelorin::win32 {

// What a page whose controls are not made yet sends the window when a screen
// reader first asks the page for its object: the window makes every page's
// controls (BuildAllPages), so that the reader's walk finds them all.
inline constexpr UINT kPageObjectWanted = WM_APP + 3;

// The window's controls as Win32 windows, one for each row of the window
// description, made in the description's order with the IDs that
// control_ids.h derives from their names, each serving screen readers its
// accessible object. A bevel has no window: its page draws it. The controls
// are child windows, destroyed with the window.
//
// A page's own controls are made when something first needs them: the page
// shown, a lookup of one of them, or a screen reader asking the window or a
// page for its object. Until then the window pays only for what it shows.
class NativeControls {
 public:
  // Makes the controls outside the pages and the pages themselves in
  // `window`; throws when one cannot be made.
  explicit NativeControls(HWND window);

  // Called with each page once its controls have been made.
  void WhenPageBuilt(std::function<void(int page)> built) { whenPageBuilt_ = std::move(built); }
  // Makes the controls of `page` unless they are made; throws when one
  // cannot be made.
  void BuildPage(int page);
  void BuildAllPages();
  // Whether the control's window has been made (or is a bevel's none).
  bool IsBuilt(ControlIndex control) const;

  // The control's window, its page built first; none for a bevel.
  HWND Handle(ControlIndex control);
  // A radio group's items, in order, its page built first; none for any
  // other control.
  const std::vector<HWND>& Items(ControlIndex control);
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
  void PlaceEntriesAfterCaptions(int page);
  HWND ParentOf(ControlIndex control);

  HWND window_;
  std::vector<Native> controls_;
  std::vector<bool> builtPages_;
  std::function<void(int page)> whenPageBuilt_;
};

}  // namespace pelorin::win32
