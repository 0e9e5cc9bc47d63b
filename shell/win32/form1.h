#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

#include "shell/win32/keyboard_rules.h"
#include "shell/win32/translucency.h"
#include "shell/win32/win32_page_controls.h"
#include "shell/win32/window_controls.h"

// The one window, Form1: built from the window description, it binds the
// description's events to the pages' wiring and keeps the window-wide rules
// (staying on top, translucency while another application is active, the
// keys, the DPI).
class TForm1 {
 public:
  TForm1() = default;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  static void RegisterClasses(HINSTANCE instance, HICON icon, HICON smallIcon);
  // Creates the hidden window and all its controls, then runs FormCreate.
  void Create(HINSTANCE instance);
  HWND Handle() const { return window_; }
  HWND InitialFocus() const;

  // The message loop's hook, before the dialog manager.
  bool PreTranslate(const MSG& message) { return keyboard_ && keyboard_->PreTranslate(message); }

  // The handlers, named after their control and event.
  void Button1Click();
  void Button2Click();
  void FormCreate();
  void FormActivate();
  void FormDeactivate();

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void OnCreate();
  void OnCommand(int id, int code);
  void OnNotify(const NMHDR& header);
  void OnActivate(bool active);
  void OnDpiChanged(int dpi, const RECT& suggested);
  LRESULT OnControlColor(HDC dc, HWND control);
  void RunHandler(std::string_view name);

  HWND window_ = nullptr;
  std::unique_ptr<pelorin::win32::WindowControls> controls_;
  std::unique_ptr<pelorin::win32::Win32PageControls> pageControls_;
  std::unique_ptr<pelorin::win32::KeyboardRules> keyboard_;
  std::unique_ptr<pelorin::win32::Translucency> translucency_;
  HWND savedFocus_ = nullptr;
  int selectedUnit_ = -1;
};
