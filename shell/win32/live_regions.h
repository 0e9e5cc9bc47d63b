#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string_view>
#include <vector>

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
  // Marks the labels outside the pages; a page's are marked as it is made.
  explicit LiveRegions(NativeControls& controls);

  // The calculation has ended: each label it wrote reports its new name, and
  // each that tells the outcome a change of its live region. An urgent live
  // region is an alert while it shows a text (AddedStates): it raises one as
  // it tells, and again as its alert ends.
  void Announce(const Announcement& announcement);
  // Marks the labels of a page just made.
  void MarkLabelsOf(int page);
  // Words that no label shows, such as a copy made: the spoken notice, a
  // label of the window with no size that is made the first time, is named
  // by them and reports a change of its live region, each time.
  void Tell(std::string_view words);
  // Takes the marks off again, as the window is being destroyed.
  void Unmark();

 private:
  // Raises the alert of an urgent live region the calculation wrote.
  void Alert(const WrittenLabel& written);
  void Mark(HWND label, LONG setting);
  HWND Notice();

  NativeControls& controls_;
  // None where the system offers no annotation.
  UniqueCom<IAccPropServices> annotations_;
  // The urgent live regions that show an alert.
  std::vector<ControlIndex> alerting_;
  HWND notice_ = nullptr;  // a child window, destroyed with the window
};

}  // namespace pelorin::win32
