#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <string>
#include <string_view>

#include "shell/qt/bevel.h"
#include "shell/qt/form1.h"
#include "shell/qt/radio_group.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"
#include "window/layout.h"

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Failure output shows texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

// A fresh, shown and active window for each test, with its controls found by
// their names, as a user or a screen reader would find them.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm1>();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  template <typename Control = QWidget>
  Control* control(const char* name) const {
    auto* found = form_->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  template <typename Control = QWidget>
  Control* control(pelorin::ControlIndex index) const {
    const std::string_view name = pelorin::Describe(index).name;
    return control<Control>(std::string(name).c_str());
  }
  QLabel* label(pelorin::Result result) const {
    return control<QLabel>(pelorin::form::ControlsOf(result).label);
  }
  QLineEdit* entry(pelorin::Entry entry) const {
    return control<QLineEdit>(pelorin::form::ControlOf(entry));
  }

  QString text(const char* labelName) const { return control<QLabel>(labelName)->text(); }
  QString text(pelorin::ControlIndex label) const { return control<QLabel>(label)->text(); }
  QString text(pelorin::Result result) const { return label(result)->text(); }

  // Where the window's label rule puts a label for the text it shows,
  // measured in the label's own face.
  pelorin::LabelPlacement placement(pelorin::ControlIndex index) const {
    QLabel* shown = control<QLabel>(index);
    return pelorin::PlaceLabel(
        index, shown->text().toStdString(), pelorin::kDesignDpi,
        [&](std::string_view text, int pixels) {
          QFont font = shown->font();
          font.setPixelSize(pixels);
          const QFontMetrics metrics(font);
          return pelorin::TextSize{metrics.horizontalAdvance(FromUtf8(text)), metrics.height()};
        });
  }
  QTabWidget* pages() const { return control<QTabWidget>("PageControl1"); }
  pelorin::RadioGroup* units() const { return control<pelorin::RadioGroup>("RadioGroup1"); }

  void clickUnit(int index) const { QTest::mouseClick(units()->item(index), Qt::LeftButton); }

  // What a screen reader does to choose an item: the one action the item
  // offers it, "Toggle".
  void toggleUnitAsAScreenReader(int index) const {
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(units()->item(index))->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
  }

  void type(const char* editName, const QString& text) const {
    QLineEdit* edit = control<QLineEdit>(editName);
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  // Keys for ASCII text; other text arrives whole, as an input method
  // commits it.
  void type(pelorin::Entry into, std::string_view text) const {
    QLineEdit* edit = entry(into);
    edit->clear();
    const QString typed = FromUtf8(text);
    for (const QChar c : typed) {
      if (c.unicode() >= 0x80) {
        edit->insert(typed);
        return;
      }
    }
    QTest::keyClicks(edit, typed);
  }

  // Each result on the showing page where the label rule puts it for its
  // text, drawn whole, inside its box and over no other control (the frames
  // are drawn under it, and frame_ink_test sees that their lines show).
  void expectResultsInTheirBoxes() const {
    for (const pelorin::Result result : pelorin::form::kResults) {
      const pelorin::ResultControls r = pelorin::form::ControlsOf(result);
      if (pelorin::PageOf(r.label) != pages()->currentIndex()) {
        continue;
      }
      QLabel* shown = control<QLabel>(r.label);
      SCOPED_TRACE(shown->objectName().toStdString() + " \"" + shown->text().toStdString() + "\"");
      const QRect box = control(r.box)->geometry();
      EXPECT_EQ(shown->geometry(), toQRect(placement(r.label).rect));
      EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width());
      EXPECT_GE(shown->x(), box.x() + 2) << "past the inner edge of its box";
      EXPECT_LE(shown->geometry().right(), box.right() - 2);
      for (QWidget* other : shown->parentWidget()->findChildren<QWidget*>()) {
        if (other != shown && other != control(r.unit) && !qobject_cast<pelorin::Bevel*>(other) &&
            other->isVisible() && other->parentWidget() == shown->parentWidget()) {
          EXPECT_FALSE(shown->geometry().intersects(other->geometry()))
              << "over " << other->objectName().toStdString();
        }
      }
    }
  }

  static QRect toQRect(const pelorin::Rect& r) { return {r.x, r.y, r.width, r.height}; }

  std::unique_ptr<TForm1> form_;
};
