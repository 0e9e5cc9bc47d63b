// The entries take no input method: the platform's input context, asking
// the focused entry, hears that it takes none, so a Japanese input method
// left on does not write its full-width digits there. An on-screen keyboard
// hears that the entry takes a number with its sign and decimal point.
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <vector>

#include "window/form_lookup.h"
#include "window_fixture.h"

namespace {

std::vector<pelorin::ControlIndex> EveryEntry() {
  std::vector<pelorin::ControlIndex> entries;
  for (std::size_t i = 0; i < pelorin::kForm1.controls.size(); ++i) {
    if (pelorin::kForm1.controls[i].kind == pelorin::WidgetKind::kEdit) {
      entries.push_back(static_cast<pelorin::ControlIndex>(i));
    }
  }
  return entries;
}

// What Qt asks the object with the focus, by an event, each time the focus
// moves, to tell the platform's input context whether to take the keys.
bool FocusTakesAnInputMethod() {
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
  return query.value(Qt::ImEnabled).toBool();
}

using InputMethodTest = WindowTest;

TEST_F(InputMethodTest, EachEntryRefusesTheInputMethodAndHintsAtNumbers) {
  for (const pelorin::ControlIndex index : EveryEntry()) {
    QLineEdit* entry = control<QLineEdit>(index);
    SCOPED_TRACE(entry->objectName().toStdString());
    EXPECT_FALSE(entry->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(entry->inputMethodHints(), Qt::ImhFormattedNumbersOnly);

    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints | Qt::ImMaximumTextLength);
    QCoreApplication::sendEvent(entry, &query);
    EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
    EXPECT_EQ(query.value(Qt::ImHints).toInt(), Qt::ImhFormattedNumbersOnly);
    EXPECT_EQ(query.value(Qt::ImMaximumTextLength).toInt(), entry->maxLength())
        << "the entry's other answers stand";
  }
}

TEST_F(InputMethodTest, TheInputContextHearsNoneWhileAnEntryHasTheFocus) {
  // Another entry of the application would take one: the question is heard.
  QLineEdit text;
  text.show();
  text.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&text));
  ASSERT_TRUE(FocusTakesAnInputMethod());

  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  for (const pelorin::ControlIndex index : EveryEntry()) {
    QLineEdit* entry = control<QLineEdit>(index);
    SCOPED_TRACE(entry->objectName().toStdString());
    pages()->setCurrentIndex(pelorin::PageOf(index));
    entry->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusObject() == entry; }));
    EXPECT_FALSE(FocusTakesAnInputMethod());
    QTest::keyClicks(entry, "-1");
    EXPECT_EQ(entry->text(), "-1") << "keys still type";
  }
}

}  // namespace
