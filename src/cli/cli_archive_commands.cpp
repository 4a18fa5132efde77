// velmora-cli archive: the service archive searched, shown, compared, exported, restored onto a
// unit, backed up and imported, and a workshop's server set up by its owner.
#include "archive/archive_backup.h"
#include "archive/archive_store.h"
#include "archive/postgres_setup.h"
#include "cli/cli.h"
#include "cli/cli_archive.h"
#include "cli/cli_archive_text.h"
#include "cli/cli_files.h"
#include "platform/polish_plural.h"
#include "session/unit_session.h"
#include "settings/file_layout.h"
#include "settings/memory_map.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"
#include "settings/write_plan.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QCoreApplication>
#include <QJsonObject>

#include <limits>

namespace velmora::cli {

// The union of what the subcommands take. run() narrows it to the subcommand's own row in
// kSubcommands, so an option added to a row belongs here too.
const char kArchiveOptions[] =
    "--archive --json --registration --vin --name --note --serial --from --to --limit --records --unchecked "
    "--emulated --emulated-state --device --password-stdin";

// Marked for translation; the command line's help translates it where it shows it.
const char kArchiveHelp[] = QT_TRANSLATE_NOOP(
    "velmora-cli",
    "archive list|show|diff|export|restore|backup|import|setup ...\n"
    "  Archiwum serwisowe: każdy odczyt i zapis centrali (także z velmora-cli)\n"
    "  jest w nim zapisany z całą pamięcią centrali przed i po.\n"
    "  archive list [--registration TEKST] [--vin TEKST] [--name TEKST] [--note TEKST]\n"
    "               [--serial NUMER] [--from RRRR-MM-DD] [--to RRRR-MM-DD] [--limit N] [--json]\n"
    "      wpisy od najnowszego; teksty pasują w dowolnym miejscu, bez względu na wielkość\n"
    "      liter; NUMER: numer seryjny pilota albo tokenu (0x... szesnastkowo) albo cztery\n"
    "      cyfry ze strony 7; daty lokalne, obie włącznie; --json: lista wpisów (id, time,\n"
    "      station, program, operation, succeeded, outcome, firmware, remotes, tokens,\n"
    "      installation, registration)\n"
    "  archive show ID [--json]\n"
    "      wpis i jego ustawienia strona po stronie; --json: także settings (jak show\n"
    "      --json), imageBefore i imageAfter (szesnastkowo), vehicle\n"
    "  archive diff ID [ID2] [--json]\n"
    "      co zmieniłby zapis ustawień wpisu ID2 do centrali o ustawieniach wpisu ID;\n"
    "      bez ID2: co zmieniłoby przywrócenie wpisu ID na podłączoną centralę (z hasłem).\n"
    "      Kod wyjścia 1, gdy ustawienia się różnią, 0, gdy są takie same\n"
    "  archive export ID PLIK.alm\n"
    "      pamięć centrali z wpisu (po operacji, jeśli ją zmieniła) jako plik ustawień\n"
    "  archive restore ID [--records]\n"
    "      przywraca ustawienia wpisu na podłączoną centralę zwykłym zapisem (z hasłem\n"
    "      i sprawdzeniem stanu centrali); --records także piloty i tokeny wpisu\n"
    "  archive backup PLIK\n"
    "      całe archiwum do pliku (JSON, wpis w wierszu), do przeniesienia na inny komputer;\n"
    "      ostatni wiersz liczy wpisy i pojazdy i niesie sumę kontrolną (SHA-256) kopii\n"
    "  archive import PLIK [--unchecked]\n"
    "      wpisy z kopii; te, które już są w archiwum, pomija. Kopii niepełnej albo\n"
    "      zmienionej nie wczytuje wcale; --unchecked: także kopię z wcześniejszej wersji,\n"
    "      bez wiersza zamykającego (nie można sprawdzić, czy jest kompletna)\n"
    "  archive setup\n"
    "      archiwum warsztatu na serwerze PostgreSQL, przez właściciela bazy (raz i po\n"
    "      każdej aktualizacji Velmory): zakłada albo przenosi do nowej wersji tabele\n"
    "      i daje roli velmora_station prawa stanowiska: dodawać wpisy, czytać archiwum,\n"
    "      zmieniać dane pojazdów, ale nie zmieniać ani nie usuwać zapisanych wpisów\n"
    "  --archive sqlite:PLIK|postgresql:POŁĄCZENIE|off  archiwum tego uruchomienia\n"
    "      (zamiast VELMORA_ARCHIVE i ustawienia BAZA w sekcji [ARCHIWUM] pliku Velmora.ini)");

namespace {

// One run of one archive command. run() checks the command line against kSubcommands and calls the
// matching method. Each step returns an exit code: kDone lets the method go on, and any other code
// is returned as it is, its message already printed by the step that failed.
class ArchiveRunner {
public:
    ArchiveRunner(const Arguments& args, CliEnvironment& env, const UnitAccess& unit, CliRecording& recording)
        : args_(args), env_(env), unit_(unit), recording_(recording), out_(env.out), err_(env.err),
          operands_(args.operands.mid(1))
    {
    }

    int run();

    int list();
    int show();
    int diff();
    int exportImage();
    int restore();
    int backup();
    int import();
    int setup();

private:
    // Fills store_. A method that reads the archive calls this first, because entryOf and the
    // store calls use store_ without checking it.
    int open();
    // The entry asked for by operand; kUsage when there is none of that number.
    int entryOf(const QString& operand, archive::Entry* entry);
    // The settings an entry keeps, as a read leaves them (held) or as the pages show them.
    int settingsOf(const archive::Entry& entry, Settings* settings, bool held);
    bool json() const { return args_.flags.contains(QStringLiteral("--json")); }
    // Returns the code as well as printing, so that a caller can report and leave in one
    // statement.
    int archiveError(const QString& error)
    {
        err_ << error << Qt::endl;
        return kBadFile;
    }

    const Arguments& args_;
    CliEnvironment& env_;
    const UnitAccess& unit_;
    CliRecording& recording_;
    QTextStream& out_;
    QTextStream& err_;
    // The operands after the subcommand's name: "archive diff 12 15" leaves 12 and 15 here, so
    // operands_[0] is the first entry number.
    QStringList operands_;
    // Null until open() succeeds; setup() works without it.
    std::unique_ptr<archive::Store> store_;
};

// Every archive command: what runs it, the options it takes besides --archive and --help, how
// many operands, and what to say when they are not given.
struct Subcommand {
    const char* name;
    int (ArchiveRunner::*run)();
    // Separated by spaces; run() splits the text and compares whole options, so each must be
    // spelled as Arguments holds it.
    const char* options;
    int minOperands;
    int maxOperands;
    // The source text, only marked for translation in the table; run() translates it when it shows
    // it.
    const char* operandsWanted;
};

// The leading space matters: adjacent literals are joined, and without it "--json" and
// "--emulated" would become one unknown option.
#define VELMORA_UNIT_OPTIONS " --emulated --emulated-state --device --password-stdin"

// The operand bounds are what lets the methods index operands_ unchecked. diff is the one command
// with a range: it reads operands_[1] only after testing for two operands, while exportImage
// relies on its minimum of 2. Lowering a minimum needs a check in the method.
const Subcommand kSubcommands[] = {
    {"list", &ArchiveRunner::list, "--json --registration --vin --name --note --serial --from --to --limit", 0, 0, ""},
    {"show", &ArchiveRunner::show, "--json", 1, 1, QT_TRANSLATE_NOOP("velmora-cli", "Podaj numer wpisu.")},
    {"diff", &ArchiveRunner::diff, "--json" VELMORA_UNIT_OPTIONS, 1, 2,
     QT_TRANSLATE_NOOP("velmora-cli", "Podaj numer wpisu (i drugiego wpisu albo nic dla centrali).")},
    {"export", &ArchiveRunner::exportImage, "", 2, 2, QT_TRANSLATE_NOOP("velmora-cli", "Podaj numer wpisu i plik ustawień.")},
    {"restore", &ArchiveRunner::restore, "--records" VELMORA_UNIT_OPTIONS, 1, 1, QT_TRANSLATE_NOOP("velmora-cli", "Podaj numer wpisu.")},
    {"backup", &ArchiveRunner::backup, "", 1, 1, QT_TRANSLATE_NOOP("velmora-cli", "Podaj plik kopii archiwum.")},
    {"import", &ArchiveRunner::import, "--unchecked", 1, 1, QT_TRANSLATE_NOOP("velmora-cli", "Podaj plik kopii archiwum.")},
    {"setup", &ArchiveRunner::setup, "", 0, 0, ""},
};

#undef VELMORA_UNIT_OPTIONS

int ArchiveRunner::run()
{
    // value(0) gives an empty string when there is no operand; that matches no row and leads to
    // the message listing the commands.
    const QString name = args_.operands.value(0);
    const Subcommand* sub = nullptr;
    for (const Subcommand& s : kSubcommands) {
        if (name == QLatin1String(s.name))
            sub = &s;
    }
    if (!sub) {
        return unit_.usage(name.isEmpty() ? QCoreApplication::translate("velmora-cli", "Podaj polecenie archiwum: list, show, diff, export, restore, "
                                                           "backup, import albo setup.")
                                          : QCoreApplication::translate("velmora-cli", "Nieznane polecenie archiwum \"%1\".").arg(name));
    }
    // Skipping empty parts turns an empty options text into an empty list; --archive is added here
    // because every subcommand takes it.
    const QStringList allowed = QString::fromLatin1(sub->options).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                << QStringLiteral("--archive");
    // --help is let through for every subcommand, though no row lists it.
    for (const QString& option : args_.flags) {
        if (option != QLatin1String("--help") && !allowed.contains(option))
            return unit_.usage(QCoreApplication::translate("velmora-cli", "Polecenie archive %1 nie przyjmuje opcji %2.").arg(name, option));
    }
    for (auto it = args_.values.begin(); it != args_.values.end(); ++it) {
        if (!allowed.contains(it.key()))
            return unit_.usage(QCoreApplication::translate("velmora-cli", "Polecenie archive %1 nie przyjmuje opcji %2.").arg(name, it.key()));
    }
    // The device and the emulation have fields of their own in Arguments, so they are tested apart
    // from the flags and values above.
    if (!args_.device.isEmpty() && !allowed.contains(QStringLiteral("--device")))
        return unit_.usage(QCoreApplication::translate("velmora-cli", "Polecenie archive %1 nie przyjmuje opcji --device.").arg(name));
    if (args_.emulation.on && !allowed.contains(QStringLiteral("--emulated")))
        return unit_.usage(QCoreApplication::translate("velmora-cli", "Polecenie archive %1 nie przyjmuje opcji --emulated.").arg(name));
    // Too many operands for a command that takes none gets a message of its own; every other
    // mismatch gets the row's hint. "list 5" has 1 operand against a maximum of 0, so it is told
    // that list takes no arguments, while "diff 1 2 3" exceeds a maximum of 2 and is told what
    // diff wants.
    if (operands_.size() < sub->minOperands || operands_.size() > sub->maxOperands)
        return unit_.usage(operands_.size() > sub->maxOperands && sub->maxOperands == 0
                               ? QCoreApplication::translate("velmora-cli", "Polecenie archive %1 nie przyjmuje argumentów.").arg(name)
                               : QCoreApplication::translate("velmora-cli", sub->operandsWanted));
    return (this->*sub->run)();
}

int ArchiveRunner::open()
{
    QString error;
    const std::optional<archive::Location> location = ArchiveLocation(args_, env_, &error);
    if (!location)
        return unit_.usage(error);
    // A run may go without recording, but these commands have nothing to work on without an
    // archive, so off is a usage error here.
    if (location->kind == archive::Location::Kind::Off)
        return unit_.usage(QCoreApplication::translate("velmora-cli", "Archiwum jest wyłączone (off); wskaż je opcją --archive."));
    QStringList warnings;
    store_ = archive::Store::open(*location, &warnings, &error);
    // Printed before the store is tested, so that the warnings are seen even when opening fails.
    for (const QString& warning : warnings)
        err_ << QCoreApplication::translate("velmora-cli", "Ostrzeżenie: %1").arg(warning) << Qt::endl;
    if (!store_)
        return archiveError(error);
    return kDone;
}

int ArchiveRunner::entryOf(const QString& operand, archive::Entry* entry)
{
    bool number = false;
    const qint64 id = operand.toLongLong(&number);
    // The conversion fails for text such as "12a"; 0 and negative numbers convert but are refused
    // as well, before the store is asked.
    if (!number || id <= 0)
        return unit_.usage(QCoreApplication::translate("velmora-cli", "\"%1\" nie jest numerem wpisu archiwum.").arg(operand));
    QString error;
    bool missing = false;
    std::optional<archive::Entry> found = store_->entry(id, &error, &missing);
    if (!found) {
        // No such entry is a number the program does not take; an archive that cannot be read
        // is a file error.
        err_ << error << Qt::endl;
        return missing ? kUsage : kBadFile;
    }
    *entry = std::move(*found);
    return kDone;
}

// Refuses an entry whose image has the wrong size or whose firmware has no known layout, and
// leaves *settings untouched then. Callers pass held for the side that stands for a unit's present
// state, and not for the side that would be written.
int ArchiveRunner::settingsOf(const archive::Entry& entry, Settings* settings, bool held)
{
    const QByteArray bytes = EntryImage(entry);
    MemoryMap map;
    // The size is tested first and guards the copy below, whose span reads DeviceImage::kSize
    // bytes however many the array has.
    if (bytes.size() != static_cast<qsizetype>(DeviceImage::kSize) || !map.select(entry.firmware.toStdString())) {
        err_ << QCoreApplication::translate("velmora-cli", "Wpis %1: oprogramowanie %2 przechowuje ustawienia w nieznanym układzie pamięci.")
                    .arg(entry.id)
                    .arg(entry.firmware)
             << Qt::endl;
        return kRefused;
    }
    DeviceImage image;
    image.store(0, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), DeviceImage::kSize));
    *settings = held ? DecodeSettings(image, map) : AsPagesShow(DecodeSettings(image, map));
    return kDone;
}

int ArchiveRunner::list()
{
    archive::Query query;
    query.registration = args_.values.value(QStringLiteral("--registration"));
    query.vin = args_.values.value(QStringLiteral("--vin"));
    query.name = args_.values.value(QStringLiteral("--name"));
    query.note = args_.values.value(QStringLiteral("--note"));
    // Tests for presence and not for text: an empty --serial is refused as no number, whereas an
    // empty --from or --to below counts as not given.
    if (args_.values.contains(QStringLiteral("--serial"))) {
        const QString text = args_.values.value(QStringLiteral("--serial"));
        bool ok = false;
        const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
        // The prefix is cut off before the conversion: "0x1F" is read as "1F" in base 16, giving
        // 31, the same serial as "31". Without the prefix the base is fixed at 10, so leading
        // zeros do not make a number octal.
        const uint serial = hex ? text.mid(2).toUInt(&ok, 16) : text.toUInt(&ok, 10);
        if (!ok)
            return unit_.usage(QCoreApplication::translate("velmora-cli", "Numer seryjny \"%1\" nie jest liczbą (dziesiętnie albo 0x... szesnastkowo).")
                                   .arg(text));
        query.serial = serial;
    }
    // Pairs each option with the query field it fills, so that one loop parses and checks both
    // dates.
    const std::pair<const char*, QDate*> dates[] = {{"--from", &query.from}, {"--to", &query.to}};
    for (const auto& [option, date] : dates) {
        const QString text = args_.values.value(QLatin1String(option));
        if (text.isEmpty())
            continue;
        *date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        // Also catches a well-formed date that does not exist, such as 2023-02-30.
        if (!date->isValid())
            return unit_.usage(QCoreApplication::translate("velmora-cli", "Data \"%1\" opcji %2 nie jest datą RRRR-MM-DD.").arg(text, QLatin1String(option)));
    }
    // Compared only when both were given, as an option left out leaves its date invalid. Equal
    // dates pass and search a single day.
    if (query.from.isValid() && query.to.isValid() && query.from > query.to)
        return unit_.usage(QCoreApplication::translate("velmora-cli", "Data --from jest późniejsza niż --to."));
    // Without the option, query.limit keeps the value it has by default.
    if (args_.values.contains(QStringLiteral("--limit"))) {
        bool ok = false;
        query.limit = args_.values.value(QStringLiteral("--limit")).toInt(&ok);
        if (!ok || query.limit <= 0)
            return unit_.usage(QCoreApplication::translate("velmora-cli", "Opcja --limit wymaga liczby dodatniej."));
    }
    // Opened only after the options have been checked, so a mistyped one is reported without
    // touching the archive.
    if (const int code = open(); code != kDone)
        return code;
    QString error;
    const std::vector<archive::Entry> entries = store_->find(query, &error);
    // An empty result alone may just mean that nothing matched; the error text is what tells a
    // failed search from it.
    if (!error.isEmpty())
        return archiveError(error);
    // Runs parallel to entries: registrations[i] belongs to entries[i], so neither may be sorted
    // or filtered alone.
    std::vector<QString> registrations;
    for (const archive::Entry& e : entries)
        registrations.push_back(e.registration);
    // Tested before the empty case, so that a script gets an empty array and not a sentence when
    // nothing matches.
    if (json()) {
        QJsonArray list;
        for (std::size_t i = 0; i < entries.size(); ++i)
            list.append(EntryJson(entries[i], registrations[i]));
        out_ << QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
    } else if (entries.empty()) {
        out_ << QCoreApplication::translate("velmora-cli", "Brak wpisów.") << Qt::endl;
    } else {
        out_ << EntryTable(entries, registrations);
    }
    return kDone;
}

int ArchiveRunner::show()
{
    if (const int code = open(); code != kDone)
        return code;
    archive::Entry entry;
    if (const int code = entryOf(operands_[0], &entry); code != kDone)
        return code;
    QString error;
    // Looked up only when the entry refers to an installation; otherwise the vehicle is left out
    // of the output.
    const std::optional<archive::Installation> installation =
        entry.installation ? store_->installation(entry.installation, &error) : std::nullopt;
    MemoryMap map;
    // The same two conditions as in settingsOf, tested ahead. An entry that fails them is still
    // shown, only without settings, so settingsOf is called just when it will succeed and its code
    // is not needed.
    const bool placed = map.select(entry.firmware.toStdString())
                        && EntryImage(entry).size() == static_cast<qsizetype>(DeviceImage::kSize);
    Settings settings;
    if (placed)
        settingsOf(entry, &settings, false);
    if (json()) {
        QJsonObject o = EntryJson(entry, installation ? installation->vehicle.registration : QString());
        if (installation)
            o[QStringLiteral("vehicle")] = VehicleJson(installation->vehicle);
        // SettingsJson gives serialized text; parsing it back nests the settings as an object
        // instead of a quoted string.
        if (placed)
            o[QStringLiteral("settings")] = QJsonDocument::fromJson(SettingsJson(settings)).object();
        // Both images go out as they are stored, two hex digits a byte, even when the settings
        // could not be decoded.
        o[QStringLiteral("imageBefore")] = QString::fromLatin1(entry.imageBefore.toHex());
        o[QStringLiteral("imageAfter")] = QString::fromLatin1(entry.imageAfter.toHex());
        out_ << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
        return kDone;
    }
    out_ << EntryHead(entry, installation) << Qt::endl;
    if (placed)
        out_ << SettingsText(settings);
    else
        out_ << QCoreApplication::translate("velmora-cli", "Oprogramowanie %1 przechowuje ustawienia w nieznanym układzie pamięci.").arg(entry.firmware)
             << Qt::endl;
    return kDone;
}

int ArchiveRunner::diff()
{
    if (const int code = open(); code != kDone)
        return code;
    archive::Entry first;
    if (const int code = entryOf(operands_[0], &first); code != kDone)
        return code;
    // before is the state a write would start from and after is what it would write. "diff 12 15"
    // takes before from entry 12 and after from entry 15; "diff 12" takes after from entry 12 and
    // before from the connected unit, so the entry changes sides.
    Settings before, after;
    if (operands_.size() == 2) {
        archive::Entry second;
        if (const int code = entryOf(operands_[1], &second); code != kDone)
            return code;
        if (const int code = settingsOf(first, &before, true); code != kDone)
            return code;
        if (const int code = settingsOf(second, &after, false); code != kDone)
            return code;
    } else {
        // Decoded before the unit is touched, so an entry that cannot be compared ends the command
        // without connecting.
        if (const int code = settingsOf(first, &after, false); code != kDone)
            return code;
        std::unique_ptr<UnitSession> unit = unit_.session();
        if (const int code = unit_.connectAndEnter(*unit); code != kDone)
            return code;
        // Has to come before the decoding, which reads the unit's image through its map.
        if (unit_.refusedWithoutLayout(*unit, QCoreApplication::translate("velmora-cli", "Odczyt ustawień niemożliwy")))
            return kRefused;
        before = DecodeSettings(unit->image(), unit->map());
    }
    // Only the list of changes is used; diff writes nothing to the unit.
    const std::vector<SettingChange> changes = PlanWrite(before, after).changes;
    if (json()) {
        QJsonArray list;
        for (const SettingChange& c : changes) {
            QJsonObject o;
            o[QStringLiteral("id")] = c.def().idText();
            // What a script reads is the same in every language the program speaks.
            o[QStringLiteral("caption")] = c.def().fullLabelSource();
            // c.index finds the same setting on both sides, and the source text keeps the values
            // untranslated, like the caption.
            o[QStringLiteral("before")] = SettingValueSourceText(c.def(), before.value(c.index));
            o[QStringLiteral("after")] = SettingValueSourceText(c.def(), after.value(c.index));
            list.append(o);
        }
        out_ << QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
    } else {
        unit_.printChanges(changes);
    }
    // Holds for the JSON output as well, so a script can test the exit code without parsing the
    // list.
    return changes.empty() ? kDone : kDiffers;
}

int ArchiveRunner::exportImage()
{
    const QString path = operands_[1];
    // Checked before the archive is opened, so that a refused file name ends the command at once.
    if (const int code = unit_.refusedOutput(path, {}); code != kDone)
        return code;
    if (const int code = open(); code != kDone)
        return code;
    archive::Entry entry;
    if (const int code = entryOf(operands_[0], &entry); code != kDone)
        return code;
    const QByteArray bytes = EntryImage(entry);
    // Guards the copy below, which reads DeviceImage::kSize bytes whatever the size of the array.
    if (bytes.size() != static_cast<qsizetype>(DeviceImage::kSize))
        return archiveError(QCoreApplication::translate("velmora-cli", "Wpis %1 nie zawiera pamięci centrali.").arg(entry.id));
    DeviceImage image;
    image.store(0, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), DeviceImage::kSize));
    // The entry is at its unit's layout; the file at the files' one.
    MemoryMap map;
    map.select(entry.firmware.toStdString());
    if (const int code = unit_.saveFile(path, SettingsFileData(ImageForFile(image, map))); code != kDone)
        return code;
    out_ << QCoreApplication::translate("velmora-cli", "Zapisano ustawienia wpisu %1 do pliku %2.").arg(entry.id).arg(ShownName(path)) << Qt::endl;
    return kDone;
}

int ArchiveRunner::restore()
{
    if (const int code = open(); code != kDone)
        return code;
    archive::Entry entry;
    if (const int code = entryOf(operands_[0], &entry); code != kDone)
        return code;
    // An entry of a firmware whose layout is unknown has no settings to put anywhere.
    Settings archived;
    // Decoded only for the refusal, before any unit is connected; the values to write come from
    // unit->settings() further down.
    if (const int code = settingsOf(entry, &archived, false); code != kDone)
        return code;
    const bool records = args_.flags.contains(QStringLiteral("--records"));
    std::unique_ptr<UnitSession> unit = unit_.session();
    // Set before the connection and the write, so that the session's entry of the write reaches
    // the recorder; its entries of other operations are filtered out.
    recording_.listenForWrite(*unit);
    if (const int code = unit_.connectAndEnter(*unit); code != kDone)
        return code;
    if (unit_.refusedWithoutLayout(*unit, QCoreApplication::translate("velmora-cli", "Przywrócenie ustawień niemożliwe")))
        return kRefused;
    // An entry of a unit that keeps its memory otherwise would land at the wrong places.
    if (const std::optional<QString> refusal = unit->restoreRefusal(entry.firmware)) {
        err_ << *refusal << Qt::endl;
        return kRefused;
    }
    // Taken before restoreFrom and the write, so that the plan starts from what was read from the
    // unit.
    const Settings unitSettings = DecodeSettings(unit->image(), unit->map());
    // The archived settings where the next Zapis takes them from, as opening a settings file does.
    unit->restoreFrom(EntryImage(entry), entry.firmware, records);
    // Read after restoreFrom, which has put the archived settings into the session. Asking earlier
    // would give settings without the entry's.
    const Settings wanted = unit->settings();
    // The plan serves the printed list and the count in the closing message; write gets the full
    // settings.
    const WritePlan plan = PlanWrite(unitSettings, wanted);
    unit_.printChanges(plan.changes);
    // The changes are already printed by now, so a failed write still shows what was to be
    // changed; the closing message appears only on kDone.
    const int code = unit_.writeExit(*unit, unit->write(wanted));
    if (code != kDone)
        return code;
    out_ << (records ? QCoreApplication::translate("velmora-cli", "Przywrócono wpis %1 (%2, piloty i tokeny).")
                     : QCoreApplication::translate("velmora-cli", "Przywrócono wpis %1 (%2)."))
                .arg(entry.id)
                .arg(plan.countText())
         << Qt::endl;
    return kDone;
}

int ArchiveRunner::backup()
{
    const QString path = operands_[0];
    QString error;
    // A wrong location is not reported here: open() resolves the same one again and tells the
    // user. The inputs below are simply left empty for it.
    const std::optional<archive::Location> location = ArchiveLocation(args_, env_, &error);
    // A backup written over the archive's own file (or the outbox of its server) would take its place.
    QStringList inputs;
    if (location && location->kind == archive::Location::Kind::Sqlite)
        inputs << location->target;
    if (location && !location->outboxPath.isEmpty())
        inputs << location->outboxPath;
    if (const int code = unit_.refusedOutput(path, inputs); code != kDone)
        return code;
    if (const int code = open(); code != kDone)
        return code;
    // The store writes straight into the device WriteFileFrom hands it, so this code never holds
    // the whole backup in memory.
    if (!WriteFileFrom(
            path, [this](QIODevice& out, QString* why) { return store_->backup(out, why); }, &error))
        return archiveError(error);
    out_ << QCoreApplication::translate("velmora-cli", "Zapisano kopię archiwum do pliku %1.").arg(ShownName(path)) << Qt::endl;
    return kDone;
}

int ArchiveRunner::import()
{
    // Opened before the archive, so that a path that cannot be read ends the command without
    // opening the archive.
    QFile file;
    QString error;
    if (!OpenRegularFile(operands_[0], &file, &error))
        return archiveError(error);
    if (const int code = open(); code != kDone)
        return code;
    // Carries data both ways: takeUnclosed goes in, while format, added and skipped are read back
    // after the call.
    archive::Store::Import run;
    run.takeUnclosed = args_.flags.contains(QStringLiteral("--unchecked"));
    if (!store_->importBackup(file, run, &error)) {
        err_ << error << Qt::endl;
        // The hint is given only when --unchecked was not; with the option already set, repeating
        // the advice would not help.
        if (run.format == archive::kUnclosedBackupFormat && !run.takeUnclosed)
            err_ << QCoreApplication::translate("velmora-cli", "Kopię z wcześniejszej wersji Velmory wczytuje archive import --unchecked.")
                 << Qt::endl;
        return kBadFile;
    }
    // Goes to the error stream, so that standard output carries only the count.
    if (run.format == archive::kUnclosedBackupFormat)
        err_ << QCoreApplication::translate("velmora-cli", "Ostrzeżenie: kopia %1 nie ma wiersza zamykającego (zapisała ją wcześniejsza wersja "
                               "Velmory): nie można sprawdzić, czy jest kompletna.")
                    .arg(ShownName(operands_[0]))
             << Qt::endl;
    // Polish needs three forms of the noun after a number: 1 wpis, 3 wpisy, 5 wpisów. The skipped
    // count stands without a noun, so it is inserted as a plain number.
    out_ << QCoreApplication::translate("velmora-cli", "Zaimportowano %1, pominięto %2 (już były w archiwum).")
                .arg(PolishCount(run.added, QCoreApplication::translate("velmora-cli", "wpis"),
                                 QCoreApplication::translate("velmora-cli", "wpisy"),
                                 QCoreApplication::translate("velmora-cli", "wpisów")))
                .arg(run.skipped)
         << Qt::endl;
    return kDone;
}

// Does not call open(): the tables may not exist yet, and SetUpPostgresArchive takes the location
// itself.
int ArchiveRunner::setup()
{
    QString error;
    const std::optional<archive::Location> location = ArchiveLocation(args_, env_, &error);
    if (!location)
        return unit_.usage(error);
    // An archive that is off is refused here too, as its kind is not Postgresql either.
    if (location->kind != archive::Location::Kind::Postgresql)
        return unit_.usage(QCoreApplication::translate("velmora-cli", "Polecenie archive setup przygotowuje archiwum na serwerze PostgreSQL "
                                          "(--archive postgresql:...); archiwum SQLite zakłada się samo."));
    QString report;
    if (!archive::SetUpPostgresArchive(*location, &report, &error))
        return archiveError(error);
    out_ << report << Qt::endl;
    return kDone;
}

}  // namespace

// The runner keeps references to all four arguments, which is sound because it lives only for this
// one expression.
int RunArchive(const Arguments& args, CliEnvironment& env, const UnitAccess& unit, CliRecording& recording)
{
    return ArchiveRunner(args, env, unit, recording).run();
}

}  // namespace velmora::cli
