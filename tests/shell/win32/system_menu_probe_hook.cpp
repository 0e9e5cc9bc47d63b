// A hook that runs inside the probed program: on the probe's message it
// reads the window's system menu there and sends its command IDs back.
#include <windows.h>

#include <vector>

#include "system_menu_probe_protocol.h"

using namespace pelorin::win32::testing;

extern "C" __declspec(dllexport) LRESULT CALLBACK
    SystemMenuProbeHook(int code, WPARAM wParam, LPARAM lParam) {
  static const UINT probe = RegisterWindowMessageW(kProbeMessageName);
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->message == probe) {
    HMENU menu = GetSystemMenu(message->hwnd, FALSE);
    std::vector<UINT> commands;
    for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); ++i) {
      commands.push_back(GetMenuItemID(menu, i));
    }
    COPYDATASTRUCT data{};
    data.dwData = kCommandsTag;
    data.cbData = static_cast<DWORD>(commands.size() * sizeof(UINT));
    data.lpData = commands.data();
    SendMessageW(reinterpret_cast<HWND>(message->wParam), WM_COPYDATA,
                 reinterpret_cast<WPARAM>(message->hwnd), reinterpret_cast<LPARAM>(&data));
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
