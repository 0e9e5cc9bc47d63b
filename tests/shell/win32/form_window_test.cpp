// The real pelorin.exe against the window description it is built from,
// read at run time, at 100 %, 150 % and 200 %: the window stands where the
// description puts it, with its client area scaled; every control is there,
// nested as described, with its text, its edges and its font scaled from
// the description's figures. Labels are sized to their text from their
// fixed edge, and pages fill their page control.
#include <gtest/gtest.h>

#include <optional>

#include "display_scale.h"
#include "find_descendant.h"
#include "in_process_probe.h"
#include "pelorin_driver.h"
#include "window/form_lookup.h"
#include "window/layout.h"

namespace pelorin::win32::testing {
namespace {

bool operator==(const RECT& got, const Rect& want) {
  return got.left == want.x && got.top == want.y && got.right == want.right() &&
         got.bottom == want.bottom();
}

class FormWindowTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_TRUE(pelorin_.StartAt(Dpi())); }

  int Dpi() const { return GetParam(); }
  HWND Handle(ControlIndex control) const {
    return control == kNoControl ? pelorin_.Window() : pelorin_.Control(IdOf(control));
  }
  LONG FontHeight(int id) const {
    const std::optional<LOGFONTW> font = ControlFont(pelorin_.Window(), id);
    EXPECT_TRUE(font.has_value()) << "control " << id << " has no font";
    return font.has_value() ? font->lfHeight : 0;
  }

  void ExpectPlaced(ControlIndex control, HWND hwnd) const;
  void ExpectItems(ControlIndex group) const;

  DevicePixels devicePixels_;
  PelorinProcess pelorin_;
};

TEST_P(FormWindowTest, TheWindowStandsWhereTheDescriptionPutsIt) {
  RECT frame{};
  ASSERT_TRUE(GetWindowRect(pelorin_.Window(), &frame));
  EXPECT_EQ(frame.left, kForm1.client.x);
  EXPECT_EQ(frame.top, kForm1.client.y);
  EXPECT_TRUE(ClientAreaScaledTo(pelorin_.Window(), Dpi()));
  wchar_t className[64] = {};
  GetClassNameW(pelorin_.Window(), className, 64);
  EXPECT_EQ(Narrow(className), kForm1.className);
}

TEST_P(FormWindowTest, EachControlIsBuiltAsDescribed) {
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const auto control = static_cast<ControlIndex>(i);
    const ControlDescription& d = kForm1.controls[i];
    SCOPED_TRACE(d.name);
    const int id = IdOf(control);
    if (d.kind == WidgetKind::kBevel) {
      EXPECT_EQ(FindDescendant(pelorin_.Window(), id), nullptr) << "its page draws a bevel";
      continue;
    }
    HWND hwnd = Handle(control);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(GetParent(hwnd), Handle(d.parent));
    EXPECT_EQ(pelorin_.Text(id), d.text);
    ExpectPlaced(control, hwnd);
    if (d.kind != WidgetKind::kPage) {
      EXPECT_EQ(FontHeight(id), -FontPixels(d, Dpi()));
    }
    if (d.kind == WidgetKind::kEdit) {
      EXPECT_EQ(SendMessageW(hwnd, EM_GETLIMITTEXT, 0, 0), d.maxLength);
    }
    if (d.kind == WidgetKind::kRadioGroup) {
      ExpectItems(control);
    }
  }
}

// A label's text is measured: its fixed edge and its top are the
// description's. A page fills its page control below the tabs.
void FormWindowTest::ExpectPlaced(ControlIndex control, HWND hwnd) const {
  const ControlDescription& d = Describe(control);
  const RECT got = PlaceInParent(hwnd);
  const Rect want = ScaleToDpi(d.geometry, Dpi());
  switch (d.kind) {
    case WidgetKind::kLabel:
      EXPECT_EQ(got.top, want.y);
      EXPECT_EQ(d.alignment == TextAlignment::kRight ? got.right : got.left,
                d.alignment == TextAlignment::kRight ? want.right() : want.x);
      EXPECT_GT(got.right, got.left);
      return;
    case WidgetKind::kPage: {
      RECT area{};
      GetClientRect(GetParent(hwnd), &area);
      EXPECT_GT(got.top, area.top) << RectText(got);
      EXPECT_TRUE(got.left >= area.left && got.right <= area.right && got.bottom <= area.bottom)
          << RectText(got) << " outside " << RectText(area);
      return;
    }
    default:
      EXPECT_TRUE(got == want) << RectText(got) << " is not "
                               << RectText({want.x, want.y, want.right(), want.bottom()});
      return;
  }
}

// The items stand inside their group box, in its font, the described one
// checked.
void FormWindowTest::ExpectItems(ControlIndex group) const {
  const ControlDescription& d = Describe(group);
  const RECT box = PlaceInParent(Handle(group));
  for (std::size_t i = 0; i < d.items.size(); ++i) {
    SCOPED_TRACE(d.items[i]);
    const int id = ItemIdOf(group, static_cast<int>(i));
    HWND item = pelorin_.Control(id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(GetParent(item), GetParent(Handle(group)));
    EXPECT_EQ(pelorin_.Text(id), d.items[i]);
    const RECT got = PlaceInParent(item);
    EXPECT_TRUE(got.left > box.left && got.top > box.top && got.right < box.right &&
                got.bottom < box.bottom)
        << RectText(got) << " outside " << RectText(box);
    EXPECT_EQ(FontHeight(id), -FontPixels(d, Dpi()));
    EXPECT_EQ(SendMessageW(item, BM_GETCHECK, 0, 0),
              static_cast<int>(i) == d.itemIndex ? BST_CHECKED : BST_UNCHECKED);
  }
}

INSTANTIATE_TEST_SUITE_P(DisplayScales, FormWindowTest, ::testing::ValuesIn(kTestedDpis), DpiName);

}  // namespace
}  // namespace pelorin::win32::testing
