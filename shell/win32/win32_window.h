#pragma once

#include <windows.h>

#include "shell/win32/live_regions.h"
#include "shell/win32/native_controls.h"
#include "shell/win32/window_layout.h"
#include "window/toolkit_window.h"

namespace pelorin::win32 {

// What the window's rules ask of the Win32 window, done with its native
// controls: entries and labels, the pages and the focus, the trading unit,
// the opacity, and the user's separators.
class Win32Window : public ToolkitWindow {
 public:
  Win32Window(HWND window, NativeControls& controls, WindowLayout& layout,
              LiveRegions& liveRegions);

  std::string EntryText(ControlIndex entry) const override;
  void ShowLabel(ControlIndex label, std::string_view text,
                 std::optional<std::int64_t> number) override;
  bool IsChecked(ControlIndex checkBox) const override;
  int CheckedItem(ControlIndex group) const override;
  void ChooseItem(ControlIndex group, int item) override;
  void Click(ControlIndex button) override;
  int ShowingPage() const override;
  void ShowPage(int page) override;
  ControlIndex FocusedControl() const override;
  void FocusFromKeyboard(ControlIndex control) override;
  void Announce(const Announcement& announcement) override;
  void AnnounceDone(std::string_view words) override;
  bool PutOnClipboard(std::string_view text) override;
  // Windows' plain text, and the spreadsheets that paste it, end a line with
  // a carriage return and a line feed.
  std::string_view LineEnd() const override { return "\r\n"; }
  void ShowOpacity(const Opacity& opacity) override;
  DisplayCharacters CurrentDisplayCharacters() const override { return characters_; }

  // Reads the user's thousands and decimal separators again.
  void RefreshDisplayCharacters();
  // The control ID of the button that Enter clicks on the showing page, 0
  // for none.
  int DefaultButtonId() const;

 private:
  HWND window_;
  NativeControls& controls_;
  WindowLayout& layout_;
  LiveRegions& liveRegions_;
  DisplayCharacters characters_;
};

}  // namespace pelorin::win32
