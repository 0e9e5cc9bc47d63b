/*
 * Drives the window's keyboard rules through the WindowTest fixture: the Tab order on each page,
 * Enter running only the showing page's calculation, modified Enter and Escape running nothing,
 * Ctrl+Tab carrying the focus between pages, entry alignment, and a key pressed while the window
 * is destroyed. Each test sends keys with QTest and checks the focus widget, clicks counted by
 * QSignalSpy on the calculate buttons, and label texts. tabStops gives the expected focus order
 * per page, and focus() checks that the focus landed, so later keys go to a known widget.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>

#include "tests/user_texts.h"
#include "window_fixture.h"

namespace {

class KeyboardRulesTest : public WindowTest {
 protected:
  // The widgets that take the focus, in the order Tab visits them.
  std::vector<QWidget*> tabStops(int page) const {
    // Only page 0 has the units() control as its last stop; any other page index gets page 1's
    // list.
    if (page == 0) {
      return {pages()->tabBar(), control("Edit1"), control("Edit2"), control("Button1"), units()};
    }
    return {pages()->tabBar(), control("Edit3"), control("Edit4"), control("Button2")};
  }

  // An ASSERT inside a helper ends only the helper on failure, so the calling test keeps running
  // after a failed focus.
  void focus(QWidget* widget) const {
    widget->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), widget);
  }
};

TEST_F(KeyboardRulesTest, TabVisitsTheShowingPageInOrderAndWrapsAround) {
  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    pages()->setCurrentIndex(page);
    const std::vector<QWidget*> stops = tabStops(page);
    focus(stops.front());
    // Runs one Tab per stop, so the last Tab must wrap: with page 0's five stops, Tab 5 expects
    // stops[5 % 5], the tab bar.
    for (std::size_t i = 1; i <= stops.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), stops[i % stops.size()]) << "after Tab " << i;
    }
    // Starts from stops[0], where the forward loop left the focus, so the first Shift+Tab must
    // wrap back to the last stop; the loop then walks down to stops[0].
    for (std::size_t i = stops.size(); i-- > 0;) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_EQ(QApplication::focusWidget(), stops[i]) << "after Shift+Tab to " << i;
    }
  }
}

// State: entries filled on both pages. Action: Enter from every focus
// position. Expected: exactly the showing page's calculation runs, and no
// character reaches an entry.
TEST_F(KeyboardRulesTest, EnterRunsTheShowingPagesCalculationFromEveryFocus) {
  type("Edit1", "1000000");
  type("Edit2", "1234");
  type("Edit3", "10");
  type("Edit4", "5");
  QSignalSpy quantity(control<QPushButton>("Button1"), &QPushButton::clicked);
  QSignalSpy profitLoss(control<QPushButton>("Button2"), &QPushButton::clicked);
  for (int page = 0; page < 2; ++page) {
    pages()->setCurrentIndex(page);
    for (QWidget* stop : tabStops(page)) {
      // The keypad's Enter key arrives with KeypadModifier, so both forms of Enter are tried on
      // each stop.
      for (const auto& [key, modifier] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                          std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        SCOPED_TRACE(stop->objectName().toStdString() + " key " + std::to_string(key));
        focus(stop);
        // Cleared before each key, so each press must click exactly one button on its own.
        quantity.clear();
        profitLoss.clear();
        QTest::keyClick(stop, key, modifier);
        EXPECT_EQ(quantity.count(), page == 0 ? 1 : 0);
        EXPECT_EQ(profitLoss.count(), page == 1 ? 1 : 0);
        EXPECT_EQ(QApplication::focusWidget(), stop);
      }
    }
  }
  // The runs left their results: 1,000,000 over 1234 is 810.37, shown as 810; Edit1 keeping its
  // text shows no Enter character was typed.
  EXPECT_EQ(text("Label4"), "810");
  EXPECT_EQ(text("Label10"), "1,357");
  EXPECT_EQ(control<QLineEdit>("Edit1")->text(), "1000000");
}

TEST_F(KeyboardRulesTest, EnterWithAModifierAndEscapeRunNothing) {
  QSignalSpy quantity(control<QPushButton>("Button1"), &QPushButton::clicked);
  QSignalSpy profitLoss(control<QPushButton>("Button2"), &QPushButton::clicked);
  for (int page = 0; page < 2; ++page) {
    pages()->setCurrentIndex(page);
    for (QWidget* stop : tabStops(page)) {
      focus(stop);
      for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(stop, Qt::Key_Return, modifier);
        QTest::keyClick(stop, Qt::Key_Enter, modifier | Qt::KeypadModifier);
      }
      QTest::keyClick(stop, Qt::Key_Escape);
    }
  }
  EXPECT_EQ(quantity.count(), 0);
  EXPECT_EQ(profitLoss.count(), 0);
  EXPECT_EQ(text("Label20"), "");
}

// The entries are still empty here, so the quantity page's run reports its prompt for integers in
// the status line.
TEST_F(KeyboardRulesTest, EnterRightAfterStartRunsTheQuantityPage) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(text(pelorin::form::kStatusLine),
            FromUtf8(pelorin::user_texts::quantity_page::kEnterIntegers));
}

TEST_F(KeyboardRulesTest, CtrlTabTakesTheFocusAlongIntoTheOtherPage) {
  type("Edit1", "12");
  focus(control("Edit1"));
  QTest::keyClick(control("Edit1"), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pages()->currentIndex(), 1);
  EXPECT_EQ(QApplication::focusWidget(), control("Edit3"));
  QTest::keyClick(control("Edit3"), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(pages()->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), control("Edit1"));
  QTest::keyClick(control("Edit1"), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
  // Ctrl+Shift+Tab from page 0 wraps back to the last page, index 2, and Ctrl+Tab from there wraps
  // forward to page 0.
  EXPECT_EQ(pages()->currentIndex(), 2);
  EXPECT_EQ(QApplication::focusWidget(), control("Edit5"));
  QTest::keyClick(control("Edit5"), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pages()->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), control("Edit1"));
  // Moving between pages leaves what was typed in an entry.
  EXPECT_EQ(control<QLineEdit>("Edit1")->text(), "12");
}

TEST_F(KeyboardRulesTest, CtrlTabOnThePageTabsLeavesTheFocusThere) {
  focus(pages()->tabBar());
  QTest::keyClick(pages()->tabBar(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pages()->currentIndex(), 1);
  EXPECT_EQ(QApplication::focusWidget(), pages()->tabBar());
  QTest::keyClick(pages()->tabBar(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pages()->currentIndex(), 2);
  QTest::keyClick(pages()->tabBar(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pages()->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), pages()->tabBar());
}

TEST_F(KeyboardRulesTest, EntriesAreRightAlignedFromTheFirstKeystroke) {
  pages()->setCurrentIndex(1);
  QLineEdit* edit = control<QLineEdit>("Edit3");
  focus(edit);
  QTest::keyClick(edit, Qt::Key_7);
  // Drawing the entry places its text, so the cursor rectangle read next reflects the alignment; a
  // cursor past half the width means the text sits on the right.
  edit->grab();  // the text's place is worked out when the entry is drawn
  EXPECT_TRUE(edit->alignment().testFlag(Qt::AlignRight));
  EXPECT_GT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), edit->width() / 2);
}

// A control that presses Tab on its window as it is destroyed.
class PressesTabAsItGoes : public QWidget {
 public:
  explicit PressesTabAsItGoes(QWidget* window) : QWidget(window), window_(window) {}
  // Sends Tab to the window from inside the destructor, while the window is partway through
  // destroying its children.
  ~PressesTabAsItGoes() override {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(window_, &tab);
  }

 private:
  QWidget* window_;
};

// State: a control of the window that presses a key as it goes, the first of
// the window's children to be destroyed. Action: the window is destroyed.
// Expected: the key meets no rules that are gone (the sanitizer build sees
// any use of them).
TEST_F(KeyboardRulesTest, AKeyPressedWhileTheWindowIsDestroyedReachesNoRulesThatAreGone) {
  auto* pressing = new PressesTabAsItGoes(form_.get());
  // Moves this control to the front of the window's children, so it is destroyed first, while the
  // rest of the window still exists.
  pressing->lower();  // first in the list of children, which go in order
  // Destroying the form runs the destructor above; a sanitizer build reports any use of freed
  // memory.
  form_.reset();
}

}  // namespace
