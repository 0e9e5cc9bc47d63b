#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QTabBar>

#include "tests/calculation_rows.h"
#include "tests/user_texts.h"
#include "window_fixture.h"

namespace {

namespace texts = pelorin::user_texts;
using pelorin::Entry;
using pelorin::Note;
using pelorin::Result;

// Whether a control puts something on the page that a note could cover: the
// frames are drawn under it, and a blank label shows nothing.
bool Shows(const QWidget* control) {
  if (qobject_cast<const pelorin::Bevel*>(control) != nullptr) {
    return false;
  }
  const auto* label = qobject_cast<const QLabel*>(control);
  return label == nullptr || !label->text().isEmpty();
}

class RiskPageTest : public WindowTest {
 protected:
  QCheckBox* topix500() const { return control<QCheckBox>("CheckBox1"); }
  QString note(Note which) const { return text(pelorin::form::ControlsOf(which).label); }
  void calculate() const { QTest::mouseClick(control(pelorin::form::kRiskButton), Qt::LeftButton); }
  // Every text the page shows, the status line last.
  QStringList shown() const {
    return {text(Result::kAllowedLoss), text(Result::kOrderableStop),
            note(Note::kStopTick),      text(Result::kRiskTradableShares),
            text(Result::kMoneyNeeded), text(Result::kExpectedLoss),
            note(Note::kDecidingLimit), text(pelorin::form::kStatusLine)};
  }
  // A note stands whole inside the page's frame, over no other control.
  void expectNotesInsideTheFrame() const {
    const QRect frame = control("Bevel8")->geometry();
    for (const Note which : pelorin::form::kNotes) {
      auto* label = control<QLabel>(pelorin::form::ControlsOf(which).label);
      SCOPED_TRACE(label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"");
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
      EXPECT_LE(label->geometry().right(), frame.right() - 2);
      EXPECT_LE(label->geometry().bottom(), frame.bottom() - 2);
      for (QWidget* other :
           label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != label && Shows(other)) {
          EXPECT_FALSE(label->geometry().intersects(other->geometry()))
              << "over " << other->objectName().toStdString();
        }
      }
    }
  }
};

// Every row the window can take, typed as a user types it, the check box
// set with Space from the keyboard: every text of the page, each result
// whole inside its box and each note inside the page.
TEST_F(RiskPageTest, ShowsEachRowOfTheCalculationTable) {
  int shown = 0;
  for (const pelorin::rows::RiskRow& row : pelorin::rows::kRiskRows) {
    if (!pelorin::rows::WindowCanTake(row)) {
      continue;
    }
    SCOPED_TRACE(row.name);
    pages()->setCurrentIndex(0);
    type(Entry::kBuyingPower, row.buyingPower);
    type(Entry::kSharePrice, row.sharePrice);
    units()->setItemIndex(row.unitIndex);
    pages()->setCurrentIndex(2);
    type(Entry::kRiskPercent, row.riskPercent);
    type(Entry::kStopPrice, row.stopPrice);
    if (topix500()->isChecked() != row.topix500) {
      topix500()->setFocus();
      QTest::keyClick(topix500(), Qt::Key_Space);
    }
    ASSERT_EQ(topix500()->isChecked(), row.topix500);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(this->shown(), QStringList({FromUtf8(row.allowedLoss), FromUtf8(row.orderableStop),
                                          FromUtf8(row.tick), FromUtf8(row.tradableShares),
                                          FromUtf8(row.moneyNeeded), FromUtf8(row.expectedLoss),
                                          FromUtf8(row.decidingLimit), FromUtf8(row.status)}));
    expectResultsInTheirBoxes();
    expectNotesInsideTheFrame();
    ++shown;
  }
  EXPECT_EQ(shown, static_cast<int>(std::size(pelorin::rows::kRiskRows)));
}

// State: results shown on the risk page. Action: another buying power and
// trading unit on the quantity page. Expected: only the quantity page
// recalculates; the risk page reads them when it runs again.
TEST_F(RiskPageTest, ChangesOnTheQuantityPageDoNotRecomputeThisPage) {
  type(Entry::kBuyingPower, "1000000");
  type(Entry::kSharePrice, "1234");
  clickUnit(4);
  pages()->setCurrentIndex(2);
  type(Entry::kRiskPercent, "1");
  type(Entry::kStopPrice, "1172");
  calculate();
  const QStringList worked = shown();
  pages()->setCurrentIndex(0);
  type(Entry::kBuyingPower, "5000000");
  clickUnit(6);
  EXPECT_EQ(text(Result::kTradableShares), "4,000");
  EXPECT_EQ(shown(), worked);
  pages()->setCurrentIndex(2);
  calculate();
  EXPECT_EQ(text(Result::kAllowedLoss), "50,000");
  EXPECT_EQ(text(Result::kRiskTradableShares), "")
      << "no 1,000-share lot within 50,000 yen of loss";
}

// The check box is a tab stop between the stop price and the button; Space
// toggles it, Enter on it calculates, and a screen reader meets a check box
// named by its text, its state told.
TEST_F(RiskPageTest, TheCheckBoxIsAKeyboardControlAndACheckBoxToAScreenReader) {
  pages()->setCurrentIndex(2);
  entry(Entry::kStopPrice)->setFocus();
  QTest::keyClick(entry(Entry::kStopPrice), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), topix500());
  EXPECT_FALSE(topix500()->isChecked()) << "off at start: the table for all other stocks";
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(topix500());
  EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
  EXPECT_EQ(accessible->text(QAccessible::Name), "TOPIX500構成銘柄");
  EXPECT_FALSE(accessible->state().checked);
  QTest::keyClick(topix500(), Qt::Key_Space);
  EXPECT_TRUE(topix500()->isChecked());
  EXPECT_TRUE(accessible->state().checked);
  EXPECT_EQ(text(pelorin::form::kStatusLine), "") << "a toggle calculates nothing";
  QTest::keyClick(topix500(), Qt::Key_Return);
  EXPECT_EQ(text(pelorin::form::kStatusLine), FromUtf8(texts::risk_page::kEnterRiskPercent));
  QTest::keyClick(topix500(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), control("Button3"));
  QTest::keyClick(control("Button3"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(pages()->tabBar()));
  QTest::keyClick(pages()->tabBar(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), entry(Entry::kRiskPercent));
}

// With a message every result and note is blank, whatever showed before.
TEST_F(RiskPageTest, AMessageBlanksEveryResultAndNote) {
  type(Entry::kBuyingPower, "1000000");
  type(Entry::kSharePrice, "1234");
  pages()->setCurrentIndex(2);
  type(Entry::kRiskPercent, "1");
  type(Entry::kStopPrice, "1172");
  calculate();
  ASSERT_EQ(text(Result::kAllowedLoss), "10,000");
  type(Entry::kStopPrice, "1234");
  calculate();
  EXPECT_EQ(shown(), QStringList({"", "", "", "", "", "", "",
                                  FromUtf8(texts::risk_page::kStopNotBelowSharePrice)}));
}

}  // namespace
