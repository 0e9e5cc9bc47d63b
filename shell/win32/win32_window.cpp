#include "shell/win32/win32_window.h"

#include <windowsx.h>

#include <commctrl.h>

#include <algorithm>

#include "shell/win32/clipboard.h"
#include "shell/win32/control_ids.h"
#include "shell/win32/text_encoding.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"

namespace pelorin::win32 {
namespace {

std::string LocaleText(LCTYPE item) {
  wchar_t text[16] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, text, 16);
  return length > 0 ? WideToUtf8(std::wstring_view(text, static_cast<std::size_t>(length - 1)))
                    : std::string();
}

}  // namespace

Win32Window::Win32Window(HWND window, NativeControls& controls, WindowLayout& layout,
                         LiveRegions& liveRegions)
    : window_(window), controls_(controls), layout_(layout), liveRegions_(liveRegions) {
  RefreshDisplayCharacters();
}

std::string Win32Window::EntryText(ControlIndex entry) const {
  return WideToUtf8(WindowText(controls_.Handle(entry)));
}

// Screen readers hear the label's text; the number is not needed here.
void Win32Window::ShowLabel(ControlIndex label, std::string_view text,
                            std::optional<std::int64_t>) {
  SetWindowTextW(controls_.Handle(label), Utf8ToWide(text).c_str());
  layout_.FitLabel(label);
}

void Win32Window::Announce(const Announcement& announcement) {
  liveRegions_.Announce(announcement);
}

void Win32Window::AnnounceDone(std::string_view words) {
  liveRegions_.Tell(words);
}

bool Win32Window::PutOnClipboard(std::string_view text) {
  return PutTextOnClipboard(window_, Utf8ToWide(text));
}

bool Win32Window::IsChecked(ControlIndex checkBox) const {
  return Button_GetCheck(controls_.Handle(checkBox)) == BST_CHECKED;
}

int Win32Window::CheckedItem(ControlIndex group) const {
  const std::vector<HWND>& items = controls_.Items(group);
  const auto checked = std::find_if(items.begin(), items.end(),
                                    [](HWND item) { return Button_GetCheck(item) == BST_CHECKED; });
  return checked == items.end() ? -1 : static_cast<int>(checked - items.begin());
}

// A click on the item: it takes the focus and the check, and reports it.
void Win32Window::ChooseItem(ControlIndex group, int item) {
  SendMessageW(controls_.Items(group).at(static_cast<std::size_t>(item)), BM_CLICK, 0, 0);
}

// As the button reports a click, without taking the focus from where it is.
void Win32Window::Click(ControlIndex button) {
  HWND hwnd = controls_.Handle(button);
  FORWARD_WM_COMMAND(window_, GetDlgCtrlID(hwnd), hwnd, BN_CLICKED, SendMessageW);
}

int Win32Window::ShowingPage() const {
  return TabCtrl_GetCurSel(controls_.Handle(form::kPages));
}

// The page's controls are made before it shows, so that it paints once.
void Win32Window::ShowPage(int page) {
  controls_.BuildPage(page);
  TabCtrl_SetCurSel(controls_.Handle(form::kPages), page);
  const std::vector<ControlIndex> pages = Pages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (static_cast<int>(i) != page) {
      ShowWindow(controls_.Handle(pages[i]), SW_HIDE);
    }
  }
  ShowWindow(controls_.Handle(pages.at(static_cast<std::size_t>(page))), SW_SHOW);
}

ControlIndex Win32Window::FocusedControl() const {
  return controls_.IndexOf(GetFocus());
}

// A radio group's focus goes to its checked item; an entry's text is
// selected, as Tab selects it.
void Win32Window::FocusFromKeyboard(ControlIndex control) {
  const std::vector<HWND>& items = controls_.Items(control);
  HWND target = items.empty() ? controls_.Handle(control)
                              : items[static_cast<std::size_t>(std::max(CheckedItem(control), 0))];
  SetFocus(target);
  if (Describe(control).kind == WidgetKind::kEdit) {
    Edit_SetSel(target, 0, -1);
  }
}

// Layered at the alpha while blending; an ordinary window, repainted whole,
// when not.
void Win32Window::ShowOpacity(const Opacity& opacity) {
  const LONG_PTR exStyle = GetWindowLongPtrW(window_, GWL_EXSTYLE);
  if (opacity.blend) {
    if ((exStyle & WS_EX_LAYERED) == 0) {
      SetWindowLongPtrW(window_, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    }
    SetLayeredWindowAttributes(window_, 0, static_cast<BYTE>(opacity.alpha), LWA_ALPHA);
  } else {
    SetWindowLongPtrW(window_, GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
    RedrawWindow(window_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

void Win32Window::RefreshDisplayCharacters() {
  characters_ =
      DisplayCharactersFromLocale(LocaleText(LOCALE_STHOUSAND), LocaleText(LOCALE_SDECIMAL));
}

int Win32Window::DefaultButtonId() const {
  const ControlIndex button = DefaultButtonOf(ShowingPage());
  return button == kNoControl ? 0 : ControlId(Describe(button).name);
}

}  // namespace pelorin::win32
