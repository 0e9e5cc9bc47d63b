#pragma once

#include <windows.h>

// What the system menu probe and its hook DLL agree on. The probe sends the
// registered message to the window with the window that takes the answer as
// wParam; the hook, inside the window's program, answers with WM_COPYDATA
// carrying the menu's command IDs as UINTs.
namespace pelorin::win32::testing {

inline constexpr wchar_t kProbeMessageName[] = L"PelorinSystemMenuProbe";
inline constexpr wchar_t kHookDll[] = L"system_menu_probe_hook.dll";
inline constexpr char kHookProcedure[] = "SystemMenuProbeHook";
inline constexpr ULONG_PTR kCommandsTag = 0x504D454E;  // "PMEN"

}  // namespace pelorin::win32::testing
