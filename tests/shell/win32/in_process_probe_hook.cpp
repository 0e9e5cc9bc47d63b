// A hook that runs inside the probed program: on each of the probe's
// requests it reads or changes what only that program can, there, and sends
// the answer back.
#include <windows.h>

#include <imm.h>

#include <string>
#include <vector>

#include "find_descendant.h"
#include "in_process_probe_protocol.h"

using namespace pelorin::win32::testing;

namespace {

// Sends the answer to the window named in the request's wParam, the probe's answer window,
// synchronously; the probed window goes as wParam and the tag as dwData.
void Answer(const CWPSTRUCT& request, ULONG_PTR tag, const void* data, std::size_t size) {
  COPYDATASTRUCT copy{};
  copy.dwData = tag;
  copy.cbData = static_cast<DWORD>(size);
  // COPYDATASTRUCT takes a non-const pointer; WM_COPYDATA only reads the bytes to copy them into
  // the receiving process.
  copy.lpData = const_cast<void*>(data);
  SendMessageW(reinterpret_cast<HWND>(request.wParam), WM_COPYDATA,
               reinterpret_cast<WPARAM>(request.hwnd), reinterpret_cast<LPARAM>(&copy));
}

void AnswerSystemMenu(const CWPSTRUCT& request) {
  // FALSE returns the window's current system menu without resetting it. A null menu sends an
  // empty list.
  HMENU menu = GetSystemMenu(request.hwnd, FALSE);
  std::vector<UINT> commands;
  for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); ++i) {
    // An item that opens a submenu has no command ID, so GetMenuItemID gives (UINT)-1 for it.
    commands.push_back(GetMenuItemID(menu, i));
  }
  Answer(request, kSystemMenuTag, commands.data(), commands.size() * sizeof(UINT));
}

// A font handle means something only in the program that made it.
void AnswerControlFont(const CWPSTRUCT& request) {
  HWND control = FindControlWindow(request.hwnd, static_cast<int>(request.lParam));
  const auto font = control != nullptr
                        ? reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0))
                        : nullptr;
  LOGFONTW description{};
  // GetObjectW returns the number of bytes it wrote; anything short of a full LOGFONTW sends an
  // empty answer.
  if (font != nullptr && GetObjectW(font, sizeof description, &description) == sizeof description) {
    Answer(request, kControlFontTag, &description, sizeof description);
  } else {
    Answer(request, kControlFontTag, nullptr, 0);
  }
}

void SetSeparators(const CWPSTRUCT& request) {
  // Each separator becomes a one-unit, null-terminated string.
  const wchar_t thousands[] = {static_cast<wchar_t>(LOWORD(request.lParam)), L'\0'};
  const wchar_t decimal[] = {static_cast<wchar_t>(HIWORD(request.lParam)), L'\0'};
  // && stops at the first failure: if the thousands separator cannot be set, the decimal one is
  // not tried.
  const BOOL set = SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousands) &&
                   SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal);
  Answer(request, kSeparatorsTag, &set, sizeof set);
}

// A menu handle means something only in the program that made it.
void AnswerMenuItems(const CWPSTRUCT& request) {
  // The request's lParam is the popup's menu window; MN_GETHMENU asks it for its HMENU, which only
  // this program can read.
  const auto menu = reinterpret_cast<HMENU>(
      SendMessageW(reinterpret_cast<HWND>(request.lParam), MN_GETHMENU, 0, 0));
  std::wstring joined;
  for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); ++i) {
    wchar_t text[64] = {};
    // Texts longer than 63 units are cut short, and separators come back empty.
    GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
    // '\n' goes only between items, matching the probe's split.
    joined += (i == 0 ? L"" : L"\n");
    joined += text;
  }
  // Sent without a terminating null.
  Answer(request, kMenuItemsTag, joined.data(), joined.size() * sizeof(wchar_t));
}

void AnswerInputContext(const CWPSTRUCT& request) {
  HWND control = FindControlWindow(request.hwnd, static_cast<int>(request.lParam));
  if (control == nullptr) {
    Answer(request, kInputContextTag, nullptr, 0);
    return;
  }
  // ImmGetContext must be paired with ImmReleaseContext, so a context is released only when one
  // was returned.
  HIMC context = ImmGetContext(control);
  const BOOL has = context != nullptr;
  if (has) {
    ImmReleaseContext(control, context);
  }
  Answer(request, kInputContextTag, &has, sizeof has);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    InProcessProbeHook(int code, WPARAM wParam, LPARAM lParam) {
  // The statics register each name once per process, on the first hooked message.
  static const UINT systemMenu = RegisterWindowMessageW(kSystemMenuRequest);
  static const UINT controlFont = RegisterWindowMessageW(kControlFontRequest);
  static const UINT separators = RegisterWindowMessageW(kSeparatorsRequest);
  static const UINT menuItems = RegisterWindowMessageW(kMenuItemsRequest);
  static const UINT inputContext = RegisterWindowMessageW(kInputContextRequest);
  const auto& request = *reinterpret_cast<const CWPSTRUCT*>(lParam);
  // Only HC_ACTION calls are acted on.
  if (code == HC_ACTION) {
    if (request.message == systemMenu) {
      AnswerSystemMenu(request);
    } else if (request.message == controlFont) {
      AnswerControlFont(request);
    } else if (request.message == separators) {
      SetSeparators(request);
    } else if (request.message == menuItems) {
      AnswerMenuItems(request);
    } else if (request.message == inputContext) {
      AnswerInputContext(request);
    }
  }
  // Every message, answered or not, continues down the hook chain.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
