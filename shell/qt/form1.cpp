#include "shell/qt/form1.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QTabWidget>

#include "shell/qt/accessible_names.h"
#include "shell/qt/font_heights.h"
#include "shell/qt/key_binding.h"
#include "shell/qt/pelorin_application.h"
#include "shell/qt/result_menu.h"
#include "ui_form1.h"
#include "window/form_roles.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()) {
  ui_->setupUi(this);
  pelorin::ApplyFontHeights(this);
  toolkit_ = std::make_unique<pelorin::QtToolkitWindow>(this);
  behaviour_ =
      std::make_unique<pelorin::FormBehaviour>(*toolkit_, pelorin::PelorinApplication::Errors());
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  pelorin::PelorinApplication::Errors().Guard([&] {
    connect(
        qApp, &QGuiApplication::applicationStateChanged, this,
        [this](Qt::ApplicationState state) {
          state == Qt::ApplicationActive ? FormActivate() : FormDeactivate();
        },
        Qt::QueuedConnection);
    // A fixed size and no maximise button: nothing on the window adapts to
    // another size. Staying on top is set before the native window exists.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(size());
    move(pelorin::kForm1.client.x, pelorin::kForm1.client.y);
    for (const pelorin::Entry entry : pelorin::form::kEntries) {
      static_cast<QLineEdit*>(toolkit_->Widget(pelorin::form::ControlOf(entry)))
          ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    new pelorin::KeyBinding(this, *behaviour_);
    new pelorin::ResultMenu(this, *toolkit_, *behaviour_);
    pelorin::NameQtCreatedControls(
        static_cast<QTabWidget*>(toolkit_->Widget(pelorin::form::kPages)));
  });
}

void TForm1::Button1Click() {
  behaviour_->Button1Click();
}

void TForm1::Button2Click() {
  behaviour_->Button2Click();
}

void TForm1::FormActivate() {
  behaviour_->FormActivate();
}

void TForm1::FormDeactivate() {
  behaviour_->FormDeactivate();
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LocaleChange) {
    toolkit_->RefreshDisplayCharacters();
  } else if (event->type() == QEvent::WindowStateChange) {
    isMinimized() ? behaviour_->WindowMinimised() : behaviour_->WindowRestored();
  }
}
