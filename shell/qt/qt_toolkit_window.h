#pragma once

#include <vector>

#include "window/toolkit_window.h"

class QWidget;

namespace pelorin {

class OutcomeNotice;

// The Qt window as the window's rules see it: each control of the window
// description is the widget of its name under the window. A calculation's
// outcome, and a copy made, are told through the window's notice.
class QtToolkitWindow : public ToolkitWindow {
 public:
  explicit QtToolkitWindow(QWidget* window);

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
  // X11's and Wayland's plain text ends its lines with a line feed.
  std::string_view LineEnd() const override { return "\n"; }
  void ShowOpacity(const Opacity& opacity) override;
  DisplayCharacters CurrentDisplayCharacters() const override { return characters_; }

  // The display characters are read from the locale at start and again on
  // every change of it.
  void RefreshDisplayCharacters();

  QWidget* Widget(ControlIndex control) const;
  // The control a widget is, or lies inside; kNoControl for none.
  ControlIndex ControlOf(const QWidget* widget) const;

 private:
  template <typename Kind>
  Kind* As(ControlIndex control) const;

  QWidget* window_;
  std::vector<QWidget*> widgets_;  // by ControlIndex
  OutcomeNotice* notice_;
  DisplayCharacters characters_;
};

}  // namespace pelorin
