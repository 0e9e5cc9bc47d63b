// The profit-and-loss page of the real pelorin.exe, driven from outside as a
// user would, with the quantity page's entries that it reads.
#include <string>
#include <string_view>

#include "pages/status_messages.h"
#include "pelorin_window_fixture.h"

namespace pelorin::win32::testing {
namespace {

namespace msg = messages;

class ProfitLossPageWindowTest : public PelorinWindowTest {
 protected:
  void ShowSecondPage() {
    pelorin_.Press({{VK_TAB, kCtrl}});
    ASSERT_TRUE(WaitUntil([&] {
      return IsWindowVisible(pelorin_.Control(ControlId("TabSheet2")));
    })) << "Ctrl+Tab did not show the second page";
  }
};

struct Row {
  std::string_view name;
  std::string_view takeProfit, stopLoss, buyingPower, sharePrice;
  int unitIndex;
  std::string_view status, takeProfitPrice, stopLossPrice, profit, loss;
};

// Rows of the calculation's own table, here through the window.
constexpr Row kRows[] = {
    {"typical use", "10", "5", "1000000", "1234", 4, "", "1,357", "1,172", "98,400", "-49,600"},
    {"one-percent factor breaks the ties", "50", "50", "1000", "3", 0, "", "5", "1", "666", "-666"},
    {"stop-loss at 100 %", "10", "100", "1000000", "1234", 4, "", "1,357", "0", "98,400",
     "-987,200"},
    {"both percents negative", "-10", "-5", "1000000", "1234", 4, msg::kPercentsNegative, "", "",
     "", ""},
    {"take-profit negative", "-10", "5", "1000000", "1234", 4, msg::kTakeProfitNegative, "",
     "1,172", "", "-49,600"},
    {"stop-loss over 100 %", "10", "101", "1000000", "1234", 4, msg::kStopLossOver100, "1,357", "",
     "98,400", ""},
    {"both percents zero", "0", "0", "1000000", "1234", 4, "", "", "", "", ""},
    {"largest take-profit percent", "99999", "5", "1000000", "99999954", 4, "", "100,098,953,955",
     "94,999,956", "", ""},
    {"negative buying power is not reported", "10", "5", "-1000000", "1234", 4, "", "1,357",
     "1,172", "-98,400", "49,600"},
    {"take-profit percent empty", "", "5", "1000000", "1234", 4, msg::kEnterPercents, "0", "0", "0",
     "0"},
    {"stop-loss percent empty", "10", "", "1000000", "1234", 4, msg::kEnterPercents, "1,357", "0",
     "98,400", "0"},
    {"buying power beyond 32 bits", "10", "5", "3000000000", "1234", 4, msg::kEnterIntegers, "", "",
     "", ""},
    {"both blocks fail, the later message wins", "abc", "5", "abc", "1234", 4, msg::kEnterIntegers,
     "0", "0", "0", "0"},
};

TEST_F(ProfitLossPageWindowTest, ShowsEachRowOfTheCalculationTable) {
  ASSERT_NO_FATAL_FAILURE(ShowSecondPage());
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    SetText("Edit1", row.buyingPower);
    SetText("Edit2", row.sharePrice);
    ChooseUnit(row.unitIndex);
    SetText("Edit3", row.takeProfit);
    SetText("Edit4", row.stopLoss);
    Click("Button2");
    EXPECT_EQ(Text("Label20"), row.status);
    EXPECT_EQ(Text("Label10"), row.takeProfitPrice);
    EXPECT_EQ(Text("Label12"), row.stopLossPrice);
    EXPECT_EQ(Text("Label16"), row.profit);
    EXPECT_EQ(Text("Label18"), row.loss);
  }
}

// The worked example as the user makes it: the quantity page first, then
// Ctrl+Tab, the two percents typed and Enter.
TEST_F(ProfitLossPageWindowTest, TypedPercentsAndEnterGiveTheWorkedExample) {
  SetText("Edit1", "1000000");
  SetText("Edit2", "1234");
  ChooseUnit(4);
  ASSERT_EQ(Text("Label4"), "800");
  pelorin_.Focus(ControlId("Edit2"));
  ASSERT_NO_FATAL_FAILURE(ShowSecondPage());
  ASSERT_TRUE(FocusIsOn(ControlId("Edit3")));

  pelorin_.Type(L"10");
  pelorin_.Press({{VK_TAB}});
  pelorin_.Type(L"5");
  pelorin_.Press({{VK_RETURN}});
  ASSERT_TRUE(Shows("Label18", "-49,600"));
  EXPECT_EQ(Text("Label10"), "1,357");
  EXPECT_EQ(Text("Label12"), "1,172");
  EXPECT_EQ(Text("Label16"), "98,400");
  EXPECT_EQ(Text("Label20"), "");
  EXPECT_EQ(Text("Edit4"), "5") << "Enter reached the entry as a character";
}

// The second page reads the first page's entries but never recalculates
// the first page, and a unit chosen later does not recalculate it.
TEST_F(ProfitLossPageWindowTest, EachPageRunsOnlyItsOwnCalculation) {
  SetText("Edit1", "1000000");
  SetText("Edit2", "1234");
  ChooseUnit(4);
  SetText("Edit1", "2000000");
  ASSERT_NO_FATAL_FAILURE(ShowSecondPage());
  SetText("Edit3", "10");
  SetText("Edit4", "5");
  pelorin_.Press({{VK_RETURN}});
  ASSERT_TRUE(Shows("Label16", "196,800"));
  EXPECT_EQ(Text("Label18"), "-99,200");
  EXPECT_EQ(Text("Label4"), "800") << "Enter on the second page ran the first page";
  EXPECT_EQ(Text("Label22"), "12,800");

  ChooseUnit(3);
  EXPECT_EQ(Text("Label4"), "1,600");
  EXPECT_EQ(Text("Label16"), "196,800") << "a unit click recalculated the second page";
}

}  // namespace
}  // namespace pelorin::win32::testing
