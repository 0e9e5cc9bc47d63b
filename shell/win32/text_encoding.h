#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace pelorin::win32 {

// The one place where texts cross between the window's UTF-16 and the
// program's UTF-8. Invalid sequences become U+FFFD.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

// A window's text, as it holds it.
std::wstring WindowText(HWND window);

}  // namespace pelorin::win32
