/*
 * Handles the window's own keys before the dialog manager sees them. Tab and Shift+Tab follow the
 * description's tab order, Ctrl+Tab and Ctrl+Shift+Tab change pages, and Enter with a modifier is
 * dropped. Every focus move goes through FocusFromKeyboard, which selects all of an edit's text.
 */
#include "shell/win32/keyboard_rules.h"

#include <algorithm>

namespace pelorin::win32 {
namespace {

bool IsHeld(int key) {
  return GetKeyState(key) < 0;
}

void FocusFromKeyboard(HWND target) {
  SetFocus(target);
  wchar_t className[16] = {};
  GetClassNameW(target, className, 16);
  if (lstrcmpiW(className, L"EDIT") == 0) {
    SendMessageW(target, EM_SETSEL, 0, -1);
  }
}

}  // namespace

bool KeyboardRules::PreTranslate(const MSG& message) {
  // A key aimed at any window outside this one passes through untouched.
  if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) {
    return false;
  }
  const bool keyDown = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  if (!keyDown) {
    return false;
  }
  const bool shift = IsHeld(VK_SHIFT);
  const bool ctrl = IsHeld(VK_CONTROL);
  const bool alt = message.message == WM_SYSKEYDOWN || IsHeld(VK_MENU);
  if (message.wParam == VK_RETURN) {
    // Plain Enter goes on to the dialog manager; with Shift, Ctrl or Alt it is eaten so that no
    // button is clicked.
    return shift || ctrl || alt;
  }
  if (message.wParam == VK_TAB && !alt) {
    if (ctrl) {
      ShowAdjacentPage(shift ? -1 : 1);
    } else {
      MoveFocus(shift ? -1 : 1);
    }
    return true;
  }
  return false;
}

void KeyboardRules::ShowAdjacentPage(int step) {
  const int count = controls_.PageCount();
  const int leaving = controls_.ShowingPage();
  // This wraps both ways. With 3 pages, leaving 0 with step -1 gives ((-1 % 3) + 3) % 3 = 2,
  // because % keeps the sign of the left side.
  const int showing = ((leaving + step) % count + count) % count;
  // Read before the page changes, so it tells whether the focus sat in the page being left.
  const bool focusInside = controls_.IsInPage(GetFocus(), leaving);
  controls_.ShowPage(showing);
  if (focusInside) {
    for (const Control* control : controls_.TabOrder()) {
      if (controls_.IsInPage(control->hwnd, showing)) {
        FocusFromKeyboard(controls_.FocusTarget(*control));
        break;
      }
    }
  }
}

void KeyboardRules::MoveFocus(int step) {
  const std::vector<const Control*> order = controls_.TabOrder();
  if (order.empty()) {
    return;
  }
  const auto count = static_cast<int>(order.size());
  const Control* focused = controls_.Containing(GetFocus());
  const auto at = std::find(order.begin(), order.end(), focused);
  int next = 0;
  if (at != order.end()) {
    next = ((static_cast<int>(at - order.begin()) + step) % count + count) % count;
  } else if (step < 0) {
    next = count - 1;
  }
  FocusFromKeyboard(controls_.FocusTarget(*order[static_cast<std::size_t>(next)]));
}

}  // namespace pelorin::win32
