// The quantity page of the real pelorin.exe, driven from outside as a user
// would: entries filled in, trading units clicked, results read back from
// the labels.
#include <string>
#include <string_view>

#include "pages/status_messages.h"
#include "pelorin_window_fixture.h"

namespace pelorin::win32::testing {
namespace {

namespace msg = messages;

using QuantityPageWindowTest = PelorinWindowTest;

struct Row {
  std::string_view name;
  std::string_view buyingPower, sharePrice;
  int unitIndex;
  std::string_view status, tradableShares, remainingPower;
};

// Rows of the calculation's own table, here through the window.
constexpr Row kRows[] = {
    {"typical use, 100-share lots", "1000000", "1234", 4, "", "800", "12,800"},
    {"exact fit leaves no remainder", "100000", "1000", 4, "", "100", ""},
    {"no whole lot fits", "500", "1000", 0, "", "", "500"},
    {"13-digit buying power", "9999999999999", "1", 0, "", "9,999,999,999,999", ""},
    {"buying power beyond 32 bits", "3000000000", "1234", 6, "", "2,431,000", "146,000"},
    {"hexadecimal entries", "$3E8", "x64", 0, "", "10", ""},
    {"negative buying power", "-1050", "100", 0, msg::kBuyingPowerNegative, "", "-50"},
    {"negative share price", "1050", "-100", 0, msg::kSharePriceNegative, "", "50"},
    {"both negative", "-1050", "-100", 0, msg::kBothNegative, "", "-50"},
    {"negative buying power, zero price", "-5", "0", 0, msg::kBuyingPowerNegative, "0", ""},
    {"both empty", "", "", 0, msg::kEnterIntegers, "", ""},
    {"thousands separators", "1,000,000", "1234", 4, msg::kEnterIntegers, "", ""},
    {"full-width digits", "１００", "1", 0, msg::kEnterIntegers, "", ""},
    {"negative buying power replaces the parse message", "-1000", "abc", 0,
     msg::kBuyingPowerNegative, "0", ""},
    {"zero share price", "5000", "0", 3, "", "", ""},
};

TEST_F(QuantityPageWindowTest, ShowsEachRowOfTheCalculationTable) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    SetText("Edit1", row.buyingPower);
    SetText("Edit2", row.sharePrice);
    ChooseUnit(row.unitIndex);
    Click("Button1");
    EXPECT_EQ(Text("Label20"), row.status);
    EXPECT_EQ(Text("Label4"), row.tradableShares);
    EXPECT_EQ(Text("Label22"), row.remainingPower);
  }
}

// The worked example, typed: a new trading unit recalculates by itself.
TEST_F(QuantityPageWindowTest, TypedEntriesAndAChosenUnitGiveTheWorkedExample) {
  pelorin_.Press({{VK_TAB}});
  ASSERT_TRUE(FocusIsOn(ControlId("Edit1")));
  pelorin_.Type(L"1000000");
  pelorin_.Press({{VK_TAB}});
  pelorin_.Type(L"1234");
  ASSERT_TRUE(Shows("Edit2", "1234"));
  EXPECT_EQ(Text("Edit1"), "1000000");
  EXPECT_EQ(Text("Label4"), "") << "typing alone calculates nothing";

  ChooseUnit(4);
  EXPECT_EQ(Text("Label4"), "800");
  EXPECT_EQ(Text("Label22"), "12,800");
  EXPECT_EQ(Text("Label20"), "");
}

TEST_F(QuantityPageWindowTest, ClickOnTheChosenUnitRunsNothing) {
  SetText("Edit1", "1000000");
  SetText("Edit2", "1234");
  ChooseUnit(4);
  ASSERT_EQ(Text("Label4"), "800");

  // With twice the buying power a calculation would show 1,600 and 25,600.
  SetText("Edit1", "2000000");
  ChooseUnit(4);
  EXPECT_EQ(Text("Label4"), "800");
  EXPECT_EQ(Text("Label22"), "12,800");

  ChooseUnit(3);
  EXPECT_EQ(Text("Label4"), "1,600");
  EXPECT_EQ(Text("Label22"), "25,600");
}

TEST_F(QuantityPageWindowTest, EntriesAreRightAlignedAndTakeTheirLengthOnly) {
  for (const char* entry : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
    const LONG_PTR style = GetWindowLongPtrW(pelorin_.Control(ControlId(entry)), GWL_STYLE);
    EXPECT_NE(style & ES_RIGHT, 0) << entry;
  }
  pelorin_.Press({{VK_TAB}});
  pelorin_.Type(L"12345678901234");
  pelorin_.Press({{VK_TAB}});
  pelorin_.Type(L"123456789");
  ASSERT_TRUE(Shows("Edit2", "12345678"));
  EXPECT_EQ(Text("Edit1"), "1234567890123");
}

}  // namespace
}  // namespace pelorin::win32::testing
