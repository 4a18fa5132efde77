/*
 * Checks that installing Qt's translations turns the standard button texts Polish. A helper opens
 * the real save dialog, reads its buttons and closes it again. The test calls it before and after
 * InstallQtTranslations, and that order matters: the translations apply to the whole application,
 * so the English texts can be seen only before the call.
 */
#include "platform/dialogs.h"
#include "platform/qt_translations.h"
#include "platform/system_error_text.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace velmora {
namespace {

// The texts of the accept and reject buttons of the save dialog the window would show.
std::pair<QString, QString> saveDialogButtons()
{
    std::pair<QString, QString> texts;
    // saveFileName blocks until the dialog closes, so the reading is queued beforehand and runs
    // inside the dialog's own event loop. It fills texts by reference before the helper returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        for (QAbstractButton* b : buttons->buttons()) {
            // Buttons are told apart by role, since their text is what is being tested. The & that
            // marks the keyboard shortcut is removed before comparing.
            const QDialogButtonBox::ButtonRole role = buttons->buttonRole(b);
            if (role == QDialogButtonBox::AcceptRole)
                texts.first = b->text().remove(QLatin1Char('&'));
            else if (role == QDialogButtonBox::RejectRole)
                texts.second = b->text().remove(QLatin1Char('&'));
        }
        dialog->reject();
    });
    QTemporaryDir dir;
    QtDialogs dialogs;
    FileDialogRequest request;
    request.title = QStringLiteral("Zapisz plik z ustawieniami");
    request.filter = QStringLiteral("Pliki ustawień alarmu|*.alm");
    request.directory = dir.path();
    dialogs.saveFileName(request);
    return texts;
}

TEST(QtTranslations, PutTheStandardButtonsOfTheFileDialogsInPolish)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm")))
        GTEST_SKIP() << "Qt's Polish translations (qt6-translations-l10n) are not installed";
    EXPECT_EQ(saveDialogButtons(), std::make_pair(QStringLiteral("Save"), QStringLiteral("Cancel")));
    ASSERT_TRUE(InstallQtTranslations(*qApp));
    EXPECT_EQ(saveDialogButtons(), std::make_pair(QStringLiteral("Zachowaj"), QStringLiteral("Anuluj")));

    // Qt's reasons, now in its Polish, are still put in the program's words.
    QFile missing(QStringLiteral("/nonexistent/brak.alm"));
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    // Qt's own message may have changed language with the translations, but the reason must read
    // the same as without them.
    EXPECT_EQ(FileErrorText(missing), QStringLiteral("Nie ma takiego pliku ani folderu"));

    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')), QStringLiteral("Zachowaj"));
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Anuluj"));
}

}  // namespace
}  // namespace velmora
