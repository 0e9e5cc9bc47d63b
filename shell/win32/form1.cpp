#include "shell/win32/form1.h"

#include <commctrl.h>

#include <stdexcept>

#include "pages/page_wiring.h"
#include "shell/win32/control_ids.h"
#include "shell/win32/dpi_scale.h"
#include "shell/win32/escaped_error.h"
#include "shell/win32/form_description.h"
#include "shell/win32/text_encoding.h"

namespace {

using pelorin::win32::kForm1;
using pelorin::win32::ScaleToDpi;
using pelorin::win32::WidgetKind;

constexpr POINT kWindowPosition{194, 111};
constexpr SIZE kWindowSize{322, 327};  // outer size at 96 dpi
constexpr int kInactiveAlpha = 100;
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// The activation changes reach the handlers through the message queue.
constexpr UINT kAppActivationMessage = WM_APP + 1;

struct HandlerBinding {
  std::string_view name;
  void (TForm1::*handler)();
};

constexpr HandlerBinding kHandlers[] = {
    {"Button1Click", &TForm1::Button1Click},
    {"Button2Click", &TForm1::Button2Click},
};

}  // namespace

void TForm1::RegisterClasses(HINSTANCE instance, HICON icon, HICON smallIcon) {
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.lpfnWndProc = WindowProc;
  form.hInstance = instance;
  form.hIcon = icon;
  form.hIconSm = smallIcon;
  form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  form.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
  const std::wstring className = pelorin::win32::Utf8ToWide(kForm1.className);
  form.lpszClassName = className.c_str();
  if (RegisterClassExW(&form) == 0) {
    throw std::runtime_error("cannot register the window class");
  }
  pelorin::win32::WindowControls::RegisterPageClass(instance);
}

void TForm1::Create(HINSTANCE instance) {
  const std::wstring className = pelorin::win32::Utf8ToWide(kForm1.className);
  const std::wstring caption = pelorin::win32::Utf8ToWide(kForm1.caption);
  // Topmost from the moment the native window exists.
  HWND hwnd = CreateWindowExW(WS_EX_TOPMOST | WS_EX_CONTROLPARENT, className.c_str(),
                              caption.c_str(), kWindowStyle, kWindowPosition.x, kWindowPosition.y,
                              kWindowSize.cx, kWindowSize.cy, nullptr, nullptr, instance, this);
  if (hwnd == nullptr) {
    throw std::runtime_error("cannot create the window");
  }
}

HWND TForm1::InitialFocus() const {
  return controls_->Find("PageControl1").hwnd;
}

LRESULT CALLBACK TForm1::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->window_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (form == nullptr) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
  }
  // No exception leaves the window procedure: one that escaped a handler is
  // shown in the error box here.
  // A window whose controls could not be built is not created at all.
  LRESULT result = message == WM_CREATE ? -1 : 0;
  pelorin::win32::ReportEscapedErrors(
      hwnd, [&] { result = form->HandleMessage(message, wParam, lParam); });
  return result;
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      OnCreate();
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_NOTIFY:
      OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
      return 0;
    case WM_DRAWITEM:
      controls_->DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CTLCOLORSTATIC:
      return OnControlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case DM_GETDEFID:
      return MAKELRESULT(controls_->DefaultButtonId(), DC_HASDEFID);
    case WM_ACTIVATEAPP:
      PostMessageW(window_, kAppActivationMessage, wParam, 0);
      break;
    case kAppActivationMessage:
      wParam ? FormActivate() : FormDeactivate();
      return 0;
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_SETTINGCHANGE:
      pageControls_->RefreshDisplayCharacters();
      break;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void TForm1::OnCreate() {
  controls_ = std::make_unique<pelorin::win32::WindowControls>(window_, kForm1);
  pageControls_ = std::make_unique<pelorin::win32::Win32PageControls>(*controls_);
  keyboard_ = std::make_unique<pelorin::win32::KeyboardRules>(window_, *controls_);
  translucency_ = std::make_unique<pelorin::win32::Translucency>(window_);
  const int dpi = static_cast<int>(GetDpiForWindow(window_));
  SetWindowPos(window_, nullptr, 0, 0, ScaleToDpi(kWindowSize.cx, dpi),
               ScaleToDpi(kWindowSize.cy, dpi), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  controls_->ApplyLayout(dpi);
  selectedUnit_ = controls_->CheckedItem(controls_->Find("RadioGroup1"));
  FormCreate();
}

void TForm1::FormCreate() {
  pelorin::win32::ReportEscapedErrors(
      window_, [&] { DeleteMenu(GetSystemMenu(window_, FALSE), SC_SIZE, MF_BYCOMMAND); });
}

void TForm1::Button1Click() {
  pelorin::win32::ReportEscapedErrors(window_, [&] { pelorin::RunQuantityPage(*pageControls_); });
}

void TForm1::Button2Click() {
  pelorin::win32::ReportEscapedErrors(window_, [&] { pelorin::RunProfitLossPage(*pageControls_); });
}

void TForm1::FormActivate() {
  pelorin::win32::ReportEscapedErrors(window_, [&] { translucency_->SetAlphaBlend(false); });
}

void TForm1::FormDeactivate() {
  pelorin::win32::ReportEscapedErrors(window_, [&] {
    translucency_->SetAlphaBlend(true);
    translucency_->SetAlphaBlendValue(kInactiveAlpha);
  });
}

void TForm1::RunHandler(std::string_view name) {
  for (const HandlerBinding& binding : kHandlers) {
    if (binding.name == name) {
      (this->*binding.handler)();
      return;
    }
  }
  throw std::logic_error("the window has no handler " + std::string(name));
}

// A click reaches its control's handler as the description binds it; a radio
// group's handler runs only when the click changed the selection.
void TForm1::OnCommand(int id, int code) {
  if (code != BN_CLICKED) {
    return;
  }
  const pelorin::win32::Control* control = controls_->FindById(id);
  if (control == nullptr) {
    const pelorin::win32::Control& group = controls_->Find("RadioGroup1");
    const int item = id - pelorin::win32::RadioItemId(0);
    if (item < 0 || item >= static_cast<int>(group.items.size())) {
      return;  // IDOK or IDCANCEL from the dialog manager: no button of ours
    }
    if (item == selectedUnit_) {
      return;
    }
    selectedUnit_ = item;
    control = &group;
  }
  if (!control->description->onClick.empty()) {
    RunHandler(control->description->onClick);
  }
}

void TForm1::OnNotify(const NMHDR& header) {
  if (header.code == TCN_SELCHANGE && header.hwndFrom == controls_->Find("PageControl1").hwnd) {
    controls_->ShowPage(static_cast<int>(SendMessageW(header.hwndFrom, TCM_GETCURSEL, 0, 0)));
  }
}

// As a dialog does: the focused control is kept while the window is inactive
// and gets the focus back when it is activated again.
void TForm1::OnActivate(bool active) {
  if (!active) {
    HWND focus = GetFocus();
    savedFocus_ = (focus != nullptr && IsChild(window_, focus)) ? focus : nullptr;
    return;
  }
  if (savedFocus_ != nullptr && IsWindow(savedFocus_) && IsWindowVisible(savedFocus_)) {
    SetFocus(savedFocus_);
  } else {
    SetFocus(InitialFocus());
  }
}

void TForm1::OnDpiChanged(int dpi, const RECT& suggested) {
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  controls_->ApplyLayout(dpi);
}

// Group boxes and radio items take the window's colour, as the labels do.
LRESULT TForm1::OnControlColor(HDC dc, HWND) {
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  return reinterpret_cast<LRESULT>(controls_->BackgroundBrush());
}
