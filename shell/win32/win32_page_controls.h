#pragma once

#include "pages/page_controls.h"
#include "shell/win32/window_controls.h"

namespace pelorin::win32 {

// The pages' view of the Win32 window: entries, the trading unit and labels
// by name, and the user's separators.
class Win32PageControls : public PageControls {
 public:
  explicit Win32PageControls(WindowControls& controls);

  std::string EntryText(std::string_view entryName) const override;
  int UnitIndex() const override;
  void SetLabelText(std::string_view labelName, std::string_view text) override;
  DisplayCharacters CurrentDisplayCharacters() const override { return characters_; }

  // Reads the user's thousands and decimal separators again.
  void RefreshDisplayCharacters();

 private:
  WindowControls& controls_;
  DisplayCharacters characters_;
};

}  // namespace pelorin::win32
