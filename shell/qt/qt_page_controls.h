#pragma once

#include "pages/page_controls.h"
#include "shell/qt/announcements.h"

class QWidget;

namespace pelorin {

// The pages' view of the Qt window: controls are found by their object
// names under the window. The display characters are read from the current
// locale when the window is built and again on every locale change. What a
// calculation wrote is announced to assistive technology when it ends.
class QtPageControls : public PageControls {
 public:
  explicit QtPageControls(QWidget* window);

  std::string EntryText(std::string_view entryName) const override;
  int UnitIndex() const override;
  void SetLabelText(std::string_view labelName, std::string_view text) override;
  DisplayCharacters CurrentDisplayCharacters() const override { return characters_; }

  void RefreshDisplayCharacters();
  // Called once a calculation has written everything it writes.
  void CalculationEnded() { announcer_.CalculationEnded(); }

 private:
  QWidget* window_;
  OutcomeAnnouncer announcer_;
  DisplayCharacters characters_;
};

}  // namespace pelorin
