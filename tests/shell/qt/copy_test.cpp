// Copying results in the Qt window: the menu a result's box offers and the
// keys, read back from Qt's clipboard. What another program reads from the
// clipboard, with a real pointer and keyboard, is x11_clipboard_test's.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "window_fixture.h"

namespace {

class CopyTest : public WindowTest {
 protected:
  // Asks for a menu where a right click in the middle of `target` asks for
  // one; the menu that opened, if any.
  QMenu* requestMenuOver(QWidget* target) const {
    const QPoint middle = target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, middle, target->mapToGlobal(middle));
    QApplication::sendEvent(target, &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  QMenu* requestMenuOverBox(pelorin::Result result) const {
    QWidget* box = control(pelorin::form::ControlsOf(result).box);
    const QPoint middle = box->geometry().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, middle,
                              box->parentWidget()->mapToGlobal(middle));
    QApplication::sendEvent(box->parentWidget(), &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  static QString clipboard() { return QGuiApplication::clipboard()->text(); }
};

// Each result's box, on each page, offers one entry, コピー, in the window's
// face and size; an entry keeps its own menu, and a caption outside a box
// offers none.
TEST_F(CopyTest, EachResultsBoxOffersCopyInTheWindowsFont) {
  for (int page = 0; page < 2; ++page) {
    pages()->setCurrentIndex(page);
    for (const pelorin::Result result : pelorin::ResultsOf(page)) {
      SCOPED_TRACE(label(result)->objectName().toStdString());
      QMenu* menu = requestMenuOverBox(result);
      ASSERT_NE(menu, nullptr);
      ASSERT_EQ(menu->actions().size(), 1);
      EXPECT_EQ(menu->actions().front()->text(), "コピー");
      EXPECT_EQ(menu->font().family(), form_->font().family());
      EXPECT_EQ(menu->font().pixelSize(), 12);
      menu->close();
    }
  }
  pages()->setCurrentIndex(0);
  QMenu* entryMenu = requestMenuOver(entry(pelorin::Entry::kBuyingPower));
  ASSERT_NE(entryMenu, nullptr);
  EXPECT_NE(entryMenu->actions().size(), 1) << "the entry's own menu";
  entryMenu->close();
  pages()->setCurrentIndex(1);
  EXPECT_EQ(requestMenuOver(control("Label8")), nullptr) << "a caption above its box";
}

// The number behind the text, all 19 digits where the label shows the short
// scientific form. No entry a user can type on these pages gives a 19-digit
// result; a longer field stands in for one that could.
TEST_F(CopyTest, CopyPutsTheNumberBehindTheTextOnTheClipboard) {
  entry(pelorin::Entry::kBuyingPower)->setMaxLength(19);
  clickUnit(0);
  type(pelorin::Entry::kBuyingPower, "9223372036854775807");
  type(pelorin::Entry::kSharePrice, "1");
  QTest::keyClick(entry(pelorin::Entry::kSharePrice), Qt::Key_Return);
  ASSERT_EQ(text(pelorin::Result::kTradableShares), "9.22337203685478E18");
  QMenu* menu = requestMenuOverBox(pelorin::Result::kTradableShares);
  ASSERT_NE(menu, nullptr);
  menu->actions().front()->trigger();
  EXPECT_EQ(clipboard(), "9223372036854775807");
}

// Ctrl+C in an entry copies its selected text as before; Ctrl+Shift+C there
// copies the page's results and leaves the entry as it was.
TEST_F(CopyTest, CtrlCInAnEntryStillCopiesItsSelection) {
  type(pelorin::Entry::kBuyingPower, "1000000");
  QLineEdit* edit = entry(pelorin::Entry::kBuyingPower);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard(), "1000000");
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(clipboard(), "売買可能株数\t0\n差し引き余力\t0\n");
  EXPECT_EQ(edit->text(), "1000000");
  EXPECT_EQ(edit->selectedText(), "1000000");
}

}  // namespace
