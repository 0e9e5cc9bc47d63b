#include "shell/qt/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

#include "shell/qt/accessible_interfaces.h"
#include "shell/qt/qt_translations.h"
#include "shell/qt/window_icon.h"
#include "window/form_description.h"

namespace pelorin {
namespace {

// The window's face is a proportional Japanese gothic; where it is not
// installed, metric-compatible or similar faces stand in for it. It is the
// application's own font too, so that no second face, with its own Japanese
// fallback, is loaded for the few texts Qt draws in it. That face has every
// character the window shows, so Qt need not look for fallback faces for
// each script (Han, kana, Latin): a good part of the start-up.
void UseWindowFace(const QString& face) {
  QFont::insertSubstitutions(face,
                             {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                              QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP")});
  QFont font(face);
  font.setStyleStrategy(QFont::NoFontMerging);
  QApplication::setFont(font);
}

}  // namespace

void PreferX11Platform() {
  // Qt tries the platforms in turn: Wayland when the X server cannot be
  // reached (a stale DISPLAY, or Xwayland refusing the connection).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  }
}

void SetUpApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Pelorin"));
  QApplication::setApplicationDisplayName(QStringLiteral("Pelorin"));
  QApplication::setDesktopFileName(QStringLiteral(PELORIN_APP_ID));
  QApplication::setWindowIcon(WindowIcon());
  if (!kForm1Window.fontFace.empty()) {
    UseWindowFace(QString::fromUtf8(kForm1Window.fontFace.data(),
                                    static_cast<qsizetype>(kForm1Window.fontFace.size())));
  }
  application.setQuitOnLastWindowClosed(true);
  InstallQtTranslations(QLocale::system());
  InstallAccessibleInterfaces();
}

}  // namespace pelorin
