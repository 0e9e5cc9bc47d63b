#pragma once

#include <QWidget>
#include <memory>

#include "shell/qt/key_binding.h"
#include "shell/qt/qt_toolkit_window.h"
#include "window/form_behaviour.h"

namespace Ui {
class TForm1;
}

// The one window: both calculator pages, the status line and the window's
// own behaviour, which the window's rules (FormBehaviour) keep. Its handlers
// are bound to their events by name in the window description.
class TForm1 : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool AlphaBlend READ alphaBlend WRITE setAlphaBlend)
  Q_PROPERTY(int AlphaBlendValue READ alphaBlendValue WRITE setAlphaBlendValue)

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Translucency: while AlphaBlend is on the window shows at an opacity of
  // AlphaBlendValue / 255. Setting a value it already holds does nothing.
  bool alphaBlend() const { return behaviour_->AlphaBlend(); }
  void setAlphaBlend(bool on) { behaviour_->SetAlphaBlend(on); }
  int alphaBlendValue() const { return behaviour_->AlphaBlendValue(); }
  void setAlphaBlendValue(int value) { behaviour_->SetAlphaBlendValue(value); }

 public slots:
  void Button1Click();
  void FormCreate();
  void Button2Click();
  void Button3Click();
  void FormActivate();
  void FormDeactivate();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  std::unique_ptr<Ui::TForm1> ui_;
  std::unique_ptr<pelorin::QtToolkitWindow> toolkit_;
  std::unique_ptr<pelorin::FormBehaviour> behaviour_;
  // After the rules it hands keys to, so that it goes first: no key can
  // reach rules that are gone while the window's controls are destroyed.
  std::unique_ptr<pelorin::KeyBinding> keyBinding_;
};
