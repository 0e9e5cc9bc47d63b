/*
 * Converts text between UTF-8 and UTF-16 with the Windows code-page calls, and reads a window's
 * text into a wide string. Each conversion asks the system for the size it needs, then fills a
 * string of exactly that size.
 */
#include "shell/win32/text_encoding.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace pelorin::win32 {
namespace {

// The Windows calls take lengths as int, so a size above INT_MAX throws std::length_error instead
// of being cut short.
int CheckedLength(std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX)) {
    throw std::length_error("text too long to convert");
  }
  return static_cast<int>(size);
}

}  // namespace

std::wstring Utf8ToWide(std::string_view utf8) {
  if (utf8.empty()) {
    return {};
  }
  const int length = CheckedLength(utf8.size());
  // The first call, given no buffer, returns the number of UTF-16 units needed; the second writes
  // them. The length is passed explicitly, so no terminator is counted or written.
  const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), needed);
  return wide;
}

std::string WideToUtf8(std::wstring_view wide) {
  if (wide.empty()) {
    return {};
  }
  const int length = CheckedLength(wide.size());
  const int needed =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), needed, nullptr, nullptr);
  return utf8;
}

std::wstring WindowText(HWND window) {
  // One extra unit leaves room for the terminator GetWindowTextW writes; the resize keeps only the
  // characters it reports copied, so a 5-character text is read into 6 units and cut to 5.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace pelorin::win32
