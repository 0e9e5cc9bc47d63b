#pragma once

#include <windows.h>

#include <memory>

#include "shell/win32/fonts.h"
#include "shell/win32/handles.h"
#include "window/escaped_errors.h"

// The one window, Form1, built from the window description. Its window
// procedure only dispatches: each message goes to a small On... function,
// which binds it to the window's rules (FormBehaviour) or does what only
// Win32 does (the frame, the system menu, the DPI, the focus on activation).
// Whatever escapes the handling of a message waits in `errors` for its box.
class TForm1 {
 public:
  explicit TForm1(pelorin::EscapedErrors& errors);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  static void RegisterClasses(HINSTANCE instance, HICON icon, HICON smallIcon);
  // Creates the window, hidden, with all its controls, then runs FormCreate;
  // throws when it cannot.
  void Create(HINSTANCE instance);
  HWND Handle() const { return window_.get(); }

  // The message loop's hook, before the dialog manager: the keys that hold
  // across the window. True when a rule took the key.
  bool PreTranslate(const MSG& message);
  // Gives the focus to the first control in tab order.
  void FocusFirstControl();

 private:
  struct Parts;

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  BOOL OnCreate(HWND hwnd, LPCREATESTRUCT create);
  void FormCreate();
  void OnCommand(HWND hwnd, int id, HWND control, UINT code);
  LRESULT OnNotify(HWND hwnd, int id, NMHDR* header);
  void OnDrawItem(HWND hwnd, const DRAWITEMSTRUCT* item);
  HBRUSH OnCtlColor(HWND hwnd, HDC dc, HWND control, int type);
  bool OnContextMenu(HWND hwnd, int x, int y);
  void OnActivateApp(HWND hwnd, BOOL active, DWORD thread);
  void OnApplicationActivation(bool active);
  void OnActivate(HWND hwnd, UINT state, HWND other, BOOL minimised);
  void OnSize(HWND hwnd, UINT state, int width, int height);
  void OnWindowRestored(HWND hwnd);
  void OnSettingChange(HWND hwnd, LPCWSTR section);
  BOOL OnEraseBkgnd(HWND hwnd, HDC dc);
  void OnSysColorChange(HWND hwnd);
  void OnDpiChanged(int dpi, const RECT& suggested);
  void OnDestroy(HWND hwnd);

  pelorin::EscapedErrors& errors_;
  pelorin::win32::Typeface typeface_;
  std::unique_ptr<Parts> parts_;
  HWND savedFocus_ = nullptr;
  WINDOWPLACEMENT placementBeforeMinimise_{};  // length 0 while not minimised
  // Last, so that the window goes before what its messages use.
  pelorin::win32::UniqueWindow window_;
};
