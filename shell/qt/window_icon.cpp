#include "shell/qt/window_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <map>

#include "shell/qt/window_icon_pixels.h"

namespace pelorin {
namespace {

// One image per size, each made a pixmap on its first use. A request for a
// size between two is met by the next larger one, scaled down, and beyond
// the largest by the largest; every mode and state look the same, as a
// window's icon is only ever drawn in one.
class IconPixelsEngine : public QIconEngine {
 public:
  IconPixelsEngine() {
    for (const IconPixels& image : kWindowIconImages) {
      sizes_.try_emplace(image.side, image);
    }
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QPixmap& image = PixmapOf(BestSize(std::max(size.width(), size.height())));
    return image.size() == size ? image
                                : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side =
        std::min({BestSize(std::max(size.width(), size.height())), size.width(), size.height()});
    return {side, side};
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const auto& [size, sized] : sizes_) {
      sizes.append(QSize(size, size));
    }
    return sizes;
  }

  QIconEngine* clone() const override { return new IconPixelsEngine(*this); }

 private:
  int BestSize(int wanted) const {
    const auto fit = sizes_.lower_bound(wanted);
    return fit != sizes_.end() ? fit->first : sizes_.rbegin()->first;
  }

  const QPixmap& PixmapOf(int size) {
    Sized& sized = sizes_.at(size);
    if (sized.pixmap.isNull()) {
      const auto* bytes = reinterpret_cast<const uchar*>(sized.image.pixels);
      sized.pixmap = QPixmap::fromImage(
          QImage(bytes, sized.image.side, sized.image.side, QImage::Format_ARGB32));
    }
    return sized.pixmap;
  }

  struct Sized {
    explicit Sized(const IconPixels& pixels) : image(pixels) {}
    IconPixels image;
    QPixmap pixmap;  // null until first asked for
  };
  std::map<int, Sized> sizes_;  // by side
};

}  // namespace

QIcon WindowIcon() {
  return QIcon(new IconPixelsEngine);
}

}  // namespace pelorin
