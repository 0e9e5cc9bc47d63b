// The window as a screen reader's tree shows it: every control a user can
// reach has a Japanese name, and the decorative frames are not there.
#include <QAbstractButton>
#include <QAccessible>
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
    Walk(child, visit);
  }
}

TEST_F(WindowTest, EveryReachableControlHasAJapaneseName) {
  int reachable = 0;
  int scrollButtons = 0;
  Walk(QAccessible::queryAccessibleInterface(form_.get()), [&](QAccessibleInterface* node) {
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
  Walk(QAccessible::queryAccessibleInterface(form_.get()), [](QAccessibleInterface* node) {
    EXPECT_EQ(qobject_cast<pelorin::Bevel*>(node->object()), nullptr)
        << node->object()->objectName().toStdString();
  });
  // The controls beside them still are.
  QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(control("TabSheet2"));
  QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(control("Edit3"));
  EXPECT_GE(sheet->indexOfChild(edit), 0);
}

}  // namespace

namespace {

TEST_F(WindowTest, ResultsOfferTheNumberTheyShowAsTheirValue) {
  type("Edit1", "1000000");
  type("Edit2", "1234");
  QTest::keyClick(control("Edit2"), Qt::Key_Return);
  ASSERT_EQ(text("Label22"), "460");
  for (const auto& [name, value] : {std::pair{"Label4", 810.0}, std::pair{"Label22", 460.0}}) {
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(control(name));
    ASSERT_NE(result->valueInterface(), nullptr) << name;
    EXPECT_EQ(result->valueInterface()->currentValue(), QVariant(value)) << name;
  }
  QAccessibleInterface* status = QAccessible::queryAccessibleInterface(control("Label20"));
  EXPECT_EQ(status->role(), QAccessible::Notification);
}

}  // namespace
