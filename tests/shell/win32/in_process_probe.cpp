/*
 * Runs a probe inside the program that owns a window and returns what it answers. Ask loads the
 * hook DLL and creates a message-only answer window on this thread, whose user data points to an
 * Answer on Ask's stack. It then installs a WH_CALLWNDPROC hook on the target window's thread and
 * sends the named request message, passing the answer window as wParam. The hook replies with
 * WM_COPYDATA, and AnswerProc keeps those bytes only when the tag matches. Each public function
 * then decodes the bytes: UINTs, a LOGFONTW, a BOOL, or '\n'-separated UTF-16 text.
 */
#include "in_process_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "in_process_probe_protocol.h"
#include "pelorin_driver.h"

namespace pelorin::win32::testing {
namespace {

// The hook's answer to one request: what it sent under the request's tag.
struct Answer {
  // Only a WM_COPYDATA whose dwData equals this tag is taken, so copy-data carrying another
  // request's tag leaves the answer unset.
  ULONG_PTR tag;
  // Stays nullopt until a matching answer arrives; a zero-byte answer gives an empty vector, which
  // callers treat differently from no answer.
  std::optional<std::vector<BYTE>> data;
};

// The hook DLL lies beside this program.
std::wstring HookPath() {
  std::wstring path(MAX_PATH, L'\0');
  // GetModuleFileNameW returns the number of characters written, so the resize trims the MAX_PATH
  // buffer down to the path itself.
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  // With no separator, find_last_of gives npos and npos + 1 wraps to 0, leaving just kHookDll;
  // "C:\t\probe.exe" gives "C:\t\" followed by kHookDll.
  return path.substr(0, path.find_last_of(L"\\/") + 1) + kHookDll;
}

LRESULT CALLBACK AnswerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    // Null until MakeAnswerWindow stores the pointer, so messages arriving during window creation
    // are not written anywhere.
    auto* answer = reinterpret_cast<Answer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (answer != nullptr && data->dwData == answer->tag) {
      const auto* first = static_cast<const BYTE*>(data->lpData);
      answer->data = std::vector<BYTE>(first, first + data->cbData);
    }
    // Every WM_COPYDATA is acknowledged with TRUE, whether or not its tag matched.
    return TRUE;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// A message-only window of this thread that takes the hook's answer.
HWND MakeAnswerWindow(Answer& answer) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = AnswerProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"PelorinProbeAnswer";
  RegisterClassW(&windowClass);  // fails harmlessly when already registered
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                nullptr, windowClass.hInstance, nullptr);
  if (window != nullptr) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&answer));
  }
  return window;
}

// Sends the request to the window with the hook on its thread and returns
// what the hook answered.
std::optional<std::vector<BYTE>> Ask(HWND window, const wchar_t* request, LPARAM argument,
                                     ULONG_PTR tag) {
  // The answer window holds this local's address, so it must be destroyed before Ask returns.
  Answer answer{tag, std::nullopt};
  // The module handle from this process is what SetWindowsHookExW needs to map the same DLL into
  // the target's thread.
  HMODULE hookDll = LoadLibraryW(HookPath().c_str());
  // Through void*: a FARPROC is any function until cast to what it is.
  const auto hook = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(
      hookDll != nullptr ? GetProcAddress(hookDll, kHookProcedure) : nullptr));
  if (hook == nullptr) {
    ADD_FAILURE() << "cannot load " << Narrow(HookPath()) << ", error " << GetLastError();
    return answer.data;
  }
  HWND answerWindow = MakeAnswerWindow(answer);
  HHOOK installed =
      SetWindowsHookExW(WH_CALLWNDPROC, hook, hookDll, GetWindowThreadProcessId(window, nullptr));
  if (answerWindow == nullptr || installed == nullptr) {
    ADD_FAILURE() << "cannot hook the window's thread, error " << GetLastError();
  } else {
    // While it waits, this thread takes the answer the hook sends.
    DWORD_PTR ignored = 0;
    // The name is registered here and in the hook, so both processes get the same message number;
    // if the timeout (kBound's count, in milliseconds) passes first, the answer stays nullopt.
    SendMessageTimeoutW(window, RegisterWindowMessageW(request),
                        reinterpret_cast<WPARAM>(answerWindow), argument, SMTO_NORMAL,
                        static_cast<UINT>(kBound.count()), &ignored);
  }
  // The hook is removed before the answer window goes and before the DLL is released.
  if (installed != nullptr) {
    UnhookWindowsHookEx(installed);
  }
  if (answerWindow != nullptr) {
    DestroyWindow(answerWindow);
  }
  FreeLibrary(hookDll);
  return answer.data;
}

}  // namespace

std::optional<std::vector<UINT>> SystemMenuCommands(HWND window) {
  const std::optional<std::vector<BYTE>> data = Ask(window, kSystemMenuRequest, 0, kSystemMenuTag);
  if (!data.has_value()) {
    return std::nullopt;
  }
  // The byte count is divided rounding down: 10 bytes give 2 UINTs and the trailing 2 are dropped.
  // An empty answer gives an empty list, not nullopt.
  std::vector<UINT> commands(data->size() / sizeof(UINT));
  std::memcpy(commands.data(), data->data(), commands.size() * sizeof(UINT));
  return commands;
}

std::optional<LOGFONTW> ControlFont(HWND window, int controlId) {
  const std::optional<std::vector<BYTE>> data =
      Ask(window, kControlFontRequest, controlId, kControlFontTag);
  // The hook sends zero bytes when it finds no control or no font, and that fails this size check.
  if (!data.has_value() || data->size() != sizeof(LOGFONTW)) {
    return std::nullopt;
  }
  LOGFONTW font;
  std::memcpy(&font, data->data(), sizeof font);
  return font;
}

bool SetSeparatorsWithin(HWND window, wchar_t thousands, wchar_t decimal) {
  const std::optional<std::vector<BYTE>> data =
      Ask(window, kSeparatorsRequest, MAKELPARAM(thousands, decimal), kSeparatorsTag);
  BOOL set = FALSE;
  // No answer, or one of the wrong size, counts as false, just like SetLocaleInfoW failing inside
  // the program.
  if (data.has_value() && data->size() == sizeof set) {
    std::memcpy(&set, data->data(), sizeof set);
  }
  return set != FALSE;
}

std::optional<bool> HasInputContext(HWND window, int controlId) {
  const std::optional<std::vector<BYTE>> data =
      Ask(window, kInputContextRequest, controlId, kInputContextTag);
  BOOL has = FALSE;
  // A zero-byte answer means the hook found no control with the ID.
  if (!data.has_value() || data->size() != sizeof has) {
    return std::nullopt;
  }
  std::memcpy(&has, data->data(), sizeof has);
  return has != FALSE;
}

std::optional<std::vector<std::string>> MenuItemTexts(HWND window, HWND menuWindow) {
  const std::optional<std::vector<BYTE>> data =
      Ask(window, kMenuItemsRequest, reinterpret_cast<LPARAM>(menuWindow), kMenuItemsTag);
  if (!data.has_value()) {
    return std::nullopt;
  }
  // An odd trailing byte is dropped.
  std::wstring joined(data->size() / sizeof(wchar_t), L'\0');
  std::memcpy(joined.data(), data->data(), joined.size() * sizeof(wchar_t));
  std::vector<std::string> texts;
  // Using <= yields the text after the last '\n'. "A\nB" gives "A" and "B"; an empty answer gives
  // a single empty string.
  for (std::size_t start = 0; start <= joined.size();) {
    const std::size_t end = std::min(joined.find(L'\n', start), joined.size());
    texts.push_back(Narrow(std::wstring_view(joined).substr(start, end - start)));
    start = end + 1;
  }
  return texts;
}

}  // namespace pelorin::win32::testing
