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

// The columns, in the label's device pixels, where its text puts ink.
std::pair<int, int> InkColumns(const QImage& alone) {
  int first = alone.width();
  int last = -1;
  for (int y = 0; y < alone.height(); ++y) {
    for (int x = 0; x < alone.width(); ++x) {
      if (qAlpha(alone.pixel(x, y)) > 0) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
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

// A result's ink lies between the inner edges of its box's frame.
void expectInkInsideItsBox(const QLabel* label, const QImage& alone, qreal scale) {
  const auto result =
      pelorin::ResultControlsOf(pelorin::FindControl(label->objectName().toStdString()));
  if (!result) {
    return;
  }
  const QRect box = label->parentWidget()
                        ->findChild<QWidget*>(FromUtf8(pelorin::Describe(result->box).name))
                        ->geometry();
  const auto [first, last] = InkColumns(alone);
  EXPECT_GE(label->x() * scale + first, (box.x() + 2) * scale) << "ink left of the box";
  EXPECT_LE(label->x() * scale + last, (box.right() - 1) * scale) << "ink right of the box";
}

// State: the window with wide grouped numbers in every result label, the
// widest any result can be among them, and the widest words in every note. Action: each page drawn
// at one and two device pixels to a pixel. Expected: every label on the page shows all of its text,
// captions and "円" included, and a result's ink stays inside its box.
TEST_F(WindowTest, FramesLeaveEveryPixelOfTheLabelsTextsVisible) {
  for (const char* number : {"810,300", "-50,238,600", "281,474,976,710,655", "-2,147,483,648,000",
                             "-268,435,454,999"}) {
    for (const pelorin::Result result : pelorin::form::kResults) {
      label(result)->setText(number);
    }
    control<QLabel>(pelorin::form::ControlsOf(pelorin::Note::kStopTick).label)
        ->setText(QString::fromUtf8("呼値 100,000円"));
    control<QLabel>(pelorin::form::ControlsOf(pelorin::Note::kDecidingLimit).label)
        ->setText(QString::fromUtf8("許容損失と余力"));
    for (const pelorin::ControlIndex page : pelorin::Pages()) {
      pages()->setCurrentWidget(control(page));
      for (const qreal scale : {1.0, 2.0}) {
        const QImage drawn = DrawnPage(control(page), scale);
        for (auto* label : control(page)->findChildren<pelorin::SizedLabel*>()) {
          SCOPED_TRACE(testing::Message() << number << " " << label->objectName().toStdString()
                                          << " at scale " << scale);
          const QImage alone = DrawnAlone(label, scale);
          ASSERT_GT(InkPixels(alone), 0) << "no text drawn";
          const std::vector<QPoint> covered = CoveredInk(alone, drawn, label->pos() * scale);
          EXPECT_TRUE(covered.empty()) << covered.size() << " pixels covered, the first at row "
                                       << covered.front().y() << " of " << alone.height();
          expectInkInsideItsBox(label, alone, scale);
        }
      }
    }
  }
}

}  // namespace