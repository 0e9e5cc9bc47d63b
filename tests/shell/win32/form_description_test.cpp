/*
 * Checks the compiled window description kForm1 against expected values: its class name, its
 * caption and its set of control names, a distinct non-zero ID for each control, and, for chosen
 * rows, each property field, captions, radio items, colours and backgrounds. Every property check
 * looks its row up by name through Row. An absent name therefore fails the test by exception
 * instead of reading past the table.
 */
#include "shell/win32/form_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "shell/win32/control_ids.h"
#include "tests/shell/window_control_names.h"

namespace {

using pelorin::win32::ControlDescription;
using pelorin::win32::ControlId;
using pelorin::win32::DesignRect;
using pelorin::win32::kForm1;
using pelorin::win32::TextAlignment;
using pelorin::win32::WidgetKind;

// Linear search by name; the first matching row wins, so a duplicated name would hide its later
// rows from these tests.
const ControlDescription& Row(std::string_view name) {
  const auto at = std::find_if(kForm1.controls.begin(), kForm1.controls.end(),
                               [&](const ControlDescription& d) { return d.name == name; });
  // Throwing rather than returning end keeps a misspelt or dropped row from being dereferenced;
  // gtest reports the exception as a failure of the test.
  if (at == kForm1.controls.end()) {
    throw std::out_of_range("no row " + std::string(name));
  }
  return *at;
}

TEST(FormDescriptionTest, HoldsTheWindowAndEveryControlOfTheDescription) {
  EXPECT_EQ(kForm1.className, "TForm1");
  EXPECT_EQ(kForm1.caption, "Pelorin");
  // Compared as sets, so the order of kForm1.controls does not matter and a name listed twice
  // collapses into one.
  const std::set<std::string_view> want(kWindowControlNames.begin(), kWindowControlNames.end());
  std::set<std::string_view> names;
  std::set<int> ids;
  for (const ControlDescription& d : kForm1.controls) {
    names.insert(d.name);
    EXPECT_NE(ControlId(d.name), 0) << d.name;
    ids.insert(ControlId(d.name));
  }
  EXPECT_EQ(names, want);
  // Equal counts mean no two controls map to one ID; since IDs are looked up by name, a repeated
  // name also fails here.
  EXPECT_EQ(ids.size(), kForm1.controls.size()) << "two controls share an ID";
}

// Rows copied from the window's layout tables: what the generator must read
// out of the .ui for each kind of property.
TEST(FormDescriptionTest, ReadsEachPropertyAsTheDescriptionStatesIt) {
  // One expected value for each ControlDescription field checked below; non-edit rows expect
  // maxLength 0, and labels and the bevel expect tabOrder -1.
  struct Case {
    std::string_view name;
    WidgetKind kind;
    std::string_view parent;
    DesignRect geometry;
    int fontHeight;
    TextAlignment alignment;
    int maxLength;
    int tabOrder;
    bool isDefault;
    std::string_view onClick;
  };
  // Rows span both pages and the frame (empty parent), every alignment and each widget kind but
  // the page, so a misread property of any of these kinds shows up.
  const Case cases[] = {
      {"Label20",
       WidgetKind::kLabel,
       "",
       {8, 8, 5, 13},
       -13,
       TextAlignment::kLeft,
       0,
       -1,
       false,
       ""},
      {"PageControl1",
       WidgetKind::kPageControl,
       "",
       {8, 24, 297, 249},
       -12,
       TextAlignment::kLeft,
       0,
       0,
       false,
       ""},
      {"Edit1",
       WidgetKind::kEdit,
       "TabSheet1",
       {8, 32, 129, 25},
       -17,
       TextAlignment::kLeft,
       13,
       1,
       false,
       ""},
      {"Edit2",
       WidgetKind::kEdit,
       "TabSheet1",
       {152, 32, 129, 25},
       -17,
       TextAlignment::kLeft,
       8,
       2,
       false,
       ""},
      {"Button1",
       WidgetKind::kButton,
       "TabSheet1",
       {160, 184, 121, 33},
       -17,
       TextAlignment::kLeft,
       0,
       3,
       true,
       "Button1Click"},
      {"RadioGroup1",
       WidgetKind::kRadioGroup,
       "TabSheet1",
       {8, 64, 273, 57},
       -15,
       TextAlignment::kLeft,
       0,
       4,
       false,
       "Button1Click"},
      {"Label4",
       WidgetKind::kLabel,
       "TabSheet1",
       {116, 160, 5, 17},
       -17,
       TextAlignment::kRight,
       0,
       -1,
       false,
       ""},
      {"Label22",
       WidgetKind::kLabel,
       "TabSheet1",
       {244, 160, 5, 15},
       -15,
       TextAlignment::kRight,
       0,
       -1,
       false,
       ""},
      {"Label3",
       WidgetKind::kLabel,
       "TabSheet1",
       {16, 136, 102, 17},
       -17,
       TextAlignment::kCenter,
       0,
       -1,
       false,
       ""},
      {"Bevel7",
       WidgetKind::kBevel,
       "TabSheet1",
       {160, 128, 121, 49},
       -12,
       TextAlignment::kLeft,
       0,
       -1,
       false,
       ""},
      {"Label8",
       WidgetKind::kLabel,
       "TabSheet2",
       {24, 82, 102, 12},
       -12,
       TextAlignment::kLeft,
       0,
       -1,
       false,
       ""},
      {"Label12",
       WidgetKind::kLabel,
       "TabSheet2",
       {252, 101, 5, 17},
       -17,
       TextAlignment::kRight,
       0,
       -1,
       false,
       ""},
      {"Edit3",
       WidgetKind::kEdit,
       "TabSheet2",
       {16, 48, 121, 25},
       -17,
       TextAlignment::kLeft,
       5,
       5,
       false,
       ""},
      {"Edit4",
       WidgetKind::kEdit,
       "TabSheet2",
       {152, 48, 121, 25},
       -17,
       TextAlignment::kLeft,
       3,
       6,
       false,
       ""},
      {"Button2",
       WidgetKind::kButton,
       "TabSheet2",
       {152, 173, 121, 33},
       -17,
       TextAlignment::kLeft,
       0,
       7,
       true,
       "Button2Click"},
      {"Label25",
       WidgetKind::kLabel,
       "",
       {192, 280, 114, 11},
       -11,
       TextAlignment::kLeft,
       0,
       -1,
       false,
       ""},
  };
  // SCOPED_TRACE tags each failure with the row's name, since every row checks the same nine
  // fields.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    const ControlDescription& d = Row(c.name);
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.parent, c.parent);
    EXPECT_EQ(d.geometry, c.geometry);
    EXPECT_EQ(d.fontHeight, c.fontHeight);
    EXPECT_EQ(d.alignment, c.alignment);
    EXPECT_EQ(d.maxLength, c.maxLength);
    EXPECT_EQ(d.tabOrder, c.tabOrder);
    EXPECT_EQ(d.isDefault, c.isDefault);
    EXPECT_EQ(d.onClick, c.onClick);
  }
}

TEST(FormDescriptionTest, ReadsCaptionsItemsColoursAndPages) {
  // TabSheet1 is checked for kind kPage, the one kind the table above leaves out.
  EXPECT_EQ(Row("TabSheet1").kind, WidgetKind::kPage);
  EXPECT_EQ(Row("TabSheet1").text, "売買可能数計算");
  EXPECT_EQ(Row("TabSheet2").text, "損益率計算");
  EXPECT_EQ(Row("TabSheet2").parent, "PageControl1");
  EXPECT_EQ(Row("Button1").text, "計算");
  EXPECT_EQ(Row("Label25").text, "計算結果は参考値です");

  const ControlDescription& group = Row("RadioGroup1");
  EXPECT_EQ(group.text, "単元株数選択");
  const std::string_view items[] = {"1株", "5株", "10株", "50株", "100株", "500株", "1000株"};
  // The four-iterator std::equal also fails when the counts differ, so an extra or missing item is
  // caught, not only a changed one.
  EXPECT_TRUE(
      std::equal(group.items.begin(), group.items.end(), std::begin(items), std::end(items)));
  EXPECT_EQ(group.columns, 4);
  // itemIndex 0 is the first item, 1株.
  EXPECT_EQ(group.itemIndex, 0);

  EXPECT_EQ(Row("Label20").textColor, 0xFF0000u);
  EXPECT_EQ(Row("Label4").textColor, pelorin::win32::kDefaultTextColor);
  // One label with fillsBackground set and one without, so a reader that always yields the same
  // value fails one of them.
  EXPECT_TRUE(Row("Label24").fillsBackground);
  EXPECT_FALSE(Row("Label10").fillsBackground);
}

}  // namespace
