// The result labels stand inside sunken frames whose bottom line runs along
// the labels' last pixel row, where the digits' feet and the tail of ","
// reach. A frame drawn over that row turns "810,300" into "810.300", so every
// pixel of a label's text must still show when its page is drawn.
#include <QImage>
#include <QPainter>

#include "shell/qt/sized_label.h"
#include "window_fixture.h"

namespace {

// `widget` drawn on its own, `scale` device pixels to a pixel, onto a
// transparent image: where it puts ink, and how much.
QImage DrawnAlone(QWidget* widget, qreal scale) {
  QImage image(widget->size() * scale, QImage::Format_ARGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// A page as the window draws it, children in their stacking order.
QImage DrawnPage(QWidget* page, qreal scale) {
  QImage image(page->size() * scale, QImage::Format_ARGB32);
  image.setDevicePixelRatio(scale);
  image.fill(page->palette().color(QPalette::Window));
  page->render(&image);
  return image;
}

// The pixels where the label's own text is at least three quarters opaque
// but the drawn page shows something else there: whatever the text was
// drawn over, a pixel that opaque keeps within a quarter of the text's
// colour, unless something was drawn over the text.
std::vector<QPoint> CoveredInk(const QImage& alone, const QImage& page, QPoint offset) {
  constexpr int kTolerance = 16;
  std::vector<QPoint> covered;
  for (int y = 0; y < alone.height(); ++y) {
    for (int x = 0; x < alone.width(); ++x) {
      const QRgb ink = alone.pixel(x, y);
      const int alpha = qAlpha(ink);
      if (alpha < 192) {
        continue;
      }
      const QRgb shown = page.pixel(offset + QPoint(x, y));
      const int allowed = (255 - alpha) + kTolerance;
      if (std::abs(qRed(shown) - qRed(ink)) > allowed ||
          std::abs(qGreen(shown) - qGreen(ink)) > allowed ||
          std::abs(qBlue(shown) - qBlue(ink)) > allowed) {
        covered.push_back(QPoint(x, y));
      }
    }
  }
  return covered;
}

int InkPixels(const QImage& alone) {
  int count = 0;
  for (int y = 0; y < alone.height(); ++y) {
    for (int x = 0; x < alone.width(); ++x) {
      count += qAlpha(alone.pixel(x, y)) >= 192 ? 1 : 0;
    }
  }
  return count;
}

// State: the window with wide grouped numbers in every result label.
// Action: each page drawn at one and two device pixels to a pixel. Expected:
// every label on the page shows all of its text, captions and "円" included.
TEST_F(WindowTest, FramesLeaveEveryPixelOfTheLabelsTextsVisible) {
  const char* results[] = {"Label4", "Label22", "Label10", "Label12", "Label16", "Label18"};
  for (const char* number : {"810,300", "-50,238,600"}) {
    for (const char* name : results) {
      control<pelorin::SizedLabel>(name)->setText(number);
    }
    for (const char* pageName : {"TabSheet1", "TabSheet2"}) {
      QWidget* page = control(pageName);
      pages()->setCurrentWidget(page);
      for (const qreal scale : {1.0, 2.0}) {
        const QImage drawn = DrawnPage(page, scale);
        for (auto* label : page->findChildren<pelorin::SizedLabel*>()) {
          SCOPED_TRACE(testing::Message() << number << " " << label->objectName().toStdString()
                                          << " at scale " << scale);
          const QImage alone = DrawnAlone(label, scale);
          ASSERT_GT(InkPixels(alone), 0) << "no text drawn";
          const std::vector<QPoint> covered = CoveredInk(alone, drawn, label->pos() * scale);
          EXPECT_TRUE(covered.empty()) << covered.size() << " pixels covered, the first at row "
                                       << covered.front().y() << " of " << alone.height();
        }
      }
    }
  }
}

}  // namespace
