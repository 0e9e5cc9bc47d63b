// The quantity page of the real pelorin.exe, driven from outside as a user
// would: entries filled in, trading units clicked, results read back from
// the labels.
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
const ControlIndex kTradableShares = form::ControlsOf(Result::kTradableShares).label;
const ControlIndex kRemainingPower = form::ControlsOf(Result::kRemainingPower).label;

using QuantityPageWindowTest = PelorinWindowTest;

// The calculation's own rows, here through the window.
TEST_F(QuantityPageWindowTest, ShowsEachRowAUserCanEnter) {
  for (const rows::QuantityRow& row : rows::kQuantityRows) {
    if (!CanEnter(row)) {
      continue;
    }
    SCOPED_TRACE(row.name);
    Enter(pelorin_, row);
    EXPECT_EQ(Text(form::kStatusLine), row.status);
    EXPECT_EQ(Text(kTradableShares), row.tradableShares);
    EXPECT_EQ(Text(kRemainingPower), row.remainingPower);
  }
}

// The worked example, typed: a new trading unit recalculates by itself.
TEST_F(QuantityPageWindowTest, TypedEntriesAndAChosenUnitGiveTheWorkedExample) {
  pelorin_.Press({{VK_TAB}});
  ASSERT_TRUE(FocusIsOn(IdOf(kBuyingPower)));
  pelorin_.Type(L"1000000");
  pelorin_.Press({{VK_TAB}});
  pelorin_.Type(L"1234");
  ASSERT_TRUE(Shows(kSharePrice, "1234"));
  EXPECT_EQ(Text(kBuyingPower), "1000000");
  EXPECT_EQ(Text(kTradableShares), "") << "typing alone calculates nothing";

  ChooseUnit(4);
  EXPECT_EQ(Text(kTradableShares), "800");
  EXPECT_EQ(Text(kRemainingPower), "12,800");
  EXPECT_EQ(Text(form::kStatusLine), "");
}

TEST_F(QuantityPageWindowTest, ClickOnTheChosenUnitRunsNothing) {
  SetText(kBuyingPower, "1000000");
  SetText(kSharePrice, "1234");
  ChooseUnit(4);
  ASSERT_EQ(Text(kTradableShares), "800");

  // With twice the buying power a calculation would show 1,600 and 25,600.
  SetText(kBuyingPower, "2000000");
  ChooseUnit(4);
  EXPECT_EQ(Text(kTradableShares), "800");
  EXPECT_EQ(Text(kRemainingPower), "12,800");

  ChooseUnit(3);
  EXPECT_EQ(Text(kTradableShares), "1,600");
  EXPECT_EQ(Text(kRemainingPower), "25,600");
}

// The unit group's frame is a button window too. A click reported from it,
// as another program may send one, is no choice of a unit: it calculates
// nothing, and the units still do.
TEST_F(QuantityPageWindowTest, AClickReportedByTheUnitGroupsFrameCalculatesNothing) {
  SetText(kBuyingPower, "1000000");
  SetText(kSharePrice, "1234");
  const int frame = IdOf(form::kUnitGroup);
  SendMessageW(pelorin_.Window(), WM_COMMAND, MAKEWPARAM(frame, BN_CLICKED),
               reinterpret_cast<LPARAM>(pelorin_.Control(frame)));
  EXPECT_EQ(Text(kTradableShares), "");
  EXPECT_EQ(Text(kRemainingPower), "");

  ChooseUnit(4);
  EXPECT_EQ(Text(kTradableShares), "800");
}

TEST_F(QuantityPageWindowTest, EntriesAreRightAlignedAndTakeTheirLengthOnly) {
  for (const Entry entry : form::kEntries) {
    const LONG_PTR style =
        GetWindowLongPtrW(pelorin_.Control(IdOf(form::ControlOf(entry))), GWL_STYLE);
    EXPECT_NE(style & ES_RIGHT, 0) << IdOf(form::ControlOf(entry));
  }
  pelorin_.Press({{VK_TAB}});
  pelorin_.Type(L"12345678901234");
  pelorin_.Press({{VK_TAB}});
  pelorin_.Type(L"123456789");
  ASSERT_TRUE(Shows(kSharePrice, "12345678"));
  EXPECT_EQ(Text(kBuyingPower), "1234567890123");
}

}  // namespace
}  // namespace pelorin::win32::testing
