#pragma once

#include <windows.h>

#include <optional>

#include "window/keyboard_rules.h"

namespace pelorin::win32 {

struct KeyPress {
  Key key;
  Modifiers modifiers;
};

// A key going down, as the window's rules name it, with the modifiers held
// as the message was posted; none for any other message.
std::optional<KeyPress> KeyPressOf(const MSG& message);

}  // namespace pelorin::win32
