#pragma once

#include <windows.h>

// What the in-process probe and its hook DLL agree on. The probe sends one
// of the registered request messages to the window, with the window that
// takes the answer as wParam and the request's argument as lParam; the hook,
// inside the window's program, answers with WM_COPYDATA tagged with the
// request's tag.
namespace pelorin::win32::testing {

inline constexpr wchar_t kHookDll[] = L"in_process_probe_hook.dll";
inline constexpr char kHookProcedure[] = "InProcessProbeHook";

// The system menu's command IDs, as UINTs. No argument.
inline constexpr wchar_t kSystemMenuRequest[] = L"PelorinProbeSystemMenu";
inline constexpr ULONG_PTR kSystemMenuTag = 0x504D454E;  // "PMEN"

// The LOGFONTW of the font a control uses (WM_GETFONT). The argument is the
// control's ID.
inline constexpr wchar_t kControlFontRequest[] = L"PelorinProbeControlFont";
inline constexpr ULONG_PTR kControlFontTag = 0x50464E54;  // "PFNT"

// Sets the user's thousands and decimal separators from within the program,
// with SetLocaleInfoW; answers a BOOL, TRUE when both were set. The argument
// is MAKELPARAM(thousands, decimal), one UTF-16 unit each.
inline constexpr wchar_t kSeparatorsRequest[] = L"PelorinProbeSetSeparators";
inline constexpr ULONG_PTR kSeparatorsTag = 0x50534550;  // "PSEP"

// The texts of the items of a popup menu the program shows, as UTF-16
// separated by L'\n'. The argument is the menu's window (class #32768).
inline constexpr wchar_t kMenuItemsRequest[] = L"PelorinProbeMenuItems";
inline constexpr ULONG_PTR kMenuItemsTag = 0x504D4954;  // "PMIT"

// Whether a control has an input context of its own (ImmGetContext), as a
// BOOL; nothing when no control has the ID. The argument is the control's ID.
inline constexpr wchar_t kInputContextRequest[] = L"PelorinProbeInputContext";
inline constexpr ULONG_PTR kInputContextTag = 0x50494D43;  // "PIMC"

}  // namespace pelorin::win32::testing
