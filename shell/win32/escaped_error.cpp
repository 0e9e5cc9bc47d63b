#include "shell/win32/escaped_error.h"

#include "shell/win32/text_encoding.h"

namespace pelorin::win32 {

std::wstring EscapedErrorText(std::wstring_view message) {
  std::wstring text(message);
  if (!text.empty() && text.back() > L'.') {
    text += L'.';
  }
  return text;
}

void ShowEscapedError(HWND owner, const std::exception& error) {
  try {
    const std::wstring text = EscapedErrorText(Utf8ToWide(error.what()));
    MessageBoxW(owner, text.c_str(), L"Pelorin", MB_ICONSTOP | MB_OK);
  } catch (...) {
    // Out of memory while reporting: nothing more can be shown.
  }
}

}  // namespace pelorin::win32
