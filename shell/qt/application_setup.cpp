#include "shell/qt/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

#include "shell/qt/accessible_interfaces.h"
#include "shell/qt/qt_translations.h"
#include "shell/qt/window_icon.h"

// The resources live in a static library, whose initialiser the linker would
// drop unless it is called by name.
static void InitResources() {
  Q_INIT_RESOURCE(pelorin);
}

namespace pelorin {

void PreferX11Platform() {
  // Qt tries the platforms in turn: Wayland when the X server cannot be
  // reached (a stale DISPLAY, or Xwayland refusing the connection).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  }
}

void SetUpApplication(QApplication& application) {
  InitResources();
  QApplication::setApplicationName(QStringLiteral("Pelorin"));
  QApplication::setApplicationDisplayName(QStringLiteral("Pelorin"));
  QApplication::setDesktopFileName(QStringLiteral(PELORIN_APP_ID));
  QApplication::setWindowIcon(WindowIcon());
  // The window's face is a proportional Japanese gothic; where it is not
  // installed, metric-compatible or similar faces stand in for it.
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                             {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                              QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP")});
  // The application's own font too, so that no second face, with its own
  // Japanese fallback, is loaded for the few texts Qt draws in it. That face
  // has every character the window shows, so Qt need not look for fallback
  // faces for each script (Han, kana, Latin): a good part of the start-up.
  QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
  font.setStyleStrategy(QFont::NoFontMerging);
  QApplication::setFont(font);
  application.setQuitOnLastWindowClosed(true);
  InstallQtTranslations(QLocale::system());
  InstallAccessibleInterfaces();
}

}  // namespace pelorin
