// What the commands share: choosing the unit and entering programming, files in and out, a
// stop asked for, exit codes and the list of changes.
#include "cli/cli_runner.h"

#include "access/password_file.h"
#include "cli/cli_files.h"
#include "guards/layout_refusal.h"
#include "settings/settings_file.h"
#include <QCoreApplication>

namespace velmora::cli {

// Sets *path only when it returns kDone. A path given with --device must match a found unit
// exactly; without the option there must be exactly one unit, since picking among several would be
// a guess.
int Runner::choose(std::string* path)
{
    const std::vector<hid::DeviceInfo> found = units();
    if (!args_.device.isEmpty()) {
        for (const hid::DeviceInfo& info : found) {
            if (QString::fromStdString(info.path) == args_.device) {
                *path = info.path;
                return kDone;
            }
        }
        // The backend may have a reason why it cannot look for units at all; it is added so that
        // the path is not blamed alone.
        const QString unavailable = env_.backend.unavailableReason();
        err_ << QCoreApplication::translate("velmora-cli", "Pod %1 nie ma centrali alarmowej.").arg(args_.device)
             << (unavailable.isEmpty() ? QString() : QLatin1Char(' ') + unavailable) << Qt::endl;
        return kNoUnit;
    }
    if (found.empty())
        return noUnitPlugged();
    if (found.size() > 1) {
        err_ << QCoreApplication::translate("velmora-cli", "Podłączonych central jest %1; wybierz jedną opcją --device:").arg(found.size())
             << Qt::endl;
        for (const hid::DeviceInfo& info : found)
            err_ << "  " << QString::fromStdString(info.path) << Qt::endl;
        // Several units count as a usage error, because repeating the command with --device
        // resolves it.
        return kUsage;
    }
    *path = found.front().path;
    return kDone;
}

int Runner::connect(UnitSession& unit, const std::string& path)
{
    // No device, or one that cannot be connected, means there is no unit; one that connects but
    // stays silent gets a code of its own.
    hid::HidDevice* device = controller_.take(path);
    if (!device || !unit.connect(device))
        return kNoUnit;
    if (!unit.answered())
        return kNoAnswer;
    return kDone;
}

int Runner::enter(UnitSession& unit)
{
    // Both passwords are kept in the runner once obtained, so entering programming again in the
    // same run neither reads the file nor asks the user a second time.
    if (!storedPassword_) {
        storedPassword_ = LoadPasswordFile(env_.passwordDir, dialogs_);
        if (!storedPassword_)
            return kBadFile;
    }
    if (!typedPassword_) {
        typedPassword_ = env_.readPassword(args_.flags.contains(QStringLiteral("--password-stdin")));
        // Ctrl+C while the password is typed breaks the reading off: the run was asked to stop.
        if (!typedPassword_) {
            // stopped() returns 0 when no signal came, and the missing password is then reported
            // as a usage error below.
            if (const int stop = stopped(QCoreApplication::translate("velmora-cli", "hasła nie podano.")))
                return stop;
        }
        if (!typedPassword_)
            return usage(QCoreApplication::translate("velmora-cli", "Hasło programowania: wpisz je na terminalu albo podaj przez --password-stdin."));
    }
    // Any outcome other than success or silence counts as a refusal here, unlike in exitFor, which
    // sorts the outcomes one by one.
    switch (unit.enterProgramming(*storedPassword_, *typedPassword_)) {
    case UnitOutcome::Done:
        return kDone;
    case UnitOutcome::NoAnswer:
        return kNoAnswer;
    default:
        return kRefused;
    }
}

int Runner::connectChosen(UnitSession& unit)
{
    std::string path;
    if (const int code = choose(&path); code != kDone)
        return code;
    return connect(unit, path);
}

int Runner::connectAndEnter(UnitSession& unit)
{
    // Programming is entered only on a unit that was chosen, opened and has answered.
    if (const int code = connectChosen(unit); code != kDone)
        return code;
    return enter(unit);
}

int Runner::noUnitPlugged()
{
    // Plugging a unit in would not help when no unit can be looked for.
    const QString unavailable = env_.backend.unavailableReason();
    err_ << QCoreApplication::translate("velmora-cli", "Nie znaleziono centrali alarmowej. %1")
                .arg(unavailable.isEmpty() ? QCoreApplication::translate("velmora-cli", "Podłącz centralę do USB.")
                                           : unavailable)
         << Qt::endl;
    return kNoUnit;
}

bool Runner::refusedWithoutLayout(const UnitSession& unit, const QString& notPossible)
{
    // True tells the caller to give up; the reason has then already been shown.
    const std::optional<Refusal> refusal = LayoutRefusal(unit.map(), notPossible);
    if (refusal)
        dialogs_.refusal(*refusal);
    return refusal.has_value();
}

int Runner::loadFile(const QString& path, DeviceImage& image)
{
    const LoadResult result = ReadSettingsFile(path, image);
    if (result.outcome != LoadOutcome::Loaded) {
        err_ << result.error << Qt::endl;
        return kBadFile;
    }
    return kDone;
}

int Runner::refusedOutput(const QString& output, const QStringList& inputs)
{
    // The state file of an emulated unit counts as an input too, since main finishes the emulated
    // run after the command and the output must not share that file.
    QStringList all = inputs;
    if (!env_.stateFile.isEmpty())
        all << env_.stateFile;
    for (const QString& input : all) {
        // Naming an input as the output is a mistake in the command, hence the usage code; an
        // output refused for other reasons gives the file code.
        if (SameFile(output, input)) {
            err_ << QCoreApplication::translate("velmora-cli", "Plik %1 jest też plikiem wejściowym polecenia; nie zostanie zastąpiony.")
                        .arg(ShownName(output))
                 << Qt::endl;
            return kUsage;
        }
    }
    if (const QString refusal = OutputRefusal(output); !refusal.isEmpty()) {
        err_ << refusal << Qt::endl;
        return kBadFile;
    }
    return kDone;
}

int Runner::stopped(const QString& undone)
{
    // The callback may be unset, which counts as no stop asked for. A result of 0 lets the caller
    // go on.
    const int signal = env_.stopRequested ? env_.stopRequested() : 0;
    if (signal == 0)
        return 0;
    err_ << QCoreApplication::translate("velmora-cli", "Przerwano (sygnał %1): %2").arg(signal).arg(undone) << Qt::endl;
    // Follows the shell convention for a run ended by a signal: SIGINT, number 2, gives 130.
    return 128 + signal;
}

int Runner::saveFile(const QString& path, const QByteArray& data, const std::function<void()>& beforeName)
{
    QString error;
    if (!WriteWholeFile(path, data, &error, beforeName)) {
        err_ << error << Qt::endl;
        return kBadFile;
    }
    return kDone;
}

UnitSession::StatusFn Runner::statusLines()
{
    // Progress and other tones are dropped, so stderr carries errors only. The callback holds this
    // runner's pointer, so the runner must outlive whatever keeps the callback.
    return [this](const QString& text, StatusTone tone) {
        if (tone == StatusTone::Error)
            err_ << text << Qt::endl;
    };
}

UnitSession::OpenFailureFn Runner::openFailures()
{
    return [this](const QString& description, const QString& reason) {
        err_ << QCoreApplication::translate("velmora-cli", "Nie można otworzyć urządzenia %1: %2").arg(description, reason) << Qt::endl;
    };
}

int Runner::writeExit(const UnitSession& unit, UnitOutcome result)
{
    // The outcome decides the exit code only while the contents of the unit's memory are known.
    // Otherwise the user is told to read the unit, and the code is kNoAnswer whatever the outcome
    // was.
    if (unit.unitMemoryKnown())
        return exitFor(result);
    err_ << UnitSession::kUnitMemoryUnknown << ' '
         << QCoreApplication::translate("velmora-cli", "Odczytaj centralę (velmora-cli read PLIK.alm), aby to sprawdzić.") << Qt::endl;
    return kNoAnswer;
}

int Runner::exitFor(UnitOutcome result)
{
    // With no default label, compilers can warn when an outcome is added but not sorted here. The
    // return after the switch covers a value outside the list.
    switch (result) {
    case UnitOutcome::Done:
        return kDone;
    case UnitOutcome::NoAnswer:
    case UnitOutcome::WriteFailed:
        return kNoAnswer;
    case UnitOutcome::Armed:
    case UnitOutcome::Service:
    case UnitOutcome::AntiTheftLock:
    case UnitOutcome::AntiHijackLock:
    case UnitOutcome::WrongPassword:
    case UnitOutcome::NoLayout:
    case UnitOutcome::Declined:
        return kRefused;
    case UnitOutcome::CodesRefused:
        return kBadFile;
    }
    return kNoAnswer;
}

void Runner::printChanges(const std::vector<SettingChange>& changes)
{
    if (changes.empty()) {
        out_ << QCoreApplication::translate("velmora-cli", "Bez zmian.") << Qt::endl;
        return;
    }
    // A heading is printed when the page differs from that of the change before, so the changes
    // should come grouped: pages 2, 2, 5 give two headings, but 2, 5, 2 give three. Starting from
    // 0 gives the first change a heading as long as its page is not 0.
    int page = 0;
    for (const SettingChange& c : changes) {
        if (c.def().page != page) {
            page = c.def().page;
            out_ << page << ' ' << SettingPageTitle(page) << Qt::endl;
        }
        out_ << "  " << c.line() << Qt::endl;
    }
}

}  // namespace velmora::cli
