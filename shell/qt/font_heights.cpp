#include "shell/qt/font_heights.h"

#include <QVariant>
#include <QWidget>

namespace pelorin {
namespace {

void ApplyFontHeight(QWidget* widget) {
  const QVariant height = widget->property("fontHeight");
  if (height.isValid()) {
    QFont font = widget->font();
    font.setPixelSize(-height.toInt());
    widget->setFont(font);
  }
}

}  // namespace

// Children first: a height a widget sets itself is its own from then on, so
// the font its parent passes down later leaves it as it is, and the widget
// is not told of a font change, nor re-measures its text, for a height it
// never shows. Widgets without a height of their own take their parent's.
void ApplyFontHeights(QWidget* root) {
  for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    ApplyFontHeights(child);
  }
  ApplyFontHeight(root);
}

}  // namespace pelorin
