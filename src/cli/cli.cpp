#include "cli/cli.h"

#include "access/password_file.h"
#include "cli/cli_archive.h"
#include "cli/cli_edit.h"
#include "cli/cli_files.h"
#include "cli/cli_history.h"
#include "cli/cli_options.h"
#include "cli/cli_unit_text.h"
#include "cli/console_dialogs.h"
#include "config/layout_refusal.h"
#include "hid/hid_controller.h"
#include "link/connection.h"
#include "remotes/remote_records.h"
#include "report/settings_report.h"
#include "platform/polish_plural.h"
#include "platform/time_source.h"
#include "platform/system_error_text.h"
#include "session/unit_session.h"
#include "settings/editing_rules.h"
#include "settings/firmware_profile.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"
#include "settings/settings_text.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <functional>
#include <limits>
#include <memory>

namespace velmora::cli {

namespace {

// Settings files carry no firmware version: they are read by the one layout there is.
const std::string_view kFileLayout = SettingsFileFirmware().version;
// A settings document is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxJsonBytes = 1 << 20;

long long ChangedBytes(const DeviceImage& a, const DeviceImage& b)
{
    long long changed = 0;
    for (std::size_t i = 0; i < a.bytes().size(); ++i)
        changed += a.byte(i) != b.byte(i);
    return changed;
}

class Runner {
public:
    Runner(const Arguments& args, CliEnvironment& env, CliRecording& recording)
        : args_(args), env_(env), out_(env.out), err_(env.err), dialogs_(env.err), controller_(env.backend),
          recording_(recording)
    {
    }

    int list();
    int info();
    int remotes();
    int read();
    int write();
    int show();
    int diff();
    int set();
    int apply();
    int history();
    int report();
    int archive();

private:
    int usage(const QString& why)
    {
        err_ << why << Qt::endl << "Pomoc: velmora-cli " << args_.command << " --help" << Qt::endl;
        return kUsage;
    }

    std::vector<hid::DeviceInfo> units() const
    {
        std::vector<hid::DeviceInfo> found;
        for (const hid::DeviceInfo& info : controller_.devices()) {
            if (info.product == kUnitProduct && info.manufacturer == kUnitManufacturer)
                found.push_back(info);
        }
        return found;
    }

    // The unit to work with: the one asked for, or the only one plugged in.
    int choose(std::string* path);
    int connect(UnitSession& unit, const std::string& path);
    // The chosen unit connected; with its programmer password entered.
    int connectChosen(UnitSession& unit);
    int enter(UnitSession& unit);
    int connectAndEnter(UnitSession& unit);
    int writeTo(const std::string& path, const DeviceImage& file, QString* summary);
    // Settings of a file (the layout of files) or of the unit (password asked).
    // As the pages show them, or (held) as a read leaves them for the comparison with the pages.
    int settingsOf(const QString& source, std::unique_ptr<UnitSession>& unit, Settings* settings, bool held = false);
    int loadFile(const QString& path, DeviceImage& image);
    // Refuses an output that would replace one of the command's inputs or what is not a
    // regular file.
    int refusedOutput(const QString& output, const QStringList& inputs);
    int saveFile(const QString& path, const QByteArray& data, const std::function<void()>& beforeName = {});
    // 128 + the signal that asked the run to stop, told with what was left undone; 0 when none did.
    int stopped(const QString& undone);
    int noUnitPlugged();
    // Refuses, with the window's box, what needs the layout of a unit whose firmware has none.
    bool refusedWithoutLayout(const UnitSession& unit, const QString& notPossible);
    static int exitFor(UnitOutcome result);
    // How a write ended; one that stopped part way also says that the unit's memory is not known.
    int writeExit(const UnitSession& unit, UnitOutcome result);
    // Status lines on the terminal: failures as the window says them (the command tells the rest).
    UnitSession::StatusFn statusLines();
    UnitSession::OpenFailureFn openFailures();
    void printChanges(const std::vector<SettingChange>& changes);
    // Edits the settings of a file and saves it, or refuses the edit and leaves the file.
    int editFile(const QString& path, const std::function<FileEdit(const Settings&)>& edit);

    const Arguments& args_;
    CliEnvironment& env_;
    QTextStream& out_;
    QTextStream& err_;
    ConsoleDialogs dialogs_;
    hid::HidController controller_;
    std::optional<QByteArray> storedPassword_;
    std::optional<QString> typedPassword_;
    CliRecording& recording_;
};

// Every command: its name, what runs it, and its help (the first line is its usage).
struct Command {
    const char* name;
    int (Runner::*run)();
    const char* options;  // what it takes besides --help, separated by blanks
    const char* help;
};

// What every command that works with a unit takes.
#define VELMORA_UNIT_OPTIONS "--emulated --emulated-state --device"

const Command kCommands[] = {
    {"list", &Runner::list, "--emulated --emulated-state",
     "list\n"
     "  Centrale podłączone do komputera: ścieżka urządzenia, VID:PID, producent,\n"
     "  produkt i wersja oprogramowania. Dla centrali, której nie można otworzyć,\n"
     "  podaje przyczynę i sposób naprawy (reguła udev)."},
    {"info", &Runner::info, VELMORA_UNIT_OPTIONS,
     "info\n"
     "  Oprogramowanie i stan centrali (uzbrojona, serwis, blokady) oraz\n"
     "  nauczone piloty i tokeny."},
    {"read", &Runner::read, VELMORA_UNIT_OPTIONS " --password-stdin --archive",
     "read PLIK.alm\n"
     "  Odczytuje ustawienia centrali i zapisuje je do pliku. Wymaga hasła\n"
     "  programowania. Odczyt trafia do archiwum serwisowego (--archive)."},
    {"write", &Runner::write, VELMORA_UNIT_OPTIONS " --password-stdin --dry-run --all --archive",
     "write PLIK.alm [--dry-run] [--all]\n"
     "  Zapisuje ustawienia z pliku do centrali, po sprawdzeniu jej stanu i kodów.\n"
     "  Wypisuje ustawienia, które zapis zmieni. Wymaga hasła programowania.\n"
     "  --dry-run  tylko wypisuje zmiany, niczego nie zapisuje\n"
     "  --all      ten sam plik do każdej podłączonej centrali, po kolei\n"
     "             (nie razem z --device)\n"
     "  Każdy zapis trafia do archiwum serwisowego (--archive)."},
    {"show", &Runner::show, VELMORA_UNIT_OPTIONS " --password-stdin --unit --json",
     "show PLIK.alm|--unit [--json]\n"
     "  Ustawienia z pliku albo z centrali (z hasłem), strona po stronie\n"
     "  albo jako JSON."},
    {"diff", &Runner::diff, VELMORA_UNIT_OPTIONS " --password-stdin --unit",
     "diff A B\n"
     "  Ustawienia, którymi różnią się A i B (plik albo --unit): co zmieniłby zapis B\n"
     "  do centrali o ustawieniach A, z wartościami sprowadzonymi do zakresów stron.\n"
     "  Kod wyjścia 1, gdy ustawienia się różnią, 0, gdy są takie same."},
    {"set", &Runner::set, "",
     "set PLIK.alm ID=WARTOŚĆ...\n"
     "  Zmienia ustawienia w pliku, z zakresami i regułami stron programowania.\n"
     "  ID jak w show --json, np. locks.unlock.a1_ms=1000 anti_theft.active=true\n"
     "  anti_theft.authorisation=token codes.program=12345\n"
     "  Kilka ustawień zmienia po kolei, w kolejności stron; czego reguły stron\n"
     "  nie pozwalają ustawić razem, odrzuca, niczego nie zapisując."},
    {"apply", &Runner::apply, "",
     "apply PLIK.alm USTAWIENIA.json\n"
     "  Wpisuje do pliku ustawienia z dokumentu JSON, takiego jak wypisuje show --json\n"
     "  (wszystkie albo część). Zmienione ustawienia przechodzą przez reguły stron\n"
     "  programowania jak w set; cały dokument (wszystkie ustawienia), który strony\n"
     "  mogą pokazać, przyjmuje takim, jaki jest. Nieznane ustawienie albo błędną\n"
     "  wartość odrzuca, niczego nie zapisując."},
    {"history", &Runner::history, VELMORA_UNIT_OPTIONS " --password-stdin --json --csv",
     "history [--json|--csv]\n"
     "  Historia zdarzeń centrali. Wymaga hasła programowania.\n"
     "  --json  lista zdarzeń: number, time (ISO 8601, czas lokalny), events (lista wejść)\n"
     "  --csv   UTF-8 z BOM, pola rozdzielone ';', wiersze zakończone CRLF"},
    {"remotes", &Runner::remotes, VELMORA_UNIT_OPTIONS,
     "remotes\n  Nauczone piloty i tokeny."},
    {"report", &Runner::report, VELMORA_UNIT_OPTIONS " --password-stdin --unit",
     "report PLIK.alm|--unit RAPORT.pdf\n"
     "  Raport ustawień w PDF (A4) dla właściciela samochodu i dokumentacji\n"
     "  warsztatu: centrala, data, ustawienia strona po stronie, przebiegi impulsów,\n"
     "  piloty i tokeny, historia zdarzeń (z centrali, z hasłem)."},
    {"archive", &Runner::archive, kArchiveOptions, kArchiveHelp},
};

#undef VELMORA_UNIT_OPTIONS

const Command* findCommand(const QString& name)
{
    for (const Command& c : kCommands) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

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
        const QString unavailable = env_.backend.unavailableReason();
        err_ << QStringLiteral("Pod %1 nie ma centrali alarmowej.").arg(args_.device)
             << (unavailable.isEmpty() ? QString() : QLatin1Char(' ') + unavailable) << Qt::endl;
        return kNoUnit;
    }
    if (found.empty())
        return noUnitPlugged();
    if (found.size() > 1) {
        err_ << QStringLiteral("Podłączonych central jest %1; wybierz jedną opcją --device:").arg(found.size())
             << Qt::endl;
        for (const hid::DeviceInfo& info : found)
            err_ << "  " << QString::fromStdString(info.path) << Qt::endl;
        return kUsage;
    }
    *path = found.front().path;
    return kDone;
}

int Runner::connect(UnitSession& unit, const std::string& path)
{
    hid::HidDevice* device = controller_.take(path);
    if (!device || !unit.connect(device))
        return kNoUnit;
    if (!unit.answered())
        return kNoAnswer;
    return kDone;
}

int Runner::enter(UnitSession& unit)
{
    if (!storedPassword_) {
        storedPassword_ = LoadPasswordFile(env_.passwordDir, dialogs_);
        if (!storedPassword_)
            return kBadFile;
    }
    if (!typedPassword_) {
        typedPassword_ = env_.readPassword(args_.flags.contains(QStringLiteral("--password-stdin")));
        // Ctrl+C while the password is typed breaks the reading off: the run was asked to stop.
        if (!typedPassword_) {
            if (const int stop = stopped(QStringLiteral("hasła nie podano.")))
                return stop;
        }
        if (!typedPassword_)
            return usage(QStringLiteral("Hasło programowania: wpisz je na terminalu albo podaj przez --password-stdin."));
    }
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
    if (const int code = connectChosen(unit); code != kDone)
        return code;
    return enter(unit);
}

int Runner::noUnitPlugged()
{
    // Plugging a unit in would not help when no unit can be looked for.
    const QString unavailable = env_.backend.unavailableReason();
    err_ << QStringLiteral("Nie znaleziono centrali alarmowej. ")
         << (unavailable.isEmpty() ? QStringLiteral("Podłącz centralę do USB.") : unavailable) << Qt::endl;
    return kNoUnit;
}

bool Runner::refusedWithoutLayout(const UnitSession& unit, const QString& notPossible)
{
    // The box says it all; there is no status line to repeat it in.
    return RefuseWithoutLayout(unit.map(), notPossible, dialogs_, [](const QString&, StatusTone) {});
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
    QStringList all = inputs;
    if (!env_.stateFile.isEmpty())
        all << env_.stateFile;
    for (const QString& input : all) {
        if (SameFile(output, input)) {
            err_ << QStringLiteral("Plik %1 jest też plikiem wejściowym polecenia; nie zostanie zastąpiony.")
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
    const int signal = env_.stopRequested ? env_.stopRequested() : 0;
    if (signal == 0)
        return 0;
    err_ << QStringLiteral("Przerwano (sygnał %1): %2").arg(signal).arg(undone) << Qt::endl;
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
    return [this](const QString& text, StatusTone tone) {
        if (tone == StatusTone::Error)
            err_ << text << Qt::endl;
    };
}

UnitSession::OpenFailureFn Runner::openFailures()
{
    return [this](const QString& description, const QString& reason) {
        err_ << QStringLiteral("Nie można otworzyć urządzenia %1: %2").arg(description, reason) << Qt::endl;
    };
}

int Runner::writeExit(const UnitSession& unit, UnitOutcome result)
{
    if (unit.unitMemoryKnown())
        return exitFor(result);
    err_ << UnitSession::kUnitMemoryUnknown << ' '
         << QStringLiteral("Odczytaj centralę (velmora-cli read PLIK.alm), aby to sprawdzić.") << Qt::endl;
    return kNoAnswer;
}

int Runner::exitFor(UnitOutcome result)
{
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
        out_ << QStringLiteral("Bez zmian.") << Qt::endl;
        return;
    }
    int page = 0;
    for (const SettingChange& c : changes) {
        if (c.def().page != page) {
            page = c.def().page;
            out_ << page << ' ' << SettingPageTitle(page) << Qt::endl;
        }
        out_ << "  " << c.line() << Qt::endl;
    }
}

int Runner::list()
{
    const std::vector<hid::DeviceInfo> found = units();
    if (found.empty())
        return noUnitPlugged();
    for (const hid::DeviceInfo& info : found) {
        out_ << QStringLiteral("%1  %2:%3  %4  %5  %6")
                    .arg(QString::fromStdString(info.path))
                    .arg(info.vendorId, 4, 16, QLatin1Char('0'))
                    .arg(info.productId, 4, 16, QLatin1Char('0'))
                    .arg(info.manufacturer, info.product, info.serial)
             << Qt::endl;
        if (hid::HidDevice* device = controller_.take(info.path)) {
            QString reason;
            if (!device->open(&reason))
                out_ << QStringLiteral("  nie można otworzyć: %1").arg(reason) << Qt::endl;
            controller_.giveBack(device);
        }
    }
    return kDone;
}

int Runner::info()
{
    UnitSession unit(controller_, env_.time, dialogs_, statusLines(), openFailures());
    if (const int code = connectChosen(unit); code != kDone)
        return code;
    out_ << QStringLiteral("Centrala: %1").arg(unit.description()) << Qt::endl;
    out_ << QStringLiteral("Oprogramowanie: %1").arg(unit.firmware()) << Qt::endl;
    out_ << QStringLiteral("Stan: %1").arg(StateText(unit.state())) << Qt::endl;
    if (unit.map().placesSelectedUnit())
        PrintRecords(out_, unit.image(), unit.map());
    return kDone;
}

int Runner::remotes()
{
    UnitSession unit(controller_, env_.time, dialogs_, statusLines(), openFailures());
    if (const int code = connectChosen(unit); code != kDone)
        return code;
    if (refusedWithoutLayout(unit, QStringLiteral("Lista pilotów i tokenów niemożliwa")))
        return kRefused;
    PrintRecords(out_, unit.image(), unit.map());
    return kDone;
}

int Runner::read()
{
    if (args_.operands.size() != 1)
        return usage(QStringLiteral("Podaj plik, do którego zapisać ustawienia."));
    const QString path = args_.operands.front();
    if (const int code = refusedOutput(path, {}); code != kDone)
        return code;
    UnitSession unit(controller_, env_.time, dialogs_, statusLines(), openFailures());
    recording_.listenForRead(unit);
    if (const int code = connectAndEnter(unit); code != kDone)
        return code;
    if (unit.map().placesSelectedUnit() && !unit.encode(unit.settings()))
        return kBadFile;
    const QString notSaved = QStringLiteral("Odczytano ustawienia centrali; pliku %1 nie zapisano.").arg(ShownName(path));
    if (const int code = stopped(QStringLiteral("pliku %1 nie zapisano.").arg(ShownName(path)))) {
        recording_.recordRead(notSaved);
        return code;
    }
    // The entry is kept before the file takes its name: a settings file in place always has
    // its entry, whenever the run is stopped.
    const QString done = QStringLiteral("Odczytano ustawienia centrali do pliku %1.").arg(ShownName(path));
    bool recorded = false;
    const int code = saveFile(path, SettingsFileData(unit.image()), [&] {
        recording_.recordRead(done);
        recording_.store();
        recorded = true;
    });
    if (!recorded)
        recording_.recordRead(notSaved);
    if (code == kDone)
        out_ << done << Qt::endl;
    return code;
}

int Runner::writeTo(const std::string& path, const DeviceImage& file, QString* summary)
{
    UnitSession unit(controller_, env_.time, dialogs_, statusLines(), openFailures());
    recording_.listenForWrite(unit);
    int code = connect(unit, path);
    if (code == kDone)
        code = enter(unit);
    if (code != kDone)
        return code;
    if (refusedWithoutLayout(unit, QStringLiteral("Zapis nie jest możliwy")))
        return kRefused;
    // As the window compares them: what the unit holds, beside the pages, which bring every
    // value into its range.
    const Settings held = DecodeSettings(unit.image(), unit.map());
    unit.image() = file;  // as loading the file in the window does
    const Settings wanted = unit.settings();
    const std::vector<SettingChange> changes = SettingChanges(held, wanted);
    printChanges(changes);
    *summary = PolishCount(static_cast<long long>(changes.size()), QStringLiteral("zmiana"), QStringLiteral("zmiany"),
                           QStringLiteral("zmian"));
    if (args_.flags.contains(QStringLiteral("--dry-run"))) {
        *summary += QStringLiteral(", nic nie zapisano (--dry-run)");
        return kDone;
    }
    if (const int stop = stopped(QStringLiteral("niczego nie zapisano do centrali.")))
        return stop;
    code = writeExit(unit, unit.write(wanted));
    if (code == kDone)
        *summary = QStringLiteral("zapisano, %1").arg(*summary);
    return code;
}

int Runner::write()
{
    if (args_.operands.size() != 1)
        return usage(QStringLiteral("Podaj plik z ustawieniami do zapisania."));
    DeviceImage file;
    if (const int code = loadFile(args_.operands.front(), file); code != kDone)
        return code;

    if (!args_.flags.contains(QStringLiteral("--all"))) {
        std::string path;
        if (const int code = choose(&path); code != kDone)
            return code;
        QString summary;
        const int code = writeTo(path, file, &summary);
        if (code == kDone)
            out_ << QString::fromStdString(path) << ": " << summary << Qt::endl;
        return code;
    }

    const std::vector<hid::DeviceInfo> found = units();
    if (found.empty())
        return noUnitPlugged();
    int firstFailure = kDone;
    int done = 0;
    for (const hid::DeviceInfo& info : found) {
        if (const int stop = stopped(QStringLiteral("do %1 i dalszych central niczego nie zapisano.")
                                         .arg(QString::fromStdString(info.path)))) {
            firstFailure = firstFailure == kDone ? stop : firstFailure;
            break;
        }
        QString summary;
        const int code = writeTo(info.path, file, &summary);
        out_ << QString::fromStdString(info.path) << ": "
             << (code == kDone ? summary : QStringLiteral("niepowodzenie (kod %1)").arg(code)) << Qt::endl;
        if (code == kDone)
            ++done;
        else if (firstFailure == kDone)
            firstFailure = code;
    }
    const QString units = PolishCount(static_cast<long long>(found.size()), QStringLiteral("centrali"),
                                      QStringLiteral("central"), QStringLiteral("central"));
    if (args_.flags.contains(QStringLiteral("--dry-run")))
        out_ << QStringLiteral("Sprawdzono %1 z %2, niczego nie zapisano (--dry-run).").arg(done).arg(units) << Qt::endl;
    else
        out_ << QStringLiteral("Zaprogramowano %1 z %2.").arg(done).arg(units) << Qt::endl;
    return firstFailure;
}

int Runner::settingsOf(const QString& source, std::unique_ptr<UnitSession>& unit, Settings* settings, bool held)
{
    if (source == QLatin1String("--unit")) {
        if (!unit) {
            unit = std::make_unique<UnitSession>(controller_, env_.time, dialogs_, statusLines(), openFailures());
            if (const int code = connectAndEnter(*unit); code != kDone)
                return code;
        }
        if (refusedWithoutLayout(*unit, QStringLiteral("Odczyt ustawień niemożliwy")))
            return kRefused;
        *settings = held ? DecodeSettings(unit->image(), unit->map()) : unit->settings();
        return kDone;
    }
    DeviceImage image;
    if (const int code = loadFile(source, image); code != kDone)
        return code;
    MemoryMap map;
    map.select(kFileLayout);
    *settings = held ? DecodeSettings(image, map) : AsPagesShow(DecodeSettings(image, map));
    return kDone;
}

int Runner::show()
{
    QStringList sources = args_.operands;
    if (args_.flags.contains(QStringLiteral("--unit")))
        sources << QStringLiteral("--unit");
    if (sources.size() != 1)
        return usage(QStringLiteral("Podaj plik albo --unit."));
    std::unique_ptr<UnitSession> unit;
    Settings settings;
    if (const int code = settingsOf(sources.front(), unit, &settings); code != kDone)
        return code;
    if (args_.flags.contains(QStringLiteral("--json")))
        out_ << QString::fromUtf8(SettingsJson(settings));
    else
        out_ << SettingsText(settings);
    out_.flush();
    return kDone;
}

int Runner::diff()
{
    if (args_.operands.size() != 2)
        return usage(QStringLiteral("Podaj dwa pliki (albo plik i --unit)."));
    std::unique_ptr<UnitSession> unit;
    Settings a, b;
    if (const int code = settingsOf(args_.operands[0], unit, &a, true); code != kDone)
        return code;
    if (const int code = settingsOf(args_.operands[1], unit, &b); code != kDone)
        return code;
    const std::vector<SettingChange> changes = SettingChanges(a, b);
    printChanges(changes);
    return changes.empty() ? kDone : kDiffers;
}

int Runner::editFile(const QString& path, const std::function<FileEdit(const Settings&)>& edit)
{
    if (!env_.stateFile.isEmpty() && SameFile(path, env_.stateFile))
        return usage(QStringLiteral("Plik %1 jest plikiem stanu centrali emulowanej.").arg(ShownName(path)));
    DeviceImage image;
    if (const int code = loadFile(path, image); code != kDone)
        return code;
    MemoryMap map;
    map.select(kFileLayout);
    // The edit starts from what the pages show; what it lists starts from what the file holds,
    // so that a value brought into its page's range is listed as diff lists it.
    const Settings held = DecodeSettings(image, map);
    const Settings before = AsPagesShow(held);
    const DeviceImage original = image;
    const FileEdit edited = edit(before);
    if (!edited.after) {
        err_ << edited.error << Qt::endl;
        return edited.exitCode;
    }
    if (const std::optional<EditRefusal> refusal = EncodeChecked(*edited.after, image, map)) {
        err_ << refusal->text << Qt::endl;
        return kBadFile;
    }
    if (const int code = saveFile(path, SettingsFileData(image)); code != kDone)
        return code;
    const std::vector<SettingChange> changes = SettingChanges(held, *edited.after);
    if (changes.empty() && image != original) {
        out_ << QStringLiteral("Ustawienia bez zmian, ale plik zmieniono: %1 zapisano tak, jak zapisuje je Zapis.")
                    .arg(PolishCount(ChangedBytes(original, image), QStringLiteral("bajt"), QStringLiteral("bajty"),
                                     QStringLiteral("bajtów")))
             << Qt::endl;
        return kDone;
    }
    printChanges(changes);
    return kDone;
}

int Runner::set()
{
    if (args_.operands.size() < 2)
        return usage(QStringLiteral("Podaj plik i co najmniej jedno ID=WARTOŚĆ."));
    const QStringList pairs = args_.operands.mid(1);
    return editFile(args_.operands.front(), [&pairs](const Settings& before) { return EditedBySet(before, pairs); });
}

int Runner::apply()
{
    if (args_.operands.size() != 2)
        return usage(QStringLiteral("Podaj plik ustawień i plik JSON."));
    QByteArray json;
    QString error;
    if (!ReadWholeFile(args_.operands[1], kMaxJsonBytes, &json, &error)) {
        err_ << error << Qt::endl;
        return kBadFile;
    }
    return editFile(args_.operands.front(), [&json](const Settings& before) { return AppliedFromJson(before, json); });
}

int Runner::history()
{
    UnitSession unit(controller_, env_.time, dialogs_, statusLines(), openFailures());
    if (const int code = connectAndEnter(unit); code != kDone)
        return code;
    if (!unit.historyListed())
        return unit.map().placesSelectedUnit() ? kNoAnswer : kRefused;
    if (args_.flags.contains(QStringLiteral("--json")))
        out_ << HistoryJson(unit.events());
    else if (args_.flags.contains(QStringLiteral("--csv")))
        out_ << HistoryCsv(unit.events());
    else
        out_ << HistoryText(unit.events());
    out_.flush();
    return kDone;
}

int Runner::archive()
{
    UnitAccess access;
    access.session = [this] {
        return std::make_unique<UnitSession>(controller_, env_.time, dialogs_, statusLines(), openFailures());
    };
    access.connectAndEnter = [this](UnitSession& unit) { return connectAndEnter(unit); };
    access.exitFor = &Runner::exitFor;
    access.writeExit = [this](const UnitSession& unit, UnitOutcome result) { return writeExit(unit, result); };
    access.refusedWithoutLayout = [this](const UnitSession& unit, const QString& text) {
        return refusedWithoutLayout(unit, text);
    };
    access.refusedOutput = [this](const QString& output, const QStringList& inputs) {
        return refusedOutput(output, inputs);
    };
    access.saveFile = [this](const QString& path, const QByteArray& data) { return saveFile(path, data); };
    access.printChanges = [this](const std::vector<SettingChange>& changes) { printChanges(changes); };
    access.usage = [this](const QString& why) { return usage(why); };
    return RunArchive(args_, env_, access, recording_);
}

int Runner::report()
{
    QStringList operands = args_.operands;
    if (args_.flags.contains(QStringLiteral("--unit")))
        operands.prepend(QStringLiteral("--unit"));
    if (operands.size() != 2)
        return usage(QStringLiteral("Podaj plik albo --unit oraz plik raportu PDF."));
    const QString output = operands[1];
    if (const int code = refusedOutput(output, {operands[0]}); code != kDone)
        return code;
    ReportData data;
    data.madeAt = env_.time.now();
    std::unique_ptr<UnitSession> unit;
    if (const int code = settingsOf(operands[0], unit, &data.settings); code != kDone)
        return code;
    if (unit) {
        data.product = kUnitProduct;
        data.manufacturer = kUnitManufacturer;
        data.firmware = unit->firmware();
        data.devicePath = unit->devicePath();
        data.records = ListRemotesAndTokens(unit->image(), unit->map());
        if (unit->historyListed())
            data.history = unit->events();
    } else {
        DeviceImage image;
        if (const int code = loadFile(operands[0], image); code != kDone)
            return code;
        MemoryMap map;
        map.select(kFileLayout);
        data.settingsFile = ShownName(operands[0]);
        data.records = ListRemotesAndTokens(image, map);
    }
    // Drawn into a file of its own first, then put in place under the name given, byte for byte.
    QTemporaryDir drawing;
    const QString drawn = drawing.filePath(QStringLiteral("raport.pdf"));
    QString error;
    QByteArray pdf;
    if (!drawing.isValid() || !WriteSettingsReport(data, drawn, &error)
        || !ReadWholeFile(drawn, std::numeric_limits<qint64>::max(), &pdf, &error)) {
        if (error.isEmpty()) {
            const QString known = KnownSystemReasonText(drawing.errorString());
            error = QStringLiteral("Nie można utworzyć folderu tymczasowego na raport: %1.")
                        .arg(known.isEmpty() ? drawing.errorString() : known);
        }
        err_ << error << Qt::endl;
        return kBadFile;
    }
    if (const int code = saveFile(output, pdf); code != kDone)
        return code;
    out_ << QStringLiteral("Zapisano raport ustawień do pliku %1.").arg(ShownName(output)) << Qt::endl;
    return kDone;
}

}  // namespace

QString CliHelp(const QString& command)
{
    if (const Command* c = findCommand(command)) {
        const QString options = QString::fromLatin1(c->options);
        return QStringLiteral("Użycie: velmora-cli [opcje] ") + QString::fromUtf8(c->help) + QStringLiteral("\n\n")
               + QStringLiteral("Opcje polecenia: %1\n\n")
                     .arg(options.isEmpty() ? QStringLiteral("brak (poza --help)") : options + QStringLiteral(" --help"))
               + ExitCodesHelp();
    }
    QString text = QCoreApplication::translate("velmora-cli", "Użycie: velmora-cli [opcje] POLECENIE [argumenty]")
                   + QLatin1Char('\n')
                   + QCoreApplication::translate("velmora-cli",
                                                 "Obsługa centrali alarmowej i plików z jej ustawieniami z wiersza poleceń.")
                   + QStringLiteral("\n\n") + QCoreApplication::translate("velmora-cli", "Polecenia:")
                   + QLatin1Char('\n');
    for (const Command& c : kCommands)
        text += QStringLiteral("  ") + QString::fromUtf8(c.help).section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n');
    text += QLatin1Char('\n') + OptionsHelp() + QLatin1Char('\n');
    return text + ExitCodesHelp();
}

int RunCli(const QStringList& arguments, CliEnvironment& env)
{
    Arguments args;
    QString error;
    if (!ParseArguments(arguments, &args, &error)) {
        env.err << error << Qt::endl;
        return kUsage;
    }
    if (args.flags.contains(QStringLiteral("--help"))) {
        env.out << CliHelp(args.command);
        env.out.flush();
        return kDone;
    }
    if (args.command.isEmpty()) {
        env.err << CliHelp();
        env.err.flush();
        return kUsage;
    }
    const Command* command = findCommand(args.command);
    if (!command) {
        env.err << QStringLiteral("Nieznane polecenie \"%1\".").arg(args.command) << Qt::endl << CliHelp();
        env.err.flush();
        return kUsage;
    }
    // Each command takes its own options; any other is refused rather than ignored.
    const QStringList allowed = QString::fromLatin1(command->options).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& a : arguments) {
        if (!a.startsWith(QLatin1String("--")) || a == QLatin1String("--help"))
            continue;
        const QString name = OptionName(a);
        if (!allowed.contains(name)) {
            env.err << QStringLiteral("Polecenie %1 nie przyjmuje opcji %2.").arg(args.command, name) << Qt::endl
                    << QStringLiteral("Pomoc: velmora-cli %1 --help").arg(args.command) << Qt::endl;
            return kUsage;
        }
    }
    if (args.flags.contains(QStringLiteral("--all")) && !args.device.isEmpty()) {
        env.err << QStringLiteral("Opcje --all i --device wykluczają się.") << Qt::endl;
        return kUsage;
    }
    if (args.flags.contains(QStringLiteral("--json")) && args.flags.contains(QStringLiteral("--csv"))) {
        env.err << QStringLiteral("Opcje --json i --csv wykluczają się.") << Qt::endl;
        return kUsage;
    }
    // Where read, write and restore record what they did; a wrong place is refused before
    // anything runs.
    std::optional<archive::Location> location = archive::Location{};
    if (QString::fromLatin1(command->options).contains(QLatin1String("--archive"))) {
        location = ArchiveLocation(args, env, &error);
        if (!location) {
            env.err << error << Qt::endl;
            return kUsage;
        }
    }
    CliRecording recording(location, env.station, env.time, env.out, env.err);
    Runner runner(args, env, recording);
    int code = (runner.*command->run)();
    // The unit was served; that its record is lost is told by a code of its own, unless the
    // run failed for a reason of its own already.
    if (recording.finish() > 0 && code == kDone)
        code = kNotKept;
    env.out.flush();
    env.err.flush();
    return code;
}

}  // namespace velmora::cli
