/*
 * Runs a command against an emulated unit instead of a real device. start() builds the unit from a
 * state file, or with factory defaults when there is none, and plugs it into the backend that
 * callers get from backend(). finish() has to be called once the work is done, since the
 * destructor saves nothing. Faults found in the file are set on the unit at the start and carried
 * through unchanged to the end.
 */
#include "cli/cli_emulation.h"

#include "cli/cli_files.h"
#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "emulator/unit_state_file.h"
#include "settings/firmware_profile.h"

#include <QJsonDocument>
#include <QCoreApplication>
#include <QJsonObject>

namespace velmora::cli {

namespace {

// Far more than any state file the panel writes.
constexpr qint64 kMaxStateFileSize = 1 << 20;

// Faults a script can set up in the state file beside what the panel keeps, under "faults":
// "noReplyTo" (STATUS, READ, WRITE or MONITOR: the unit never answers that command) and
// "failingWrites" (how many of the next output reports fail to be written). They stay in the
// file, so the unit fails the same way in every run.
const char* const kFaults = "faults";

// Returns false only for a command name outside the table; the match is exact, so "read" is
// refused where "READ" is taken. A value that is not a string reads as empty text and is refused
// too.
bool applyFaults(const QJsonObject& faults, emulator::EmulatedUnit& unit, QString* error)
{
    static const std::pair<const char*, std::uint8_t> commands[] = {
        {"STATUS", 0x80}, {"READ", 0x81}, {"WRITE", 0x82}, {"MONITOR", 0x83}};
    if (faults.contains(QStringLiteral("noReplyTo"))) {
        const QString name = faults.value(QStringLiteral("noReplyTo")).toString();
        bool known = false;
        for (const auto& [command, code] : commands) {
            if (name == QLatin1String(command)) {
                unit.dropRepliesTo(code);
                known = true;
            }
        }
        if (!known) {
            *error = QCoreApplication::translate("velmora-cli", "Nieznane polecenie w \"noReplyTo\": \"%1\".").arg(name);
            return false;
        }
    }
    // A missing or non-numeric count becomes 0, so no write is made to fail.
    unit.setFailingWrites(faults.value(QStringLiteral("failingWrites")).toInt());
    return true;
}

}  // namespace

struct EmulatedRun::Parts {
    emulator::EmulatedBackend backend;
    std::unique_ptr<emulator::EmulatedUnit> unit;
    std::vector<emulator::EmulatedTransmitter> transmitters;
    QJsonObject faults;
};

EmulatedRun::EmulatedRun() : parts_(std::make_unique<Parts>()) {}
// Defined here, where Parts is complete: unique_ptr cannot delete the type the header only
// declares.
EmulatedRun::~EmulatedRun() = default;

hid::HidBackend& EmulatedRun::backend()
{
    return parts_->backend;
}

std::unique_ptr<EmulatedRun> EmulatedRun::start(const Emulation& emulation, TimeSource& time, QString* error)
{
    std::unique_ptr<EmulatedRun> run(new EmulatedRun);
    run->stateFile_ = emulation.stateFile;
    std::optional<emulator::UnitStateFile> state;
    const bool exists = !emulation.stateFile.isEmpty() && FileExists(emulation.stateFile);
    if (exists) {
        QByteArray data;
        QString why;
        if (!ReadWholeFile(emulation.stateFile, kMaxStateFileSize, &data, &why)) {
            *error = why;
            return nullptr;
        }
        state = emulator::ReadUnitState(data, &why);
        if (!state) {
            *error = QCoreApplication::translate("velmora-cli", "Nie można odczytać pliku %1.\n%2").arg(ShownName(emulation.stateFile), why);
            return nullptr;
        }
        // Parsed a second time because the state read above does not carry the faults. Without
        // that member this is an empty object, which sets up no fault.
        run->parts_->faults = QJsonDocument::fromJson(data).object().value(QLatin1String(kFaults)).toObject();
        if (!emulation.version.isEmpty() && emulation.version != state->unit.firmwareVersion) {
            *error = QCoreApplication::translate("velmora-cli", "Centrala w pliku %1 ma oprogramowanie %2, a nie %3.")
                         .arg(ShownName(emulation.stateFile), state->unit.firmwareVersion, emulation.version);
            return nullptr;
        }
    } else if (!emulation.stateFile.isEmpty()) {
        // Asked before the run, so that a name that cannot take the state is refused now and not
        // after the commands have been carried out. The file itself is made only by finish().
        if (const QString refusal = OutputRefusal(emulation.stateFile); !refusal.isEmpty()) {
            *error = refusal;
            return nullptr;
        }
    }
    // The file's version comes first, then the one asked for, then the newest known. With a file
    // the first two cannot differ here, as a mismatch was refused above.
    const QString version = state ? state->unit.firmwareVersion
                            : emulation.version.isEmpty() ? QString::fromLatin1(NewestFirmware().version.data(), static_cast<qsizetype>(NewestFirmware().version.size()))
                                                          : emulation.version;
    run->parts_->unit = std::make_unique<emulator::EmulatedUnit>(time, version);
    if (state) {
        run->parts_->unit->restore(state->unit);
        run->parts_->transmitters = std::move(state->transmitters);
        if (!applyFaults(run->parts_->faults, *run->parts_->unit, error)) {
            *error = QCoreApplication::translate("velmora-cli", "Nie można odczytać pliku %1.\n%2").arg(ShownName(emulation.stateFile), *error);
            return nullptr;
        }
    } else {
        // As the panel starts: the remote the factory taught.
        run->parts_->transmitters = {emulator::EmulatedUnit::factoryRemote()};
    }
    // Plugged in last, with state and faults already in place.
    run->parts_->backend.plug(*run->parts_->unit);
    return run;
}

bool EmulatedRun::finish(QString* error)
{
    if (stateFile_.isEmpty())
        return true;
    QByteArray data = emulator::WriteUnitState({parts_->unit->snapshot(), parts_->transmitters});
    // The state writer is not given the faults, so they are put back into its JSON; otherwise the
    // first run would erase them. They go back as they were read: a "failingWrites" of 2 is still
    // 2 after both writes have failed.
    if (!parts_->faults.isEmpty()) {
        QJsonObject root = QJsonDocument::fromJson(data).object();
        root.insert(QLatin1String(kFaults), parts_->faults);
        data = QJsonDocument(root).toJson(QJsonDocument::Indented);
    }
    return WriteWholeFile(stateFile_, data, error);
}

}  // namespace velmora::cli
