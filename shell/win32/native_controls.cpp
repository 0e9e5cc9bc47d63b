#include "shell/win32/native_controls.h"

#include <windowsx.h>

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "shell/win32/accessible_control.h"
#include "shell/win32/control_ids.h"
#include "shell/win32/text_encoding.h"
#include "window/form_lookup.h"

namespace pelorin::win32 {
namespace {

// An entry takes its alignment when it is made: Windows documents the edit
// styles as fixed once the control exists, save a few, and the alignment is
// not one of them.
DWORD EditAlignment(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::kLeft:
      break;
    case TextAlignment::kCenter:
      return ES_CENTER;
    case TextAlignment::kRight:
      return ES_RIGHT;
  }
  return ES_LEFT;
}

// Every control starts a group of its own for the dialog manager, but for
// the radio items, which are one group.
DWORD StyleOf(const ControlDescription& d) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_GROUP;
  switch (d.kind) {
    case WidgetKind::kPageControl:
      return kChild | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    case WidgetKind::kLabel:
      return kChild | SS_OWNERDRAW | SS_NOPREFIX;
    case WidgetKind::kEdit:
      return kChild | WS_TABSTOP | EditAlignment(d.alignment) | ES_AUTOHSCROLL;
    case WidgetKind::kButton:
      return kChild | WS_TABSTOP | (d.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    case WidgetKind::kCheckBox:
      return kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
    case WidgetKind::kRadioGroup:
      return kChild | BS_GROUPBOX;
    case WidgetKind::kPage:
    case WidgetKind::kBevel:
      break;
  }
  return 0;
}

const wchar_t* ClassOf(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::kPageControl:
      return WC_TABCONTROLW;
    case WidgetKind::kEdit:
      return WC_EDITW;
    case WidgetKind::kButton:
    case WidgetKind::kRadioGroup:
    case WidgetKind::kCheckBox:
      return WC_BUTTONW;
    case WidgetKind::kLabel:
    case WidgetKind::kPage:
    case WidgetKind::kBevel:
      break;
  }
  return WC_STATICW;
}

HWND CreateChild(const wchar_t* className, std::string_view text, DWORD style, DWORD exStyle,
                 HWND parent, int id) {
  const std::wstring wide = Utf8ToWide(text);
  HWND hwnd = CreateWindowExW(exStyle, className, wide.c_str(), style, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetWindowInstance(parent), nullptr);
  if (hwnd == nullptr) {
    throw std::runtime_error("cannot create the control " + std::string(text));
  }
  return hwnd;
}

constexpr UINT_PTR kAskSubclassId = 2;

// Runs before the page's accessible object is served, once: the window
// makes the controls of every page before the reader looks into any.
LRESULT CALLBACK AskProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) noexcept {
  if (message == WM_GETOBJECT || message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, AskProcedure, kAskSubclassId);
  }
  if (message == WM_GETOBJECT) {
    SendMessageW(GetAncestor(hwnd, GA_ROOT), kPageObjectWanted, 0, 0);
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

bool OnAPage(ControlIndex control) {
  return PageOf(control) >= 0 && Describe(control).kind != WidgetKind::kPage;
}

}  // namespace

NativeControls::NativeControls(HWND window)
    : window_(window), controls_(kForm1.controls.size()), builtPages_(Pages().size(), false) {
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    if (!OnAPage(static_cast<ControlIndex>(i))) {
      Create(static_cast<ControlIndex>(i));
    }
  }
  PlaceEntriesAfterCaptions(-1);
}

// A page's controls are made in the description's order, as the window's
// are, so that their z-order, and with it the dialog manager's, is the same
// whenever the page is made.
void NativeControls::BuildPage(int page) {
  const auto at = static_cast<std::size_t>(page);
  if (builtPages_.at(at)) {
    return;
  }
  builtPages_[at] = true;
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const auto control = static_cast<ControlIndex>(i);
    if (OnAPage(control) && PageOf(control) == page) {
      Create(control);
    }
  }
  PlaceEntriesAfterCaptions(page);
  if (whenPageBuilt_) {
    whenPageBuilt_(page);
  }
}

void NativeControls::BuildAllPages() {
  for (std::size_t page = 0; page < builtPages_.size(); ++page) {
    BuildPage(static_cast<int>(page));
  }
}

bool NativeControls::IsBuilt(ControlIndex control) const {
  return !OnAPage(control) || builtPages_.at(static_cast<std::size_t>(PageOf(control)));
}

// The one place where each control comes to be.
void NativeControls::Create(ControlIndex control) {
  const ControlDescription& d = Describe(control);
  const int id = ControlId(d.name);
  Native& native = controls_.at(static_cast<std::size_t>(control));
  switch (d.kind) {
    case WidgetKind::kBevel:
      return;
    case WidgetKind::kPage: {
      native.page = std::make_unique<Page>(control, ParentOf(control), id);
      native.hwnd = native.page->Handle();
      ServeAccessibleObject(native.hwnd, {control});
      if (!SetWindowSubclass(native.hwnd, AskProcedure, kAskSubclassId, 0)) {
        throw std::runtime_error("cannot watch a page for screen readers");
      }
      std::wstring title = Utf8ToWide(d.text);
      TCITEMW tab{};
      tab.mask = TCIF_TEXT;
      tab.pszText = title.data();
      TabCtrl_InsertItem(ParentOf(control), PageOf(control), &tab);
      return;
    }
    default:
      break;
  }
  const DWORD exStyle = d.kind == WidgetKind::kEdit          ? WS_EX_CLIENTEDGE
                        : d.kind == WidgetKind::kPageControl ? WS_EX_CONTROLPARENT
                                                             : 0;
  native.hwnd = CreateChild(ClassOf(d.kind), d.text, StyleOf(d), exStyle, ParentOf(control), id);
  ServeAccessibleObject(native.hwnd, {control});
  if (d.kind == WidgetKind::kEdit && d.maxLength > 0) {
    Edit_LimitText(native.hwnd, d.maxLength);
  }
  if (d.numbersOnly) {
    // With no input context of its own, the entry gets the keyboard's own
    // half-width digits even where the user left a Japanese input method on.
    ImmAssociateContextEx(native.hwnd, nullptr, 0);
  }
  for (std::size_t i = 0; i < d.items.size(); ++i) {
    // The first item starts the group that the dialog manager keeps together.
    const DWORD first = i == 0 ? WS_GROUP | WS_TABSTOP : 0;
    HWND item =
        CreateChild(WC_BUTTONW, d.items[i], WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | first, 0,
                    ParentOf(control), RadioItemId(id, static_cast<int>(i)));
    if (static_cast<int>(i) == d.itemIndex) {
      Button_SetCheck(item, BST_CHECKED);
    }
    ServeAccessibleObject(item, {control, static_cast<int>(i)});
    native.items.push_back(item);
  }
}

// Windows names an entry after the label just before it in the z-order,
// which is also the order the dialog manager tabs in; the window's own rules
// keep the tab order, so only the names follow from this.
void NativeControls::PlaceEntriesAfterCaptions(int page) {
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const auto control = static_cast<ControlIndex>(i);
    const ControlIndex caption = CaptionOf(control);
    if (kForm1.controls[i].kind == WidgetKind::kEdit && caption != kNoControl &&
        PageOf(control) == page) {
      SetWindowPos(Handle(control), Handle(caption), 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
}

HWND NativeControls::ParentOf(ControlIndex control) {
  const ControlIndex parent = Describe(control).parent;
  return parent == kNoControl ? window_ : Handle(parent);
}

HWND NativeControls::Handle(ControlIndex control) {
  if (!IsBuilt(control)) {
    BuildPage(PageOf(control));
  }
  return controls_.at(static_cast<std::size_t>(control)).hwnd;
}

const std::vector<HWND>& NativeControls::Items(ControlIndex control) {
  if (!IsBuilt(control)) {
    BuildPage(PageOf(control));
  }
  return controls_.at(static_cast<std::size_t>(control)).items;
}

ControlIndex NativeControls::IndexOf(HWND hwnd) const {
  if (hwnd == nullptr) {
    return kNoControl;
  }
  const auto at = std::find_if(controls_.begin(), controls_.end(), [&](const Native& c) {
    return c.hwnd == hwnd || std::find(c.items.begin(), c.items.end(), hwnd) != c.items.end();
  });
  return at == controls_.end() ? kNoControl : static_cast<ControlIndex>(at - controls_.begin());
}

}  // namespace pelorin::win32
