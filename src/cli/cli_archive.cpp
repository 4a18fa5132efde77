/*
 * Chooses the archive of a run and carries the run's entries to a recorder. A listen call sets the
 * session's callback, which passes on to record the entries its filter keeps, and record creates
 * the recorder at the first of them. A read goes in two steps: the connection's entry is held back
 * until the command has its result, then recorded under that outcome. The recorder's signals
 * collect warnings, installation lines and the number of entries kept; finish closes the recorder
 * first and only then prints them and works out what was lost.
 */
#include "cli/cli_archive.h"

#include "archive/archive_outcome.h"
#include "archive/archive_recorder.h"
#include "archive/archive_settings.h"
#include "cli/cli.h"
#include "session/unit_session.h"

#include <algorithm>
#include <QCoreApplication>

namespace velmora::cli {

namespace {

// How long the end of a run waits for the archive: a slow disk or server is waited for, a
// server that does not answer is not.
constexpr int kFlushTimeoutMs = 15'000;

}  // namespace

std::optional<archive::Location> ArchiveLocation(const Arguments& args, const CliEnvironment& env, QString* error)
{
    const QString option = args.values.value(QStringLiteral("--archive"));
    // An engaged location rather than nullopt: having no archive at all is a valid answer, while
    // nullopt means the text given was wrong.
    if (option.isEmpty() && env.archiveEnvironment.isEmpty() && env.archiveIni.isEmpty() && env.dataFolder.isEmpty())
        return archive::Location{};
    return archive::ResolveLocation(option, env.archiveEnvironment, env.archiveIni, env.dataFolder, error);
}

CliRecording::CliRecording(std::optional<archive::Location> location, QString station, const TimeSource& time,
                           QTextStream& out, QTextStream& err)
    : location_(std::move(location)), station_(std::move(station)), time_(time), out_(out), err_(err)
{
    if (station_.isEmpty())
        station_ = archive::DefaultStationName();
}

CliRecording::~CliRecording() = default;

bool CliRecording::on() const
{
    return location_ && location_->kind != archive::Location::Kind::Off;
}

void CliRecording::listen(UnitSession& unit, std::function<bool(archive::Entry&)> keep)
{
    if (!on())
        return;
    // The callback holds this, so the recording must outlive the session's use of it. The entry is
    // the callback's own copy, which keep may change before it is recorded.
    unit.setRecorder([this, keep = std::move(keep)](archive::Entry entry) {
        if (keep(entry))
            record(std::move(entry));
    });
}

void CliRecording::record(archive::Entry entry)
{
    if (!on())
        return;
    // Created on demand, so a run that records nothing starts no recorder, and store and finish
    // then return at once.
    if (!recorder_) {
        recorder_ = std::make_unique<archive::Recorder>(*location_, station_, QStringLiteral("velmora-cli"));
        recorder_->setTimeSource(&time_);
        QObject::connect(recorder_.get(), &archive::Recorder::warning, recorder_.get(), [this](const QString& text) {
            if (!warnings_.contains(text))
                warnings_ << text;
        });
        QObject::connect(recorder_.get(), &archive::Recorder::knownInstallation, recorder_.get(),
                         [this](const QString& text) { known_ << text; });
        QObject::connect(recorder_.get(), &archive::Recorder::recorded, recorder_.get(), [this] { ++kept_; });
    }
    ++recorded_;
    recorder_->record(std::move(entry));
}

void CliRecording::listenForRead(UnitSession& unit)
{
    // Forgets the read of an earlier connection, so that recordRead cannot record it for this one.
    connectionRead_.reset();
    listen(unit, [this](archive::Entry& entry) {
        if (entry.operation == archive::Operation::ConnectRead)
            connectionRead_ = entry;
        return false;
    });
}

void CliRecording::recordRead(const QString& outcome)
{
    if (!connectionRead_)
        return;
    archive::Entry entry = std::move(*connectionRead_);
    // A moved-from optional is still engaged; without the reset a second recordRead would record
    // an emptied entry.
    connectionRead_.reset();
    entry.operation = archive::Operation::Read;
    entry.succeeded = true;
    archive::SetOutcome(entry, UnitOutcome::Done, outcome);
    record(std::move(entry));
}

bool CliRecording::store()
{
    return !recorder_ || recorder_->flush(kFlushTimeoutMs);
}

void CliRecording::listenForWrite(UnitSession& unit)
{
    listen(unit, [](archive::Entry& entry) { return entry.operation == archive::Operation::Write; });
}

int CliRecording::finish()
{
    if (!recorder_)
        return 0;
    recorder_->flush(kFlushTimeoutMs);
    // The recorder's last try, as it closes, may still keep some: what it tells meanwhile
    // is counted, and only what was never kept is lost.
    recorder_.reset();
    // With 3 entries handed over and 2 kept, 1 is lost; the lower bound keeps the result from
    // going negative.
    const int lost = std::max(recorded_ - kept_, 0);
    for (const QString& text : known_)
        out_ << text << Qt::endl;
    for (const QString& text : warnings_)
        err_ << QCoreApplication::translate("velmora-cli", "Ostrzeżenie: %1").arg(text) << Qt::endl;
    if (lost == 1)
        err_ << QCoreApplication::translate("velmora-cli", "Błąd: archiwum nie przyjęło wpisu z tego uruchomienia, a nie ma go gdzie "
                               "przechować: centrala została obsłużona, ale wpis przepadł.")
             << Qt::endl;
    else if (lost > 1)
        err_ << QCoreApplication::translate("velmora-cli", "Błąd: archiwum nie przyjęło %1 wpisów z tego uruchomienia, a nie ma ich gdzie "
                               "przechować: centrala została obsłużona, ale wpisy przepadły.")
                    .arg(lost)
             << Qt::endl;
    warnings_.clear();
    known_.clear();
    recorded_ = 0;
    kept_ = 0;
    return lost;
}

}  // namespace velmora::cli
