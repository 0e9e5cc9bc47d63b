// Qt's own texts in the user's language: the entry fields' context menu.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

#include "shell/qt/qt_translations.h"

namespace {

// The menu's entries as read aloud: without the mnemonic "(&U)" or "&" and
// without the shortcut after the tab.
QStringList ContextMenuEntries() {
  QLineEdit edit;
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|&"));
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) {
      entries << action->text().section(QLatin1Char('\t'), 0, 0).remove(mnemonic);
    }
  }
  return entries;
}

const QStringList kJapaneseEntries{"元に戻す", "切り取り", "コピー", "貼り付け"};
const QStringList kEnglishEntries{"Undo", "Cut", "Copy", "Paste"};

void ExpectEntries(const QStringList& expected) {
  const QStringList entries = ContextMenuEntries();
  for (const QString& entry : expected) {
    EXPECT_TRUE(entries.contains(entry))
        << entry.toStdString() << " not in " << entries.join(" / ").toStdString();
  }
}

TEST(QtTranslations, JapaneseLocaleGetsAJapaneseContextMenu) {
  QTranslator* translator = pelorin::InstallQtTranslations(QLocale(QLocale::Japanese));
  ASSERT_NE(translator, nullptr) << "Qt's Japanese catalog is missing";
  ExpectEntries(kJapaneseEntries);
  QCoreApplication::removeTranslator(translator);
  delete translator;
  ExpectEntries(kEnglishEntries);
}

// The application set-up loads the catalog of the system locale, which ctest
// sets through LANG and LC_ALL: run once under a Japanese and once under an
// English one.
TEST(QtTranslations, ContextMenuFollowsTheSystemLocale) {
  const QLocale::Language language = QLocale::system().language();
  if (language != QLocale::Japanese && language != QLocale::English && language != QLocale::C) {
    GTEST_SKIP() << "checked under a Japanese or an English locale";
  }
  const bool japanese = language == QLocale::Japanese;
  ExpectEntries(japanese ? kJapaneseEntries : kEnglishEntries);
}

}  // namespace
