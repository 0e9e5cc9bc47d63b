#include "shell/win32/form1.h"

#include <windowsx.h>

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "shell/win32/key_press.h"
#include "shell/win32/live_regions.h"
#include "shell/win32/native_controls.h"
#include "shell/win32/painting.h"
#include "shell/win32/result_menu.h"
#include "shell/win32/text_encoding.h"
#include "shell/win32/win32_window.h"
#include "shell/win32/window_layout.h"
#include "window/form_behaviour.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"

using pelorin::ControlIndex;
using pelorin::Describe;
using pelorin::kForm1;
using pelorin::kNoControl;
using pelorin::WidgetKind;
using pelorin::win32::Utf8ToWide;

namespace {

// The frame the description chooses. A window of fixed size has no sizing
// border; one that stays on top is topmost from the moment its native window
// exists.
DWORD FrameStyle() {
  const pelorin::FormWindow& w = pelorin::kForm1Window;
  return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | (w.minimiseButton ? WS_MINIMIZEBOX : 0) |
         (w.maximiseButton ? WS_MAXIMIZEBOX : 0) | (w.fixedSize ? 0 : WS_THICKFRAME);
}

DWORD FrameExStyle() {
  return (pelorin::kForm1Window.staysOnTop ? WS_EX_TOPMOST : 0) | WS_EX_CONTROLPARENT;
}

// The activation changes reach the handlers through the message queue.
constexpr UINT kApplicationActivation = WM_APP + 1;
// So does the end of a restore: after the activation that came with it, and
// once Wine has placed the window again. A change of translucency while Wine
// restores a window moves it by its frame, and shrinks it.
constexpr UINT kWindowRestored = WM_APP + 2;

}  // namespace

// Everything made with the window, in the order each needs the one before.
struct TForm1::Parts {
  Parts(HWND window, pelorin::win32::Typeface& typeface, pelorin::EscapedErrors& errors)
      : controls(window),
        liveRegions(controls),
        layout(controls, typeface),
        toolkit(window, controls, layout, liveRegions),
        behaviour(toolkit, errors) {
    controls.WhenPageBuilt([this](int page) {
      liveRegions.MarkLabelsOf(page);
      layout.ApplyToPage(page);
    });
  }

  pelorin::win32::NativeControls controls;
  pelorin::win32::LiveRegions liveRegions;
  pelorin::win32::WindowLayout layout;
  pelorin::win32::Win32Window toolkit;
  pelorin::FormBehaviour behaviour;
};

TForm1::TForm1(pelorin::EscapedErrors& errors) : errors_(errors) {}

TForm1::~TForm1() = default;

void TForm1::RegisterClasses(HINSTANCE instance, HICON icon, HICON smallIcon) {
  const std::wstring className = Utf8ToWide(kForm1.className);
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = WindowProc;
  form.hInstance = instance;
  form.hIcon = icon;
  form.hIconSm = smallIcon;
  form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  form.lpszClassName = className.c_str();
  if (RegisterClassExW(&form) == 0) {
    throw std::runtime_error("cannot register the window class");
  }
  pelorin::win32::Page::RegisterWindowClass(instance);
}

void TForm1::Create(HINSTANCE instance) {
  const std::wstring className = Utf8ToWide(kForm1.className);
  const std::wstring caption = Utf8ToWide(kForm1.caption);
  const SIZE outer =
      pelorin::win32::OuterSize(FrameStyle(), FrameExStyle(), static_cast<int>(GetDpiForSystem()));
  HWND hwnd = CreateWindowExW(FrameExStyle(), className.c_str(), caption.c_str(), FrameStyle(),
                              kForm1.client.x, kForm1.client.y, outer.cx, outer.cy, nullptr,
                              nullptr, instance, this);
  if (hwnd == nullptr) {
    throw std::runtime_error("cannot create the window");
  }
}

LRESULT CALLBACK TForm1::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->window_.reset(hwnd);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (form == nullptr) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    static_cast<void>(form->window_.release());
  }
  // No exception leaves the window procedure: its box opens once the
  // message has been handled. A window whose controls could not be built is
  // not created at all.
  try {
    return form->HandleMessage(hwnd, message, wParam, lParam);
  } catch (...) {
    form->errors_.KeepCurrent();
    return message == WM_CREATE ? -1 : 0;
  }
}

LRESULT TForm1::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    return HANDLE_WM_CREATE(hwnd, wParam, lParam, OnCreate);
  }
  if (!parts_) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  switch (message) {
    HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
    HANDLE_MSG(hwnd, WM_NOTIFY, OnNotify);
    HANDLE_MSG(hwnd, WM_DRAWITEM, OnDrawItem);
    HANDLE_MSG(hwnd, WM_CTLCOLORSTATIC, OnCtlColor);
    HANDLE_MSG(hwnd, WM_ACTIVATEAPP, OnActivateApp);
    HANDLE_MSG(hwnd, WM_ACTIVATE, OnActivate);
    HANDLE_MSG(hwnd, WM_SIZE, OnSize);
    HANDLE_MSG(hwnd, WM_WININICHANGE, OnSettingChange);
    HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
    HANDLE_MSG(hwnd, WM_SYSCOLORCHANGE, OnSysColorChange);
    HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
    case kApplicationActivation:
      OnApplicationActivation(wParam != FALSE);
      return 0;
    case kWindowRestored:
      OnWindowRestored(hwnd);
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_CONTEXTMENU:
      if (OnContextMenu(hwnd, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) {
        return 0;
      }
      break;
    case WM_GETOBJECT:
    case pelorin::win32::kPageObjectWanted:
      // A screen reader walks the whole window: every page's controls must
      // be there for it to find.
      parts_->controls.BuildAllPages();
      if (message == WM_GETOBJECT) {
        break;
      }
      return 0;
    case DM_GETDEFID:
      return MAKELRESULT(parts_->toolkit.DefaultButtonId(), DC_HASDEFID);
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

BOOL TForm1::OnCreate(HWND hwnd, LPCREATESTRUCT) {
  auto parts = std::make_unique<Parts>(hwnd, typeface_, errors_);
  const int dpi = static_cast<int>(GetDpiForWindow(hwnd));
  const SIZE outer = pelorin::win32::OuterSize(FrameStyle(), FrameExStyle(), dpi);
  SetWindowPos(hwnd, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  parts->layout.Apply(dpi);
  parts->toolkit.ShowPage(Describe(pelorin::form::kPages).itemIndex);
  parts_ = std::move(parts);
  FormCreate();
  return TRUE;
}

void TForm1::FormCreate() {
  DeleteMenu(GetSystemMenu(Handle(), FALSE), SC_SIZE, MF_BYCOMMAND);
}

bool TForm1::PreTranslate(const MSG& message) {
  if (!parts_ || (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd))) {
    return false;
  }
  const std::optional<pelorin::win32::KeyPress> press = pelorin::win32::KeyPressOf(message);
  return press && parts_->behaviour.KeyPressed(press->key, press->modifiers);
}

void TForm1::FocusFirstControl() {
  const ControlIndex first = pelorin::NextTabStop(kNoControl, 1, parts_->toolkit.ShowingPage());
  if (first != kNoControl) {
    parts_->toolkit.FocusFromKeyboard(first);
  }
}

// A click reaches its control's handler as the description binds it; a
// radio item reports the choice, whose handler runs when it changed. The
// group's frame is no item and reports nothing.
void TForm1::OnCommand(HWND, int, HWND control, UINT code) {
  const ControlIndex clicked = parts_->controls.IndexOf(control);
  if (code != BN_CLICKED || clicked == kNoControl) {
    return;  // IDOK or IDCANCEL from the dialog manager: no control of ours
  }
  if (Describe(clicked).kind == WidgetKind::kRadioGroup) {
    const std::vector<HWND>& items = parts_->controls.Items(clicked);
    if (const auto item = std::find(items.begin(), items.end(), control); item != items.end()) {
      parts_->behaviour.UnitChecked(static_cast<int>(item - items.begin()));
    }
  } else {
    pelorin::RunHandler(Describe(clicked).onClick, parts_->behaviour);
  }
}

LRESULT TForm1::OnNotify(HWND, int, NMHDR* header) {
  if (header->code == TCN_SELCHANGE &&
      parts_->controls.IndexOf(header->hwndFrom) == pelorin::form::kPages) {
    parts_->toolkit.ShowPage(TabCtrl_GetCurSel(header->hwndFrom));
  }
  return 0;
}

void TForm1::OnDrawItem(HWND, const DRAWITEMSTRUCT* item) {
  pelorin::win32::DrawLabel(*item, parts_->controls.IndexOf(item->hwndItem));
}

HBRUSH TForm1::OnCtlColor(HWND, HDC dc, HWND, int) {
  return pelorin::win32::ColourControl(dc);
}

// A right click over a result's box, the page's point at the window's DPI,
// offers コピー. From the keyboard (no point) there is none: no result takes
// the focus, and Ctrl+Shift+C copies them all.
bool TForm1::OnContextMenu(HWND hwnd, int x, int y) {
  if (x == -1 && y == -1) {
    return false;
  }
  const auto page = static_cast<std::size_t>(parts_->toolkit.ShowingPage());
  POINT at{x, y};
  ScreenToClient(parts_->controls.Handle(pelorin::Pages().at(page)), &at);
  const std::optional<pelorin::Result> result =
      parts_->behaviour.ResultAt(at.x, at.y, static_cast<int>(GetDpiForWindow(hwnd)));
  if (!result) {
    return false;
  }
  if (pelorin::win32::ChooseCopyFromMenu(hwnd, {x, y})) {
    parts_->behaviour.CopyResult(*result);
  }
  return true;
}

void TForm1::OnActivateApp(HWND hwnd, BOOL active, DWORD) {
  PostMessageW(hwnd, kApplicationActivation, active, 0);
}

void TForm1::OnApplicationActivation(bool active) {
  active ? parts_->behaviour.FormActivate() : parts_->behaviour.FormDeactivate();
}

// As a dialog does: the focused control is kept while the window is
// inactive and gets the focus back when it is activated again.
void TForm1::OnActivate(HWND hwnd, UINT state, HWND, BOOL) {
  if (state == WA_INACTIVE) {
    HWND focus = GetFocus();
    savedFocus_ = focus != nullptr && IsChild(hwnd, focus) ? focus : nullptr;
  } else if (savedFocus_ != nullptr && IsWindow(savedFocus_) && IsWindowVisible(savedFocus_)) {
    SetFocus(savedFocus_);
  } else {
    FocusFirstControl();
  }
}

void TForm1::OnSize(HWND hwnd, UINT state, int, int) {
  if (state == SIZE_MINIMIZED) {
    placementBeforeMinimise_.length = sizeof placementBeforeMinimise_;
    GetWindowPlacement(hwnd, &placementBeforeMinimise_);
    parts_->behaviour.WindowMinimised();
  } else if (state == SIZE_RESTORED) {
    PostMessageW(hwnd, kWindowRestored, 0, 0);
  }
}

// Wine, when the frame changed as the window was being minimised (the
// application lost activation just then), can restore the window a frame's
// width off its place: it goes back where it was.
void TForm1::OnWindowRestored(HWND hwnd) {
  WINDOWPLACEMENT now{};
  now.length = sizeof now;
  if (placementBeforeMinimise_.length != 0 && GetWindowPlacement(hwnd, &now) &&
      !EqualRect(&now.rcNormalPosition, &placementBeforeMinimise_.rcNormalPosition)) {
    placementBeforeMinimise_.showCmd = SW_SHOWNOACTIVATE;
    SetWindowPlacement(hwnd, &placementBeforeMinimise_);
  }
  placementBeforeMinimise_.length = 0;
  parts_->behaviour.WindowRestored();
}

void TForm1::OnSettingChange(HWND, LPCWSTR) {
  parts_->toolkit.RefreshDisplayCharacters();
}

// The ground is painted here rather than by the window class, whose brush
// is fixed when it is registered, so that it follows high contrast.
BOOL TForm1::OnEraseBkgnd(HWND hwnd, HDC dc) {
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, pelorin::win32::GroundBrush());
  return TRUE;
}

// High contrast turned on or off: every control paints again in the colours
// it now calls for.
void TForm1::OnSysColorChange(HWND hwnd) {
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The suggested place, at the size the description gives at the new DPI.
void TForm1::OnDpiChanged(int dpi, const RECT& suggested) {
  const SIZE outer = pelorin::win32::OuterSize(FrameStyle(), FrameExStyle(), dpi);
  SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, outer.cx, outer.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
  parts_->layout.Apply(dpi);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void TForm1::OnDestroy(HWND) {
  parts_->liveRegions.Unmark();
  PostQuitMessage(0);
}
