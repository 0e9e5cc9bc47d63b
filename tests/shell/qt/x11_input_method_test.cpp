// Keys typed with a Japanese input method left on (IBus with Anthy, in
// hiragana, where it types full-width digits), through a real X server
// (xdotool): the entries get the half-width digits typed, where a text field
// that takes the input method gets Anthy's full-width ones.
// `run_under_x11 --input-method` gives these tests their own Xvfb, D-Bus
// session, openbox and IBus.
#include <QLineEdit>

#include "tool_run.h"
#include "window_fixture.h"

namespace {

constexpr int kBoundMs = 15000;  // only so that a fault ends in a failure

void xdotool(const QStringList& arguments) {
  const ToolRun run = RunTool(QStringLiteral("xdotool"), arguments);
  ASSERT_TRUE(run.finished && run.exitCode == 0) << "xdotool: " << run.errors.toStdString();
}

// Whether the field shows the text, waited for; the text it shows if not.
testing::AssertionResult Shows(const QLineEdit* field, const QString& text) {
  if (QTest::qWaitFor([&] { return field->text() == text; }, kBoundMs)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << field->objectName().toStdString() << " shows \"" << field->text().toStdString() << "\"";
}

// Activates the field's window through the window manager, as a click on
// it would, so that the X server sends it xdotool's keys, and gives the
// field the focus there.
void focus(QWidget* field) {
  xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
           QString::number(field->window()->winId())});
  field->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return field->hasFocus() && field->isActiveWindow(); }, kBoundMs));
}

using X11InputMethodTest = WindowTest;

TEST_F(X11InputMethodTest, EntriesGetHalfWidthDigitsWithTheInputMethodOn) {
  // Anthy is on: a text field that takes it gets its full-width digits and
  // long vowel mark once Enter commits them.
  QLineEdit other;
  other.setObjectName("other");
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  ASSERT_NO_FATAL_FAILURE(focus(&other));
  xdotool({QStringLiteral("type"), QStringLiteral("--"), QStringLiteral("-500")});
  xdotool({QStringLiteral("key"), QStringLiteral("Return")});
  ASSERT_TRUE(Shows(&other, QStringLiteral("ー５００")));

  for (std::size_t i = 0; i < pelorin::kForm1.controls.size(); ++i) {
    if (pelorin::kForm1.controls[i].kind != pelorin::WidgetKind::kEdit) {
      continue;
    }
    const auto index = static_cast<pelorin::ControlIndex>(i);
    QLineEdit* entry = control<QLineEdit>(index);
    SCOPED_TRACE(entry->objectName().toStdString());
    pages()->setCurrentIndex(pelorin::PageOf(index));
    ASSERT_NO_FATAL_FAILURE(focus(entry));
    xdotool({QStringLiteral("type"), QStringLiteral("--"), QStringLiteral("-50")});
    EXPECT_TRUE(Shows(entry, QStringLiteral("-50")));
  }
}

}  // namespace
