// The yardstick for Pelorin's start-up: the least a Qt Widgets program does
// to show a window of the same size and colour, built with the same compiler,
// flags and Qt. scripts/measure_startup compares the two.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::white);
  window.setPalette(palette);
  window.setFixedSize(314, 300);
  window.show();
  return application.exec();
}
