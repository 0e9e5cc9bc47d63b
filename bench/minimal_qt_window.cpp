// The yardstick for Pelorin's start-up: the least a Qt Widgets program does
// to show a window of the same size and colour, built with the same compiler,
// flags and Qt. With --caption it also shows one line of Japanese text, so
// that it loads the text machinery (fontconfig, a Japanese face, shaping)
// that any window with a caption needs. scripts/measure_startup compares.
//
// With --late-paint (and --caption) it changes its caption one second after
// its first paint: a program that paints again after it has fallen idle,
// which scripts/count_startup_instructions must report rather than leave
// out of its count unsaid.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

bool HasArgument(int argc, char** argv, const char* wanted) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], wanted) == 0) {
      return true;
    }
  }
  return false;
}

// Changes the label's text a second after the first paint of the window it
// watches.
class LatePaint : public QObject {
 public:
  explicit LatePaint(QLabel* label) : QObject(label), label_(label) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(1000, label_, [label = label_] {
        label->setText(QStringLiteral("計算結果は参考値です。"));
      });
    }
    return false;
  }

 private:
  QLabel* label_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::white);
  window.setPalette(palette);
  window.setFixedSize(314, 300);
  if (HasArgument(argc, argv, "--caption")) {
    auto* caption = new QLabel(QStringLiteral("計算結果は参考値です"), &window);
    caption->move(8, 8);
    if (HasArgument(argc, argv, "--late-paint")) {
      window.installEventFilter(new LatePaint(caption));
    }
  }
  window.show();
  return application.exec();
}
