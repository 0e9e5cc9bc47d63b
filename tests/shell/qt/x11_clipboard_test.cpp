// What another program pastes after a copy from the window, under a real X
// server: the results' menu opened with a real right click and コピー chosen
// with the pointer, Ctrl+Shift+C typed on the keyboard (xdotool), and the
// clipboard read back by another X client (xclip). run_under_x11 gives these
// tests their own Xvfb, D-Bus session and openbox.
#include <QApplication>
#include <QMenu>

#include "tests/copy_rows.h"
#include "tool_run.h"
#include "window_fixture.h"

namespace {

constexpr int kBoundMs = 15000;  // only so that a fault ends in a failure

QString At(int coordinate) {
  return QString::number(coordinate);
}

class X11ClipboardTest : public WindowTest {
 protected:
  // The clipboard's text as another X client reads it.
  static QString pasted() {
    const ToolRun run =
        RunTool(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    EXPECT_TRUE(run.finished && run.exitCode == 0) << "xclip: " << run.errors.toStdString();
    return run.output;
  }

  static void xdotool(const QStringList& arguments) {
    const ToolRun run = RunTool(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(run.finished && run.exitCode == 0) << "xdotool: " << run.errors.toStdString();
  }

  static void clickAt(const QPoint& screen, int button) {
    xdotool({QStringLiteral("mousemove"), At(screen.x()), At(screen.y()), QStringLiteral("click"),
             At(button)});
  }

  // A right click in the middle of the result's box, then コピー chosen with
  // the pointer from the menu that opens.
  void copyWithTheMenu(pelorin::Result result) const {
    QWidget* box = control(pelorin::form::ControlsOf(result).box);
    clickAt(box->mapToGlobal(box->rect().center()), 3);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
          return menu != nullptr && menu->isVisible();
        },
        kBoundMs))
        << "no menu opened";
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* copy = menu->actions().front();
    EXPECT_EQ(copy->text(), "コピー");
    clickAt(menu->mapToGlobal(menu->actionGeometry(copy).center()), 1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }, kBoundMs))
        << "the menu stayed open";
  }

  // Types the row's entries, each on its page, chooses its unit and
  // calculates its page with Enter.
  void enter(const pelorin::rows::CopyRow& row) const {
    pages()->setCurrentIndex(0);
    clickUnit(row.unitIndex);
    for (const auto& [into, text] : row.entries) {
      pages()->setCurrentIndex(pelorin::PageOf(pelorin::form::ControlOf(into)));
      type(into, text);
    }
    pages()->setCurrentIndex(row.page);
    QTest::keyClick(entry(row.entries.begin()->first), Qt::Key_Return);
  }
};

// Blank, negative and 19-digit results on both pages (tests/copy_rows.h).
TEST_F(X11ClipboardTest, AnotherProgramPastesTheNumbersCopied) {
  entry(pelorin::Entry::kBuyingPower)->setMaxLength(19);
  for (const pelorin::rows::CopyRow& row : pelorin::rows::kCopyRows) {
    SCOPED_TRACE(row.name);
    enter(row);
    copyWithTheMenu(row.copied);
    EXPECT_EQ(pasted().toStdString(), row.number);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+c")});
    EXPECT_EQ(pasted().toStdString(), row.pageLines);
  }
}

}  // namespace
