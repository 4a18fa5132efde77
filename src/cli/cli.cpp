#include "cli/cli.h"

#include "access/password_file.h"
#include "cli/cli_unit.h"
#include "cli/console_dialogs.h"
#include "config/layout_refusal.h"
#include "hid/hid_controller.h"
#include "link/connection.h"
#include "remotes/remote_records.h"
#include "report/settings_report.h"
#include "platform/polish_plural.h"
#include "platform/time_source.h"
#include "settings/editing_rules.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"
#include "settings/settings_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace velmora::cli {

namespace {

// Settings files carry no firmware version: they are read by the one layout there is.
constexpr const char* kFileLayout = "V1.61";

struct Arguments {
    QString command;
    QStringList operands;
    QSet<QString> flags;  // --dry-run, --all, --json, --csv, --unit, --help, --password-stdin
    QString device;
};

QString exitCodesHelp()
{
    return QStringLiteral("Kody wyjścia:\n"
                          "  0  wykonano\n"
                          "  2  błędne polecenie lub opcje\n"
                          "  3  brak centrali (albo nie można jej otworzyć)\n"
                          "  4  odmowa: stan centrali, blokada albo hasło programowania\n"
                          "  5  centrala nie odpowiada albo została odłączona\n"
                          "  6  błędny lub nieczytelny plik, ustawienia nie do zapisania\n");
}

class Runner {
public:
    Runner(const Arguments& args, CliEnvironment& env)
        : args_(args), env_(env), out_(env.out), err_(env.err), dialogs_(env.err), controller_(env.backend)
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
    int history();
    int report();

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
    int connect(CliUnit& unit, const std::string& path);
    // The chosen unit connected; with its programmer password entered.
    int connectChosen(CliUnit& unit);
    int enter(CliUnit& unit);
    int connectAndEnter(CliUnit& unit);
    int writeTo(const std::string& path, const DeviceImage& file, QString* summary);
    // Settings of a file (the layout of files) or of the unit (password asked).
    int settingsOf(const QString& source, std::unique_ptr<CliUnit>& unit, Settings* settings);
    int loadFile(const QString& path, DeviceImage& image);
    int noUnitPlugged();
    // Refuses, with the window's box, what needs the layout of a unit whose firmware has none.
    bool refusedWithoutLayout(const CliUnit& unit, const QString& notPossible);
    static int exitFor(TransferResult result);
    void printChanges(const std::vector<SettingChange>& changes);

    const Arguments& args_;
    CliEnvironment& env_;
    QTextStream& out_;
    QTextStream& err_;
    ConsoleDialogs dialogs_;
    hid::HidController controller_;
    std::optional<QByteArray> storedPassword_;
    std::optional<QString> typedPassword_;
};

// Every command: its name, what runs it, and its help (the first line is its usage).
struct Command {
    const char* name;
    int (Runner::*run)();
    const char* help;
};

const Command kCommands[] = {
    {"list", &Runner::list,
     "list\n"
     "  Centrale podłączone do komputera: ścieżka urządzenia, VID:PID, producent,\n"
     "  produkt i wersja oprogramowania. Dla centrali, której nie można otworzyć,\n"
     "  podaje przyczynę i sposób naprawy (reguła udev)."},
    {"info", &Runner::info,
     "info\n"
     "  Oprogramowanie i stan centrali (uzbrojona, serwis, blokady) oraz\n"
     "  nauczone piloty i tokeny."},
    {"read", &Runner::read,
     "read PLIK.alm\n"
     "  Odczytuje ustawienia centrali i zapisuje je do pliku. Wymaga hasła\n"
     "  programowania."},
    {"write", &Runner::write,
     "write PLIK.alm [--dry-run] [--all]\n"
     "  Zapisuje ustawienia z pliku do centrali, po sprawdzeniu jej stanu i kodów.\n"
     "  Wypisuje ustawienia, które zapis zmieni. Wymaga hasła programowania.\n"
     "  --dry-run  tylko wypisuje zmiany, niczego nie zapisuje\n"
     "  --all      ten sam plik do każdej podłączonej centrali, po kolei"},
    {"show", &Runner::show,
     "show PLIK.alm|--unit [--json]\n"
     "  Ustawienia z pliku albo z centrali (z hasłem), strona po stronie\n"
     "  albo jako JSON."},
    {"diff", &Runner::diff,
     "diff A B\n"
     "  Ustawienia, którymi różnią się A i B (plik albo --unit)."},
    {"set", &Runner::set,
     "set PLIK.alm ID=WARTOŚĆ...\n"
     "  Zmienia ustawienia w pliku, z zakresami i regułami stron programowania.\n"
     "  ID jak w show --json, np. locks.unlock.a1_ms=1000 anti_theft.active=true\n"
     "  anti_theft.authorisation=token codes.program=12345"},
    {"history", &Runner::history,
     "history [--json|--csv]\n"
     "  Historia zdarzeń centrali. Wymaga hasła programowania."},
    {"remotes", &Runner::remotes,
     "remotes\n  Nauczone piloty i tokeny."},
    {"report", &Runner::report,
     "report PLIK.alm|--unit RAPORT.pdf\n"
     "  Raport ustawień w PDF (A4) dla właściciela samochodu i dokumentacji\n"
     "  warsztatu: centrala, data, ustawienia strona po stronie, przebiegi impulsów,\n"
     "  piloty i tokeny, historia zdarzeń (z centrali, z hasłem)."},
};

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
        err_ << QStringLiteral("Pod %1 nie ma centrali alarmowej.").arg(args_.device) << Qt::endl;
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

int Runner::connect(CliUnit& unit, const std::string& path)
{
    hid::HidDevice* device = controller_.take(path);
    if (!device || !unit.connect(device))
        return kNoUnit;
    if (!unit.answered())
        return kNoAnswer;
    return kDone;
}

int Runner::enter(CliUnit& unit)
{
    if (!storedPassword_) {
        storedPassword_ = LoadPasswordFile(env_.passwordDir, dialogs_);
        if (!storedPassword_)
            return kBadFile;
    }
    if (!typedPassword_) {
        typedPassword_ = env_.readPassword(args_.flags.contains(QStringLiteral("--password-stdin")));
        if (!typedPassword_)
            return usage(QStringLiteral("Hasło programowania: wpisz je na terminalu albo podaj przez --password-stdin."));
    }
    switch (unit.enterProgramming(*storedPassword_, *typedPassword_)) {
    case GateResult::Entered:
        return kDone;
    case GateResult::NoAnswer:
        return kNoAnswer;
    default:
        return kRefused;
    }
}

int Runner::connectChosen(CliUnit& unit)
{
    std::string path;
    if (const int code = choose(&path); code != kDone)
        return code;
    return connect(unit, path);
}

int Runner::connectAndEnter(CliUnit& unit)
{
    if (const int code = connectChosen(unit); code != kDone)
        return code;
    return enter(unit);
}

int Runner::noUnitPlugged()
{
    err_ << QStringLiteral("Nie znaleziono centrali alarmowej. Podłącz centralę do USB.") << Qt::endl;
    return kNoUnit;
}

bool Runner::refusedWithoutLayout(const CliUnit& unit, const QString& notPossible)
{
    // The box says it all; there is no status line to repeat it in.
    return RefuseWithoutLayout(unit.map(), notPossible, dialogs_, [](const QString&, const QColor&) {});
}

int Runner::loadFile(const QString& path, DeviceImage& image)
{
    const LoadResult result = LoadSettingsFile(path, image);
    if (result.outcome != LoadOutcome::Loaded) {
        err_ << result.error << Qt::endl;
        return kBadFile;
    }
    return kDone;
}

int Runner::exitFor(TransferResult result)
{
    switch (result) {
    case TransferResult::Done:
        return kDone;
    case TransferResult::NoAnswer:
        return kNoAnswer;
    case TransferResult::Refused:
    case TransferResult::NoLayout:
        return kRefused;
    case TransferResult::CodesRefused:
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

QString stateText(const UnitState& s)
{
    QStringList parts;
    parts << (s.armed ? QStringLiteral("uzbrojona") : QStringLiteral("rozbrojona"));
    if (s.service)
        parts << QStringLiteral("tryb serwisowy");
    parts << (s.antiTheftUnauthorised ? QStringLiteral("blokada przeciwkradzieżowa nieautoryzowana")
                                      : QStringLiteral("blokada przeciwkradzieżowa autoryzowana"));
    parts << (s.antiHijackUnauthorised ? QStringLiteral("blokada antynapadowa nieautoryzowana")
                                       : QStringLiteral("blokada antynapadowa autoryzowana"));
    return parts.join(QStringLiteral(", "));
}

void printRecords(QTextStream& out, const CliUnit& unit)
{
    const RecordRows rows = ListRemotesAndTokens(unit.image(), unit.map());
    out << QStringLiteral("Piloty:") << Qt::endl;
    for (const std::string& row : rows.remotes)
        out << "  " << QString::fromStdString(row) << Qt::endl;
    out << QStringLiteral("Tokeny:") << Qt::endl;
    for (const std::string& row : rows.tokens)
        out << "  " << QString::fromStdString(row) << Qt::endl;
}

int Runner::info()
{
    CliUnit unit(controller_, env_.time, dialogs_, err_);
    if (const int code = connectChosen(unit); code != kDone)
        return code;
    out_ << QStringLiteral("Centrala: %1").arg(unit.description()) << Qt::endl;
    out_ << QStringLiteral("Oprogramowanie: %1").arg(unit.firmware()) << Qt::endl;
    out_ << QStringLiteral("Stan: %1").arg(stateText(unit.state())) << Qt::endl;
    if (unit.map().placesSelectedUnit())
        printRecords(out_, unit);
    return kDone;
}

int Runner::remotes()
{
    CliUnit unit(controller_, env_.time, dialogs_, err_);
    if (const int code = connectChosen(unit); code != kDone)
        return code;
    if (refusedWithoutLayout(unit, QStringLiteral("Lista pilotów i tokenów niemożliwa")))
        return kRefused;
    printRecords(out_, unit);
    return kDone;
}

int Runner::read()
{
    if (args_.operands.size() != 1)
        return usage(QStringLiteral("Podaj plik, do którego zapisać ustawienia."));
    CliUnit unit(controller_, env_.time, dialogs_, err_);
    if (const int code = connectAndEnter(unit); code != kDone)
        return code;
    if (unit.map().placesSelectedUnit() && !unit.encode(unit.settings()))
        return kBadFile;
    QString error;
    if (!SaveSettingsFile(args_.operands.front(), unit.image(), &error)) {
        err_ << error << Qt::endl;
        return kBadFile;
    }
    out_ << QStringLiteral("Odczytano ustawienia centrali do pliku %1.").arg(args_.operands.front()) << Qt::endl;
    return kDone;
}

int Runner::writeTo(const std::string& path, const DeviceImage& file, QString* summary)
{
    CliUnit unit(controller_, env_.time, dialogs_, err_);
    int code = connect(unit, path);
    if (code == kDone)
        code = enter(unit);
    if (code != kDone)
        return code;
    if (refusedWithoutLayout(unit, QStringLiteral("Zapis nie jest możliwy")))
        return kRefused;
    const Settings held = unit.settings();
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
    code = exitFor(unit.write(wanted));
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
        QString summary;
        const int code = writeTo(info.path, file, &summary);
        out_ << QString::fromStdString(info.path) << ": "
             << (code == kDone ? summary : QStringLiteral("niepowodzenie (kod %1)").arg(code)) << Qt::endl;
        if (code == kDone)
            ++done;
        else if (firstFailure == kDone)
            firstFailure = code;
    }
    out_ << QStringLiteral("Zaprogramowano %1 z %2.")
                .arg(done)
                .arg(PolishCount(static_cast<long long>(found.size()), QStringLiteral("centrali"),
                                 QStringLiteral("central"), QStringLiteral("central")))
         << Qt::endl;
    return firstFailure;
}

int Runner::settingsOf(const QString& source, std::unique_ptr<CliUnit>& unit, Settings* settings)
{
    if (source == QLatin1String("--unit")) {
        if (!unit) {
            unit = std::make_unique<CliUnit>(controller_, env_.time, dialogs_, err_);
            if (const int code = connectAndEnter(*unit); code != kDone)
                return code;
        }
        if (refusedWithoutLayout(*unit, QStringLiteral("Odczyt ustawień niemożliwy")))
            return kRefused;
        *settings = unit->settings();
        return kDone;
    }
    DeviceImage image;
    if (const int code = loadFile(source, image); code != kDone)
        return code;
    MemoryMap map;
    map.select(kFileLayout);
    *settings = AsPagesShow(DecodeSettings(image, map));
    return kDone;
}

int Runner::show()
{
    QStringList sources = args_.operands;
    if (args_.flags.contains(QStringLiteral("--unit")))
        sources << QStringLiteral("--unit");
    if (sources.size() != 1)
        return usage(QStringLiteral("Podaj plik albo --unit."));
    std::unique_ptr<CliUnit> unit;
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
    std::unique_ptr<CliUnit> unit;
    Settings a, b;
    if (const int code = settingsOf(args_.operands[0], unit, &a); code != kDone)
        return code;
    if (const int code = settingsOf(args_.operands[1], unit, &b); code != kDone)
        return code;
    printChanges(SettingChanges(a, b));
    return kDone;
}

// ID=VALUE as a JSON member: true, false, null and integers as such, anything else a text.
QJsonValue jsonValueOf(const QString& text)
{
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    if (text == QLatin1String("null"))
        return QJsonValue::Null;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return number;
    return text;
}

int Runner::set()
{
    if (args_.operands.size() < 2)
        return usage(QStringLiteral("Podaj plik i co najmniej jedno ID=WARTOŚĆ."));
    const QString path = args_.operands.front();
    DeviceImage image;
    if (const int code = loadFile(path, image); code != kDone)
        return code;
    MemoryMap map;
    map.select(kFileLayout);
    const Settings before = AsPagesShow(DecodeSettings(image, map));

    QJsonObject edits;
    QSet<QString> given;
    for (qsizetype i = 1; i < args_.operands.size(); ++i) {
        const QString& pair = args_.operands[i];
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return usage(QStringLiteral("\"%1\" nie ma postaci ID=WARTOŚĆ.").arg(pair));
        const QString id = pair.left(eq);
        const QString value = pair.mid(eq + 1);
        // A code keeps its leading zeros: it is a text whatever it looks like.
        const bool code = FindSetting(id) >= 0 && SettingOf(id).kind == SettingKind::Code;
        edits.insert(id, code ? QJsonValue(value) : jsonValueOf(value));
        given.insert(id);
    }
    // Each value checked on its own, then what the pages' rules make of them, checked whole.
    const SettingsFromJsonResult edited
        = SettingsFromJson(QJsonDocument(edits).toJson(), before, JsonCheck::ValuesOnly);
    if (!edited.settings) {
        err_ << edited.error << Qt::endl;
        return kUsage;
    }
    const Settings after = WithEditingRules(before, *edited.settings, given);
    const SettingsFromJsonResult checked = SettingsFromJson(SettingsJson(after));
    if (!checked.settings) {
        err_ << checked.error << Qt::endl;
        return kUsage;
    }
    EncodeSettings(after, image, map);
    QString error;
    if (!SaveSettingsFile(path, image, &error)) {
        err_ << error << Qt::endl;
        return kBadFile;
    }
    printChanges(SettingChanges(before, after));
    return kDone;
}

int Runner::history()
{
    CliUnit unit(controller_, env_.time, dialogs_, err_);
    if (const int code = connectAndEnter(unit); code != kDone)
        return code;
    if (!unit.historyListed())
        return unit.map().placesSelectedUnit() ? kNoAnswer : kRefused;
    if (args_.flags.contains(QStringLiteral("--json"))) {
        QJsonArray rows;
        for (const EventRow& e : unit.events()) {
            rows.append(QJsonObject{{QStringLiteral("number"), e.number},
                                    {QStringLiteral("time"), QString::fromStdString(e.time)},
                                    {QStringLiteral("event"), QString::fromStdString(e.names)}});
        }
        out_ << QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented));
    } else if (args_.flags.contains(QStringLiteral("--csv"))) {
        out_ << "nr;czas;zdarzenie" << Qt::endl;
        for (const EventRow& e : unit.events()) {
            QString names = QString::fromStdString(e.names);
            names.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            out_ << e.number << ';' << QString::fromStdString(e.time) << ";\"" << names << '"' << Qt::endl;
        }
    } else {
        for (const EventRow& e : unit.events())
            out_ << e.number << ".  " << QString::fromStdString(e.time) << "  " << QString::fromStdString(e.names)
                 << Qt::endl;
        if (unit.events().empty())
            out_ << QStringLiteral("Historia zdarzeń jest pusta.") << Qt::endl;
    }
    out_.flush();
    return kDone;
}

int Runner::report()
{
    QStringList operands = args_.operands;
    if (args_.flags.contains(QStringLiteral("--unit")))
        operands.prepend(QStringLiteral("--unit"));
    if (operands.size() != 2)
        return usage(QStringLiteral("Podaj plik albo --unit oraz plik raportu PDF."));
    ReportData data;
    data.madeAt = env_.time.now();
    std::unique_ptr<CliUnit> unit;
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
        data.settingsFile = operands[0];
        data.records = ListRemotesAndTokens(image, map);
    }
    QString error;
    if (!WriteSettingsReport(data, operands[1], &error)) {
        err_ << error << Qt::endl;
        return kBadFile;
    }
    out_ << QStringLiteral("Zapisano raport ustawień do pliku %1.").arg(operands[1]) << Qt::endl;
    return kDone;
}

}  // namespace

QString CliHelp(const QString& command)
{
    if (const Command* c = findCommand(command))
        return QStringLiteral("Użycie: velmora-cli [opcje] ") + QString::fromUtf8(c->help) + QStringLiteral("\n\n")
               + exitCodesHelp();
    QString text = QStringLiteral(
        "Użycie: velmora-cli [opcje] POLECENIE [argumenty]\n"
        "Obsługa centrali alarmowej i plików z jej ustawieniami z wiersza poleceń.\n\n"
        "Polecenia:\n");
    for (const Command& c : kCommands)
        text += QStringLiteral("  ") + QString::fromUtf8(c.help).section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n');
    text += QStringLiteral(
        "\nOpcje:\n"
        "  --emulated[=V1.61]  centrala emulowana zamiast prawdziwej (do prób i nauki)\n"
        "  --device ŚCIEŻKA    centrala, gdy podłączonych jest kilka (ścieżki podaje list)\n"
        "  --password-stdin    hasło programowania z wejścia standardowego zamiast z terminala\n"
        "  --help              pomoc; velmora-cli POLECENIE --help: pomoc polecenia\n\n");
    return text + exitCodesHelp();
}

int RunCli(const QStringList& arguments, CliEnvironment& env)
{
    Arguments args;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--device")) {
            if (i + 1 >= arguments.size()) {
                env.err << QStringLiteral("Opcja --device wymaga ścieżki urządzenia.") << Qt::endl;
                return kUsage;
            }
            args.device = arguments[++i];
        } else if (a.startsWith(QLatin1String("--device="))) {
            args.device = a.mid(9);
        } else if (a.startsWith(QLatin1String("--emulated"))) {
            // Chosen by the program before the run: where the units come from.
        } else if (a == QLatin1String("-h")) {
            args.flags.insert(QStringLiteral("--help"));
        } else if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
            static const QSet<QString> known = {
                QStringLiteral("--dry-run"), QStringLiteral("--all"),  QStringLiteral("--json"),
                QStringLiteral("--csv"),     QStringLiteral("--unit"), QStringLiteral("--help"),
                QStringLiteral("--password-stdin")};
            if (!known.contains(a)) {
                env.err << QStringLiteral("Nieznana opcja \"%1\".").arg(a) << Qt::endl;
                return kUsage;
            }
            // --unit stands where a file could, so it keeps its place among the operands.
            if (a == QLatin1String("--unit") && (args.command == QLatin1String("diff")))
                args.operands << a;
            else
                args.flags.insert(a);
        } else if (args.command.isEmpty()) {
            args.command = a;
        } else {
            args.operands << a;
        }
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
    Runner runner(args, env);
    const int code = (runner.*command->run)();
    env.out.flush();
    env.err.flush();
    return code;
}

}  // namespace velmora::cli
