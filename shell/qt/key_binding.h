#pragma once

#include <QObject>

class QWidget;

namespace pelorin {

class FormBehaviour;

// Hands every key pressed anywhere on the window to the window's key rules
// before the focused control sees it; a key a rule takes goes no further.
// The window owns it and ends it before the rules it hands keys to.
class KeyBinding : public QObject {
  Q_OBJECT

 public:
  KeyBinding(QWidget* window, FormBehaviour& behaviour);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  FormBehaviour& behaviour_;
};

}  // namespace pelorin
