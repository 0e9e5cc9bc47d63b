/*
 * Registers the page window class and makes one page for the page control. The page finds its Page
 * through GWLP_USERDATA, which is set from the creation parameter. Its procedure passes control
 * notifications and colour requests up to the top-level window and paints itself through
 * PaintPage.
 */
#include "shell/win32/page.h"

#include <windowsx.h>

#include <stdexcept>

#include "shell/win32/handles.h"
#include "shell/win32/painting.h"
#include "shell/win32/text_encoding.h"
#include "window/form_lookup.h"

namespace pelorin::win32 {
namespace {

constexpr wchar_t kClassName[] = L"TTabSheet";

// What the page's controls report goes to the window, which binds them; so
// does a right click on the page, which its labels let through.
bool IsForTheWindow(UINT message) {
  switch (message) {
    case WM_COMMAND:
    case WM_CONTEXTMENU:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      return true;
    default:
      return false;
  }
}

}  // namespace

void Page::RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW page{};
  page.cbSize = sizeof page;
  page.lpfnWndProc = Procedure;
  page.hInstance = instance;
  page.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  page.lpszClassName = kClassName;
  if (RegisterClassExW(&page) == 0) {
    throw std::runtime_error("cannot register the page class");
  }
}

// The page holds controls of its own: the dialog manager walks into it.
Page::Page(ControlIndex index, HWND pageControl, int id) : index_(index) {
  const std::wstring title = Utf8ToWide(Describe(index).text);
  // The page is made hidden and with no size. `this` rides along as the creation parameter, so the
  // procedure can bind the Page at WM_NCCREATE.
  hwnd_ = CreateWindowExW(WS_EX_CONTROLPARENT, kClassName, title.c_str(), WS_CHILD | WS_GROUP, 0, 0,
                          0, 0, pageControl, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          GetWindowInstance(pageControl), this);
  if (hwnd_ == nullptr) {
    throw std::runtime_error("cannot create a page of the window");
  }
}

LRESULT CALLBACK Page::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  // Any message before WM_NCCREATE finds no Page and takes the default path.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* page = reinterpret_cast<Page*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (page == nullptr) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  if (IsForTheWindow(message)) {
    // The message is sent rather than posted, so the window's reply (a brush, a notify result)
    // becomes the page's own. GA_ROOT passes over the page control in between.
    return SendMessageW(GetAncestor(hwnd, GA_ROOT), message, wParam, lParam);
  }
  switch (message) {
    HANDLE_MSG(hwnd, WM_PAINT, page->OnPaint);
    HANDLE_MSG(hwnd, WM_ERASEBKGND, page->OnEraseBkgnd);
    case WM_NCDESTROY:
      // Clears the pointer so that no later message reaches the Page through this window.
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void Page::OnPaint(HWND hwnd) {
  const Painting painting(hwnd);
  PaintPage(hwnd, painting.dc(), index_);
}

// WM_PAINT fills the whole page.
BOOL Page::OnEraseBkgnd(HWND, HDC) {
  // Reporting the background as erased skips the default erase before the paint.
  return TRUE;
}

}  // namespace pelorin::win32
