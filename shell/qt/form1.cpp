/*
 * Builds the one window from its generated description and joins it to the window's rules. The
 * constructor sets up the widgets and applies their font heights. It then wraps them in a toolkit
 * window and builds the FormBehaviour over it with the application's error store, and FormCreate
 * finishes the setup. The click and activation handlers only forward to the behaviour. Locale and
 * window-state changes arrive through changeEvent.
 */
#include "shell/qt/form1.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QTabWidget>

#include "shell/qt/accessible_names.h"
#include "shell/qt/font_heights.h"
#include "shell/qt/input_method_off.h"
#include "shell/qt/pelorin_application.h"
#include "shell/qt/result_menu.h"
#include "ui_form1.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"

namespace {

// kLeft breaks out of the switch and gets AlignLeft, as does any value outside the enum.
Qt::Alignment HorizontalAlignment(pelorin::TextAlignment alignment) {
  switch (alignment) {
    case pelorin::TextAlignment::kLeft:
      break;
    case pelorin::TextAlignment::kCenter:
      return Qt::AlignHCenter;
    case pelorin::TextAlignment::kRight:
      return Qt::AlignRight;
  }
  return Qt::AlignLeft;
}

}  // namespace

// The order matters: the toolkit looks up widgets that setupUi made, the behaviour needs the
// toolkit, and FormCreate uses both.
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
  // Runs under the application's error guard, as event handling does, so an error raised while the
  // window is set up waits in the error store.
  pelorin::PelorinApplication::Errors().Guard([&] {
    connect(
        qApp, &QGuiApplication::applicationStateChanged, this,
        [this](Qt::ApplicationState state) {
          // Queued, the handler runs from the event loop once the state change has been delivered.
          state == Qt::ApplicationActive ? FormActivate() : FormDeactivate();
        },
        Qt::QueuedConnection);
    move(pelorin::kForm1.client.x, pelorin::kForm1.client.y);
    // The entries take the alignment the description gives them here, at the
    // window's creation, rather than in setupUi.
    for (const pelorin::Entry entry : pelorin::form::kEntries) {
      const pelorin::ControlIndex control = pelorin::form::ControlOf(entry);
      // The cast relies on each entry's control being a QLineEdit; Widget throws std::out_of_range
      // for an index past the controls.
      static_cast<QLineEdit*>(toolkit_->Widget(control))
          ->setAlignment(HorizontalAlignment(pelorin::Describe(control).alignment) |
                         Qt::AlignVCenter);
    }
    // setupUi gave the entries for numbers their hints; the input method
    // itself only the window can turn off.
    for (std::size_t i = 0; i < pelorin::kForm1.controls.size(); ++i) {
      // Position i in kForm1.controls is the control's ControlIndex, as the toolkit collects its
      // widgets in that order.
      if (pelorin::kForm1.controls[i].numbersOnly) {
        pelorin::TurnInputMethodOff(toolkit_->Widget(static_cast<pelorin::ControlIndex>(i)));
      }
    }
    keyBinding_ = std::make_unique<pelorin::KeyBinding>(this, *behaviour_);
    new pelorin::ResultMenu(this, *toolkit_, *behaviour_);
    pelorin::NameQtCreatedControls(
        static_cast<QTabWidget*>(toolkit_->Widget(pelorin::form::kPages)),
        pelorin::Describe(pelorin::form::kPages).tabBarNames);
  });
}

void TForm1::Button1Click() {
  behaviour_->Button1Click();
}

void TForm1::Button2Click() {
  behaviour_->Button2Click();
}

void TForm1::Button3Click() {
  behaviour_->Button3Click();
}

void TForm1::FormActivate() {
  behaviour_->FormActivate();
}

void TForm1::FormDeactivate() {
  behaviour_->FormDeactivate();
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // LocaleChange rereads the grouping and decimal characters. Any window-state change, a maximise
  // included, is reported as minimised or restored according to isMinimized.
  if (event->type() == QEvent::LocaleChange) {
    toolkit_->RefreshDisplayCharacters();
  } else if (event->type() == QEvent::WindowStateChange) {
    isMinimized() ? behaviour_->WindowMinimised() : behaviour_->WindowRestored();
  }
}
