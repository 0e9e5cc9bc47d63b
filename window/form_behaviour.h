#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pages/page_controls.h"
#include "window/escaped_errors.h"
#include "window/keyboard_rules.h"
#include "window/live_regions.h"
#include "window/toolkit_window.h"
#include "window/translucency.h"

namespace pelorin {

// The window's behaviour, the same whatever toolkit draws it: the handlers
// the description binds, the keys that hold across the window, the pages and
// the focus, translucency while another application is active. A toolkit
// binds its events here and does what this asks of it through ToolkitWindow.
class FormBehaviour : private PageControls {
 public:
  FormBehaviour(ToolkitWindow& window, EscapedErrors& errors);

  // The calculate buttons' handlers: each runs its page's calculation.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  // The application gains or loses activation; the window is minimised or
  // restored.
  void FormActivate();
  void FormDeactivate();
  void WindowMinimised();
  void WindowRestored();
  // The window's translucency properties, for a toolkit that offers them.
  void SetAlphaBlend(bool on);
  void SetAlphaBlendValue(int alpha);
  bool AlphaBlend() const { return translucency_.AlphaBlend(); }
  int AlphaBlendValue() const { return translucency_.AlphaBlendValue(); }

  // A key pressed while the window has the focus. True when a window rule
  // took it and it must go no further.
  bool KeyPressed(Key key, Modifiers modifiers);

  // Copying: the result whose box is at (x, y) in device pixels on the
  // showing page laid out at `dpi`, where a toolkit offers the menu with
  // kCopyCommand; and that command chosen on it, which puts its number on
  // the clipboard. Ctrl+Shift+C (KeyPressed) copies every result of the page.
  std::optional<Result> ResultAt(int x, int y, int dpi) const;
  void CopyResult(Result result);

  // An item of the trading-unit group has become the checked one, by
  // whatever means. Its handler runs only when that changes the choice, and
  // never for a number outside the group's items.
  void UnitChecked(int item);

 private:
  std::string EntryText(Entry entry) const override;
  bool OptionChecked(Option option) const override;
  int UnitIndex() const override;
  void ShowStatus(std::string_view message) override;
  void ShowResult(Result result, const ShownResult& shown) override;
  void ShowNote(Note note, std::string_view text) override;
  DisplayCharacters CurrentDisplayCharacters() const override;

  void ShowOpacities(const std::vector<Opacity>& states);
  template <typename Run>
  void Calculate(Run run);
  void Perform(KeyAction action);
  void MoveFocus(int step);
  void ShowAdjacentPage(int step);
  void ChooseAdjacentUnit(int step);
  void CopyPage();
  std::optional<std::int64_t> NumberShownBy(Result result) const;
  void Copy(const std::string& text, const std::string& words);

  ToolkitWindow& window_;
  EscapedErrors& errors_;
  Translucency translucency_;
  int checkedUnit_;
  // What the running calculation has shown, for its announcement.
  std::vector<ShownLabel> shown_;
  // The number each result stands for now; none for a blank one.
  std::map<Result, std::optional<std::int64_t>> shownNumbers_;
};

}  // namespace pelorin
