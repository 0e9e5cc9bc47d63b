#pragma once

#include <windows.h>

#include <string_view>

namespace pelorin::win32 {

// Puts the text on the clipboard as Unicode text (CF_UNICODETEXT), owned by
// `owner`. Another program may hold the clipboard for a moment: a few tries
// are made, then false.
bool PutTextOnClipboard(HWND owner, std::wstring_view text);

}  // namespace pelorin::win32
