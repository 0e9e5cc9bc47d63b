/*
 * Loads the hook DLL, hooks the target window's thread, and sends that window the registered probe
 * message carrying a message-only answer window. The hook replies with WM_COPYDATA to the answer
 * window, whose procedure writes the command IDs into the caller's optional through GWLP_USERDATA.
 * The hook, window and library are then released. The optional stays empty when loading or hooking
 * fails or when no answer comes within the bound.
 */
#include "system_menu_probe.h"

#include <gtest/gtest.h>

#include <string>

#include "pelorin_driver.h"
#include "system_menu_probe_protocol.h"

namespace pelorin::win32::testing {
namespace {

// The hook DLL lies beside this program.
std::wstring HookPath() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  // With no separator found, npos + 1 wraps to 0 and the result is the bare DLL name.
  return path.substr(0, path.find_last_of(L"\\/") + 1) + kHookDll;
}

LRESULT CALLBACK AnswerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    auto* answer = reinterpret_cast<std::optional<std::vector<UINT>>*>(
        GetWindowLongPtrW(window, GWLP_USERDATA));
    // Only data carrying the probe's tag is taken; for example, 12 bytes of data become three
    // command IDs.
    if (data->dwData == kCommandsTag && answer != nullptr) {
      const auto* first = static_cast<const UINT*>(data->lpData);
      *answer = std::vector<UINT>(first, first + data->cbData / sizeof(UINT));
    }
    return TRUE;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// A message-only window of this thread that takes the hook's answer.
HWND MakeAnswerWindow(std::optional<std::vector<UINT>>& answer) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = AnswerProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"PelorinSystemMenuAnswer";
  RegisterClassW(&windowClass);  // fails harmlessly when already registered
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                nullptr, windowClass.hInstance, nullptr);
  if (window != nullptr) {
    // The window holds a pointer to the caller's optional, so it must be destroyed before that
    // optional goes away, as SystemMenuCommands does.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&answer));
  }
  return window;
}

}  // namespace

std::optional<std::vector<UINT>> SystemMenuCommands(HWND window) {
  std::optional<std::vector<UINT>> answer;
  HMODULE hookDll = LoadLibraryW(HookPath().c_str());
  // Through void*: a FARPROC is any function until cast to what it is.
  const auto hook = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(
      hookDll != nullptr ? GetProcAddress(hookDll, kHookProcedure) : nullptr));
  if (hook == nullptr) {
    ADD_FAILURE() << "cannot load " << Narrow(HookPath()) << ", error " << GetLastError();
    return answer;
  }
  HWND answerWindow = MakeAnswerWindow(answer);
  HHOOK installed =
      SetWindowsHookExW(WH_CALLWNDPROC, hook, hookDll, GetWindowThreadProcessId(window, nullptr));
  if (answerWindow == nullptr || installed == nullptr) {
    ADD_FAILURE() << "cannot hook the window's thread, error " << GetLastError();
  } else {
    // While it waits, this thread takes the answer the hook sends.
    DWORD_PTR ignored = 0;
    // The result is ignored: on a timeout the optional is simply left empty.
    SendMessageTimeoutW(window, RegisterWindowMessageW(kProbeMessageName),
                        reinterpret_cast<WPARAM>(answerWindow), 0, SMTO_NORMAL,
                        static_cast<UINT>(kBound.count()), &ignored);
  }
  if (installed != nullptr) {
    UnhookWindowsHookEx(installed);
  }
  if (answerWindow != nullptr) {
    DestroyWindow(answerWindow);
  }
  // Freed only after unhooking, since the hook procedure lives in this library.
  FreeLibrary(hookDll);
  return answer;
}

}  // namespace pelorin::win32::testing
