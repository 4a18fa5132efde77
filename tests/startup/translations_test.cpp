/*
 * Installs each language into the running application and reads back two kinds of text: the
 * program's own, written in Polish in the source, and the standard buttons' that Qt supplies.
 * English therefore has to translate the first kind, Polish the second. The application is shared
 * by the tests, so the fixture takes the translators out after each.
 */
#include "startup/translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

namespace velmora {
namespace {

// Each case starts from the texts as written: no translation of an earlier case is left.
class TranslationsTest : public ::testing::Test {
protected:
    // Runs after a failed or skipped test too. The search returns a list of its own, so deleting
    // the children while walking it does no harm.
    void TearDown() override
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    static QString standardButton(QDialogButtonBox::StandardButton which)
    {
        // A new box each time, so that its button takes its text from the translators installed
        // now. The ampersand only marks the shortcut key.
        QDialogButtonBox box(which);
        return box.button(which)->text().remove(u'&');
    }

    static QString passwordPrompt()
    {
        // Context and text are the lookup key; when no translation matches, the Polish text itself
        // comes back.
        return QCoreApplication::translate("velmora::ProgrammingPage", "Podaj hasło dostępu:");
    }
};

TEST_F(TranslationsTest, EnglishTranslatesTheProgramsTextsAndLeavesQtsOwnInEnglish)
{
    ASSERT_TRUE(InstallLanguage(*qApp, Language::English));
    EXPECT_EQ(passwordPrompt(), QStringLiteral("Enter the access password:"));
    EXPECT_EQ(QCoreApplication::translate("velmora-cli", "Polecenia:"), QStringLiteral("Commands:"));
    EXPECT_EQ(standardButton(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
    EXPECT_EQ(standardButton(QDialogButtonBox::Save), QStringLiteral("Save"));
}

TEST_F(TranslationsTest, PolishKeepsTheProgramsTextsAsWrittenAndPutsQtsOwnInPolish)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm")))
        GTEST_SKIP() << "Qt's Polish translations (qt6-translations-l10n) are not installed";
    ASSERT_TRUE(InstallLanguage(*qApp, Language::Polish));
    EXPECT_EQ(passwordPrompt(), QStringLiteral("Podaj hasło dostępu:"));
    EXPECT_EQ(standardButton(QDialogButtonBox::Cancel), QStringLiteral("Anuluj"));
    EXPECT_EQ(standardButton(QDialogButtonBox::Save), QStringLiteral("Zachowaj"));
}

}  // namespace
}  // namespace velmora
