#pragma once

#include <QObject>
#include <optional>

#include "pages/page_controls.h"

class QMenu;
class QWidget;

namespace pelorin {

class FormBehaviour;
class QtToolkitWindow;

// The menu a result offers on a right click anywhere in its box: its one
// entry, コピー, puts the result's number on the clipboard. The menu pops up
// without a loop of its own and shows in the window's font.
class ResultMenu : public QObject {
  Q_OBJECT

 public:
  ResultMenu(QWidget* window, const QtToolkitWindow& toolkit, FormBehaviour& behaviour);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  const QtToolkitWindow& toolkit_;
  FormBehaviour& behaviour_;
  QMenu* menu_;
  // The result the open menu was offered for.
  std::optional<Result> offeredFor_;
};

}  // namespace pelorin
