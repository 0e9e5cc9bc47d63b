#include "shell/win32/clipboard.h"

#include <cstring>
#include <memory>
#include <type_traits>

namespace pelorin::win32 {
namespace {

// How often, and how far apart, a busy clipboard is tried again: long
// enough for another program's copy to end, short enough not to be felt.
constexpr int kOpenTries = 10;
constexpr DWORD kBetweenTriesMs = 20;

struct GlobalDeleter {
  void operator()(HGLOBAL memory) const noexcept { GlobalFree(memory); }
};
using UniqueGlobal = std::unique_ptr<std::remove_pointer_t<HGLOBAL>, GlobalDeleter>;

// The clipboard, open from a successful OpenClipboard to CloseClipboard.
class OpenClipboardScope {
 public:
  explicit OpenClipboardScope(HWND owner) {
    for (int i = 0; i < kOpenTries && !open_; ++i) {
      open_ = OpenClipboard(owner) != FALSE;
      if (!open_) {
        Sleep(kBetweenTriesMs);
      }
    }
  }
  ~OpenClipboardScope() {
    if (open_) {
      CloseClipboard();
    }
  }
  OpenClipboardScope(const OpenClipboardScope&) = delete;
  OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
  bool IsOpen() const { return open_; }

 private:
  bool open_ = false;
};

// The text and its terminating null in movable memory, as the clipboard
// takes it; none when the memory cannot be had.
UniqueGlobal TextInGlobalMemory(std::wstring_view text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!memory) {
    return nullptr;
  }
  auto* characters = static_cast<wchar_t*>(GlobalLock(memory.get()));
  if (characters == nullptr) {
    return nullptr;
  }
  std::memcpy(characters, text.data(), text.size() * sizeof(wchar_t));
  characters[text.size()] = L'\0';
  GlobalUnlock(memory.get());
  return memory;
}

}  // namespace

// Once SetClipboardData has taken the memory, the system owns it.
bool PutTextOnClipboard(HWND owner, std::wstring_view text) {
  UniqueGlobal memory = TextInGlobalMemory(text);
  const OpenClipboardScope clipboard(owner);
  if (!memory || !clipboard.IsOpen() || !EmptyClipboard() ||
      SetClipboardData(CF_UNICODETEXT, memory.get()) == nullptr) {
    return false;
  }
  static_cast<void>(memory.release());
  return true;
}

}  // namespace pelorin::win32
