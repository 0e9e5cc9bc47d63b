#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/display_characters.h"
#include "window/form_description.h"
#include "window/live_regions.h"
#include "window/translucency.h"

namespace pelorin {

// What the window's rules need of the toolkit that draws the window. Controls
// are named by their place in the window description; texts are UTF-8.
class ToolkitWindow {
 public:
  virtual ~ToolkitWindow() = default;

  virtual std::string EntryText(ControlIndex entry) const = 0;
  // Shows `text` in a label, sized by PlaceLabel. `number` is what a result's
  // text stands for (none for a blank one, and for other labels).
  virtual void ShowLabel(ControlIndex label, std::string_view text,
                         std::optional<std::int64_t> number) = 0;

  // Whether a check box is checked.
  virtual bool IsChecked(ControlIndex checkBox) const = 0;
  // The checked item of a radio group, -1 for none.
  virtual int CheckedItem(ControlIndex group) const = 0;
  // Checks an item and puts the focus on the group, as a user choosing it
  // would; the toolkit reports the choice as it reports the user's.
  virtual void ChooseItem(ControlIndex group, int item) = 0;
  // Clicks a button, as the user would.
  virtual void Click(ControlIndex button) = 0;

  virtual int ShowingPage() const = 0;
  virtual void ShowPage(int page) = 0;
  // The control with the focus, or the control that holds it (a page
  // control's tabs, a radio group's item); kNoControl when the window has none.
  virtual ControlIndex FocusedControl() const = 0;
  // Gives a control the focus as Tab would: an entry's text is selected.
  virtual void FocusFromKeyboard(ControlIndex control) = 0;

  // Tells assistive technology how a calculation ended, wherever the focus
  // is: said each time, the same words as before included. Where a toolkit
  // has live regions, each label written reports its change, and those the
  // announcement marks as telling the outcome report it.
  virtual void Announce(const Announcement& announcement) = 0;
  // Tells assistive technology, wherever the focus is, what was done where
  // nothing on the screen shows it (a copy made): said each time.
  virtual void AnnounceDone(std::string_view words) = 0;

  // Puts plain text on the system's clipboard for other programs to paste;
  // false when the clipboard could not be had.
  virtual bool PutOnClipboard(std::string_view text) = 0;
  // How lines end in the system's plain text.
  virtual std::string_view LineEnd() const = 0;

  virtual void ShowOpacity(const Opacity& opacity) = 0;
  virtual DisplayCharacters CurrentDisplayCharacters() const = 0;
};

}  // namespace pelorin
