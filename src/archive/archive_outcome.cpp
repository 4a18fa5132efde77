#include "archive/archive_outcome.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace velmora::archive {
namespace {

struct KindName {
    UnitOutcome outcome;
    const char* key;
};

constexpr std::array<KindName, 11> kKinds{{
    {UnitOutcome::Done, "done"},
    {UnitOutcome::NoLayout, "no-layout"},
    {UnitOutcome::NoAnswer, "no-answer"},
    {UnitOutcome::Armed, "armed"},
    {UnitOutcome::Service, "service"},
    {UnitOutcome::AntiTheftLock, "anti-theft-lock"},
    {UnitOutcome::AntiHijackLock, "anti-hijack-lock"},
    {UnitOutcome::WrongPassword, "wrong-password"},
    {UnitOutcome::CodesRefused, "codes-refused"},
    {UnitOutcome::WriteFailed, "write-failed"},
    {UnitOutcome::Declined, "declined"},
}};

constexpr const char* kContext = "velmora::ArchiveOutcome";

// The status lines an archived operation ends with. The ids are stored in the database and in
// backups: never change one, nor what its text says (a new wording is a new id). `shown` is the
// context the code that shows the line translates it in, where that differs from the archive's
// own: a station in another language is recognised by the line exactly as it showed it.
struct OutcomeLine {
    const char* id;
    const char* text;
    const char* shown;
};

const std::array<OutcomeLine, 12> kLines{{
    //: the status line once reading the settings from the unit has finished
    {"read-done", QT_TRANSLATE_NOOP("velmora::ArchiveOutcome", "Odczytano"), "velmora::TransferController"},
    //: the status line once writing the settings to the unit has finished
    {"write-done", QT_TRANSLATE_NOOP("velmora::ArchiveOutcome", "Zapisano"), "velmora::TransferController"},
    {"read-error", QT_TRANSLATE_NOOP("velmora::ArchiveOutcome", "Błąd odczytu z urządzenia"),
     "velmora::TransferController"},
    {"write-error", QT_TRANSLATE_NOOP("velmora::ArchiveOutcome", "Błąd zapisu do urządzenia"),
     "velmora::TransferController"},
    //: %1 is how many remotes were taught (the status line ends in one blank)
    {"remotes-taught", QT_TRANSLATE_NOOP("velmora::ArchiveOutcome", "Ilość zaprogramowanych pilotów: %1 "), nullptr},
    //: %1 is how many tokens were taught (the status line ends in one blank)
    {"tokens-taught", QT_TRANSLATE_NOOP("velmora::ArchiveOutcome", "Ilość zaprogramowanych tokenów: %1 "), nullptr},
    {"remotes-erased", QT_TRANSLATE_NOOP("velmora::ArchiveOutcome", "Skasowano piloty"), nullptr},
    {"tokens-erased", QT_TRANSLATE_NOOP("velmora::ArchiveOutcome", "Skasowano tokeny"), nullptr},
    {"history-cleared", QT_TRANSLATE_NOOP("velmora::ArchiveOutcome", "Skasowano historię zdarzeń"), nullptr},
    {"history-clear-error", QT_TRANSLATE_NOOP("velmora::ArchiveOutcome", "Błąd kasowania historii zdarzeń"), nullptr},
    //: velmora-cli read; %1 is the settings file's name
    {"read-to-file", QT_TRANSLATE_NOOP("velmora::ArchiveOutcome", "Odczytano ustawienia centrali do pliku %1."),
     nullptr},
    //: velmora-cli read that was stopped or could not save; %1 is the settings file's name
    {"read-not-saved",
     QT_TRANSLATE_NOOP("velmora::ArchiveOutcome", "Odczytano ustawienia centrali; pliku %1 nie zapisano."), nullptr},
}};

const OutcomeLine* LineOf(const QString& id)
{
    for (const OutcomeLine& line : kLines) {
        if (id == QLatin1String(line.id))
            return &line;
    }
    return nullptr;
}

// The text with its values put in, each %n once, in order; a value holding "%2" stays as it is.
QString Filled(const QString& text, const QStringList& args)
{
    static const QRegularExpression marker(QStringLiteral("%([1-9])"));
    QString out;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = marker.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        const int n = m.captured(1).toInt();
        out += n <= args.size() ? args[n - 1] : m.captured();
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

// The values of `line` if it reads as `text` with them put in, else nothing.
std::optional<QStringList> ValuesIn(const QString& text, const QString& line)
{
    static const QRegularExpression marker(QStringLiteral("%([1-9])"));
    QString pattern = QStringLiteral("\\A");
    std::vector<int> order;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = marker.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(text.mid(from, m.capturedStart() - from)) + QStringLiteral("(.*)");
        order.push_back(m.captured(1).toInt());
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(from)) + QStringLiteral("\\z");
    const QRegularExpressionMatch m =
        QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(line);
    if (!m.hasMatch())
        return std::nullopt;
    QStringList args(static_cast<qsizetype>(order.size()));
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int n = order[i];
        if (n < 1 || n > static_cast<int>(order.size()))
            return std::nullopt;
        args[n - 1] = m.captured(static_cast<int>(i) + 1);
    }
    // Only what puts back exactly the line it came from is kept as data.
    if (Filled(text, args) != line)
        return std::nullopt;
    return args;
}

}  // namespace

QString OutcomeKindKey(UnitOutcome outcome)
{
    for (const KindName& kind : kKinds) {
        if (kind.outcome == outcome)
            return QString::fromLatin1(kind.key);
    }
    return {};
}

std::optional<UnitOutcome> OutcomeKindFromKey(const QString& key)
{
    for (const KindName& kind : kKinds) {
        if (key == QLatin1String(kind.key))
            return kind.outcome;
    }
    return std::nullopt;
}

void SetOutcome(Entry& entry, UnitOutcome outcome, const QString& statusLine)
{
    entry.outcomeKind = OutcomeKindKey(outcome);
    entry.outcomeId.clear();
    entry.outcomeArgs.clear();
    entry.outcome = statusLine;
    if (statusLine.isEmpty())
        return;
    for (const OutcomeLine& line : kLines) {
        const QString polish = QString::fromUtf8(line.text);
        QStringList forms{polish, QCoreApplication::translate(kContext, line.text)};
        if (line.shown)
            forms << QCoreApplication::translate(line.shown, line.text);
        for (const QString& form : forms) {
            if (std::optional<QStringList> args = ValuesIn(form, statusLine)) {
                entry.outcomeId = QString::fromLatin1(line.id);
                entry.outcomeArgs = *args;
                entry.outcome = Filled(polish, *args);
                return;
            }
        }
    }
}

QString OutcomeText(const Entry& entry)
{
    const OutcomeLine* line = entry.outcomeId.isEmpty() ? nullptr : LineOf(entry.outcomeId);
    if (!line)
        return entry.outcome;
    return Filled(QCoreApplication::translate(kContext, line->text), entry.outcomeArgs);
}

QStringList OutcomeIds()
{
    QStringList ids;
    for (const OutcomeLine& line : kLines)
        ids << QString::fromLatin1(line.id);
    return ids;
}

QString PolishOutcomeText(const QString& id, const QStringList& args)
{
    const OutcomeLine* line = LineOf(id);
    return line ? Filled(QString::fromUtf8(line->text), args) : QString();
}

}  // namespace velmora::archive
