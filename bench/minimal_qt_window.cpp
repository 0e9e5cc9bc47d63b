// The yardstick for Pelorin's start-up: the least a Qt Widgets program does
// to show a window of the same size and colour, built with the same compiler,
// flags and Qt. With --caption it also shows one line of Japanese text, so
// that it loads the text machinery (fontconfig, a Japanese face, shaping)
// that any window with a caption needs. scripts/measure_startup compares.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::white);
  window.setPalette(palette);
  window.setFixedSize(314, 300);
  if (argc > 1 && std::strcmp(argv[1], "--caption") == 0) {
    auto* caption = new QLabel(QStringLiteral("計算結果は参考値です"), &window);
    caption->move(8, 8);
  }
  window.show();
  return application.exec();
}
