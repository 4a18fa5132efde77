/*
 * Turns lists of serials and of outcome values into the single text a column holds, and back
 * again, with SqlText keeping an empty result from being null.
 */
#include "archive/sql_values.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <QStringList>

namespace velmora::archive {

QString SqlText(const QString& text)
{
    // Built from a non-null pointer with length zero, the string is empty but not null.
    return text.isNull() ? QString::fromLatin1("", 0) : text;
}

QString SerialsText(const std::vector<quint32>& serials)
{
    QStringList texts;
    for (quint32 serial : serials)
        texts << QString::number(serial);
    return SqlText(texts.join(QLatin1Char(',')));
}

std::vector<quint32> SerialsOfText(const QString& text)
{
    std::vector<quint32> serials;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        serials.push_back(part.toUInt());
    return serials;
}

QString OutcomeArgsText(const QStringList& args)
{
    // Without this, an empty list would be written as "[]" instead of ''.
    if (args.isEmpty())
        return SqlText(QString());
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(args)).toJson(QJsonDocument::Compact));
}

QStringList OutcomeArgsOfText(const QString& text)
{
    // A text that does not parse gives a null document, whose array() is empty, so the loop adds
    // nothing.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    QStringList args;
    for (const QJsonValue& value : document.array())
        args << value.toString();
    return args;
}

}  // namespace velmora::archive
