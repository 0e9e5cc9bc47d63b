// The window's icon as the window manager and Qt's own title bars ask for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>

namespace {

QImage Decoded(int size) {
  return QImage(QStringLiteral(":/icons/pelorin-%1.png").arg(size))
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Asked(const QIcon& icon, int size) {
  return icon.pixmap(QSize(size, size), 1.0)
      .toImage()
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A window manager draws a title bar at 1x and 2x and a switcher from these;
// larger icons come from the theme.
TEST(WindowIcon, CarriesTheSizesAWindowManagerDrawsEachAsDrawnForIt) {
  const QIcon icon = QApplication::windowIcon();
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
  for (const int size : {16, 32, 48}) {
    SCOPED_TRACE(size);
    const QImage image = Asked(icon, size);
    ASSERT_FALSE(Decoded(size).isNull());
    EXPECT_EQ(image, Decoded(size));
  }
}

// Between two sizes the larger is scaled down, never a smaller one up; past
// the largest, the largest is scaled up.
TEST(WindowIcon, OtherSizesComeFromTheNextLargerImage) {
  const QIcon icon = QApplication::windowIcon();
  const struct { int asked, from; } cases[] = {{12, 16}, {24, 32}, {40, 48}, {64, 48}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    const QImage image = Asked(icon, c.asked);
    EXPECT_EQ(image.size(), QSize(c.asked, c.asked));
    EXPECT_EQ(image, Decoded(c.from).scaled(c.asked, c.asked, Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
  }
}

}  // namespace
