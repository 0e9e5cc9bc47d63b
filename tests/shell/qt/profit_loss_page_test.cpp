#include "tests/calculation_rows.h"
#include "tests/user_texts.h"
#include "window_fixture.h"

namespace {

namespace texts = pelorin::user_texts;
using pelorin::Entry;
using pelorin::Result;

class ProfitLossPageTest : public WindowTest {
 protected:
  // The worked example: 1,000,000 yen, share price 1,234, 100-share lots.
  void enterExample() const {
    type(Entry::kBuyingPower, "1000000");
    type(Entry::kSharePrice, "1234");
    clickUnit(4);
    pages()->setCurrentIndex(1);
    type(Entry::kTakeProfitPercent, "10");
    type(Entry::kStopLossPercent, "5");
  }
  void calculate() const {
    QTest::mouseClick(control(pelorin::form::kProfitLossButton), Qt::LeftButton);
  }
  QStringList results() const {
    return {text(Result::kTakeProfitPrice), text(Result::kStopLossPrice), text(Result::kProfit),
            text(Result::kLoss), text(pelorin::form::kStatusLine)};
  }
};

// Every row the window can take, typed as a user types it: the calculation's
// texts, each result whole inside its box.
TEST_F(ProfitLossPageTest, ShowsEachRowOfTheCalculationTable) {
  int shown = 0;
  for (const pelorin::rows::ProfitLossRow& row : pelorin::rows::kProfitLossRows) {
    if (!pelorin::rows::WindowCanTake(row)) {
      continue;
    }
    SCOPED_TRACE(row.name);
    pages()->setCurrentIndex(0);
    type(Entry::kBuyingPower, row.buyingPower);
    type(Entry::kSharePrice, row.sharePrice);
    units()->setItemIndex(row.unitIndex);
    pages()->setCurrentIndex(1);
    type(Entry::kTakeProfitPercent, row.takeProfitPercent);
    type(Entry::kStopLossPercent, row.stopLossPercent);
    calculate();
    EXPECT_EQ(results(),
              QStringList({FromUtf8(row.takeProfitPrice), FromUtf8(row.stopLossPrice),
                           FromUtf8(row.profit), FromUtf8(row.loss), FromUtf8(row.status)}));
    expectResultsInTheirBoxes();
    ++shown;
  }
  EXPECT_GT(shown, 40);
}

// State: results shown on both pages. Action: another trading unit, and a
// new buying power. Expected: only the quantity page recalculates.
TEST_F(ProfitLossPageTest, ChangesOnTheQuantityPageDoNotRecomputeThisPage) {
  enterExample();
  calculate();
  pages()->setCurrentIndex(0);
  type(Entry::kBuyingPower, "5000000");
  clickUnit(6);
  EXPECT_EQ(text(Result::kTradableShares), "4,000");
  EXPECT_EQ(results(), QStringList({"1,357", "1,172", "98,400", "-49,600", ""}));
  pages()->setCurrentIndex(1);
  calculate();
  EXPECT_EQ(text(Result::kProfit), "492,000");
}

// The one status line belongs to whichever calculation ran last.
TEST_F(ProfitLossPageTest, BothPagesShareTheStatusLine) {
  const QString over100 = FromUtf8(texts::profit_loss_page::kStopLossOver100);
  enterExample();
  type(Entry::kStopLossPercent, "101");
  calculate();
  EXPECT_EQ(text(pelorin::form::kStatusLine), over100);
  pages()->setCurrentIndex(0);
  EXPECT_EQ(text(pelorin::form::kStatusLine), over100);
  QTest::mouseClick(control(pelorin::form::kQuantityButton), Qt::LeftButton);
  EXPECT_EQ(text(pelorin::form::kStatusLine), "");
  type(Entry::kBuyingPower, "3000000000");
  QTest::mouseClick(control(pelorin::form::kQuantityButton), Qt::LeftButton);
  EXPECT_EQ(text(pelorin::form::kStatusLine), "");
  pages()->setCurrentIndex(1);
  type(Entry::kStopLossPercent, "5");
  calculate();
  EXPECT_EQ(results(),
            QStringList({"", "", "", "", FromUtf8(texts::quantity_page::kEnterIntegers)}));
}

}  // namespace
