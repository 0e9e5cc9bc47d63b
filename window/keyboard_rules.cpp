#include "window/keyboard_rules.h"

namespace pelorin {
namespace {

// Enter with Shift, Ctrl or Alt clicks nothing, not even a focused button,
// which would otherwise take it.
KeyAction EnterAction(Modifiers m) {
  return m.shift || m.ctrl || m.alt ? KeyAction::kNothing : KeyAction::kCalculate;
}

// Ctrl+Tab goes through the pages, Tab through the controls; Alt+Tab belongs
// to the desktop.
KeyAction TabAction(Modifiers m) {
  if (m.alt) {
    return KeyAction::kPassOn;
  }
  if (m.ctrl) {
    return m.shift ? KeyAction::kPreviousPage : KeyAction::kNextPage;
  }
  return m.shift ? KeyAction::kPreviousTabStop : KeyAction::kNextTabStop;
}

// Ctrl+Shift+C copies the page's results; Ctrl+C stays an entry's own copy
// of its selected text.
KeyAction LetterCAction(Modifiers m) {
  return m.ctrl && m.shift && !m.alt ? KeyAction::kCopyPage : KeyAction::kPassOn;
}

}  // namespace

KeyAction ActionFor(Key key, Modifiers modifiers, bool inUnitGroup) {
  switch (key) {
    case Key::kEnter:
      return EnterAction(modifiers);
    case Key::kTab:
      return TabAction(modifiers);
    case Key::kRight:
    case Key::kDown:
      return inUnitGroup ? KeyAction::kNextUnit : KeyAction::kPassOn;
    case Key::kLeft:
    case Key::kUp:
      return inUnitGroup ? KeyAction::kPreviousUnit : KeyAction::kPassOn;
    case Key::kC:
      return LetterCAction(modifiers);
    case Key::kOther:
      return KeyAction::kPassOn;
  }
  return KeyAction::kPassOn;
}

}  // namespace pelorin
