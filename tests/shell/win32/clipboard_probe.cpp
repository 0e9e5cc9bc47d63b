#include "clipboard_probe.h"

#include <windows.h>

#include <cwchar>

#include "pelorin_driver.h"

namespace pelorin::win32::testing {
namespace {

// The clipboard, open for this thread while this lives; the window under
// test may hold it for a moment.
class OpenClipboardScope {
 public:
  OpenClipboardScope() : open_(WaitUntil([] { return OpenClipboard(nullptr) != FALSE; })) {}
  ~OpenClipboardScope() {
    if (open_) {
      CloseClipboard();
    }
  }
  OpenClipboardScope(const OpenClipboardScope&) = delete;
  OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
  bool IsOpen() const { return open_; }

 private:
  bool open_;
};

}  // namespace

std::optional<std::string> ClipboardText() {
  const OpenClipboardScope clipboard;
  if (!clipboard.IsOpen()) {
    return std::nullopt;
  }
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  const auto* text = data != nullptr ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
  if (text == nullptr) {
    return std::nullopt;
  }
  // The text ends at its null, however much memory holds it.
  const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
  const std::wstring_view held(text, wcsnlen(text, capacity));
  std::string narrowed = Narrow(held);
  GlobalUnlock(data);
  return narrowed;
}

bool EmptyTheClipboard() {
  const OpenClipboardScope clipboard;
  return clipboard.IsOpen() && EmptyClipboard() != FALSE;
}

bool PutOnTheClipboard(std::wstring_view text) {
  const OpenClipboardScope clipboard;
  if (!clipboard.IsOpen() || EmptyClipboard() == FALSE) {
    return false;
  }
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  auto* copy = data != nullptr ? static_cast<wchar_t*>(GlobalLock(data)) : nullptr;
  if (copy == nullptr) {
    GlobalFree(data);
    return false;
  }
  wmemcpy(copy, text.data(), text.size());
  copy[text.size()] = L'\0';
  GlobalUnlock(data);
  // The clipboard owns the memory once it takes it.
  if (SetClipboardData(CF_UNICODETEXT, data) == nullptr) {
    GlobalFree(data);
    return false;
  }
  return true;
}

}  // namespace pelorin::win32::testing
