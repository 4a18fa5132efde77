// Where the window's file dialogs start, from what Velmora.ini stores.
#include "app/dialog_folders.h"

#include <gtest/gtest.h>

#include <QDir>

namespace velmora {
namespace {

TEST(DialogFoldersTest, AnInstalledCopyStartsInTheDocumentsAndNeverAmongItsPrograms)
{
    // Expected and stored paths get the platform's own separators, so on Windows they are compared
    // with backslashes.
    const QString exe = QDir::toNativeSeparators(QStringLiteral("/opt/velmora/bin/"));
    const QString docs = QDir::toNativeSeparators(QStringLiteral("/home/monter/Dokumenty/"));
    const QString elsewhere = QDir::toNativeSeparators(QStringLiteral("/srv/alm/"));
    struct Case {
        const char* what;
        // No value means that nothing was stored; an empty text is a stored value and is returned
        // even for an installed copy.
        std::optional<QString> stored;
        bool installed;
        QString expected;
    };
    // Only an installed copy swaps its programs' folder for the documents. The comparison must not
    // depend on the final separator: "/opt/velmora/bin" counts as the same folder as
    // "/opt/velmora/bin/".
    const Case cases[] = {
        {"a copy beside its files, nothing stored", std::nullopt, false, exe},
        {"a copy beside its files keeps its own folder", exe, false, exe},
        {"a copy beside its files, a folder stored", elsewhere, false, elsewhere},
        {"an installed copy, nothing stored", std::nullopt, true, docs},
        {"an installed copy, its programs' folder stored", exe, true, docs},
        {"an installed copy, its programs' folder spelt otherwise", QStringLiteral("/opt/velmora/bin"), true, docs},
        {"an installed copy, a folder stored", elsewhere, true, elsewhere},
        {"an empty text stays as stored", QString(""), true, QString("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DialogStartFolder(c.stored, exe, c.installed, docs), c.expected);
    }
}

TEST(DialogFoldersTest, TheDocumentsFolderEndsWithASeparator)
{
    // This is the real folder of whoever runs the test, so only its form can be checked.
    const QString docs = UserDocumentsFolder();
    EXPECT_FALSE(docs.isEmpty());
    EXPECT_TRUE(docs.endsWith(QDir::separator())) << docs.toStdString();
}

}  // namespace
}  // namespace velmora
