#include "window/form_behaviour.h"

#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <string_view>

#include "fake_toolkit_window.h"
#include "tests/user_texts.h"

namespace pelorin {
namespace {

namespace quantity_page = user_texts::quantity_page;
namespace profit_loss_page = user_texts::profit_loss_page;

// Results heard one after another, as one announcement.
std::string HeardResults(std::span<const std::string_view> results) {
  std::string heard;
  for (const std::string_view result : results) {
    if (!heard.empty()) {
      heard += user_texts::kHeardResultSeparator;
    }
    heard += result;
  }
  return heard;
}

const ControlIndex kShares = form::ControlsOf(Result::kTradableShares).label;
const ControlIndex kRemaining = form::ControlsOf(Result::kRemainingPower).label;

class FormBehaviourTest : public testing::Test {
 protected:
  FormBehaviourTest() { window_.behaviour = &behaviour_; }

  void Enter(ControlIndex entry, std::string text) { window_.entries[entry] = std::move(text); }
  bool Press(Key key, Modifiers modifiers = {}) { return behaviour_.KeyPressed(key, modifiers); }
  std::string Shown(Result result) const { return window_.Text(form::ControlsOf(result).label); }
  std::string_view FocusedName() const { return Describe(window_.focused).name; }

  EscapedErrors errors_;
  FakeToolkitWindow window_;
  FormBehaviour behaviour_{window_, errors_};
};

// State: the worked example's entries. Action: Enter on each page, with and
// without modifiers. Expected: the showing page's button, and nothing with
// a modifier held.
TEST_F(FormBehaviourTest, EnterClicksTheShowingPagesButtonOnly) {
  Enter(form::ControlOf(Entry::kBuyingPower), "1000000");
  Enter(form::ControlOf(Entry::kSharePrice), "1234");
  Enter(form::ControlOf(Entry::kTakeProfitPercent), "10");
  Enter(form::ControlOf(Entry::kStopLossPercent), "5");
  window_.checkedItem = 4;
  for (const Modifiers held :
       {Modifiers{.shift = true}, Modifiers{.ctrl = true}, Modifiers{.alt = true}}) {
    EXPECT_TRUE(Press(Key::kEnter, held));
  }
  EXPECT_TRUE(window_.clicks.empty());
  EXPECT_TRUE(Press(Key::kEnter));
  EXPECT_EQ(window_.clicks, std::vector<std::string>{"Button1"});
  EXPECT_EQ(Shown(Result::kTradableShares), "800");
  EXPECT_EQ(Shown(Result::kTakeProfitPrice), "");
  window_.showingPage = 1;
  EXPECT_TRUE(Press(Key::kEnter));
  EXPECT_EQ(window_.clicks, (std::vector<std::string>{"Button1", "Button2"}));
  EXPECT_EQ(Shown(Result::kTakeProfitPrice), "1,357");
  EXPECT_EQ(Shown(Result::kLoss), "-49,600");
}

TEST_F(FormBehaviourTest, ResultsReachTheWindowWithTheirNumbers) {
  Enter(form::ControlOf(Entry::kBuyingPower), "-1050");
  Enter(form::ControlOf(Entry::kSharePrice), "100");
  behaviour_.Button1Click();
  EXPECT_EQ(window_.Text(form::kStatusLine), quantity_page::kBuyingPowerNegative);
  const auto& remaining = window_.labels[form::ControlsOf(Result::kRemainingPower).label];
  EXPECT_EQ(remaining.text, "-50");
  EXPECT_EQ(remaining.number, -50);
  EXPECT_EQ(window_.labels[form::ControlsOf(Result::kTradableShares).label].number, std::nullopt);
}

// Every calculation tells how it ended, the same words again included: its
// message as a message, or each result of its page by the caption, number
// and unit the window shows, a blank box as a word; and every label it
// wrote, in order, marked where it tells the outcome.
TEST_F(FormBehaviourTest, EachCalculationAnnouncesItsOutcome) {
  Enter(form::ControlOf(Entry::kBuyingPower), "1000000");
  Enter(form::ControlOf(Entry::kSharePrice), "1234");
  Enter(form::ControlOf(Entry::kTakeProfitPercent), "10");
  Enter(form::ControlOf(Entry::kStopLossPercent), "5");
  window_.checkedItem = 4;
  behaviour_.Button1Click();
  behaviour_.Button1Click();
  behaviour_.Button2Click();
  Enter(form::ControlOf(Entry::kTakeProfitPercent), "0");
  Enter(form::ControlOf(Entry::kStopLossPercent), "0");
  behaviour_.Button2Click();
  Enter(form::ControlOf(Entry::kSharePrice), "abc");
  behaviour_.Button1Click();
  std::vector<std::string> heard;
  for (const Announcement& announcement : window_.announcements) {
    heard.push_back(announcement.text);
  }
  const std::string quantity = HeardResults(quantity_page::kHeardWorkedExample);
  EXPECT_EQ(heard, (std::vector<std::string>{
                       quantity,
                       quantity,
                       HeardResults(profit_loss_page::kHeardWorkedExample),
                       HeardResults(profit_loss_page::kHeardAllBlank),
                       std::string(quantity_page::kEnterIntegers),
                   }));
  EXPECT_EQ(
      window_.announcements.front().written,
      (std::vector<WrittenLabel>{{form::kStatusLine, false}, {kShares, true}, {kRemaining, true}}));
  EXPECT_EQ(window_.announcements.back().written,
            (std::vector<WrittenLabel>{
                {form::kStatusLine, true}, {kShares, false}, {kRemaining, false}}));
}

// The risk page, by Enter while it shows: it reads the quantity page's
// entries and unit and its own check box as they stand when it runs, and
// tells its results with its notes (the tick after the stop it rounded, the
// deciding limit last); blank results as blank; a message alone.
TEST_F(FormBehaviourTest, TheRiskPageTellsItsResultsAndNotes) {
  namespace risk_page = user_texts::risk_page;
  Enter(form::ControlOf(Entry::kBuyingPower), "1000000");
  Enter(form::ControlOf(Entry::kSharePrice), "1234");
  Enter(form::ControlOf(Entry::kRiskPercent), "1");
  Enter(form::ControlOf(Entry::kStopPrice), "1172");
  window_.checkedItem = 4;
  window_.showingPage = 2;
  EXPECT_TRUE(Press(Key::kEnter));
  EXPECT_EQ(window_.clicks, std::vector<std::string>{"Button3"});
  EXPECT_EQ(Shown(Result::kRiskTradableShares), "100");
  EXPECT_EQ(Shown(Result::kTradableShares), "") << "the quantity page's own result";
  EXPECT_EQ(window_.Text(form::ControlsOf(Note::kStopTick).label), "呼値 1円");

  Enter(form::ControlOf(Entry::kBuyingPower), "100000");
  Enter(form::ControlOf(Entry::kSharePrice), "1000");
  Enter(form::ControlOf(Entry::kRiskPercent), "0.5");
  Enter(form::ControlOf(Entry::kStopPrice), "990");
  behaviour_.Button3Click();
  Enter(form::ControlOf(Entry::kStopPrice), "0");
  behaviour_.Button3Click();
  // On the TOPIX 500 table a stop of 2,999 has a 0.5-yen tick; one-share lots.
  window_.checkedItem = 0;
  Enter(form::ControlOf(Entry::kBuyingPower), "10000000");
  Enter(form::ControlOf(Entry::kSharePrice), "3000");
  Enter(form::ControlOf(Entry::kRiskPercent), "1");
  Enter(form::ControlOf(Entry::kStopPrice), "2999");
  window_.checkBoxes[form::ControlOf(Option::kTopix500)] = true;
  behaviour_.Button3Click();
  std::vector<std::string> heard;
  for (const Announcement& announcement : window_.announcements) {
    heard.push_back(announcement.text);
  }
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[0], HeardResults(risk_page::kHeardWorkedExample));
  EXPECT_EQ(heard[1], HeardResults(risk_page::kHeardNoLot));
  EXPECT_EQ(heard[2], risk_page::kEnterStopPrice);
  EXPECT_EQ(heard[3],
            "許容損失額 100,000円、注文できる損切り株価 2,999円、呼値 0.5円、売買可能株数 "
            "3,333株、必要資金 9,999,000円、想定損失 -3,333円、株数を決めた上限 余力");
  EXPECT_EQ(window_.announcements[2].written.front(), (WrittenLabel{form::kStatusLine, true}));
  EXPECT_EQ(window_.announcements[2].written.size(), 8u) << "status, five results, two notes";
}

// Ctrl+Shift+C on the risk page copies its five numbers; the tick, which may
// be a fraction of a yen, and the deciding limit are words and stay out.
TEST_F(FormBehaviourTest, CtrlShiftCCopiesTheRiskPagesNumbers) {
  Enter(form::ControlOf(Entry::kBuyingPower), "1000000");
  Enter(form::ControlOf(Entry::kSharePrice), "1234");
  Enter(form::ControlOf(Entry::kRiskPercent), "1");
  Enter(form::ControlOf(Entry::kStopPrice), "1172");
  window_.checkedItem = 4;
  window_.showingPage = 2;
  EXPECT_TRUE(Press(Key::kEnter));
  EXPECT_TRUE(Press(Key::kC, {.shift = true, .ctrl = true}));
  EXPECT_EQ(window_.clipboard,
            "許容損失額\t10000\n注文できる損切り株価\t1172\n売買可能株数\t100\n必要資金\t123400\n"
            "想定損失\t-6200\n");
  EXPECT_EQ(behaviour_.ResultAt(20, 110, 96), Result::kAllowedLoss);
  behaviour_.CopyResult(Result::kExpectedLoss);
  EXPECT_EQ(window_.clipboard, "-6200");
  EXPECT_EQ(window_.said, (std::vector<std::string>{"リスク計算の結果をコピーしました",
                                                    "想定損失をコピーしました"}));
}

// State: a window whose remaining-power label cannot be written. Action: a
// calculation that fails there, after the status line and the shares, then
// one that succeeds. Expected: the failed one tells nothing and the next
// tells its own labels only, once each.
TEST_F(FormBehaviourTest, ACalculationThatFailsLeavesNothingToTheNext) {
  Enter(form::ControlOf(Entry::kBuyingPower), "1000000");
  Enter(form::ControlOf(Entry::kSharePrice), "1234");
  window_.checkedItem = 4;
  window_.failingLabel = kRemaining;
  behaviour_.Button1Click();
  EXPECT_EQ(errors_.TakeNext(), "Label unwritable.");
  EXPECT_TRUE(window_.announcements.empty());
  EXPECT_EQ(Shown(Result::kTradableShares), "800") << "written before the failure";

  window_.failingLabel = kNoControl;
  behaviour_.Button1Click();
  EXPECT_EQ(window_.announcements,
            (std::vector<Announcement>{
                {"売買可能株数 800株、差し引き余力 12,800円",
                 {{form::kStatusLine, false}, {kShares, true}, {kRemaining, true}}}}));
}

// Ctrl+Tab and Ctrl+Shift+Tab go round the three pages; the focus follows
// into the page shown only from inside the page left, and stays on the page
// tabs.
TEST_F(FormBehaviourTest, PageSwitchMovesTheFocusOnlyFromInsideThePage) {
  struct Case {
    const char* name;
    ControlIndex focusedBefore;
    int step;
    int pageAfter;
    ControlIndex focusedAfter;
  };
  const Case cases[] = {
      {"from Edit1", form::ControlOf(Entry::kBuyingPower), 1, 1,
       form::ControlOf(Entry::kTakeProfitPercent)},
      {"from the unit group, backwards round the start", form::kUnitGroup, -1, 2,
       form::ControlOf(Entry::kRiskPercent)},
      {"from the page tabs", form::kPages, 1, 1, form::kPages},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window_.showingPage = 0;
    window_.focused = c.focusedBefore;
    EXPECT_TRUE(Press(Key::kTab, {.shift = c.step < 0, .ctrl = true}));
    EXPECT_EQ(window_.showingPage, c.pageAfter);
    EXPECT_EQ(window_.focused, c.focusedAfter);
  }
  window_.showingPage = 1;
  window_.focused = form::ControlOf(Entry::kStopLossPercent);
  EXPECT_TRUE(Press(Key::kTab, {.ctrl = true}));
  EXPECT_EQ(window_.showingPage, 2);
  EXPECT_EQ(FocusedName(), "Edit5");
  window_.focused = FindControl("CheckBox1");
  EXPECT_TRUE(Press(Key::kTab, {.ctrl = true}));
  EXPECT_EQ(window_.showingPage, 0);
  EXPECT_EQ(FocusedName(), "Edit1");
  EXPECT_TRUE(window_.clicks.empty()) << "a page change calculates nothing";
}

TEST_F(FormBehaviourTest, TabGoesRoundTheShowingPagesStops) {
  std::vector<std::string_view> visited;
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(Press(Key::kTab));
    visited.push_back(FocusedName());
  }
  EXPECT_EQ(visited, (std::vector<std::string_view>{"Edit1", "Edit2", "Button1", "RadioGroup1",
                                                    "PageControl1", "Edit1"}));
  window_.showingPage = 1;
  window_.focused = form::kPages;
  EXPECT_TRUE(Press(Key::kTab, {.shift = true}));
  EXPECT_EQ(FocusedName(), "Button2");
}

// The arrow keys go round the units; each new unit recalculates once, and a
// unit chosen again recalculates nothing.
TEST_F(FormBehaviourTest, ArrowKeysGoRoundTheUnitsAndRecalculate) {
  Enter(form::ControlOf(Entry::kBuyingPower), "1000000");
  Enter(form::ControlOf(Entry::kSharePrice), "1234");
  window_.focused = form::kUnitGroup;
  EXPECT_TRUE(Press(Key::kLeft));
  EXPECT_EQ(window_.checkedItem, 6);
  EXPECT_EQ(Shown(Result::kRemainingPower), "1,000,000");
  EXPECT_TRUE(Press(Key::kDown));
  EXPECT_EQ(window_.checkedItem, 0);
  EXPECT_EQ(Shown(Result::kTradableShares), "810");
  window_.labels.clear();
  behaviour_.UnitChecked(0);
  EXPECT_TRUE(window_.labels.empty()) << "the same unit again recalculated";
  window_.focused = form::ControlOf(Entry::kBuyingPower);
  EXPECT_FALSE(Press(Key::kRight)) << "an entry's own key";
}

// State: the entries of the worked example. Action: a toolkit reports as
// checked a number that is no item of the seven units. Expected: nothing is
// calculated, and the choice is still there to change.
TEST_F(FormBehaviourTest, OnlyAnItemOfTheUnitGroupChangesTheChoice) {
  Enter(form::ControlOf(Entry::kBuyingPower), "1000000");
  Enter(form::ControlOf(Entry::kSharePrice), "1234");
  for (const int outside : {7, -1, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(outside);
    behaviour_.UnitChecked(outside);
    EXPECT_TRUE(window_.labels.empty()) << "a choice outside the group calculated";
  }
  window_.checkedItem = 6;
  behaviour_.UnitChecked(6);
  EXPECT_EQ(Shown(Result::kRemainingPower), "1,000,000");
}

// Ctrl+Shift+C copies the showing page's results as they stand, each as the
// exact number behind its text, in lines ended as the system ends them, and
// says so by the page's title. Entries: buying power, share price,
// take-profit and stop-loss percents.
TEST_F(FormBehaviourTest, CtrlShiftCCopiesEveryResultOfTheShowingPage) {
  constexpr std::string_view kQuantity = "売買可能数計算の結果をコピーしました";
  constexpr std::string_view kProfitLoss = "損益率計算の結果をコピーしました";
  struct Case {
    const char* name;
    int page;
    std::string_view entries[4];
    int unit;
    std::string lineEnd;
    std::string_view want;
    std::string_view wantSaid;
  };
  // clang-format off
  const Case cases[] = {
      {"nothing calculated yet", 0, {}, 4, "\n",
       "売買可能株数\t0\n差し引き余力\t0\n", kQuantity},
      {"the worked example", 0, {"1000000", "1234"}, 4, "\n",
       "売買可能株数\t800\n差し引き余力\t12800\n", kQuantity},
      {"on Windows", 0, {"1000000", "1234"}, 4, "\r\n",
       "売買可能株数\t800\r\n差し引き余力\t12800\r\n", kQuantity},
      {"a blank share count and a negative remainder", 0, {"-1050", "100"}, 0, "\n",
       "売買可能株数\t0\n差し引き余力\t-50\n", kQuantity},
      {"a 19-digit share count", 0, {"9223372036854775807", "1"}, 0, "\n",
       "売買可能株数\t9223372036854775807\n差し引き余力\t0\n", kQuantity},
      {"the profit-and-loss page", 1, {"1000000", "1234", "10", "5"}, 4, "\n",
       "利益確定ライン株価\t1357\n損切り確定ライン株価\t1172\n利益\t98400\n損失\t-49600\n",
       kProfitLoss},
      {"the zero text of a failed calculation", 1, {"1000000", "1234", "", "5"}, 4, "\r\n",
       "利益確定ライン株価\t0\r\n損切り確定ライン株価\t0\r\n利益\t0\r\n損失\t0\r\n", kProfitLoss},
  };
  // clang-format on
  const Entry entries[] = {Entry::kBuyingPower, Entry::kSharePrice, Entry::kTakeProfitPercent,
                           Entry::kStopLossPercent};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EscapedErrors errors;
    FakeToolkitWindow window;
    FormBehaviour behaviour(window, errors);
    window.behaviour = &behaviour;
    for (std::size_t i = 0; i < 4; ++i) {
      window.entries[form::ControlOf(entries[i])] = c.entries[i];
    }
    window.checkedItem = c.unit;
    window.showingPage = c.page;
    window.lineEnd = c.lineEnd;
    if (!c.entries[0].empty()) {
      EXPECT_TRUE(behaviour.KeyPressed(Key::kEnter, {}));
    }
    EXPECT_TRUE(behaviour.KeyPressed(Key::kC, {.shift = true, .ctrl = true}));
    EXPECT_EQ(window.clipboard, c.want);
    EXPECT_EQ(window.said, std::vector<std::string>{std::string(c.wantSaid)});
  }
}

// コピー on a result copies the number it shows now; the menu is offered
// over its box, and Ctrl+C is left to the focused entry.
TEST_F(FormBehaviourTest, CopyOnAResultCopiesTheNumberItShowsNow) {
  Enter(form::ControlOf(Entry::kBuyingPower), "1000000");
  Enter(form::ControlOf(Entry::kSharePrice), "1234");
  window_.checkedItem = 4;
  EXPECT_EQ(behaviour_.ResultAt(200, 150, 96), Result::kRemainingPower);
  behaviour_.CopyResult(Result::kRemainingPower);
  EXPECT_EQ(window_.clipboard, "0") << "blank before any calculation";
  behaviour_.Button1Click();
  behaviour_.CopyResult(Result::kRemainingPower);
  EXPECT_EQ(window_.clipboard, "12800");
  Enter(form::ControlOf(Entry::kBuyingPower), "-1050");
  Enter(form::ControlOf(Entry::kSharePrice), "100");
  window_.checkedItem = 0;
  behaviour_.Button1Click();
  behaviour_.CopyResult(Result::kRemainingPower);
  EXPECT_EQ(window_.clipboard, "-50");
  behaviour_.CopyResult(Result::kTradableShares);
  EXPECT_EQ(window_.clipboard, "0");
  EXPECT_EQ(window_.said, (std::vector<std::string>{
                              "差し引き余力をコピーしました", "差し引き余力をコピーしました",
                              "差し引き余力をコピーしました", "売買可能株数をコピーしました"}));
  window_.focused = form::ControlOf(Entry::kBuyingPower);
  EXPECT_FALSE(Press(Key::kC, {.ctrl = true}));
  EXPECT_EQ(window_.clipboard, "0");
  window_.showingPage = 1;
  EXPECT_EQ(behaviour_.ResultAt(200, 150, 96), Result::kLoss);
}

// Another program can hold the clipboard; the user hears that nothing was
// copied instead.
TEST_F(FormBehaviourTest, ACopyThatCannotHaveTheClipboardSaysSo) {
  window_.clipboardHeldElsewhere = true;
  behaviour_.CopyResult(Result::kLoss);
  EXPECT_TRUE(Press(Key::kC, {.shift = true, .ctrl = true}));
  EXPECT_EQ(window_.said,
            (std::vector<std::string>{"コピーできませんでした", "コピーできませんでした"}));
}

TEST_F(FormBehaviourTest, TranslucencyFollowsActivationAndWaitsWhileMinimised) {
  behaviour_.FormDeactivate();
  behaviour_.FormActivate();
  behaviour_.WindowMinimised();
  behaviour_.FormDeactivate();
  EXPECT_EQ(window_.opacities,
            (std::vector<Opacity>{{true, 255}, {true, kInactiveAlpha}, {false, kInactiveAlpha}}));
  behaviour_.WindowRestored();
  EXPECT_EQ(window_.opacities.back(), (Opacity{true, kInactiveAlpha}));
}

// An error escaping a handler or a key's rule is kept for its box, never
// thrown into the toolkit's dispatch.
TEST_F(FormBehaviourTest, EscapingErrorsAreKeptForTheirBox) {
  window_.entriesFail = true;
  EXPECT_NO_THROW(behaviour_.Button2Click());
  EXPECT_NO_THROW(Press(Key::kEnter));
  EXPECT_EQ(errors_.TakeNext(), "Entry unreadable.");
  EXPECT_EQ(errors_.TakeNext(), "Entry unreadable.");
  EXPECT_EQ(errors_.TakeNext(), std::nullopt);
}

}  // namespace
}  // namespace pelorin
