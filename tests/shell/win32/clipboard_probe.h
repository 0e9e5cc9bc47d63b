#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reads and clears the clipboard from another program under the same Wine
// server, as the program a user pastes into does.
namespace pelorin::win32::testing {

// The clipboard's Unicode text (CF_UNICODETEXT), as UTF-8; none when it
// holds no text, or stays held by another program past the bound.
std::optional<std::string> ClipboardText();

// Empties the clipboard, so that a copy still to come is not mistaken for
// one before it; false when the clipboard could not be had.
bool EmptyTheClipboard();

// Puts the text on the clipboard as CF_UNICODETEXT, as a program a user
// copies from does; false when the clipboard could not be had.
bool PutOnTheClipboard(std::wstring_view text);

}  // namespace pelorin::win32::testing
