// What the window tells assistive technology as it happens, as a platform
// bridge receives it: each calculation's outcome, the unit group's focus,
// and nothing of the decorative frames. Qt delivers these only while a
// platform bridge is active, so this runs under X11 with Qt's AT-SPI bridge
// switched on (run_under_x11 gives the X server and the D-Bus session).
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMenu>
#include <functional>
#include <utility>
#include <vector>

#include "shell/qt/bevel.h"
#include "window_fixture.h"

namespace {

constexpr int kBoundMs = 15000;  // only so that a fault ends in a failure

// Records the accessibility events the window sends, as a platform bridge
// would receive them, for the life of the object.
class EventLog {
 public:
  EventLog() {
    current_ = this;
    previous_ = QAccessible::installUpdateHandler(&EventLog::Record);
  }
  ~EventLog() {
    QAccessible::installUpdateHandler(previous_);
    current_ = nullptr;
  }

  struct Event {
    QAccessible::Event type;
    QAccessibleInterface* source;
    QString name;
  };
  std::vector<Event> take() { return std::exchange(events_, {}); }

  // What a notification said: its name when it was shown.
  std::vector<QString> told() {
    std::vector<QString> said;
    for (const Event& event : take()) {
      if (event.type == QAccessible::ObjectShow &&
          event.source->role() == QAccessible::Notification) {
        said.push_back(event.name);
      }
    }
    return said;
  }

 private:
  static void Record(QAccessibleEvent* event) {
    QAccessibleInterface* source = event->accessibleInterface();
    current_->events_.push_back({event->type(), source, source->text(QAccessible::Name)});
  }

  static inline EventLog* current_ = nullptr;
  QAccessible::UpdateHandler previous_ = nullptr;
  std::vector<Event> events_;
};

class AccessibilityEventsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Qt's bridge waits for the accessibility bus, which a screen reader
    // would have started.
    QDBusConnection::sessionBus().interface()->startService(QStringLiteral("org.a11y.Bus"));
    ASSERT_TRUE(QTest::qWaitFor(&QAccessible::isActive, kBoundMs)) << "no accessibility bridge";
  }
};

// State / Action / Expected: a screen reader hears each outcome once per
// calculation, wherever the focus is, repeated ones included.
TEST_F(AccessibilityEventsTest, EachCalculationTellsItsOutcome) {
  EventLog log;
  type("Edit1", "abc");
  type("Edit2", "1234");
  struct Step {
    const char* name;
    std::function<void()> action;
    std::vector<QString> want;
  };
  const QString enterIntegers = "余力、株価を整数で入力して下さい";
  const Step steps[] = {
      {"a wrong entry: the message",
       [&] { QTest::keyClick(control("Edit2"), Qt::Key_Return); },
       {enterIntegers}},
      {"the same again: said again",
       [&] { QTest::keyClick(control("Edit2"), Qt::Key_Return); },
       {enterIntegers}},
      {"a good calculation: the results with captions and units",
       [&] {
         type("Edit1", "1000000");
         QTest::keyClick(control("Edit2"), Qt::Key_Return);
       },
       {"売買可能株数 810株、差し引き余力 460円"}},
      {"the same again: said again",
       [&] { control<QPushButton>("Button1")->click(); },
       {"売買可能株数 810株、差し引き余力 460円"}},
      {"a zero result is blank, not a number",
       [&] {
         type("Edit1", "123400");
         QTest::keyClick(control("Edit1"), Qt::Key_Return);
       },
       {"売買可能株数 100株、差し引き余力 空欄"}},
      {"a new unit from the keyboard recalculates and tells it",
       [&] {
         units()->setFocus();
         QTest::keyClick(units(), Qt::Key_Left);
       },
       {"売買可能株数 空欄、差し引き余力 123,400円"}},
      {"the profit-and-loss page tells its four results",
       [&] {
         pages()->setCurrentIndex(1);
         type("Edit3", "10");
         type("Edit4", "5");
         QTest::keyClick(control("Edit4"), Qt::Key_Return);
       },
       {"利益確定ライン株価 1,357円、損切り確定ライン株価 1,172円、利益 空欄、損失 空欄"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    log.take();
    step.action();
    EXPECT_EQ(log.told(), step.want);
  }
}

// A copy is heard as a calculation is, through the notice, each time: what
// was copied, by the result's caption or the page's title.
TEST_F(AccessibilityEventsTest, EachCopyTellsWhatWasCopied) {
  EventLog log;
  QTest::keyClick(control("Edit1"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(log.told(), std::vector<QString>{"売買可能数計算の結果をコピーしました"});
  QTest::keyClick(control("Edit1"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(log.told(), std::vector<QString>{"売買可能数計算の結果をコピーしました"});
  pages()->setCurrentIndex(1);
  QWidget* box = control("Bevel5");
  QContextMenuEvent request(QContextMenuEvent::Mouse, box->geometry().center(),
                            box->parentWidget()->mapToGlobal(box->geometry().center()));
  QApplication::sendEvent(box->parentWidget(), &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  log.take();
  menu->actions().front()->trigger();
  EXPECT_EQ(log.told(), std::vector<QString>{"損失をコピーしました"});
  menu->close();
  QTest::keyClick(control("Edit3"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(log.told(), std::vector<QString>{"損益率計算の結果をコピーしました"});
}

// The notice is named before it shows, so that a reader finds the new text.
TEST_F(AccessibilityEventsTest, OutcomeNoticeIsNamedBeforeItShows) {
  EventLog log;
  control<QPushButton>("Button1")->click();
  std::vector<QAccessible::Event> noticeEvents;
  for (const auto& event : log.take()) {
    if (event.source->role() == QAccessible::Notification) {
      noticeEvents.push_back(event.type);
    }
  }
  EXPECT_EQ(noticeEvents, (std::vector{QAccessible::NameChanged, QAccessible::ObjectShow}));
}

// The group keeps the focus; its chosen item is what a screen reader is told
// is focused, before the calculation the choice starts tells its results.
TEST_F(AccessibilityEventsTest, UnitGroupReportsTheChosenItemAsFocused) {
  EventLog log;
  units()->setFocus();
  QApplication::processEvents();  // the group's own focus is told first
  std::vector<QString> focused;
  for (const auto& event : log.take()) {
    if (event.type == QAccessible::Focus) {
      focused.push_back(event.name);
    }
  }
  EXPECT_EQ(focused, (std::vector<QString>{"単元株数選択", "1株"}));

  QTest::keyClick(units(), Qt::Key_Down);
  std::vector<QString> told;
  for (const auto& event : log.take()) {
    if (event.type == QAccessible::Focus || event.type == QAccessible::ObjectShow) {
      told.push_back(event.name);
    }
  }
  EXPECT_EQ(told, (std::vector<QString>{"5株", "余力、株価を整数で入力して下さい"}));
}

// Switching pages shows and hides the frames with the pages, and nothing is
// told of them.
TEST_F(AccessibilityEventsTest, DecorativeFramesSendNoEvents) {
  EventLog log;
  pages()->setCurrentIndex(1);
  pages()->setCurrentIndex(0);
  int shown = 0;
  for (const auto& event : log.take()) {
    EXPECT_EQ(qobject_cast<pelorin::Bevel*>(event.source->object()), nullptr)
        << event.source->object()->objectName().toStdString();
    shown += event.type == QAccessible::ObjectShow;
  }
  EXPECT_GT(shown, 0) << "the pages' controls were shown";
}

}  // namespace
