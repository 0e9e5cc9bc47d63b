// The window's keyboard rules in the real pelorin.exe: Enter clicks the
// showing page's button wherever the focus is, and only without modifiers;
// Tab walks the tab order; Ctrl+Tab switches pages and takes the focus along.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <string_view>
#include <vector>

#include "pelorin_window_fixture.h"
#include "tests/user_texts.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"

namespace pelorin::win32::testing {
namespace {

const ControlIndex kBuyingPower = form::ControlOf(Entry::kBuyingPower);
const ControlIndex kSharePrice = form::ControlOf(Entry::kSharePrice);
const ControlIndex kTakeProfitPercent = form::ControlOf(Entry::kTakeProfitPercent);
const ControlIndex kStopLossPercent = form::ControlOf(Entry::kStopLossPercent);
const ControlIndex kTradableShares = form::ControlsOf(Result::kTradableShares).label;
const ControlIndex kRemainingPower = form::ControlsOf(Result::kRemainingPower).label;
const int kPageTabs = IdOf(form::kPages);
constexpr std::string_view kEnterIntegers = user_texts::quantity_page::kEnterIntegers;

class KeyboardWindowTest : public PelorinWindowTest {
 protected:
  int ShowingPage() const {
    return static_cast<int>(SendMessageW(pelorin_.Control(kPageTabs), TCM_GETCURSEL, 0, 0));
  }

  // Waits until the page `index` shows, alone, with the focus on `focused`.
  ::testing::AssertionResult Showing(int index, int focused) const {
    const std::vector<ControlIndex> pages = Pages();
    auto showsAlone = [&] {
      for (std::size_t i = 0; i < pages.size(); ++i) {
        const bool visible = IsWindowVisible(pelorin_.Control(IdOf(pages[i]))) != FALSE;
        if (visible != (static_cast<int>(i) == index)) {
          return false;
        }
      }
      return true;
    };
    if (WaitUntil(
            [&] { return ShowingPage() == index && showsAlone() && FocusedId() == focused; })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "page " << ShowingPage() << " shows, the focus is on " << FocusedId();
  }
};

TEST_F(KeyboardWindowTest, EnterAtStartRunsTheQuantityPage) {
  ASSERT_EQ(FocusedId(), kPageTabs);
  pelorin_.Press({{VK_RETURN}});
  EXPECT_TRUE(Shows(form::kStatusLine, kEnterIntegers));
}

// Around the quantity page by Tab, Enter at each stop: each time with a new
// buying power, so each calculation shows a number of its own.
TEST_F(KeyboardWindowTest, EnterFromEachStopOfTheQuantityPage) {
  SetText(kSharePrice, "1");
  const std::vector<int> stops = {kPageTabs,
                                  IdOf(kBuyingPower),
                                  IdOf(kSharePrice),
                                  IdOf(form::kQuantityButton),
                                  ItemIdOf(form::kUnitGroup, 0),
                                  kPageTabs};
  for (std::size_t i = 0; i < stops.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "stop " << i);
    if (i > 0) {
      pelorin_.Press({{VK_TAB}});
    }
    ASSERT_TRUE(FocusIsOn(stops[i]));
    const std::string shares = "1,00" + std::to_string(i);
    SetText(kBuyingPower, "100" + std::to_string(i));
    pelorin_.Press({{VK_RETURN}});
    EXPECT_TRUE(Shows(kTradableShares, shares));
  }
  // And back again with Shift+Tab.
  for (auto stop = stops.rbegin() + 1; stop != stops.rend(); ++stop) {
    pelorin_.Press({{VK_TAB, kShift}});
    EXPECT_TRUE(FocusIsOn(*stop));
  }
}

// The same on the profit-and-loss page; the quantity page's result stays.
TEST_F(KeyboardWindowTest, EnterFromEachStopOfTheProfitLossPage) {
  SetText(kBuyingPower, "1000000");
  SetText(kSharePrice, "1000");
  SetText(kStopLossPercent, "5");
  pelorin_.Press({{VK_TAB, kCtrl}});
  ASSERT_TRUE(Showing(1, kPageTabs));
  const std::vector<int> stops = {kPageTabs, IdOf(kTakeProfitPercent), IdOf(kStopLossPercent),
                                  IdOf(form::kProfitLossButton), kPageTabs};
  for (std::size_t i = 0; i < stops.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "stop " << i);
    if (i > 0) {
      pelorin_.Press({{VK_TAB}});
    }
    ASSERT_TRUE(FocusIsOn(stops[i]));
    // P percent of 1,000 yen: the take-profit price is 1,0x0.
    SetText(kTakeProfitPercent, std::to_string(i + 1));
    pelorin_.Press({{VK_RETURN}});
    EXPECT_TRUE(Shows(form::ControlsOf(Result::kTakeProfitPrice).label,
                      "1,0" + std::to_string(i + 1) + "0"));
  }
  EXPECT_EQ(Text(kTradableShares), "") << "Enter on the second page ran the first page";
}

// The same on the risk page, the check box among its stops: Space on it
// toggles the tick table and calculates nothing; Enter from it calculates.
TEST_F(KeyboardWindowTest, EnterFromEachStopOfTheRiskPage) {
  const ControlIndex riskPercent = form::ControlOf(Entry::kRiskPercent);
  const ControlIndex stopPrice = form::ControlOf(Entry::kStopPrice);
  const ControlIndex topix500 = form::ControlOf(Option::kTopix500);
  SetText(kBuyingPower, "1000000");
  SetText(kSharePrice, "1000");
  SetText(stopPrice, "900");
  pelorin_.Press({{VK_TAB, kCtrl | kShift}});
  ASSERT_TRUE(Showing(2, kPageTabs));
  const std::vector<int> stops = {kPageTabs,      IdOf(riskPercent),       IdOf(stopPrice),
                                  IdOf(topix500), IdOf(form::kRiskButton), kPageTabs};
  for (std::size_t i = 0; i < stops.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "stop " << i);
    if (i > 0) {
      pelorin_.Press({{VK_TAB}});
    }
    ASSERT_TRUE(FocusIsOn(stops[i]));
    // i + 1 percent of a million yen.
    SetText(riskPercent, std::to_string(i + 1));
    pelorin_.Press({{VK_RETURN}});
    EXPECT_TRUE(
        Shows(form::ControlsOf(Result::kAllowedLoss).label, std::to_string(i + 1) + "0,000"));
  }
  pelorin_.Focus(IdOf(topix500));
  SetText(riskPercent, "abc");
  pelorin_.Press({{VK_SPACE}});
  ASSERT_TRUE(WaitUntil([&] {
    return SendMessageW(pelorin_.Control(IdOf(topix500)), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }));
  pelorin_.Type(L" ");
  ASSERT_TRUE(WaitUntil([&] {
    return SendMessageW(pelorin_.Control(IdOf(topix500)), BM_GETCHECK, 0, 0) == BST_UNCHECKED;
  }));
  EXPECT_EQ(Text(form::ControlsOf(Result::kAllowedLoss).label), "60,000") << "a toggle calculated";
  EXPECT_EQ(Text(kTradableShares), "") << "Enter on the third page ran the first page";
}

// Each of these, pressed in an entry, clicks nothing. Typing after each
// shows when the window has handled it: the keys arrive in order.
TEST_F(KeyboardWindowTest, EnterWithAModifierAndEscapeRunNothing) {
  SetText(kSharePrice, "1234");
  pelorin_.Press({{VK_TAB}});
  pelorin_.Type(L"1000000");
  const Chord chords[] = {{VK_RETURN, kShift}, {VK_RETURN, kCtrl}, {VK_RETURN, kAlt}, {VK_ESCAPE}};
  std::string typed = "1000000";
  for (const Chord& chord : chords) {
    SCOPED_TRACE(::testing::Message() << "modifiers " << chord.modifiers << ", key " << chord.key);
    pelorin_.Press({chord});
    pelorin_.Type(L"0");
    typed += "0";
    ASSERT_TRUE(Shows(kBuyingPower, typed));
    EXPECT_EQ(Text(form::kStatusLine), "");
    EXPECT_EQ(Text(kTradableShares), "");
    EXPECT_EQ(Text(kRemainingPower), "");
  }
  pelorin_.Press({{VK_RETURN}});
  EXPECT_TRUE(Shows(kTradableShares, "8,103,727"));
  EXPECT_EQ(Text(kRemainingPower), "882");
}

// Arrow keys move the choice of trading unit, around the ends, and each move
// recalculates with the unit now chosen.
TEST_F(KeyboardWindowTest, ArrowKeysChooseTheTradingUnit) {
  SetText(kBuyingPower, "1000000");
  SetText(kSharePrice, "1234");
  pelorin_.Press({{VK_TAB}, {VK_TAB}, {VK_TAB}, {VK_TAB}});
  ASSERT_TRUE(FocusIsOn(ItemIdOf(form::kUnitGroup, 0)));
  const struct {
    WORD key;
    int unitIndex;
    const char* tradableShares;
  } moves[] = {{VK_RIGHT, 1, "810"}, {VK_DOWN, 2, "810"}, {VK_LEFT, 1, "810"},
               {VK_UP, 0, "810"},    {VK_UP, 6, ""},      {VK_RIGHT, 0, "810"},
               {VK_LEFT, 6, ""},     {VK_LEFT, 5, "500"}, {VK_LEFT, 4, "800"}};
  for (const auto& move : moves) {
    SCOPED_TRACE(::testing::Message() << "to item " << move.unitIndex);
    pelorin_.Press({{move.key}});
    ASSERT_TRUE(FocusIsOn(ItemIdOf(form::kUnitGroup, move.unitIndex)));
    EXPECT_TRUE(Shows(kTradableShares, move.tradableShares));
    EXPECT_EQ(SendMessageW(pelorin_.Control(ItemIdOf(form::kUnitGroup, move.unitIndex)),
                           BM_GETCHECK, 0, 0),
              BST_CHECKED);
  }
  EXPECT_EQ(Text(kRemainingPower), "12,800");
}

TEST_F(KeyboardWindowTest, CtrlTabSwitchesPagesAndTakesTheFocusAlong) {
  pelorin_.Press({{VK_RETURN}});
  ASSERT_TRUE(Shows(form::kStatusLine, kEnterIntegers));
  pelorin_.Press({{VK_TAB}});
  pelorin_.Type(L"123");

  pelorin_.Press({{VK_TAB, kCtrl}});
  EXPECT_TRUE(Showing(1, IdOf(kTakeProfitPercent)));
  pelorin_.Press({{VK_TAB, kCtrl | kShift}});
  EXPECT_TRUE(Showing(0, IdOf(kBuyingPower)));
  pelorin_.Press({{VK_TAB, kCtrl | kShift}});
  EXPECT_TRUE(Showing(2, IdOf(form::ControlOf(Entry::kRiskPercent))));
  pelorin_.Press({{VK_TAB, kCtrl}});
  EXPECT_TRUE(Showing(0, IdOf(kBuyingPower)));

  // From the page tabs the focus stays on them.
  pelorin_.Press({{VK_TAB, kShift}});
  ASSERT_TRUE(FocusIsOn(kPageTabs));
  pelorin_.Press({{VK_TAB, kCtrl}});
  EXPECT_TRUE(Showing(1, kPageTabs));

  // A page change calculates nothing and leaves the status line alone.
  EXPECT_EQ(Text(form::kStatusLine), kEnterIntegers);
  EXPECT_EQ(Text(kBuyingPower), "123");
  EXPECT_EQ(Text(kTradableShares), "");
}

}  // namespace
}  // namespace pelorin::win32::testing
