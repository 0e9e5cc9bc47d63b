// The table generated from the window description, read as the window's
// rules read it: every role names a control that can play it.
#include <gtest/gtest.h>

#include <set>

#include "window/form_lookup.h"
#include "window/form_roles.h"
#include "window/layout.h"

namespace pelorin {
namespace {

TEST(FormTableTest, NamesEachControlOnce) {
  EXPECT_EQ(kForm1.className, "TForm1");
  EXPECT_EQ(kForm1.caption, "Pelorin");
  EXPECT_EQ(kForm1.controls.size(), 74u);
  std::set<std::string_view> names;
  for (const ControlDescription& d : kForm1.controls) {
    EXPECT_TRUE(names.insert(d.name).second) << d.name;
    if (d.parent != kNoControl) {
      EXPECT_LT(d.parent, &d - kForm1.controls.data()) << d.name << " comes before its parent";
    }
  }
}

TEST(FormTableTest, EachEntryRoleIsAnEntryWithALengthLimit) {
  for (const Entry entry : form::kEntries) {
    const ControlDescription& d = Describe(form::ControlOf(entry));
    SCOPED_TRACE(d.name);
    EXPECT_EQ(d.kind, WidgetKind::kEdit);
    EXPECT_GT(d.maxLength, 0);
    EXPECT_GE(d.tabOrder, 0);
    EXPECT_FALSE(d.accessibleName.empty());
  }
}

// Every entry of the window takes a number, and an input method left on
// would type its digits full-width: each says so, and nothing else does.
TEST(FormTableTest, EveryEntryAndOnlyAnEntryTakesNumbersOnly) {
  for (const ControlDescription& d : kForm1.controls) {
    EXPECT_EQ(d.numbersOnly, d.kind == WidgetKind::kEdit) << d.name;
  }
}

// A result is a right-aligned label that ends left of its unit, inside its
// box, with its caption on the same page.
TEST(FormTableTest, EachResultSitsInItsBoxBesideItsUnit) {
  for (const Result result : form::kResults) {
    const ResultControls r = form::ControlsOf(result);
    const ControlDescription& label = Describe(r.label);
    SCOPED_TRACE(label.name);
    EXPECT_EQ(label.kind, WidgetKind::kLabel);
    EXPECT_EQ(label.alignment, TextAlignment::kRight);
    EXPECT_EQ(Describe(r.caption).kind, WidgetKind::kLabel);
    EXPECT_EQ(Describe(r.unit).kind, WidgetKind::kLabel);
    EXPECT_EQ(Describe(r.box).kind, WidgetKind::kBevel);
    for (const ControlIndex c : {r.caption, r.unit, r.box}) {
      EXPECT_EQ(PageOf(c), PageOf(r.label)) << Describe(c).name;
    }
    const DesignRect box = Describe(r.box).geometry;
    const DesignRect unit = Describe(r.unit).geometry;
    const int right = label.geometry.x + label.geometry.width;
    EXPECT_LE(right, unit.x + unit.width / 2);
    EXPECT_GT(right, box.x);
    EXPECT_LE(unit.x + unit.width, box.x + box.width);
  }
}

// An option is a check box the user reaches by Tab and that raises no
// handler: a calculation reads it when it runs.
TEST(FormTableTest, EachOptionIsACheckBoxInTheTabOrder) {
  for (const Option option : form::kOptions) {
    const ControlDescription& d = Describe(form::ControlOf(option));
    SCOPED_TRACE(d.name);
    EXPECT_EQ(d.kind, WidgetKind::kCheckBox);
    EXPECT_GE(d.tabOrder, 0);
    EXPECT_EQ(d.onClick, Handler::kNone);
    EXPECT_FALSE(d.text.empty());
  }
}

// A note is a label on the page of the results it explains, named by its
// caption there or by its own words.
TEST(FormTableTest, EachNoteIsALabelBesideItsPagesResults) {
  for (const Note note : form::kNotes) {
    const NoteControls n = form::ControlsOf(note);
    const ControlDescription& label = Describe(n.label);
    SCOPED_TRACE(label.name);
    EXPECT_EQ(label.kind, WidgetKind::kLabel);
    EXPECT_FALSE(ResultsOf(PageOf(n.label)).empty());
    if (n.caption != kNoControl) {
      EXPECT_EQ(Describe(n.caption).kind, WidgetKind::kLabel);
      EXPECT_EQ(PageOf(n.caption), PageOf(n.label));
    }
  }
}

TEST(FormTableTest, TheOtherRolesAndTheirHandlers) {
  EXPECT_EQ(Describe(form::kStatusLine).kind, WidgetKind::kLabel);
  EXPECT_EQ(Describe(form::kPages).kind, WidgetKind::kPageControl);
  EXPECT_EQ(Pages(), (std::vector<ControlIndex>{form::kQuantityPage, form::kProfitLossPage,
                                                form::kRiskPage}));
  EXPECT_EQ(Describe(form::kQuantityButton).onClick, Handler::kButton1Click);
  EXPECT_EQ(Describe(form::kProfitLossButton).onClick, Handler::kButton2Click);
  EXPECT_EQ(Describe(form::kRiskButton).onClick, Handler::kButton3Click);
  EXPECT_EQ(Describe(form::kUnitGroup).onClick, Handler::kButton1Click);
  EXPECT_EQ(Describe(form::kUnitGroup).items.size(), 7u);
  EXPECT_EQ(Describe(form::kUnitGroup).itemIndex, 0);
  EXPECT_EQ(kForm1.client, (DesignRect{194, 111, 314, 300}));
}

}  // namespace
}  // namespace pelorin
