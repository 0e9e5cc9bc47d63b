#include <QMessageBox>
#include <stdexcept>

#include "error_box_watch.h"
#include "window_fixture.h"

namespace {

// An object whose event handler fails the way no calculation would.
class FailingObject : public QObject {
 public:
  explicit FailingObject(std::function<void()> fail) : fail_(std::move(fail)) {}
  bool event(QEvent*) override {
    fail_();
    return true;
  }

 private:
  std::function<void()> fail_;
};

// State: the window showing. Action: an event handler throws, a standard
// error or anything else. Expected: nothing unwinds out of the event's
// delivery; afterwards, not during it, the stop box captioned "Pelorin"
// shows the message over the window, centred on it; the program goes on.
TEST_F(WindowTest, AnErrorThatEscapesAHandlerIsShownLaterOverTheWindow) {
  const std::pair<std::function<void()>, const char*> failures[] = {
      {[] { throw std::runtime_error("Handler failed"); }, "Handler failed."},
      {[] { throw 42; }, "Unknown error."},
  };
  for (const auto& [fail, shown] : failures) {
    SCOPED_TRACE(shown);
    bool delivering = false;
    ErrorBoxWatch watch([&](QMessageBox* box) {
      EXPECT_FALSE(delivering) << "shown while the failed event was being delivered";
      EXPECT_EQ(box->windowTitle(), "Pelorin");
      EXPECT_EQ(box->text(), shown);
      EXPECT_EQ(box->icon(), QMessageBox::Critical);
      EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
      EXPECT_EQ(box->parentWidget(), form_.get());
      EXPECT_TRUE(box->isModal());
      const QPoint offCentre = box->frameGeometry().center() - form_->frameGeometry().center();
      EXPECT_LE(offCentre.manhattanLength(), 2)
          << "off centre by " << offCentre.x() << "," << offCentre.y();
    });
    FailingObject failing(fail);
    QEvent event(QEvent::User);
    delivering = true;
    EXPECT_NO_THROW(QApplication::sendEvent(&failing, &event));
    delivering = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.done(); }, 5000)) << "no error box";
  }
  // The program goes on: the next calculation runs as ever.
  type("Edit1", "1000000");
  type("Edit2", "1234");
  QTest::mouseClick(control("Button1"), Qt::LeftButton);
  EXPECT_EQ(text("Label4"), "810");
}

}  // namespace
