#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/win32/fonts.h"
#include "shell/win32/form_description.h"
#include "shell/win32/gdi_handles.h"

namespace pelorin::win32 {

// One control of the window: its row of the description and its native
// window (none for a bevel, which its page draws). A radio group also holds
// its items.
struct Control {
  const ControlDescription* description;
  HWND hwnd;
  std::vector<HWND> items;
};

// The window's controls, built from the window description: creation,
// placement at a DPI, label sizing and painting, pages and tab order.
class WindowControls {
 public:
  WindowControls(HWND window, const FormDescription& form);
  WindowControls(const WindowControls&) = delete;
  WindowControls& operator=(const WindowControls&) = delete;

  static void RegisterPageClass(HINSTANCE instance);

  // Places every control and sets every font for the window's DPI.
  void ApplyLayout(int dpi);

  const Control& Find(std::string_view name) const;
  const Control* FindById(int id) const;
  // The control that is `hwnd` or holds it (a radio item's group), if any.
  const Control* Containing(HWND hwnd) const;

  void SetLabelText(std::string_view name, const std::wstring& text);
  void DrawLabel(const DRAWITEMSTRUCT& item) const;
  void PaintPage(HWND page, HDC dc) const;
  HBRUSH BackgroundBrush() const { return background_.get(); }

  int ShowingPage() const;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  void ShowPage(int index);
  bool IsInPage(HWND hwnd, int index) const;

  // The focusable controls in tab order: the page tabs, then the showing
  // page's controls.
  std::vector<const Control*> TabOrder() const;
  // Where the focus goes when `control` receives it from the keyboard.
  HWND FocusTarget(const Control& control) const;
  int CheckedItem(const Control& group) const;
  // The ID of the showing page's default button, 0 for none.
  int DefaultButtonId() const;

 private:
  void Create(const ControlDescription& description);
  HWND ParentOf(const ControlDescription& description) const;
  void Place(const Control& control);
  void FitLabel(const Control& control);
  void ArrangeItems(const Control& group);
  void DrawBevels(HDC dc, HWND parent, POINT origin) const;
  SIZE TextExtent(HFONT font, const std::wstring& text) const;

  HWND window_;
  const FormDescription& form_;
  std::wstring face_;
  int dpi_ = 96;
  std::unique_ptr<FontSet> fonts_;
  UniqueBrush background_;
  UniqueDc measuring_;
  std::vector<Control> controls_;
  std::vector<const Control*> pages_;
  const Control* pageControl_ = nullptr;
};

}  // namespace pelorin::win32
