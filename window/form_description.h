#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "window/form_handlers.h"

namespace pelorin {

// The window as resources/form1.ui describes it, in a shape any toolkit can
// build from. The table itself (kForm1) is generated from the description at
// build time; form_roles.h, generated with it, names the controls by role,
// and form_handlers.h the handlers the description binds to their events.

// A control's position in FormDescription::controls, which follows the order
// of the description.
using ControlIndex = int;
inline constexpr ControlIndex kNoControl = -1;

enum class WidgetKind {
  kPageControl,
  kPage,
  kLabel,
  kEdit,
  kButton,
  kRadioGroup,
  kBevel,
  kCheckBox
};
enum class TextAlignment { kLeft, kCenter, kRight };

// Design pixels at 96 dpi, relative to the parent's client area.
struct DesignRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const DesignRect&, const DesignRect&) = default;
};

inline constexpr std::uint32_t kDefaultTextColor = 0xFFFFFFFF;
inline constexpr std::uint32_t kDefaultGroundColor = 0xFFFFFFFF;

// The accessible names of the parts that a toolkit makes inside a page
// control itself: its tab bar and the buttons that scroll its tabs when
// they do not fit.
struct TabBarNames {
  std::string_view bar;
  std::string_view previousTab;
  std::string_view nextTab;
};

struct ControlDescription {
  std::string_view name;
  WidgetKind kind;
  ControlIndex parent;    // kNoControl for a control of the window itself
  DesignRect geometry;    // pages have none: they fill their page control
  std::string_view text;  // caption, tab title or group title, UTF-8
  std::span<const std::string_view> items;
  int fontHeight;           // as the description gives it: negative, in pixels at 96 dpi
  TextAlignment alignment;  // an entry's is the one the window's creation gives it
  int maxLength;            // 0 for no limit
  // An entry that takes a number, typed with the input method off: an input
  // method left on would write the full-width digits the number rules refuse.
  bool numbersOnly;
  int tabOrder;  // position in the window's tab order, -1 for none
  bool isDefault;
  int columns;
  int itemIndex;                    // the item, or page, chosen at start; -1 for none
  Handler onClick;                  // the handler bound to the control's click
  std::uint32_t textColor;          // 0xRRGGBB, or kDefaultTextColor
  bool fillsBackground;             // a label that hides the frames behind it
  std::string_view accessibleName;  // empty where the control's text or caption names it
  std::string_view accessibleDescription;
  TabBarNames tabBarNames;  // a page control's; empty for any other control
};

// A calculation's result as the window shows it: the label that shows the
// number, the caption that names it, the unit beside it and the box around
// them.
struct ResultControls {
  ControlIndex label;
  ControlIndex caption;
  ControlIndex unit;
  ControlIndex box;
};

// Words a page writes beside its results: the label that shows them and the
// caption that names them, kNoControl where the words name themselves.
struct NoteControls {
  ControlIndex label;
  ControlIndex caption;
};

struct FormDescription {
  std::string_view name;
  std::string_view className;
  std::string_view caption;
  DesignRect client;  // the window's place on the screen and its client size
  int fontHeight;
  std::span<const ControlDescription> controls;  // in the description's order
};

// What the description says of the window itself beyond its place, size and
// caption. Every window has a caption with its system menu and a close
// button; the rest of its frame is chosen here.
struct FormWindow {
  std::string_view fontFace;  // the face of every text; empty for the toolkit's own
  std::uint32_t groundColor;  // 0xRRGGBB, or kDefaultGroundColor for the system's
  bool staysOnTop;
  bool minimiseButton;
  bool maximiseButton;
  bool fixedSize;
};

extern const FormDescription kForm1;
extern const FormWindow kForm1Window;

}  // namespace pelorin
