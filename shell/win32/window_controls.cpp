/*
 * Makes a native window for each control of a form description, then fonts, sizes, paints and
 * queries them. Construction walks the descriptions in order, so a control's parent must come
 * before it; it then collects the pages and the page control and shows page 0. FitLabel,
 * ArrangeItems, DrawLabel and DrawBevels read fonts_ and dpi_, which ApplyLayout sets. Pages
 * forward their children's notifications to the root window and call back into PaintPage through
 * the pointer kept in their user data.
 */
#include "shell/win32/window_controls.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "shell/win32/control_ids.h"
#include "shell/win32/dpi_scale.h"
#include "shell/win32/text_encoding.h"

namespace pelorin::win32 {
namespace {

// The class RegisterPageClass registers with PageProc, and the one ClassOf gives for a page.
constexpr wchar_t kPageClass[] = L"TTabSheet";
// A radio item's round mark and the gap before its text, at 96 dpi.
constexpr int kRadioMarkWidth = 18;

// Unpacks 0xRRGGBB into a COLORREF, which stores blue, green, red: 0x336699 gives red 0x33, green
// 0x66, blue 0x99.
COLORREF ToColorRef(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A page passes what its controls report on to the window, which owns the
// handlers, and draws its bevels.
LRESULT CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // WM_NCCREATE comes before the other creation messages; the WindowControls pointer that Create
    // passes as the creation parameter is stored here so that WM_PAINT can find it again.
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(page, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
      break;
    }
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      // Sending these to the root lets the main window answer for controls inside a page as if
      // they were its direct children; whatever it returns, a brush for the colour messages, goes
      // back to the control unchanged.
      return SendMessageW(GetAncestor(page, GA_ROOT), message, wParam, lParam);
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills the whole page
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(page, &paint);
      const auto* controls =
          reinterpret_cast<const WindowControls*>(GetWindowLongPtrW(page, GWLP_USERDATA));
      // The pointer is read back from the user data; without it the page only begins and ends the
      // paint, which validates the area.
      if (controls != nullptr) {
        controls->PaintPage(page, dc);
      }
      EndPaint(page, &paint);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(page, message, wParam, lParam);
}

// A sunken frame: a shadow line inside a light one, each one device line
// thick per 96 dpi.
void DrawSunkenFrame(HDC dc, const RECT& frame, int thickness) {
  // Each outline fills four bars of the given thickness along a rectangle's edges. The light one
  // is shifted right and down, the shadow one shortened and drawn over it: for frame 0,0,10,10
  // with thickness 1, shadow lines lie at y 0 and 8 and x 0 and 8, light lines at y 1 and 9 and x
  // 1 and 9.
  auto outline = [&](RECT r, int colorIndex) {
    HBRUSH brush = GetSysColorBrush(colorIndex);
    const RECT edges[] = {{r.left, r.top, r.right, r.top + thickness},
                          {r.left, r.bottom - thickness, r.right, r.bottom},
                          {r.left, r.top, r.left + thickness, r.bottom},
                          {r.right - thickness, r.top, r.right, r.bottom}};
    for (const RECT& edge : edges) {
      FillRect(dc, &edge, brush);
    }
  };
  outline({frame.left + thickness, frame.top + thickness, frame.right, frame.bottom},
          COLOR_BTNHIGHLIGHT);
  outline({frame.left, frame.top, frame.right - thickness, frame.bottom - thickness},
          COLOR_BTNSHADOW);
}

// Labels are owner-drawn so that DrawLabel paints them; a radio group's window is only the group
// box, its items being separate buttons. Create adds WS_CHILD, WS_GROUP and the visibility bit to
// whatever is returned here.
DWORD StyleOf(const ControlDescription& d) {
  switch (d.kind) {
    case WidgetKind::kPageControl:
      return WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    case WidgetKind::kPage:
      return 0;
    case WidgetKind::kLabel:
      return SS_OWNERDRAW | SS_NOPREFIX;
    case WidgetKind::kEdit:
      return WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL;
    case WidgetKind::kButton:
      return WS_TABSTOP | (d.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    case WidgetKind::kRadioGroup:
      return BS_GROUPBOX;
    case WidgetKind::kBevel:
      return 0;
  }
  // Reached only for a value outside the enumerators.
  return 0;
}

// Bevels map to BUTTON, but Create returns before making any window for a bevel, so in this file
// that entry never makes one.
const wchar_t* ClassOf(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::kPageControl:
      return WC_TABCONTROLW;
    case WidgetKind::kPage:
      return kPageClass;
    case WidgetKind::kLabel:
      return L"STATIC";
    case WidgetKind::kEdit:
      return L"EDIT";
    case WidgetKind::kButton:
    case WidgetKind::kRadioGroup:
    case WidgetKind::kBevel:
      return L"BUTTON";
  }
  return L"STATIC";
}

// Each control starts with zero size until Place moves it. For a child window the menu parameter
// is its control ID, and the instance is taken from the parent; param reaches WM_NCCREATE as
// lpCreateParams. A null result throws.
HWND CreateChild(const wchar_t* className, const std::wstring& text, DWORD style, DWORD exStyle,
                 HWND parent, int id, void* param) {
  HWND hwnd = CreateWindowExW(
      exStyle, className, text.c_str(), WS_CHILD | style, 0, 0, 0, 0, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), param);
  if (hwnd == nullptr) {
    throw std::runtime_error("cannot create a control of the window");
  }
  return hwnd;
}

// The text is read into its reported length plus one unit for the terminator, then cut to what was
// copied.
std::wstring WindowText(HWND hwnd) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

// Create makes pages of this class and throws when the window cannot be made, so this has to run
// before the first WindowControls is constructed.
void WindowControls::RegisterPageClass(HINSTANCE instance) {
  WNDCLASSEXW page{};
  page.cbSize = sizeof page;
  page.lpfnWndProc = PageProc;
  page.hInstance = instance;
  page.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  page.lpszClassName = kPageClass;
  RegisterClassExW(&page);
}

WindowControls::WindowControls(HWND window, const FormDescription& form)
    : window_(window),
      form_(form),
      face_(ChooseFontFace()),
      background_(CreateSolidBrush(GetSysColor(COLOR_WINDOW))),
      measuring_(CreateCompatibleDC(nullptr)) {
  // pages_ and pageControl_ point into controls_, so once they are collected nothing may be added
  // to controls_.
  controls_.reserve(form.controls.size());
  for (const ControlDescription& description : form.controls) {
    Create(description);
  }
  for (const Control& control : controls_) {
    // pages_ follows description order, which is also the tabs' order, since each page's tab was
    // inserted at the count of pages made before it.
    if (control.description->kind == WidgetKind::kPage) {
      pages_.push_back(&control);
    } else if (control.description->kind == WidgetKind::kPageControl) {
      pageControl_ = &control;
    }
  }
  // With no page in the description, pages_.at(0) throws.
  ShowPage(0);
}

void WindowControls::Create(const ControlDescription& d) {
  const std::wstring text = Utf8ToWide(d.text);
  const int id = ControlId(d.name);
  Control control{&d, nullptr, {}};
  // A bevel gets no window: DrawBevels paints it on its parent. It still takes a slot in controls_
  // so that Find and the bevel loop reach it.
  if (d.kind == WidgetKind::kBevel) {
    controls_.push_back(control);
    return;
  }
  // Pages start hidden; ShowPage shows one at a time.
  const DWORD visible = d.kind == WidgetKind::kPage ? 0 : WS_VISIBLE;
  // The page control and the pages hold controls of their own: the dialog
  // manager walks into them for Tab and the radio group's arrow keys.
  const bool holdsControls = d.kind == WidgetKind::kPage || d.kind == WidgetKind::kPageControl;
  const DWORD exStyle = d.kind == WidgetKind::kEdit ? WS_EX_CLIENTEDGE
                        : holdsControls             ? WS_EX_CONTROLPARENT
                                                    : 0;
  // Every control gets WS_GROUP, so each starts its own group for the dialog manager's arrow keys.
  control.hwnd = CreateChild(ClassOf(d.kind), text, StyleOf(d) | visible | WS_GROUP, exStyle,
                             ParentOf(d), id, this);
  if (d.kind == WidgetKind::kPage) {
    TCITEMW tab{};
    tab.mask = TCIF_TEXT;
    std::wstring title = text;
    tab.pszText = title.data();
    // The page itself is not pushed yet, so the count of earlier pages is its tab index: the first
    // page gets tab 0. The insert goes to the page's parent, the page control, and the title is
    // copied because pszText is not const.
    const auto index =
        static_cast<WPARAM>(std::count_if(controls_.begin(), controls_.end(), [](const Control& c) {
          return c.description->kind == WidgetKind::kPage;
        }));
    SendMessageW(GetParent(control.hwnd), TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&tab));
  }
  // EM_LIMITTEXT caps how many characters the user can type; a maxLength of 0 or less keeps the
  // edit's default limit.
  if (d.kind == WidgetKind::kEdit && d.maxLength > 0) {
    SendMessageW(control.hwnd, EM_LIMITTEXT, static_cast<WPARAM>(d.maxLength), 0);
  }
  // Radio items are siblings of the group box under the group's parent, not its children; their
  // IDs come from their positions, and itemIndex checks the matching one, or none when it matches
  // no position.
  for (std::size_t i = 0; i < d.items.size(); ++i) {
    // The first item starts the group that the arrow keys move through.
    const DWORD first = i == 0 ? WS_GROUP | WS_TABSTOP : 0;
    HWND item =
        CreateChild(L"BUTTON", Utf8ToWide(d.items[i]), BS_AUTORADIOBUTTON | WS_VISIBLE | first, 0,
                    ParentOf(d), RadioItemId(static_cast<int>(i)), nullptr);
    if (static_cast<int>(i) == d.itemIndex) {
      SendMessageW(item, BM_SETCHECK, BST_CHECKED, 0);
    }
    control.items.push_back(item);
  }
  controls_.push_back(std::move(control));
}

HWND WindowControls::ParentOf(const ControlDescription& d) const {
  // No parent means the main window; otherwise Find supplies the parent's window and throws if it
  // has not been made yet.
  return d.parent.empty() ? window_ : Find(d.parent).hwnd;
}

// A linear search by name in which the first match wins; an unknown name throws logic_error.
const Control& WindowControls::Find(std::string_view name) const {
  for (const Control& control : controls_) {
    if (control.description->name == name) {
      return control;
    }
  }
  throw std::logic_error("the window has no control " + std::string(name));
}

// Compares the ID derived from each control's name; bevels take part too. Returns null when
// nothing matches.
const Control* WindowControls::FindById(int id) const {
  for (const Control& control : controls_) {
    if (ControlId(control.description->name) == id) {
      return &control;
    }
  }
  return nullptr;
}

// On a memory DC kept for it: a window's DC would cost a round trip to the
// server for each text, and the fonts' heights are in pixels anyway.
SIZE WindowControls::TextExtent(HFONT font, const std::wstring& text) const {
  // The font is selected only while measuring, and the previous object is put back, so the DC is
  // left as it was found.
  HGDIOBJ old = SelectObject(measuring_.get(), font);
  SIZE size{};
  GetTextExtentPoint32W(measuring_.get(), text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(measuring_.get(), old);
  return size;
}

// A radio item maps to its group. The null check keeps a bevel, which has no window, from matching
// a null handle.
const Control* WindowControls::Containing(HWND hwnd) const {
  for (const Control& control : controls_) {
    if (control.hwnd != nullptr && control.hwnd == hwnd) {
      return &control;
    }
    if (std::find(control.items.begin(), control.items.end(), hwnd) != control.items.end()) {
      return &control;
    }
  }
  return nullptr;
}

// Fonts are set with redraw off, then everything is placed and the whole window invalidated once,
// so the controls repaint a single time.
void WindowControls::ApplyLayout(int dpi) {
  dpi_ = dpi;
  // A fresh set for this DPI, built from the face chosen at construction; each control's font
  // comes from its fontHeight.
  auto fonts = std::make_unique<FontSet>(face_, dpi);
  for (const Control& control : controls_) {
    if (control.hwnd == nullptr) {
      continue;
    }
    HFONT font = fonts->Get(control.description->fontHeight);
    SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (HWND item : control.items) {
      SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
  }
  // The old fonts go only after no control uses them any more.
  fonts_ = std::move(fonts);
  // Placing follows the font change because labels and radio items are measured in the fonts they
  // now use. Description order places a page control before its pages.
  for (const Control& control : controls_) {
    Place(control);
  }
  InvalidateRect(window_, nullptr, TRUE);
}

void WindowControls::Place(const Control& control) {
  const ControlDescription& d = *control.description;
  // Only the default branch uses r.
  const DesignRect r = ScaleToDpi(d.geometry, dpi_);
  switch (d.kind) {
    case WidgetKind::kBevel:
      return;
    case WidgetKind::kLabel:
      FitLabel(control);
      return;
    // A page ignores its geometry and fills its page control's display area: TCM_ADJUSTRECT with
    // FALSE shrinks the page control's client rectangle to the part below the tabs.
    case WidgetKind::kPage: {
      RECT area;
      GetClientRect(GetParent(control.hwnd), &area);
      SendMessageW(GetParent(control.hwnd), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
      MoveWindow(control.hwnd, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 TRUE);
      return;
    }
    default:
      MoveWindow(control.hwnd, r.x, r.y, r.width, r.height, TRUE);
      // The items are arranged after the box has moved, inside its new rectangle.
      if (d.kind == WidgetKind::kRadioGroup) {
        ArrangeItems(control);
      }
      return;
  }
}

// A label is as wide and as high as its text, one space when it is empty,
// growing away from its fixed edge.
void WindowControls::FitLabel(const Control& control) {
  const ControlDescription& d = *control.description;
  std::wstring text = WindowText(control.hwnd);
  // An empty text is measured as a space so the label keeps one line's height.
  if (text.empty()) {
    text = L" ";
  }
  const SIZE size = TextExtent(fonts_->Get(d.fontHeight), text);
  // The left edge comes from the geometry, the alignment and the measured width at this DPI; the
  // top is the scaled design top, and the size is the text's.
  const int left = SizedLabelLeft(d.geometry, d.alignment, size.cx, dpi_);
  MoveWindow(control.hwnd, left, ScaleToDpi(d.geometry.y, dpi_), size.cx, size.cy, TRUE);
  // No erase is asked, since DrawLabel fills its own bounds.
  InvalidateRect(control.hwnd, nullptr, FALSE);
}

// The items fill a grid below the group's caption, column by column; each
// column is as wide as its widest item, with the spare width shared out.
void WindowControls::ArrangeItems(const Control& group) {
  const ControlDescription& d = *group.description;
  const int count = static_cast<int>(group.items.size());
  if (count == 0) {
    return;
  }
  const int columns = std::max(1, d.columns);
  // Rows are the item count divided by the columns, rounded up: 5 items in 2 columns give 3 rows,
  // items 0 to 2 in column 0 and 3 to 4 in column 1.
  const int rows = (count + columns - 1) / columns;
  HFONT font = fonts_->Get(d.fontHeight);
  const int mark = ScaleToDpi(kRadioMarkWidth, dpi_);
  std::vector<int> widths(static_cast<std::size_t>(columns), 0);
  for (int i = 0; i < count; ++i) {
    const int width =
        mark + TextExtent(font, WindowText(group.items[static_cast<std::size_t>(i)])).cx;
    // Item i falls in column i / rows, matching the column-by-column order of the placing loop
    // below.
    int& column = widths[static_cast<std::size_t>(i / rows)];
    column = std::max(column, width);
  }
  const DesignRect r = ScaleToDpi(d.geometry, dpi_);
  int used = 0;
  for (const int width : widths) {
    used += width;
  }
  // The box width, less a scaled margin of 10 and the columns' widths, is shared evenly and never
  // goes below 0: with r.width 200 and widths 60 and 70, each of the 2 columns gets (200 - 10 -
  // 130) / 2 = 30 more.
  const int spare = std::max(0, r.width - ScaleToDpi(10, dpi_) - used) / columns;
  // The caption's height is that of one character in the group's font; items begin one scaled unit
  // below it.
  const int caption = TextExtent(font, L"単").cy;
  const int top = r.y + caption + ScaleToDpi(1, dpi_);
  // The height left below the caption, less 5 scaled units, is split evenly among the rows.
  const int cellHeight = (r.height - caption - ScaleToDpi(5, dpi_)) / rows;
  int left = r.x + ScaleToDpi(6, dpi_);
  for (int column = 0; column < columns; ++column) {
    const int width = widths[static_cast<std::size_t>(column)] + spare;
    // The last column may hold fewer items; the second bound stops at the item count.
    for (int row = 0; row < rows && column * rows + row < count; ++row) {
      MoveWindow(group.items[static_cast<std::size_t>(column * rows + row)], left,
                 top + row * cellHeight, width, cellHeight, TRUE);
    }
    left += width;
  }
}

// Only labels are accepted; the text is set first so that FitLabel measures the new text.
void WindowControls::SetLabelText(std::string_view name, const std::wstring& text) {
  const Control& control = Find(name);
  if (control.description->kind != WidgetKind::kLabel) {
    throw std::logic_error("the control " + std::string(name) + " is not a label");
  }
  SetWindowTextW(control.hwnd, text.c_str());
  FitLabel(control);
}

void WindowControls::DrawBevels(HDC dc, HWND parent, POINT origin) const {
  // The thickness is dpi_ / kDesignDpi rounded down and never below 1, so one and a half times
  // kDesignDpi still draws 1-line frames and twice it draws 2-line frames.
  const int thickness = std::max(1, dpi_ / kDesignDpi);
  for (const Control& control : controls_) {
    const ControlDescription& d = *control.description;
    if (d.kind != WidgetKind::kBevel || ParentOf(d) != parent) {
      continue;
    }
    const DesignRect r = ScaleToDpi(d.geometry, dpi_);
    // Subtracting the origin turns the parent's client coordinates into the DC's: PaintPage passes
    // 0,0, and a label at x 40 over a bevel at x 50 draws that bevel at x 10.
    const RECT frame{r.x - origin.x, r.y - origin.y, r.x + r.width - origin.x,
                     r.y + r.height - origin.y};
    DrawSunkenFrame(dc, frame, thickness);
  }
}

void WindowControls::PaintPage(HWND page, HDC dc) const {
  RECT client;
  GetClientRect(page, &client);
  // The page's ground is the system window colour brush made at construction, filled before the
  // bevels.
  FillRect(dc, &client, background_.get());
  DrawBevels(dc, page, {0, 0});
}

// A label shows the bevels behind it, unless it fills its background, and
// draws its text over them so that no frame line cuts a character.
void WindowControls::DrawLabel(const DRAWITEMSTRUCT& item) const {
  // A window that belongs to no control is left undrawn.
  const Control* control = Containing(item.hwndItem);
  if (control == nullptr) {
    return;
  }
  const ControlDescription& d = *control->description;
  RECT bounds = item.rcItem;
  FillRect(item.hDC, &bounds, background_.get());
  if (!d.fillsBackground) {
    RECT place;
    GetWindowRect(item.hwndItem, &place);
    // Both corners are mapped from screen coordinates into the parent's client area, giving the
    // label's top-left as the origin for the bevels.
    MapWindowPoints(nullptr, GetParent(item.hwndItem), reinterpret_cast<POINT*>(&place), 2);
    DrawBevels(item.hDC, GetParent(item.hwndItem), {place.left, place.top});
  }
  const std::wstring text = WindowText(item.hwndItem);
  // The old object is selected back at the end, so the system's DC keeps its own font.
  HGDIOBJ old = SelectObject(item.hDC, fonts_->Get(d.fontHeight));
  // A transparent background lets the bevel lines show between the characters.
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, d.textColor == kDefaultTextColor ? GetSysColor(COLOR_WINDOWTEXT)
                                                          : ToColorRef(d.textColor));
  DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &bounds,
            DT_SINGLELINE | DT_NOPREFIX | DT_TOP | DT_LEFT);
  SelectObject(item.hDC, old);
}

int WindowControls::ShowingPage() const {
  // TCM_GETCURSEL gives -1 when no tab is selected.
  return static_cast<int>(SendMessageW(pageControl_->hwnd, TCM_GETCURSEL, 0, 0));
}

bool WindowControls::IsInPage(HWND hwnd, int index) const {
  HWND page = pages_.at(static_cast<std::size_t>(index))->hwnd;
  // IsChild covers every descendant, so a control anywhere inside the page counts; a null handle,
  // as a bevel has, never does.
  return hwnd != nullptr && (hwnd == page || IsChild(page, hwnd));
}

// The chosen page is shown only after every other page is hidden.
void WindowControls::ShowPage(int index) {
  SendMessageW(pageControl_->hwnd, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (static_cast<int>(i) != index) {
      ShowWindow(pages_[i]->hwnd, SW_HIDE);
    }
  }
  ShowWindow(pages_.at(static_cast<std::size_t>(index))->hwnd, SW_SHOW);
}

// Controls with a negative tabOrder are left out, as are those whose focus target is hidden or
// disabled; IsWindowVisible also checks ancestors, so controls on hidden pages drop out.
std::vector<const Control*> WindowControls::TabOrder() const {
  std::vector<const Control*> order;
  for (const Control& control : controls_) {
    HWND target = control.description->tabOrder >= 0 ? FocusTarget(control) : nullptr;
    if (target != nullptr && IsWindowVisible(target) && IsWindowEnabled(target)) {
      order.push_back(&control);
    }
  }
  std::sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
    return a->description->tabOrder < b->description->tabOrder;
  });
  return order;
}

// A radio group is entered at its checked item, or at its first item when none is checked, never
// at its box.
HWND WindowControls::FocusTarget(const Control& control) const {
  if (control.items.empty()) {
    return control.hwnd;
  }
  const int checked = CheckedItem(control);
  return control.items[static_cast<std::size_t>(std::max(checked, 0))];
}

int WindowControls::CheckedItem(const Control& group) const {
  for (std::size_t i = 0; i < group.items.size(); ++i) {
    if (SendMessageW(group.items[i], BM_GETCHECK, 0, 0) == BST_CHECKED) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The first default button in description order that lies on the showing page wins; 0 means none.
int WindowControls::DefaultButtonId() const {
  const int showing = ShowingPage();
  for (const Control& control : controls_) {
    const ControlDescription& d = *control.description;
    if (d.kind == WidgetKind::kButton && d.isDefault && IsInPage(control.hwnd, showing)) {
      return ControlId(d.name);
    }
  }
  return 0;
}

}  // namespace pelorin::win32
