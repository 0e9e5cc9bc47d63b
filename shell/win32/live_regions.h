#pragma once

#include <windows.h>

#include <oleacc.h>

#include "shell/win32/handles.h"
#include "shell/win32/native_controls.h"
#include "window/live_regions.h"

namespace pelorin::win32 {

// The window's live regions (window/live_regions.h), the way Microsoft has
// Win32 programs make a change heard wherever the user is: each label is
// marked once with how soon a screen reader should tell its changes, and
// when a calculation ends, the labels it wrote say that they changed.
class LiveRegions {
 public:
  explicit LiveRegions(const NativeControls& controls);

  // The calculation has ended: each label it wrote reports its new name, and
  // each that tells the outcome a change of its live region; an urgent one
  // that tells raises an alert.
  void Announce(const Announcement& announcement);
  // Takes the marks off again, as the window is being destroyed.
  void Unmark();

 private:
  const NativeControls& controls_;
  // None where the system offers no annotation.
  UniqueCom<IAccPropServices> annotations_;
};

}  // namespace pelorin::win32
