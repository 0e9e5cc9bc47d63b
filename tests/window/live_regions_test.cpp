/*
 * Checks which controls are live regions and what a screen reader is told after a calculation
 * writes its labels. UrgencyOf and LiveRegions are compared against a list of the present regions
 * and against every other control in the form table. AnnounceOutcome takes the labels as shown and
 * returns both the text to speak and, for each written label, whether it tells the outcome.
 * PrintTo and Named support both tests.
 */
#include "window/live_regions.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string_view>
#include <vector>

#include "window/form_lookup.h"

namespace pelorin {

// Lets gtest print a WrittenLabel in failure messages by its control name. It sits in pelorin,
// beside WrittenLabel, so argument-dependent lookup finds it.
void PrintTo(const WrittenLabel& written, std::ostream* os) {
  *os << Describe(written.label).name << (written.tellsOutcome ? " tells" : " is written");
}

namespace {

ControlIndex Named(std::string_view name) {
  // The check is non-fatal, so a missing name marks the test failed but the test goes on with
  // kNoControl.
  const ControlIndex control = FindControl(name);
  EXPECT_NE(control, kNoControl) << name;
  return control;
}

// The status line cuts in and every result and note waits for the reader;
// no other control is a live region. A result of a page yet to come is
// polite by its role alone.
TEST(LiveRegionsTest, TheStatusLineIsUrgentAndEveryResultPolite) {
  // Label20 is the status line, the one assertive region. Every other listed label is a result or
  // note and polite.
  const std::map<std::string_view, Urgency> today = {
      {"Label20", Urgency::kAssertive}, {"Label4", Urgency::kPolite},
      {"Label22", Urgency::kPolite},    {"Label10", Urgency::kPolite},
      {"Label12", Urgency::kPolite},    {"Label16", Urgency::kPolite},
      {"Label18", Urgency::kPolite},    {"Label31", Urgency::kPolite},
      {"Label34", Urgency::kPolite},    {"Label29", Urgency::kPolite},
      {"Label37", Urgency::kPolite},    {"Label40", Urgency::kPolite},
      {"Label43", Urgency::kPolite},    {"Label46", Urgency::kPolite},
  };
  for (const auto& [name, urgency] : today) {
    SCOPED_TRACE(name);
    EXPECT_EQ(UrgencyOf(Named(name)), urgency);
  }
  // Every control not in the list must be polite exactly when ResultControlsOf finds it a result,
  // and otherwise have no urgency at all.
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const auto control = static_cast<ControlIndex>(i);
    const std::string_view name = kForm1.controls[i].name;
    if (today.contains(name)) {
      continue;
    }
    SCOPED_TRACE(name);
    EXPECT_EQ(UrgencyOf(control),
              ResultControlsOf(control) ? std::optional(Urgency::kPolite) : std::nullopt);
  }
  EXPECT_EQ(UrgencyOf(kNoControl), std::nullopt);
  // LiveRegions must agree with UrgencyOf on each region it lists.
  for (const LiveRegion& region : LiveRegions()) {
    EXPECT_EQ(UrgencyOf(region.label), region.urgency) << Describe(region.label).name;
  }
}

// What a calculation wrote, label by label, and what a reader is told of it.
TEST(LiveRegionsTest, AMessageIsToldByTheStatusLineAloneAndElseTheResultsTell) {
  // Each case gives the labels with their shown text, the announcement expected, and each label
  // paired with whether it tells the outcome.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string_view, std::string_view>> shown;
    std::string_view text;
    std::vector<std::pair<std::string_view, bool>> written;
  };
  // A non-empty Label20 alone is told, and the results and notes written with it count as not
  // telling. Otherwise each result and note is told with its caption and unit, and a blank one is
  // told as 空欄. Label3 is written but, being no live region, never tells.
  const Case cases[] = {
      {"results",
       {{"Label20", ""}, {"Label4", "800"}, {"Label22", "12,800"}},
       "売買可能株数 800株、差し引き余力 12,800円",
       {{"Label20", false}, {"Label4", true}, {"Label22", true}}},
      {"a message over a result",
       {{"Label20", "余力がマイナスの値です"}, {"Label4", ""}, {"Label22", "-50"}},
       "余力がマイナスの値です",
       {{"Label20", true}, {"Label4", false}, {"Label22", false}}},
      {"blank results are heard as blank",
       {{"Label20", ""}, {"Label10", ""}, {"Label12", ""}, {"Label16", ""}, {"Label18", ""}},
       "利益確定ライン株価 空欄、損切り確定ライン株価 空欄、利益 空欄、損失 空欄",
       {{"Label20", false},
        {"Label10", true},
        {"Label12", true},
        {"Label16", true},
        {"Label18", true}}},
      {"a label that is no live region tells nothing",
       {{"Label3", "売買可能株数"}, {"Label4", "100"}},
       "売買可能株数 100株",
       {{"Label3", false}, {"Label4", true}}},
      {"notes are told with the results, by caption or by their own words",
       {{"Label20", ""},
        {"Label34", "1,172"},
        {"Label29", "呼値 1円"},
        {"Label43", ""},
        {"Label46", "許容損失"}},
       "注文できる損切り株価 1,172円、呼値 1円、想定損失 空欄、株数を決めた上限 許容損失",
       {{"Label20", false},
        {"Label34", true},
        {"Label29", true},
        {"Label43", true},
        {"Label46", true}}},
      {"a message over notes",
       {{"Label20", "損切り株価を1以上の整数で入力して下さい"}, {"Label29", ""}, {"Label46", ""}},
       "損切り株価を1以上の整数で入力して下さい",
       {{"Label20", true}, {"Label29", false}, {"Label46", false}}},
      {"nothing written", {}, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ShownLabel> shown;
    for (const auto& [name, text] : c.shown) {
      shown.push_back({Named(name), std::string(text)});
    }
    std::vector<WrittenLabel> written;
    for (const auto& [name, tells] : c.written) {
      written.push_back({Named(name), tells});
    }
    // Both the spoken text and the per-label list are compared, in the order the labels were
    // shown.
    const Announcement announcement = AnnounceOutcome(shown);
    EXPECT_EQ(announcement.text, c.text);
    EXPECT_EQ(announcement.written, written);
  }
}

}  // namespace
}  // namespace pelorin
