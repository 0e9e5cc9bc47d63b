#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string_view>
#include <vector>

#include "shell/win32/handles.h"
#include "shell/win32/native_controls.h"
#include "window/outcome_announcement.h"

namespace pelorin::win32 {

// The status line and the results as live regions, the way Microsoft has
// Win32 programs make a change heard wherever the user is: each label is
// marked once with how a screen reader should treat its changes (the status
// line at once, the results when the reader is free), and when a
// calculation ends, the labels that tell its outcome say that they changed.
class LiveRegions {
 public:
  explicit LiveRegions(const NativeControls& controls);

  // A calculation has shown a text in the label.
  void Written(ControlIndex label);
  // The calculation has ended with this outcome: each label it wrote reports
  // its new name; the status line with a message, or else the results, then
  // report a change of their live region, and a message raises an alert.
  void Announce(const Announcement& announcement);
  // Words that no label shows, such as a copy made: the spoken notice, a
  // label of the window with no size that is made the first time, is named
  // by them and reports a change of its live region, each time.
  void Tell(std::string_view words);
  // Takes the marks off again, as the window is being destroyed.
  void Unmark();

 private:
  void Mark(HWND label, LONG setting);
  HWND Notice();

  const NativeControls& controls_;
  // None where the system offers no annotation.
  UniqueCom<IAccPropServices> annotations_;
  std::vector<ControlIndex> written_;
  HWND notice_ = nullptr;  // a child window, destroyed with the window
};

}  // namespace pelorin::win32
