#include "shell/qt/window_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <map>

namespace pelorin {
namespace {

// One image file per size, each decoded on its first use. A request for a
// size between two is met by the next larger one, scaled down, and beyond
// the largest by the largest; every mode and state look the same, as a
// window's icon is only ever drawn in one.
class IconFilesEngine : public QIconEngine {
 public:
  IconFilesEngine() {
    for (const int size : {PELORIN_WINDOW_ICON_SIZES}) {
      pixmaps_[size];
    }
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QPixmap& image = Decoded(BestSize(std::max(size.width(), size.height())));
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
    for (const auto& [size, image] : pixmaps_) {
      sizes.append(QSize(size, size));
    }
    return sizes;
  }

  QIconEngine* clone() const override { return new IconFilesEngine(*this); }

 private:
  int BestSize(int wanted) const {
    const auto fit = pixmaps_.lower_bound(wanted);
    return fit != pixmaps_.end() ? fit->first : pixmaps_.rbegin()->first;
  }

  const QPixmap& Decoded(int size) {
    QPixmap& image = pixmaps_.at(size);
    if (image.isNull()) {
      image.load(QStringLiteral(":/icons/pelorin-%1.png").arg(size));
    }
    return image;
  }

  std::map<int, QPixmap> pixmaps_;  // by size; null until decoded
};

}  // namespace

QIcon WindowIcon() {
  return QIcon(new IconFilesEngine);
}

}  // namespace pelorin
