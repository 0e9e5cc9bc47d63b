/*
 * Checks the lookups over the generated form table: which controls are tab stops on each page and
 * in what order, how a Tab step wraps, which results each page writes, where a control lives, and
 * which label captions an entry. The StepAround helper those steps rely on is tested down to empty
 * rings and steps at the ends of int. Names turns indices into names so every expectation reads as
 * the window's own control names. No test depends on another's state.
 */
#include "window/form_lookup.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "window/form_roles.h"

namespace pelorin {
namespace {

// Keeps the order of the controls it is given, so each comparison checks both which controls there
// are and their sequence.
std::vector<std::string_view> Names(const std::vector<ControlIndex>& controls) {
  std::vector<std::string_view> names;
  for (const ControlIndex control : controls) {
    names.push_back(Describe(control).name);
  }
  return names;
}

using Names_ = std::vector<std::string_view>;

// Every page's ring starts with the page tabs, PageControl1, and then has that page's own stops.
// FirstTabStopOf skips the tabs and gives the first of the page's own stops.
TEST(FormLookupTest, EachPageHasItsTabStopsAfterThePageTabs) {
  EXPECT_EQ(Names(TabStops(0)),
            (Names_{"PageControl1", "Edit1", "Edit2", "Button1", "RadioGroup1"}));
  EXPECT_EQ(Names(TabStops(1)), (Names_{"PageControl1", "Edit3", "Edit4", "Button2"}));
  EXPECT_EQ(Names(TabStops(2)), (Names_{"PageControl1", "Edit5", "Edit6", "CheckBox1", "Button3"}));
  EXPECT_EQ(Describe(FirstTabStopOf(0)).name, "Edit1");
  EXPECT_EQ(Describe(FirstTabStopOf(1)).name, "Edit3");
  EXPECT_EQ(Describe(FirstTabStopOf(2)).name, "Edit5");
}

// Each case gives the control to step from, the step direction and the showing page.
TEST(FormLookupTest, TabStopsGoRoundTheEnds) {
  struct Case {
    std::string_view from;
    int step;
    int page;
    std::string_view want;
  };
  // Page 0 has five stops, so RadioGroup1 + 1 wraps to PageControl1, and PageControl1 - 1 wraps
  // back to RadioGroup1. Label4 is no tab stop: it enters the ring at the first stop going forward
  // and at the last going back.
  const Case cases[] = {
      {"PageControl1", 1, 0, "Edit1"},        {"RadioGroup1", 1, 0, "PageControl1"},
      {"PageControl1", -1, 0, "RadioGroup1"}, {"Button2", 1, 1, "PageControl1"},
      {"Edit3", -1, 1, "PageControl1"},       {"Label4", 1, 0, "PageControl1"},
      {"Label4", -1, 1, "Button2"},           {"CheckBox1", 1, 2, "Button3"},
      {"Button3", 1, 2, "PageControl1"},      {"Edit5", -1, 2, "PageControl1"},
  };
  for (const Case& c : cases) {
    // The trace names only the start control and the step, so the page has to be found from the
    // case.
    SCOPED_TRACE(testing::Message() << c.from << " " << c.step);
    EXPECT_EQ(Describe(NextTabStop(FindControl(c.from), c.step, c.page)).name, c.want);
  }
  // With no focused control, a forward step lands on the first stop, the page tabs.
  EXPECT_EQ(Describe(NextTabStop(kNoControl, 1, 0)).name, "PageControl1");
}

// In the order each page's calculation writes them, which is the order they
// are announced and copied in; no page has another's.
TEST(FormLookupTest, EachPageHasItsResultsInOrder) {
  // Maps each result of the page to the name of the label that shows it.
  const auto labels = [](int page) {
    std::vector<ControlIndex> shown;
    for (const Result result : ResultsOf(page)) {
      shown.push_back(form::ControlsOf(result).label);
    }
    return Names(shown);
  };
  EXPECT_EQ(labels(0), (Names_{"Label4", "Label22"}));
  EXPECT_EQ(labels(1), (Names_{"Label10", "Label12", "Label16", "Label18"}));
  EXPECT_EQ(labels(2), (Names_{"Label31", "Label34", "Label37", "Label40", "Label43"}));
  // A page index outside the pages gives an empty list rather than failing.
  EXPECT_EQ(labels(-1), Names_{});
}

// PageOf gives -1 for controls outside every page, such as the status line and the page control
// itself. FindControl gives kNoControl for a name that is not in the control list.
TEST(FormLookupTest, PagesDefaultButtonsAndWhereAControlLives) {
  EXPECT_EQ(Names(Pages()), (Names_{"TabSheet1", "TabSheet2", "TabSheet3"}));
  EXPECT_EQ(DefaultButtonOf(0), form::kQuantityButton);
  EXPECT_EQ(DefaultButtonOf(1), form::kProfitLossButton);
  EXPECT_EQ(DefaultButtonOf(2), form::kRiskButton);
  EXPECT_EQ(PageOf(FindControl("CheckBox1")), 2);
  EXPECT_EQ(PageOf(FindControl("Edit4")), 1);
  EXPECT_EQ(PageOf(form::kUnitGroup), 0);
  EXPECT_EQ(PageOf(form::kStatusLine), -1);
  EXPECT_EQ(PageOf(form::kPages), -1);
  EXPECT_EQ(FindControl("Form1"), kNoControl);
}

TEST(FormLookupTest, EachEntryHasTheCaptionAboveIt) {
  struct Case {
    std::string_view entry;
    std::string_view caption;
  };
  const Case cases[] = {{"Edit1", "Label1"}, {"Edit2", "Label2"},  {"Edit3", "Label6"},
                        {"Edit4", "Label7"}, {"Edit5", "Label27"}, {"Edit6", "Label28"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(Describe(CaptionOf(FindControl(c.entry))).name, c.caption);
  }
  EXPECT_EQ(CaptionOf(form::kQuantityButton), kNoControl) << "named by its own text";
  EXPECT_EQ(CaptionOf(form::kPages), kNoControl) << "named, but by no label";
}

// The worked numbers are 6 + 1 in a ring of 7, which is 0; 0 - 1, which is 6; and a start of -1,
// which is reduced into the ring before stepping, so the result is 0.
TEST(FormLookupTest, StepAroundWrapsBothWays) {
  EXPECT_EQ(StepAround(6, 1, 7), 0);
  EXPECT_EQ(StepAround(0, -1, 7), 6);
  EXPECT_EQ(StepAround(1, 1, 2), 0);
  EXPECT_EQ(StepAround(-1, 1, 7), 0);
}

// A ring of no places has no next place, and no step divides by its size;
// steps near the ends of int neither overflow nor leave the ring.
TEST(FormLookupTest, StepAroundAnEmptyRingGoesNowhere) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    const char* name;
    int index;
    int step;
    int count;
    std::optional<int> want;
  };
  const Case cases[] = {
      {"no places", 0, 1, 0, std::nullopt},
      {"no places, backwards", 0, -1, 0, std::nullopt},
      {"a negative count", 1, 1, -3, std::nullopt},
      {"one place", 0, 1, 1, 0},
      {"past the largest int: 2^31 is 2 mod 7", kMax, 1, 7, 2},
      {"below the smallest int: -2^31 - 1 is 4 mod 7", kMin, -1, 7, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StepAround(c.index, c.step, c.count), c.want);
  }
  // StepAround has to be usable in a constant expression, so the empty-ring case is also proved at
  // compile time.
  static_assert(!StepAround(0, 1, 0).has_value());
}

}  // namespace
}  // namespace pelorin
