/*
 * Drives the quantity page as a user would, typing into the entries, choosing a trading unit and
 * pressing 計算, then reads the shown labels back as text. Each test gets a fresh window from
 * WindowTest, so the unit starts at index 0 (1株) and every entry starts empty. The tests pin down
 * when a calculation runs: a changed unit recalculates at once, while choosing the unit already
 * chosen runs nothing. The unit chosen here is also the one page 2 reads. ScopedDefaultLocale puts
 * the default locale back when it goes out of scope, so a locale test cannot leak into later
 * tests.
 */
#include <QLocale>
#include <QRadioButton>
#include <functional>

#include "tests/calculation_rows.h"
#include "tests/user_texts.h"
#include "window_fixture.h"

namespace {

namespace form = pelorin::form;
namespace quantity_page = pelorin::user_texts::quantity_page;
using pelorin::Entry;
using pelorin::Result;

// The default locale for as long as it lives, and the one before it again
// afterwards.
class ScopedDefaultLocale {
 public:
  // saved_ is default-constructed before this body runs, so it holds the default locale that was
  // in force before the new one is set.
  explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~ScopedDefaultLocale() { QLocale::setDefault(saved_); }
  // Copying is deleted so that only one object restores the saved locale.
  ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
  ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

 private:
  QLocale saved_;
};

class QuantityPageTest : public WindowTest {
 protected:
  void calculate() const { QTest::mouseClick(control(form::kQuantityButton), Qt::LeftButton); }
};

// Every row the window can take, typed as a user types it: the calculation's
// texts, each result whole inside its box.
TEST_F(QuantityPageTest, ShowsEachRowOfTheCalculationTable) {
  int shown = 0;
  // Rows that WindowCanTake rejects are skipped; the count below makes the test fail if that
  // filter lets too few rows through.
  for (const pelorin::rows::QuantityRow& row : pelorin::rows::kQuantityRows) {
    if (!pelorin::rows::WindowCanTake(row)) {
      continue;
    }
    SCOPED_TRACE(row.name);
    type(Entry::kBuyingPower, row.buyingPower);
    type(Entry::kSharePrice, row.sharePrice);
    // setItemIndex sets the unit directly, without a click.
    units()->setItemIndex(row.unitIndex);
    calculate();
    EXPECT_EQ(text(form::kStatusLine), FromUtf8(row.status));
    EXPECT_EQ(text(Result::kTradableShares), FromUtf8(row.tradableShares));
    EXPECT_EQ(text(Result::kRemainingPower), FromUtf8(row.remainingPower));
    expectResultsInTheirBoxes();
    ++shown;
  }
  EXPECT_GT(shown, 20);
}

// 1,000,000 / 1,234 gives 810 shares costing 999,540, which leaves 460; with 100-share lots (index
// 4) that becomes 800 shares costing 987,200, which leaves 12,800.
TEST_F(QuantityPageTest, ChoosingAnotherTradingUnitRecalculatesAtOnce) {
  type(Entry::kBuyingPower, "1000000");
  type(Entry::kSharePrice, "1234");
  calculate();
  EXPECT_EQ(text(Result::kTradableShares), "810");
  EXPECT_EQ(text(Result::kRemainingPower), "460");
  clickUnit(4);
  EXPECT_EQ(units()->itemIndex(), 4);
  EXPECT_EQ(text(Result::kTradableShares), "800");
  EXPECT_EQ(text(Result::kRemainingPower), "12,800");
  EXPECT_EQ(text(form::kStatusLine), "");
  expectResultsInTheirBoxes();
}

// Index 0 is already chosen at start, so clicking it emits no Click. Index 2 emits one, and with
// both entries empty the run ends in kEnterIntegers.
TEST_F(QuantityPageTest, ClickingTheSelectedUnitRunsNothing) {
  QSignalSpy clicks(units(), &pelorin::RadioGroup::Click);
  clickUnit(0);
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(text(form::kStatusLine), "");
  clickUnit(2);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(text(form::kStatusLine), FromUtf8(quantity_page::kEnterIntegers));
}

// State: a result for 1000-share lots. Action: 1株 chosen one way, then
// the same way again. Expected: one recalculation with 1-share lots, and
// none when the chosen item is chosen again.
TEST_F(QuantityPageTest, EveryWayOfChoosingAUnitRecalculatesOnceWithIt) {
  struct Way {
    const char* name;
    std::function<void()> choose1Share;
    bool repeatable;  // the arrow key moves on instead
  };
  // Arrow keys are not repeatable because a second Right moves on to the next item.
  const Way ways[] = {
      {"mouse", [this] { clickUnit(0); }, true},
      {"arrow key",
       [this] {
         units()->setFocus();
         QTest::keyClick(units(), Qt::Key_Right);
       },
       false},
      {"screen reader", [this] { toggleUnitAsAScreenReader(0); }, true},
      {"setChecked", [this] { units()->item(0)->setChecked(true); }, true},
      {"toggle", [this] { units()->item(0)->toggle(); }, true},
      {"setItemIndex", [this] { units()->setItemIndex(0); }, true},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // 987,654 / 7 gives 141,093 shares costing 987,651, which leaves 3. In 1000-share lots (index
    // 6) that is 141,000 shares, which leaves 654.
    type(Entry::kBuyingPower, "987654");
    type(Entry::kSharePrice, "7");
    clickUnit(6);
    ASSERT_EQ(text(Result::kTradableShares), "141,000");
    ASSERT_EQ(text(Result::kRemainingPower), "654");
    // The spy is made after clickUnit(6), so it counts only the clicks from the way under test.
    QSignalSpy clicks(units(), &pelorin::RadioGroup::Click);
    way.choose1Share();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(units()->itemIndex(), 0);
    EXPECT_EQ(text(Result::kTradableShares), "141,093");
    EXPECT_EQ(text(Result::kRemainingPower), "3");
    if (way.repeatable) {
      // At price 9 a new run would give 109,739 shares, so a count still at 141,093 shows that
      // choosing the chosen item again ran nothing.
      type(Entry::kSharePrice, "9");
      way.choose1Share();
      EXPECT_EQ(clicks.count(), 1);
      EXPECT_EQ(text(Result::kTradableShares), "141,093");
    }
    // Exactly one of the seven items is checked, the 1株 item.
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(units()->item(i)->isChecked(), i == 0) << i;
    }
  }
}

// State: 987654 yen, price 7, 500-share lots. Action: a screen reader
// toggles 1株, then the user presses 計算 and runs page 2. Expected: every
// run uses 1-share lots.
TEST_F(QuantityPageTest, AUnitChosenByAScreenReaderIsTheOneUsedEverywhere) {
  type(Entry::kBuyingPower, "987654");
  type(Entry::kSharePrice, "7");
  // Index 5 is 500-share lots: 141,000 shares, 282 lots.
  clickUnit(5);
  ASSERT_EQ(text(Result::kTradableShares), "141,000");
  toggleUnitAsAScreenReader(0);
  EXPECT_TRUE(units()->item(0)->isChecked());
  EXPECT_EQ(text(Result::kTradableShares), "141,093");
  EXPECT_EQ(text(Result::kRemainingPower), "3");
  calculate();
  EXPECT_EQ(text(Result::kTradableShares), "141,093");
  EXPECT_EQ(text(Result::kRemainingPower), "3");
  pages()->setCurrentIndex(1);
  type(Entry::kTakeProfitPercent, "100");
  type(Entry::kStopLossPercent, "50");
  QTest::mouseClick(control(form::kProfitLossButton), Qt::LeftButton);
  // Lines at 14 and 3 yen: 7 yen a share gained, 4 lost, on 141,093 shares.
  EXPECT_EQ(text(Result::kTakeProfitPrice), "14");
  EXPECT_EQ(text(Result::kStopLossPrice), "3");
  EXPECT_EQ(text(Result::kProfit), "987,651");
  EXPECT_EQ(text(Result::kLoss), "-564,372");
}

// Starting from index 0, Left wraps to 6, Right wraps back to 0, Down goes to 1 and Up returns to
// 0. Each step emits one Click, four in all.
TEST_F(QuantityPageTest, ArrowKeysMoveTheSelectionWithWrapAround) {
  QSignalSpy clicks(units(), &pelorin::RadioGroup::Click);
  units()->setFocus();
  const std::pair<Qt::Key, int> steps[] = {
      {Qt::Key_Left, 6}, {Qt::Key_Right, 0}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0}};
  for (const auto& [key, index] : steps) {
    QTest::keyClick(units(), key);
    EXPECT_EQ(units()->itemIndex(), index);
    EXPECT_TRUE(units()->item(index)->isChecked());
  }
  EXPECT_EQ(clicks.count(), 4);
}

// The share count of an earlier run never stands beside a new error.
TEST_F(QuantityPageTest, ANegativeEntryClearsTheEarlierShareCount) {
  type(Entry::kBuyingPower, "1000000");
  type(Entry::kSharePrice, "1234");
  calculate();
  ASSERT_EQ(text(Result::kTradableShares), "810");
  // An error run still leaves the remaining-power label filled, "-50" here, while the share count
  // is blanked.
  type(Entry::kBuyingPower, "-1050");
  type(Entry::kSharePrice, "100");
  calculate();
  EXPECT_EQ(text(form::kStatusLine), FromUtf8(quantity_page::kBuyingPowerNegative));
  EXPECT_EQ(text(Result::kTradableShares), "");
  EXPECT_EQ(text(Result::kRemainingPower), "-50");
}

TEST_F(QuantityPageTest, AStatusMessageStaysWhenThePageChanges) {
  // With both entries empty, the run only sets the status line, which stays visible and unchanged
  // on either page.
  calculate();
  pages()->setCurrentIndex(1);
  EXPECT_TRUE(control(form::kStatusLine)->isVisible());
  EXPECT_EQ(text(form::kStatusLine), FromUtf8(quantity_page::kEnterIntegers));
  pages()->setCurrentIndex(0);
  EXPECT_EQ(text(form::kStatusLine), FromUtf8(quantity_page::kEnterIntegers));
}

// 1,234,567 at price 1,000 in 1000-share lots buys 1,000 shares, which leaves 234,567. Under the
// German locale the same number is grouped with ".", but only once a calculation formats it again.
TEST_F(QuantityPageTest, ALocaleChangeReachesTheNextCalculation) {
  type(Entry::kBuyingPower, "1234567");
  type(Entry::kSharePrice, "1000");
  clickUnit(6);
  EXPECT_EQ(text(Result::kRemainingPower), "234,567");
  const ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
  QEvent change(QEvent::LocaleChange);
  QApplication::sendEvent(form_.get(), &change);
  EXPECT_EQ(text(Result::kRemainingPower), "234,567");  // shown texts stay as they are
  calculate();
  EXPECT_EQ(text(Result::kRemainingPower), "234.567");
}

TEST_F(QuantityPageTest, TranslucentOnlyWhileDeactivated) {
  // Three rounds show that repeated deactivation does not drift. The alpha value keeps
  // kInactiveAlpha even while blending is off, and the opacity is that value over 255.
  for (int round = 0; round < 3; ++round) {
    form_->FormDeactivate();
    EXPECT_TRUE(form_->alphaBlend());
    EXPECT_EQ(form_->alphaBlendValue(), pelorin::kInactiveAlpha);
    EXPECT_DOUBLE_EQ(form_->windowOpacity(), pelorin::kInactiveAlpha / 255.0);
    form_->FormActivate();
    EXPECT_FALSE(form_->alphaBlend());
    EXPECT_EQ(form_->alphaBlendValue(), pelorin::kInactiveAlpha);
    EXPECT_DOUBLE_EQ(form_->windowOpacity(), 1.0);
  }
}

}  // namespace
