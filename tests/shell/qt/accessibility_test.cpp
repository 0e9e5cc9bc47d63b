// The window as a screen reader's tree shows it: every control a user can
// reach has a Japanese name, the decorative frames are not there, results
// read as they show, and each calculation tells its outcome.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <QToolButton>
#include <functional>

#include "shell/qt/bevel.h"
#include "window_fixture.h"

namespace {

bool HasJapanese(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3040 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) ||
        (u >= 0xff00 && u <= 0xffef)) {
      return true;
    }
  }
  return false;
}

// What a user reaches: what takes the focus, and what can be pressed or
// chosen, the unit group's items and the hidden tab-scroll buttons included.
bool Reachable(const QWidget* widget) {
  return widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(widget);
}

void Walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
  visit(node);
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(node->indexOfChild(child), i);
    EXPECT_EQ(child->parent(), node);
    Walk(child, visit);
  }
}

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

TEST_F(WindowTest, EveryReachableControlHasAJapaneseName) {
  int reachable = 0;
  int scrollButtons = 0;
  Walk(Accessible(form_.get()), [&](QAccessibleInterface* node) {
    auto* widget = qobject_cast<QWidget*>(node->object());
    if (widget == nullptr || !Reachable(widget)) {
      return;
    }
    ++reachable;
    scrollButtons += qobject_cast<QToolButton*>(widget) != nullptr;
    EXPECT_TRUE(HasJapanese(node->text(QAccessible::Name)))
        << widget->metaObject()->className() << " " << widget->objectName().toStdString() << ": \""
        << node->text(QAccessible::Name).toStdString() << "\"";
  });
  // The walk did reach the controls: 4 entries, 2 buttons, the group and its
  // 7 items, the tab bar and its 2 scroll buttons.
  EXPECT_GE(reachable, 17);
  EXPECT_EQ(scrollButtons, 2);
}

TEST_F(WindowTest, DecorativeFramesAreNotInTheTree) {
  ASSERT_FALSE(form_->findChildren<pelorin::Bevel*>().isEmpty());
  Walk(Accessible(form_.get()), [](QAccessibleInterface* node) {
    EXPECT_EQ(qobject_cast<pelorin::Bevel*>(node->object()), nullptr)
        << node->object()->objectName().toStdString();
  });
  // The controls beside them still are.
  EXPECT_GE(Accessible(control("TabSheet2"))->indexOfChild(Accessible(control("Edit3"))), 0);
}

// The tab bar is named as the code names it, whichever page shows, and lists
// the pages' tabs, which switch pages as a screen reader presses them.
TEST_F(WindowTest, TabBarIsNamedByItsOwnNameAndListsThePages) {
  QAccessibleInterface* bar = Accessible(pages()->tabBar());
  ASSERT_EQ(bar->role(), QAccessible::PageTabList);
  ASSERT_GE(bar->childCount(), 2);
  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    QAccessibleInterface* tab = bar->child(1 - page);
    ASSERT_EQ(tab->role(), QAccessible::PageTab);
    EXPECT_EQ(tab->text(QAccessible::Name), pages()->tabText(1 - page));
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pages()->currentIndex(), 1 - page);
    EXPECT_TRUE(tab->state().selected);
    EXPECT_FALSE(bar->child(page)->state().selected);
    EXPECT_EQ(bar->text(QAccessible::Name), "計算の切り替え");
  }
}

// The results of the window description, and the notes that have a caption:
// each label that names its caption.
std::vector<QLabel*> Results(const QWidget* window) {
  std::vector<QLabel*> results;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->property("captionLabel").isValid()) {
      results.push_back(label);
    }
  }
  return results;
}

TEST_F(WindowTest, ResultsReadAsTheyShowAndAreLabelledByTheirCaptions) {
  type("Edit1", "1000000");
  type("Edit2", "1234");
  QTest::keyClick(control("Edit2"), Qt::Key_Return);
  ASSERT_EQ(text("Label22"), "460");
  const std::vector<QLabel*> results = Results(form_.get());
  ASSERT_EQ(results.size(), 12u);
  for (QLabel* result : results) {
    SCOPED_TRACE(result->objectName().toStdString());
    QAccessibleInterface* accessible = Accessible(result);
    EXPECT_EQ(accessible->valueInterface(), nullptr) << "no value, so no Increase/Decrease";
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()),
              result->text());
    EXPECT_EQ(accessible->text(QAccessible::Name), result->text());

    const auto* caption =
        control<QLabel>(result->property("captionLabel").toByteArray().constData());
    const auto labelledBy = accessible->relations(QAccessible::Label);
    ASSERT_EQ(labelledBy.size(), 1);
    EXPECT_EQ(labelledBy.front().first, Accessible(const_cast<QLabel*>(caption)));
    EXPECT_EQ(labelledBy.front().first->text(QAccessible::Name), caption->text());
    const auto labelFor = labelledBy.front().first->relations(QAccessible::Labelled);
    ASSERT_EQ(labelFor.size(), 1);
    EXPECT_EQ(labelFor.front().first, accessible);
  }
  // A result's characters stand side by side along it, as flat review finds
  // them.
  QAccessibleTextInterface* shares = Accessible(control("Label4"))->textInterface();
  ASSERT_EQ(shares->characterCount(), 3);
  EXPECT_LT(shares->characterRect(0).right(), shares->characterRect(1).left() + 1);
  EXPECT_TRUE(control("Label4")
                  ->rect()
                  .translated(control("Label4")->mapToGlobal(QPoint()))
                  .contains(shares->characterRect(2)));
}

// The outcome notice is in the tree, as the window's last child, with no
// place on the screen for a review of the window to find.
TEST_F(WindowTest, OutcomeNoticeIsTheWindowsLastChildAndTakesNoRoom) {
  type("Edit1", "1000000");
  type("Edit2", "1234");
  control<QPushButton>("Button1")->click();
  QAccessibleInterface* window = Accessible(form_.get());
  QAccessibleInterface* notice = window->child(window->childCount() - 1);
  ASSERT_EQ(notice->role(), QAccessible::Notification);
  EXPECT_EQ(notice->parent(), window);
  EXPECT_EQ(notice->text(QAccessible::Name), "売買可能株数 810株、差し引き余力 460円");
  EXPECT_TRUE(notice->rect().isEmpty());
}

// The group keeps the focus; its chosen item is what reports itself focused.
TEST_F(WindowTest, UnitGroupsChosenItemHoldsTheGroupsFocus) {
  units()->setFocus();
  QTest::keyClick(units(), Qt::Key_Down);
  QAccessibleInterface* chosen = Accessible(units()->item(1));
  EXPECT_TRUE(chosen->state().focused);
  EXPECT_TRUE(chosen->state().checked);
  EXPECT_TRUE(chosen->state().focusable);
  EXPECT_EQ(chosen->role(), QAccessible::RadioButton);
  EXPECT_EQ(chosen->text(QAccessible::Name), "5株");
  EXPECT_FALSE(Accessible(units()->item(0))->state().focused);
  EXPECT_FALSE(Accessible(units()->item(0))->state().checked);
  control("Edit1")->setFocus();
  EXPECT_FALSE(chosen->state().focused);
}

}  // namespace
