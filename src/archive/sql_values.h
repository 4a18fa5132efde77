#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace velmora::archive {

// What a NOT NULL text column is given. Qt binds a null QString as NULL, and an empty list
// joined, an unset field or a default-made string are all null: each becomes '' instead.
QString SqlText(const QString& text);

// Serial words as one text, "123,456"; no serials is '' (never NULL), and SerialsOfText reads
// it back as none.
QString SerialsText(const std::vector<quint32>& serials);
std::vector<quint32> SerialsOfText(const QString& text);

// An outcome's values as one text, a JSON array of strings ('["2"]'); none is ''. A text that
// is not such an array reads back as none.
QString OutcomeArgsText(const QStringList& args);
QStringList OutcomeArgsOfText(const QString& text);

}  // namespace velmora::archive
