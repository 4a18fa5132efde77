#pragma once

#include <QString>
#include <QTranslator>

namespace velmora::testing {

// A translation into no language: every text comes back a third longer, as English often is
// against Polish, so that a window built under it shows where a longer text would be cut or
// would push controls over each other. Placeholders, mnemonics and markup are kept as they are.
class PseudoTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        ++translated_;
        return Lengthened(QString::fromUtf8(source));
    }

    // How many texts went through it: a window whose texts are not marked is not checked.
    int translated() const { return translated_; }

    static QString Lengthened(const QString& text)
    {
        // Rich text is laid out by its own rules; a tag cut in two would show as text.
        if (text.contains(QLatin1Char('<')))
            return text;
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines) {
            QString padding;
            for (const QChar c : line) {
                if (c.isLetter())
                    padding += c;
                if (padding.size() * 3 >= line.size())
                    break;
            }
            line += padding;
        }
        return lines.join(QLatin1Char('\n'));
    }

private:
    mutable int translated_ = 0;
};

}  // namespace velmora::testing
