#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora::testing {

// Poppler's command-line tools (Debian's poppler-utils, which scripts/install-deps installs).
inline bool HavePdfTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

inline std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// The text of a PDF with each printed line kept on a line of its own; pages end in '\f'.
inline std::optional<QString> PdfText(const QString& pdf)
{
    const auto out = RunTool(QStringLiteral("pdftotext"),
                             {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                              QStringLiteral("-")});
    if (!out)
        return std::nullopt;
    return QString::fromUtf8(*out);
}

// Lines with every run of blanks (the columns of a row) made one space, trimmed, the empty
// ones left out: what a line says, whatever its layout on paper.
inline QStringList NormalisedLines(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList out;
    for (QString line : text.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
        line = line.replace(blanks, QStringLiteral(" ")).trimmed();
        if (!line.isEmpty())
            out << line;
    }
    return out;
}

// One page of a PDF as a picture, rendered at dpi; stem names the PNG file pdftoppm writes.
inline QImage PdfPagePicture(const QString& pdf, int page, int dpi, const QString& stem)
{
    const QString n = QString::number(page);
    if (!RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                              QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                              QStringLiteral("-singlefile"), pdf, stem}))
        return {};
    return QImage(stem + QStringLiteral(".png"));
}

}  // namespace velmora::testing
