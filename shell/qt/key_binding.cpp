#include "shell/qt/key_binding.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "window/form_behaviour.h"

namespace pelorin {
namespace {

Key KeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::kEnter;
    // Shift+Tab arrives as Backtab on some platforms and as Tab with Shift
    // on others; Shift says which way either way.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return Key::kTab;
    case Qt::Key_Left:
      return Key::kLeft;
    case Qt::Key_Right:
      return Key::kRight;
    case Qt::Key_Up:
      return Key::kUp;
    case Qt::Key_Down:
      return Key::kDown;
    case Qt::Key_C:
      return Key::kC;
    default:
      return Key::kOther;
  }
}

Modifiers ModifiersOf(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers();
  return {.shift = held.testFlag(Qt::ShiftModifier) || key.key() == Qt::Key_Backtab,
          .ctrl = held.testFlag(Qt::ControlModifier),
          .alt = held.testFlag(Qt::AltModifier)};
}

}  // namespace

KeyBinding::KeyBinding(QWidget* window, FormBehaviour& behaviour)
    : window_(window), behaviour_(behaviour) {
  // Application-wide, so that a key reaches the rules before the focused
  // control, whichever it is.
  qApp->installEventFilter(this);
}

bool KeyBinding::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) {
    return false;
  }
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != window_) {
    return false;
  }
  const auto& key = static_cast<const QKeyEvent&>(*event);
  return behaviour_.KeyPressed(KeyOf(key.key()), ModifiersOf(key));
}

}  // namespace pelorin
