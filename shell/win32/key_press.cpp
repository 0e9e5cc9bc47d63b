/*
 * Turns a key-down message into the window rules' terms: the virtual key is narrowed to the few
 * keys the rules name, and each modifier is read as it stood when the message was posted.
 */
#include "shell/win32/key_press.h"

namespace pelorin::win32 {
namespace {

Key KeyOf(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_RETURN:
      return Key::kEnter;
    case VK_TAB:
      return Key::kTab;
    case VK_LEFT:
      return Key::kLeft;
    case VK_RIGHT:
      return Key::kRight;
    case VK_UP:
      return Key::kUp;
    case VK_DOWN:
      return Key::kDown;
    case 'C':
      return Key::kC;
    default:
      return Key::kOther;
  }
}

// GetKeyState is negative while the key is down, its high bit set, and follows the thread's
// messages rather than the live keyboard.
bool IsHeld(int virtualKey) {
  return GetKeyState(virtualKey) < 0;
}

}  // namespace

// Alt held turns a key into a system key.
std::optional<KeyPress> KeyPressOf(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) {
    return std::nullopt;
  }
  return KeyPress{KeyOf(message.wParam),
                  {.shift = IsHeld(VK_SHIFT),
                   .ctrl = IsHeld(VK_CONTROL),
                   .alt = message.message == WM_SYSKEYDOWN || IsHeld(VK_MENU)}};
}

}  // namespace pelorin::win32
