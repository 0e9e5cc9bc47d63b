// The risk page of the real pelorin.exe, driven from outside as a user
// would, with the quantity page's entries that it reads.
#include <string>
#include <string_view>
#include <vector>

#include "pelorin_window_fixture.h"
#include "row_entry.h"
#include "tests/user_texts.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"

namespace pelorin::win32::testing {
namespace {

const ControlIndex kBuyingPower = form::ControlOf(Entry::kBuyingPower);
const ControlIndex kSharePrice = form::ControlOf(Entry::kSharePrice);
const ControlIndex kRiskPercent = form::ControlOf(Entry::kRiskPercent);
const ControlIndex kStopPrice = form::ControlOf(Entry::kStopPrice);
const ControlIndex kTopix500 = form::ControlOf(Option::kTopix500);

ControlIndex LabelOf(Result result) {
  return form::ControlsOf(result).label;
}

ControlIndex LabelOf(Note note) {
  return form::ControlsOf(note).label;
}

class RiskPageWindowTest : public PelorinWindowTest {
 protected:
  // Ctrl+Shift+Tab from the quantity page goes back round to the last page.
  void ShowRiskPage() {
    pelorin_.Press({{VK_TAB, kCtrl | kShift}});
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(pelorin_.Control(IdOf(form::kRiskPage))); }))
        << "Ctrl+Shift+Tab did not show the risk page";
  }
  // Every text the page shows, the status line last.
  std::vector<std::string> Shown() const {
    return {Text(LabelOf(Result::kAllowedLoss)), Text(LabelOf(Result::kOrderableStop)),
            Text(LabelOf(Note::kStopTick)),      Text(LabelOf(Result::kRiskTradableShares)),
            Text(LabelOf(Result::kMoneyNeeded)), Text(LabelOf(Result::kExpectedLoss)),
            Text(LabelOf(Note::kDecidingLimit)), Text(form::kStatusLine)};
  }
  bool Topix500Checked() const {
    return SendMessageW(pelorin_.Control(IdOf(kTopix500)), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
};

// The shared rows, here through the window, the check box clicked to each
// row's table.
TEST_F(RiskPageWindowTest, ShowsEachRowAUserCanEnter) {
  ASSERT_NO_FATAL_FAILURE(ShowRiskPage());
  for (const rows::RiskRow& row : rows::kRiskRows) {
    if (!CanEnter(row)) {
      continue;
    }
    SCOPED_TRACE(row.name);
    Enter(pelorin_, row);
    EXPECT_EQ(Topix500Checked(), row.topix500);
    const std::vector<std::string> want = {
        std::string(row.allowedLoss),   std::string(row.orderableStop),
        std::string(row.tick),          std::string(row.tradableShares),
        std::string(row.moneyNeeded),   std::string(row.expectedLoss),
        std::string(row.decidingLimit), std::string(row.status)};
    EXPECT_EQ(Shown(), want);
  }
}

// The worked example as the user makes it: the quantity page first, then
// Ctrl+Shift+Tab, the percent and the stop typed, the check box left off,
// and Enter.
TEST_F(RiskPageWindowTest, TypedEntriesAndEnterGiveTheWorkedExample) {
  SetText(kBuyingPower, "1000000");
  SetText(kSharePrice, "1234");
  ChooseUnit(4);
  pelorin_.Focus(IdOf(kSharePrice));
  ASSERT_NO_FATAL_FAILURE(ShowRiskPage());
  ASSERT_TRUE(FocusIsOn(IdOf(kRiskPercent)));
  pelorin_.Type(L"1");
  pelorin_.Press({{VK_TAB}});
  pelorin_.Type(L"1172");
  pelorin_.Press({{VK_TAB}});
  ASSERT_TRUE(FocusIsOn(IdOf(kTopix500)));
  pelorin_.Press({{VK_RETURN}});
  ASSERT_TRUE(Shows(LabelOf(Note::kDecidingLimit), user_texts::risk_page::kDecidedByAllowedLoss));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"10,000", "1,172", "呼値 1円", "100", "123,400",
                                               "-6,200", "許容損失", ""}));
  EXPECT_FALSE(Topix500Checked()) << "Enter toggled the check box";
}

// The risk page reads the quantity page's entries each time it runs and
// never recalculates that page, nor is recalculated by it.
TEST_F(RiskPageWindowTest, EachPageRunsOnlyItsOwnCalculation) {
  SetText(kBuyingPower, "1000000");
  SetText(kSharePrice, "1234");
  ChooseUnit(4);
  SetText(kBuyingPower, "2000000");
  ASSERT_NO_FATAL_FAILURE(ShowRiskPage());
  SetText(kRiskPercent, "1");
  SetText(kStopPrice, "1172");
  pelorin_.Press({{VK_RETURN}});
  ASSERT_TRUE(Shows(LabelOf(Result::kAllowedLoss), "20,000"));
  EXPECT_EQ(Text(LabelOf(Result::kRiskTradableShares)), "300");
  EXPECT_EQ(Text(LabelOf(Result::kTradableShares)), "800")
      << "Enter on the risk page ran the first page";

  ChooseUnit(3);
  EXPECT_EQ(Text(LabelOf(Result::kTradableShares)), "1,600");
  EXPECT_EQ(Text(LabelOf(Result::kRiskTradableShares)), "300")
      << "a unit click recalculated the risk page";
}

}  // namespace
}  // namespace pelorin::win32::testing
