#pragma once

class QLocale;
class QTranslator;

namespace pelorin {

// Loads Qt's own translations (the entry fields' context menu, the error
// box's button) for a locale's language from Qt's translations folder and
// installs them in the application, which owns them. Returns them, or null
// where the language has no catalog and Qt's texts stay in English.
QTranslator* InstallQtTranslations(const QLocale& locale);

}  // namespace pelorin
