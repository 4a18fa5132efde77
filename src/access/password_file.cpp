#include "access/password_file.h"

#include "platform/dialogs.h"
#include "platform/polish_plural.h"
#include "platform/system_error_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velmora {

namespace {

void reportMissing(Dialogs& dialogs, const QString& path)
{
    dialogs.message(Dialogs::Icon::Error, kErrorTitle,
                    QCoreApplication::translate("velmora::PasswordFile", "Brak pliku %1 \nProgram zostanie zamknięty.").arg(path));
}

// The whole file, when it is a regular one of at most kMaxPasswordFileSize bytes. Opening a
// FIFO would wait for a writer, and a device or a huge file would never end; a file's
// reported size may be wrong (a /proc entry says 0), so the read itself is bounded too.
std::optional<QByteArray> readBounded(const QString& path, QString* reason)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        *reason = QCoreApplication::translate("velmora::PasswordFile", "To nie jest zwykły plik.");
        return std::nullopt;
    }
    const QString tooBig = QCoreApplication::translate("velmora::PasswordFile", "Plik jest za duży (najwyżej %1).")
                               .arg(PolishCount(kMaxPasswordFileSize, QCoreApplication::translate("velmora::PasswordFile", "bajt"),
                                                QCoreApplication::translate("velmora::PasswordFile", "bajty"),
                                                QCoreApplication::translate("velmora::PasswordFile", "bajtów")));
    if (info.size() > kMaxPasswordFileSize) {
        *reason = tooBig;
        return std::nullopt;
    }
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        while (bytes.size() <= kMaxPasswordFileSize) {
            const QByteArray chunk = file.read(kMaxPasswordFileSize + 1 - bytes.size());
            if (chunk.isEmpty())
                break;
            bytes += chunk;
        }
    }
    if (file.error() != QFileDevice::NoError) {
        *reason = FileErrorText(file);
        return std::nullopt;
    }
    if (bytes.size() > kMaxPasswordFileSize) {
        *reason = tooBig;
        return std::nullopt;
    }
    return bytes;
}

bool writeAll(QIODevice& out, const QByteArray& bytes)
{
    return out.write(bytes) == bytes.size();
}

}  // namespace

QString PasswordFilePath(const QString& exeDir)
{
    if (exeDir.isEmpty() || exeDir.endsWith(u'/'))
        return exeDir + kPasswordFileName;
    return exeDir + u'/' + kPasswordFileName;
}

std::optional<QByteArray> LoadPasswordFile(const QString& exeDir, Dialogs& dialogs)
{
    const QString path = PasswordFilePath(exeDir);
    if (!QFileInfo::exists(path)) {
        reportMissing(dialogs, path);
        return std::nullopt;
    }

    QString reason;
    const std::optional<QByteArray> bytes = readBounded(path, &reason);
    if (!bytes) {
        dialogs.message(Dialogs::Icon::Error, kErrorTitle,
                        QCoreApplication::translate("velmora::PasswordFile", "Nie można odczytać pliku %1.\n%2\nProgram zostanie zamknięty.").arg(path, reason));
    }
    return bytes;
}

PasswordSaveResult SavePasswordFile(const QString& exeDir, const QByteArray& storedPassword, Dialogs& dialogs,
                                    const PasswordWriter& writer)
{
    const QString path = PasswordFilePath(exeDir);
    if (!QFileInfo::exists(path)) {
        reportMissing(dialogs, path);
        return PasswordSaveResult::FileMissing;
    }

    QSaveFile file(path);
    // A shared installation may forbid new files in its folder yet let the password file be
    // written: then it is rewritten in place, without the protection of the replacement.
    file.setDirectWriteFallback(true);
    bool saved = file.open(QIODevice::WriteOnly);
    if (saved)
        saved = writer ? writer(file, storedPassword) : writeAll(file, storedPassword);
    // Not committed, the temporary file is discarded and the old password file stays.
    if (saved)
        saved = file.commit();
    if (!saved) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? FileErrorText(file)
                                   : QCoreApplication::translate("velmora::PasswordFile", "Błąd zapisu danych.");
        dialogs.message(Dialogs::Icon::Error, kErrorTitle,
                        QCoreApplication::translate("velmora::PasswordFile", "Nie można zapisać pliku %1.\n%2").arg(path, reason));
        return PasswordSaveResult::WriteFailed;
    }
    return PasswordSaveResult::Saved;
}

}  // namespace velmora
