// The profit-and-loss page of the real pelorin.exe, driven from outside as a
// user would, with the quantity page's entries that it reads.
#include <string>
#include <string_view>

#include "pelorin_window_fixture.h"
#include "row_entry.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"

namespace pelorin::win32::testing {
namespace {

const ControlIndex kBuyingPower = form::ControlOf(Entry::kBuyingPower);
const ControlIndex kSharePrice = form::ControlOf(Entry::kSharePrice);
const ControlIndex kTakeProfitPercent = form::ControlOf(Entry::kTakeProfitPercent);
const ControlIndex kStopLossPercent = form::ControlOf(Entry::kStopLossPercent);

ControlIndex LabelOf(Result result) {
  return form::ControlsOf(result).label;
}

class ProfitLossPageWindowTest : public PelorinWindowTest {
 protected:
  void ShowSecondPage() {
    pelorin_.Press({{VK_TAB, kCtrl}});
    ASSERT_TRUE(WaitUntil([&] {
      return IsWindowVisible(pelorin_.Control(IdOf(form::kProfitLossPage)));
    })) << "Ctrl+Tab did not show the second page";
  }
};

// The calculation's own rows, here through the window.
TEST_F(ProfitLossPageWindowTest, ShowsEachRowAUserCanEnter) {
  ASSERT_NO_FATAL_FAILURE(ShowSecondPage());
  for (const rows::ProfitLossRow& row : rows::kProfitLossRows) {
    if (!CanEnter(row)) {
      continue;
    }
    SCOPED_TRACE(row.name);
    Enter(pelorin_, row);
    EXPECT_EQ(Text(form::kStatusLine), row.status);
    EXPECT_EQ(Text(LabelOf(Result::kTakeProfitPrice)), row.takeProfitPrice);
    EXPECT_EQ(Text(LabelOf(Result::kStopLossPrice)), row.stopLossPrice);
    EXPECT_EQ(Text(LabelOf(Result::kProfit)), row.profit);
    EXPECT_EQ(Text(LabelOf(Result::kLoss)), row.loss);
  }
}

// The worked example as the user makes it: the quantity page first, then
// Ctrl+Tab, the two percents typed and Enter.
TEST_F(ProfitLossPageWindowTest, TypedPercentsAndEnterGiveTheWorkedExample) {
  SetText(kBuyingPower, "1000000");
  SetText(kSharePrice, "1234");
  ChooseUnit(4);
  ASSERT_EQ(Text(LabelOf(Result::kTradableShares)), "800");
  pelorin_.Focus(IdOf(kSharePrice));
  ASSERT_NO_FATAL_FAILURE(ShowSecondPage());
  ASSERT_TRUE(FocusIsOn(IdOf(kTakeProfitPercent)));

  pelorin_.Type(L"10");
  pelorin_.Press({{VK_TAB}});
  pelorin_.Type(L"5");
  pelorin_.Press({{VK_RETURN}});
  ASSERT_TRUE(Shows(LabelOf(Result::kLoss), "-49,600"));
  EXPECT_EQ(Text(LabelOf(Result::kTakeProfitPrice)), "1,357");
  EXPECT_EQ(Text(LabelOf(Result::kStopLossPrice)), "1,172");
  EXPECT_EQ(Text(LabelOf(Result::kProfit)), "98,400");
  EXPECT_EQ(Text(form::kStatusLine), "");
  EXPECT_EQ(Text(kStopLossPercent), "5") << "Enter reached the entry as a character";
}

// The second page reads the first page's entries but never recalculates
// the first page, and a unit chosen later does not recalculate it.
TEST_F(ProfitLossPageWindowTest, EachPageRunsOnlyItsOwnCalculation) {
  SetText(kBuyingPower, "1000000");
  SetText(kSharePrice, "1234");
  ChooseUnit(4);
  SetText(kBuyingPower, "2000000");
  ASSERT_NO_FATAL_FAILURE(ShowSecondPage());
  SetText(kTakeProfitPercent, "10");
  SetText(kStopLossPercent, "5");
  pelorin_.Press({{VK_RETURN}});
  ASSERT_TRUE(Shows(LabelOf(Result::kProfit), "196,800"));
  EXPECT_EQ(Text(LabelOf(Result::kLoss)), "-99,200");
  EXPECT_EQ(Text(LabelOf(Result::kTradableShares)), "800")
      << "Enter on the second page ran the first page";
  EXPECT_EQ(Text(LabelOf(Result::kRemainingPower)), "12,800");

  ChooseUnit(3);
  EXPECT_EQ(Text(LabelOf(Result::kTradableShares)), "1,600");
  EXPECT_EQ(Text(LabelOf(Result::kProfit)), "196,800")
      << "a unit click recalculated the second page";
}

}  // namespace
}  // namespace pelorin::win32::testing
