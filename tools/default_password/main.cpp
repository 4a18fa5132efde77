// Puts a password file with the default programmer password beside the executables, unless
// one is there already: a fitter's own password survives every rebuild.
//   velmora-default-password <file> <password>
#include "access/password_scrambler.h"
#include "access/password_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <file> <password>\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (QFileInfo::exists(path))
        return 0;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(velmora::ScramblePassword(velmora::PasswordBytes(QString::fromLocal8Bit(argv[2])))) < 0
        || !file.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
