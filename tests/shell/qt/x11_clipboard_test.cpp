// What another program pastes after a copy from the window, under a real X
// server: the results' menu opened with a real right click and コピー chosen
// with the pointer, Ctrl+Shift+C typed on the keyboard (xdotool), and the
// clipboard read back by another X client (xclip). run_under_x11 gives these
// tests their own Xvfb, D-Bus session and openbox.
#include <QApplication>
#include <QMenu>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "tool_run.h"
#include "window_fixture.h"

namespace {

constexpr int kBoundMs = 15000;  // only so that a fault ends in a failure

QString At(int coordinate) {
  return QString::number(coordinate);
}

// A case: the entries typed (the showing page's first) and the unit chosen, the result
// right-clicked and the number another program then pastes, and what Ctrl+Shift+C copies.
struct CopyCase {
  const char* name;
  int page;
  std::initializer_list<std::pair<pelorin::Entry, const char*>> entries;
  int unit;
  pelorin::Result clicked;
  std::string_view wantNumber;
  std::string_view wantPage;
};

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

  void enter(const CopyCase& c) const {
    pages()->setCurrentIndex(0);
    clickUnit(c.unit);
    for (const auto& [into, text] : c.entries) {
      pages()->setCurrentIndex(pelorin::PageOf(pelorin::form::ControlOf(into)));
      type(into, text);
    }
    pages()->setCurrentIndex(c.page);
    QTest::keyClick(entry(c.entries.begin()->first), Qt::Key_Return);
  }
};

// Blank, negative and 19-digit results on both pages. No entry a user can
// type on these pages gives a 19-digit result; a longer field stands in for
// one that could.
TEST_F(X11ClipboardTest, AnotherProgramPastesTheNumbersCopied) {
  using pelorin::Entry;
  using pelorin::Result;
  const CopyCase cases[] = {
      {"the worked example",
       0,
       {{Entry::kBuyingPower, "1000000"}, {Entry::kSharePrice, "1234"}},
       4,
       Result::kRemainingPower,
       "12800",
       "売買可能株数\t800\n差し引き余力\t12800\n"},
      {"a blank remainder",
       0,
       {{Entry::kBuyingPower, "100000"}, {Entry::kSharePrice, "1000"}},
       4,
       Result::kRemainingPower,
       "0",
       "売買可能株数\t100\n差し引き余力\t0\n"},
      {"a negative remainder",
       0,
       {{Entry::kBuyingPower, "-1050"}, {Entry::kSharePrice, "100"}},
       0,
       Result::kRemainingPower,
       "-50",
       "売買可能株数\t0\n差し引き余力\t-50\n"},
      {"a 19-digit share count",
       0,
       {{Entry::kBuyingPower, "9223372036854775807"}, {Entry::kSharePrice, "1"}},
       0,
       Result::kTradableShares,
       "9223372036854775807",
       "売買可能株数\t9223372036854775807\n差し引き余力\t0\n"},
      {"the profit-and-loss page's loss",
       1,
       {{Entry::kTakeProfitPercent, "10"},
        {Entry::kStopLossPercent, "5"},
        {Entry::kBuyingPower, "1000000"},
        {Entry::kSharePrice, "1234"}},
       4,
       Result::kLoss,
       "-49600",
       "利益確定ライン株価\t1357\n損切り確定ライン株価\t1172\n利益\t98400\n損失\t-49600\n"},
      {"the profit-and-loss page blank",
       1,
       {{Entry::kTakeProfitPercent, "0"},
        {Entry::kStopLossPercent, "0"},
        {Entry::kBuyingPower, "1000000"},
        {Entry::kSharePrice, "1234"}},
       4,
       Result::kProfit,
       "0",
       "利益確定ライン株価\t0\n損切り確定ライン株価\t0\n利益\t0\n損失\t0\n"},
  };
  entry(Entry::kBuyingPower)->setMaxLength(19);
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    enter(c);
    copyWithTheMenu(c.clicked);
    EXPECT_EQ(pasted().toStdString(), c.wantNumber);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+c")});
    EXPECT_EQ(pasted().toStdString(), c.wantPage);
  }
}

}  // namespace
