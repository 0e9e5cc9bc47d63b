#include "shell/win32/result_menu.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "shell/win32/text_encoding.h"
#include "window/result_copy.h"

namespace pelorin::win32 {
namespace {

constexpr UINT kCopyItem = 1;

struct MenuDeleter {
  void operator()(HMENU menu) const noexcept { DestroyMenu(menu); }
};
using UniqueMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

}  // namespace

// The menu answers the right button too, as a context menu does, and its
// choice comes back here rather than as a command to the window.
bool ChooseCopyFromMenu(HWND owner, POINT at) {
  const UniqueMenu menu(CreatePopupMenu());
  if (!menu || !AppendMenuW(menu.get(), MF_STRING, kCopyItem, Utf8ToWide(kCopyCommand).c_str())) {
    throw std::runtime_error("cannot make the result's menu");
  }
  const BOOL chosen = TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                     at.x, at.y, 0, owner, nullptr);
  return chosen == static_cast<BOOL>(kCopyItem);
}

}  // namespace pelorin::win32
