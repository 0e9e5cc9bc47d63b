#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace pelorin::win32 {

// The window as the window description (resources/form1.ui) states it, in the
// shape the Win32 front end builds from. The table itself is generated from
// the description at build time; this header only gives it a type.

enum class WidgetKind { kPageControl, kPage, kLabel, kEdit, kButton, kRadioGroup, kBevel };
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

struct ControlDescription {
  std::string_view name;
  WidgetKind kind;
  std::string_view parent;  // empty for the window itself
  DesignRect geometry;      // pages have none: they fill their page control
  std::string_view text;    // caption, tab title or group title, UTF-8
  std::span<const std::string_view> items;
  int fontHeight;  // as the description gives it: negative, in pixels
  TextAlignment alignment;
  int maxLength;  // 0 for no limit
  int tabOrder;   // position in the window's tab order, -1 for none
  bool isDefault;
  int columns;
  int itemIndex;             // the item selected at start, -1 for none
  std::string_view onClick;  // the handler bound to the control's click, or empty
  std::uint32_t textColor;   // 0xRRGGBB, or kDefaultTextColor
  bool fillsBackground;      // a label that hides the frames behind it
};

struct FormDescription {
  std::string_view name;
  std::string_view className;
  std::string_view caption;
  DesignRect client;
  int fontHeight;
  std::span<const ControlDescription> controls;  // in the description's order
};

extern const FormDescription kForm1;

}  // namespace pelorin::win32
