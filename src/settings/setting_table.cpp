/*
 * Builds one list of rows that describes the settings of the seven pages: where they are stored,
 * their ranges, choices and captions, and when they are live. Small builder functions fill in what
 * a kind of setting has in common, buildTable() strings the rows together in page order, and
 * table() keeps the result. The lookups search that list by id or spin edit and hand out indexes
 * and references into it. Captions stay as source text in the rows and are translated when asked
 * for.
 */
#include "settings/setting_table.h"

#include "settings/encodings.h"
#include "settings/spin_settings.h"

#include <QCoreApplication>

#include <array>
#include <stdexcept>

namespace velmora {

namespace {

namespace of = option_flags;

using K = SettingKind;
using E = SettingEncoding;

// Built with the table, which may be asked for while other files' globals are being set up,
// before a global here would be.
std::vector<SettingChoice> authorisationChoices()
{
    // The values are what the two-bit field holds, so token (2) sits in the 0x300 mask as 0x200.
    // Value 0 means that nothing is chosen and therefore has no item here.
    return {
        {"code", QT_TRANSLATE_NOOP("velmora::SettingTable", "autoryzacja kodem z przycisku"), 1},
        {"token", QT_TRANSLATE_NOOP("velmora::SettingTable", "autoryzacja tokenem"), 2},
        {"code_or_token", QT_TRANSLATE_NOOP("velmora::SettingTable", "autoryzacja kodem lub tokenem"), 3},
    };
}

SettingDef code(const char* id, const char* label, MapEntry entry)
{
    const char* const group = QT_TRANSLATE_NOOP("velmora::SettingTable", "Zmiana haseł centrali alarmowej");
    SettingDef d{id, 1, group, label, K::Code, E::CodeField, entry, 0, 0, 0};
    d.blankCode = "0000000000";
    return d;
}

SettingDef number(const char* id, int page, const char* group, const char* label, E encoding, MapEntry entry,
                  std::size_t position, std::size_t copy, int spinEdit, int blank)
{
    SettingDef d{id, page, group, label, K::Number, encoding, entry, position, copy, 0};
    d.spinEdit = spinEdit;
    d.blank = blank;
    switch (encoding) {
    case E::PulseTime:
        d.step = d.resolution = kPulseStepMs;
        d.unit = QT_TRANSLATE_NOOP("velmora::SettingTable", "ms");
        break;
    case E::AuxPulse:
        // Step and resolution differ only here: the step is 100 ms, while the resolution is 10 ms.
        d.step = 100;
        d.resolution = 10;
        d.unit = QT_TRANSLATE_NOOP("velmora::SettingTable", "ms");
        break;
    default:
        d.step = d.resolution = 1;
        //: the unit of seconds after a number
        d.unit = QT_TRANSLATE_NOOP("velmora::SettingTable", "sek.");
        break;
    }
    return d;
}

// Fixed to page 2, where the pulse rows belong. Limits are in milliseconds and need to be
// multiples of 200: 3000 is 15 steps, and 51000 is 255 steps, the most one byte can hold.
SettingDef pulse(const char* id, const char* group, const char* label, MapEntry entry, std::size_t position,
                 MapEntry copy, int spinEdit, int minimum, int maximum, int blank)
{
    SettingDef d = number(id, 2, group, label, E::PulseTime, entry, position, copy, spinEdit, blank);
    d.minimum = minimum;
    d.maximum = maximum;
    return d;
}

// The maximum also serves as the blank value, so a row from 10 to 255 seconds has blank 255.
// Position is 0 because each delay is alone at its map entry.
SettingDef seconds(const char* id, int page, const char* group, const char* label, E encoding, MapEntry entry,
                   MapEntry copy, int spinEdit, int minimum, int maximum)
{
    SettingDef d = number(id, page, group, label, encoding, entry, 0, copy, spinEdit, maximum);
    d.minimum = minimum;
    d.maximum = maximum;
    return d;
}

// The switches are bits of the same option word, so the mask alone tells their storage apart and
// must not overlap another row's.
SettingDef flag(const char* id, int page, const char* group, const char* label, std::uint32_t mask)
{
    SettingDef d{id, page, group, label, K::Switch, E::FlagBit, MAP_FLAGS, 0, MAP_FLAGS_COPY, mask};
    d.blank = 1;
    return d;
}

SettingDef choice(const char* id, int page, const char* group, const char* label, std::uint32_t mask,
                  std::vector<SettingChoice> choices, const char* owner, int blank)
{
    SettingDef d{id, page, group, label, K::Choice, E::FlagField, MAP_FLAGS, 0, MAP_FLAGS_COPY, mask};
    d.choices = std::move(choices);
    d.owner = owner;
    // An owned choice is live only while its owner is on; with a null owner the live rule stays at
    // its default, as for the door-switch polarity.
    if (owner)
        d.live = {LiveWhen::Rule::SwitchOn, owner};
    d.blank = blank;
    return d;
}

// Replaces any rule d already has, so a row holds one condition at a time. Wrapping a choice that
// has an owner would lose the condition its owner gave it.
SettingDef liveWhile(SettingDef d, LiveWhen::Rule rule, const char* other)
{
    d.live = {rule, other};
    return d;
}

SettingDef whileOn(SettingDef d, const char* aSwitch)
{
    return liveWhile(std::move(d), LiveWhen::Rule::SwitchOn, aSwitch);
}

// An extra pulse of a pair: live while the pair is present.
SettingDef paired(SettingDef d, const char* partner)
{
    // The two rows of a pair name each other, so either leads to its partner. The id is only text
    // here, which lets B1 name C1 before that row exists.
    return liveWhile(std::move(d), LiveWhen::Rule::PairPresent, partner);
}

// The order of the push_back calls is the order of the indexes, and edits given together are
// applied in it. A switch has to come before the choice it owns, since a choice edited while its
// owner is still off changes nothing. A row inserted in the middle shifts the indexes after it.
std::vector<SettingDef> buildTable()
{
    // Captions that several settings share are written once.
    const char* const unlockTimes = QT_TRANSLATE_NOOP("velmora::SettingTable", "Impulsy otwórz");
    const char* const lockTimes = QT_TRANSLATE_NOOP("velmora::SettingTable", "Impulsy zamknij");
    const char* const ignitionLock = QT_TRANSLATE_NOOP("velmora::SettingTable", "Zamykanie po stacyjce");
    const char* const auxPulse = QT_TRANSLATE_NOOP("velmora::SettingTable", "Impuls kanału dodatkowego");
    const char* const turnSignals = QT_TRANSLATE_NOOP("velmora::SettingTable", "Kierunkowskazy");
    const char* const delayGroup = QT_TRANSLATE_NOOP("velmora::SettingTable", "Ustawianie czasu zwłoki");
    const char* const lockDelay = QT_TRANSLATE_NOOP("velmora::SettingTable", "Czas zwłoki włączenia blokady");
    const char* const lockAuthorisation = QT_TRANSLATE_NOOP("velmora::SettingTable", "Autoryzacja blokady");
    const char* const triggers = QT_TRANSLATE_NOOP("velmora::SettingTable", "Wyzwalanie blokady antynapadowej");
    const char* const rearm = QT_TRANSLATE_NOOP("velmora::SettingTable", "Ponowne uzbrojenie");
    const char* const doorSwitches = QT_TRANSLATE_NOOP("velmora::SettingTable", "Ustawienia krańcówek");
    const std::vector<SettingChoice> polarity = {{"ground", QT_TRANSLATE_NOOP("velmora::SettingTable", "masą"), 0},
                                                 {"plus", QT_TRANSLATE_NOOP("velmora::SettingTable", "plusem"), 1}};
    std::vector<SettingDef> t;

    // 1 Hasła
    t.push_back(code("codes.program",
                     QT_TRANSLATE_NOOP("velmora::SettingTable", "Kod wejścia w programowanie przyciskiem"),
                     MAP_CODE_PROGRAM));
    t.push_back(code("codes.emergency", QT_TRANSLATE_NOOP("velmora::SettingTable", "Kod awaryjnego wyłączenia alarmu"),
                     MAP_CODE_EMERGENCY));
    t.push_back(code("codes.anti_hijack",
                     QT_TRANSLATE_NOOP("velmora::SettingTable", "Kod autoryzacji blokady antynapadowej"),
                     MAP_CODE_ANTIHIJACK));
    t.push_back(code("codes.anti_theft",
                     QT_TRANSLATE_NOOP("velmora::SettingTable", "Kod autoryzacji blokady przeciwkradzieżowej"),
                     MAP_CODE_ANTITHEFT));

    // 2 Zamki
    t.push_back(pulse("locks.unlock.a1_ms", unlockTimes, "A1", MAP_UNLOCK_PULSES, 0, MAP_UNLOCK_PULSES_COPY,
                      SPIN_UNLOCK_A1, 200, 3000, 3000));
    // The position counts bytes within the entry: B1 is byte 1 of the unlock pulses and C1 byte 2.
    // A length of 0 is allowed, unlike for A1, because it stands for an absent pair.
    t.push_back(paired(pulse("locks.unlock.b1_ms", unlockTimes, "B1", MAP_UNLOCK_PULSES, 1, MAP_UNLOCK_PULSES_COPY,
                      SPIN_UNLOCK_B1, 0, 51000, 51000), "locks.unlock.c1_ms"));
    t.push_back(paired(pulse("locks.unlock.c1_ms", unlockTimes, "C1", MAP_UNLOCK_PULSES, 2, MAP_UNLOCK_PULSES_COPY,
                      SPIN_UNLOCK_C1, 0, 51000, 51000), "locks.unlock.b1_ms"));
    t.push_back(pulse("locks.lock.a1_ms", lockTimes, "A1", MAP_LOCK_PULSES, 0, MAP_LOCK_PULSES_COPY, SPIN_LOCK_A1,
                      200, 3000, 3000));
    t.push_back(paired(pulse("locks.lock.b2_ms", lockTimes, "B2", MAP_LOCK_PULSES, 1, MAP_LOCK_PULSES_COPY,
                             SPIN_LOCK_B2, 0, 51000, 51000), "locks.lock.c2_ms"));
    t.push_back(paired(pulse("locks.lock.c2_ms", lockTimes, "C2", MAP_LOCK_PULSES, 2, MAP_LOCK_PULSES_COPY,
                             SPIN_LOCK_C2, 0, 51000, 51000), "locks.lock.b2_ms"));
    // D2 and E2 are bytes 3 and 4, so the lock entry is five bytes long: 61 to 65 in the V1.30
    // layout, with the next entry at 66. Their live rule names only each other; the need for B2
    // and C2 is left to the editing rules.
    t.push_back(paired(pulse("locks.lock.d2_ms", lockTimes, "D2", MAP_LOCK_PULSES, 3, MAP_LOCK_PULSES_COPY,
                             SPIN_LOCK_D2, 0, 51000, 51000), "locks.lock.e2_ms"));
    t.push_back(paired(pulse("locks.lock.e2_ms", lockTimes, "E2", MAP_LOCK_PULSES, 4, MAP_LOCK_PULSES_COPY,
                             SPIN_LOCK_E2, 0, 51000, 51000), "locks.lock.d2_ms"));
    t.push_back(flag("locks.lock_after_ignition", 2, ignitionLock,
                     QT_TRANSLATE_NOOP("velmora::SettingTable", "zamykanie po stacyjce włączone"),
                     of::LockAfterIgnition));
    // whileOn() goes around the finished row, as seconds() sets no live rule. The limit of 255
    // seconds is what the entry's single byte holds, at 86 with the next entry at 87.
    t.push_back(
        whileOn(seconds("locks.lock_after_ignition_s", 2, ignitionLock,
                        QT_TRANSLATE_NOOP("velmora::SettingTable", "Czas od włączenia stacyjki"), E::ShortDelay,
                        MAP_IGNITION_LOCK_DELAY, MAP_IGNITION_LOCK_DELAY_COPY, SPIN_IGNITION_LOCK_DELAY, 10, 255),
                "locks.lock_after_ignition"));
    {
        // Built from number() directly, because pulse() would count it in 200 ms steps. The range
        // of 100 to 99900 ms is 1 to 999 steps of 100 ms.
        SettingDef aux
            = number("locks.aux_pulse_ms", 2, auxPulse, QT_TRANSLATE_NOOP("velmora::SettingTable", "Czas impulsu"),
                     E::AuxPulse, MAP_AUX_PULSE, 0, MAP_AUX_PULSE_COPY, SPIN_AUX_PULSE, 99900);
        aux.minimum = 100;
        aux.maximum = 99900;
        t.push_back(aux);
    }
    t.push_back(flag("locks.aux_opens_boot", 2, auxPulse,
                     QT_TRANSLATE_NOOP("velmora::SettingTable", "kanał dodatkowy otwiera bagażnik"),
                     of::AuxChannelIsBoot));

    // 3 Potwierdzanie i kierunkowskazy
    const char* const confirm = QT_TRANSLATE_NOOP("velmora::SettingTable", "Potwierdzanie uzbrojenia i rozbrojenia");
    t.push_back(flag("signals.confirm.sound", 3, confirm,
                     QT_TRANSLATE_NOOP("velmora::SettingTable", "sygnałem dźwiękowym"), of::ConfirmBySound));
    t.push_back(flag("signals.confirm.turn_signals", 3, confirm,
                     QT_TRANSLATE_NOOP("velmora::SettingTable", "kierunkowskazami"), of::ConfirmByTurnSignals));
    // This is the one row that is live while another switch is off: sequential control ticks it
    // and holds it, so the user cannot change it until that is turned off again.
    t.push_back(
        liveWhile(flag("signals.turn.short_detection_off", 3, turnSignals,
                       QT_TRANSLATE_NOOP("velmora::SettingTable", "wyłącza wykrywanie zwarcia na kierunkowskazach"),
                       of::TurnSignalShortDetectionOff),
                  LiveWhen::Rule::SwitchOff, "signals.turn.sequential"));
    t.push_back(flag("signals.turn.sequential", 3, turnSignals,
                     QT_TRANSLATE_NOOP("velmora::SettingTable", "włącz sterowanie sekwencyjne"),
                     of::SequentialTurnSignals));
    // Item number and stored value run opposite ways here: item 0 (continuous) is stored as 1 and
    // item 1 (250 ms) as 0. Code that handles the choice has to go through the item's value, not
    // its position.
    t.push_back(
        choice("signals.turn.sequence_output", 3, turnSignals,
               QT_TRANSLATE_NOOP("velmora::SettingTable", "Wyjście sterowania sekwencyjnego"), of::SequenceContinuous,
               {{"continuous",
                 QT_TRANSLATE_NOOP("velmora::SettingTable", "sygnał ciągły na czas działania kierunkowskazów"), 1},
                {"pulse_250ms",
                 QT_TRANSLATE_NOOP("velmora::SettingTable", "250 ms sygnał na zmianę stanu kierunkowskazów"), 0}},
               "signals.turn.sequential", 0));

    // 4 Przeciwkradzież
    t.push_back(flag("anti_theft.active", 4, "",
                     QT_TRANSLATE_NOOP("velmora::SettingTable", "Blokada przeciwkradzieżowa aktywna"), of::AntiTheft));
    t.push_back(choice("anti_theft.authorisation", 4, "", lockAuthorisation, of::AntiTheftAuthorisation,
                       authorisationChoices(), "anti_theft.active", 2));
    t.push_back(whileOn(seconds("anti_theft.delay_s", 4, delayGroup, lockDelay,
                        E::LongDelay, MAP_ANTITHEFT_DELAY, MAP_ANTITHEFT_DELAY_COPY, SPIN_ANTITHEFT_DELAY, 10, 600),
                        "anti_theft.active"));
    t.push_back(whileOn(flag("anti_theft.ignition_signal", 4,
                             QT_TRANSLATE_NOOP("velmora::SettingTable", "Włączenie stacyjki przy aktywnej blokadzie"),
                             QT_TRANSLATE_NOOP("velmora::SettingTable", "sygnalizacja świetlna i dźwiękowa"),
                             of::AntiTheftIgnitionSignal),
                        "anti_theft.active"));

    // 5 Antynapad
    t.push_back(flag("anti_hijack.active", 5, "",
                     QT_TRANSLATE_NOOP("velmora::SettingTable", "Blokada antynapadowa aktywna"), of::AntiHijack));
    t.push_back(choice("anti_hijack.authorisation", 5, "", lockAuthorisation, of::AntiHijackAuthorisation,
                       authorisationChoices(), "anti_hijack.active", 2));
    // The two triggers are switches with a bit each rather than one choice, since both may be on
    // together. Keeping at least one on is the work of the editing rules, not of this table.
    t.push_back(whileOn(flag("anti_hijack.trigger.door_switch_1", 5, triggers,
                             QT_TRANSLATE_NOOP("velmora::SettingTable", "wejście krańcówki numer 1 (7)"),
                             of::AntiHijackByDoorSwitch1),
                        "anti_hijack.active"));
    t.push_back(whileOn(flag("anti_hijack.trigger.door_switch_2", 5, triggers,
                             QT_TRANSLATE_NOOP("velmora::SettingTable", "wejście krańcówki numer 2 (71)"),
                             of::AntiHijackByDoorSwitch2),
                        "anti_hijack.active"));
    t.push_back(whileOn(seconds("anti_hijack.delay_s", 5, delayGroup, lockDelay,
                        E::LongDelay, MAP_ANTIHIJACK_DELAY, MAP_ANTIHIJACK_DELAY_COPY, SPIN_ANTIHIJACK_DELAY, 30,
                        600), "anti_hijack.active"));

    // 6 Uzbrajanie i krańcówki
    t.push_back(seconds("arming.delay_s", 6, QT_TRANSLATE_NOOP("velmora::SettingTable", "Czas zwłoki przy uzbrajaniu"),
                        QT_TRANSLATE_NOOP("velmora::SettingTable", "Czas zwłoki od uzbrojenia"), E::ShortDelay,
                        MAP_ARMING_DELAY, MAP_ARMING_DELAY_COPY, SPIN_ARMING_DELAY, 5, 255));
    t.push_back(flag("arming.rearm", 6, rearm, QT_TRANSLATE_NOOP("velmora::SettingTable", "ponowne uzbrojenie aktywne"),
                     of::Rearming));
    t.push_back(whileOn(seconds("arming.rearm_s", 6, rearm,
                                QT_TRANSLATE_NOOP("velmora::SettingTable", "Czas ponownego uzbrojenia"), E::LongDelay,
                                MAP_REARM_TIME, MAP_REARM_TIME_COPY, SPIN_REARM_TIME, 30, 600),
                        "arming.rearm"));
    t.push_back(choice("arming.door_switch_1", 6, doorSwitches,
                       QT_TRANSLATE_NOOP("velmora::SettingTable", "krańcówka 1 wyzwalana"), of::DoorSwitch1Plus,
                       polarity, nullptr, 1));
    t.push_back(choice("arming.door_switch_2", 6, doorSwitches,
                       QT_TRANSLATE_NOOP("velmora::SettingTable", "krańcówka 2 wyzwalana"), of::DoorSwitch2Plus,
                       polarity, nullptr, 1));

    // 7 Piloty i tokeny
    {
        // Filled in by hand because choice() is tied to the option word, while the scenario has a
        // map entry of its own. Its stored values are 0 and 2, so a list position is not the value
        // here either.
        SettingDef scenario{"remotes.scenario",
                            7,
                            QT_TRANSLATE_NOOP("velmora::SettingTable", "Piloty"),
                            QT_TRANSLATE_NOOP("velmora::SettingTable", "Scenariusz klawiszy"),
                            K::Choice,
                            E::ScenarioByte,
                            MAP_REMOTE_SCENARIO,
                            0,
                            0,
                            0};
        scenario.choices = {{"first", QT_TRANSLATE_NOOP("velmora::SettingTable", "pierwszy scenariusz klawiszy"), 0},
                            {"second", QT_TRANSLATE_NOOP("velmora::SettingTable", "drugi scenariusz klawiszy"), 2}};
        scenario.blank = 0;
        t.push_back(scenario);
    }
    return t;
}

const std::vector<SettingDef>& table()
{
    // Built on the first call, once even if threads race for it, and never changed afterwards.
    // That keeps the spans, references and indexes handed out below valid until the program ends.
    static const std::vector<SettingDef> t = buildTable();
    return t;
}

}  // namespace

namespace {

QString SettingTableText(const char* text)
{
    // An empty text, such as the group of the lock switches on pages 4 and 5, does not reach the
    // translator. A null pointer is not accepted, as it is dereferenced at once.
    return *text ? QCoreApplication::translate("velmora::SettingTable", text) : QString();
}

} // namespace

QString SettingDef::labelText() const
{
    return SettingTableText(label);
}

QString SettingDef::groupText() const
{
    return SettingTableText(group);
}

QString SettingDef::choiceText(std::size_t item) const
{
    // item is a position in the list, not a stored value; at() throws std::out_of_range when there
    // is no such item, as with a setting that has no choices.
    return SettingTableText(choices.at(item).label);
}

QString SettingDef::unitText() const
{
    return SettingTableText(unit);
}

QString SettingDef::fullLabel() const
{
    const QString own = labelText();
    const QString box = groupText();
    // A pulse's letter alone does not say which output it belongs to.
    if (box.isEmpty() || encoding != SettingEncoding::PulseTime)
        return own;
    // Gives, for example, "Impulsy otwórz, A1", which tells it from the A1 of "Impulsy zamknij".
    return box + QStringLiteral(", ") + own;
}

// The same text as fullLabel() but in the source language, whatever translation is installed; a
// change to the joining rule has to be made in both.
QString SettingDef::fullLabelSource() const
{
    const QString own = QString::fromUtf8(label);
    if (!*group || encoding != SettingEncoding::PulseTime)
        return own;
    return QString::fromUtf8(group) + QStringLiteral(", ") + own;
}

std::span<const SettingDef> SettingTable()
{
    return table();
}

// Returns the first match in table order, so ids have to be unique; -1 means that there is none.
// The comparison is case-sensitive.
int FindSetting(QAnyStringView id)
{
    const std::vector<SettingDef>& t = table();
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (id == QLatin1StringView(t[i].id))
            return static_cast<int>(i);
    }
    return -1;
}

std::size_t SettingIndex(QAnyStringView id)
{
    const int index = FindSetting(id);
    if (index < 0)
        throw std::out_of_range("no setting " + id.toString().toStdString());
    return static_cast<std::size_t>(index);
}

const SettingDef& SettingOf(QAnyStringView id)
{
    return table()[SettingIndex(id)];
}

std::size_t SettingIndexOfSpinEdit(int editIndex)
{
    const std::vector<SettingDef>& t = table();
    for (std::size_t i = 0; i < t.size(); ++i) {
        // A row with 0 has no spin edit. Without the first test, asking for 0 would match such a
        // row instead of throwing.
        if (t[i].spinEdit != 0 && t[i].spinEdit == editIndex)
            return i;
    }
    throw std::out_of_range("spin edit index");
}

const SettingDef& SettingOfSpinEdit(int editIndex)
{
    return table()[SettingIndexOfSpinEdit(editIndex)];
}

QString SettingPageTitle(int page)
{
    static const std::array<const char*, 7> titles = {
        QT_TRANSLATE_NOOP("velmora::SettingTable", "Hasła"),
        QT_TRANSLATE_NOOP("velmora::SettingTable", "Zamki"),
        QT_TRANSLATE_NOOP("velmora::SettingTable", "Potwierdzanie i kierunkowskazy"),
        QT_TRANSLATE_NOOP("velmora::SettingTable", "Przeciwkradzież"),
        QT_TRANSLATE_NOOP("velmora::SettingTable", "Antynapad"),
        QT_TRANSLATE_NOOP("velmora::SettingTable", "Uzbrajanie i krańcówki"),
        QT_TRANSLATE_NOOP("velmora::SettingTable", "Piloty i tokeny"),
    };
    // Pages count from 1, so page 1 reads titles[0]. The check must precede the cast, as page 0
    // would give -1 and wrap to a huge index.
    if (page < 1 || page > 7)
        throw std::out_of_range("settings page");
    return QCoreApplication::translate("velmora::SettingTable", titles[static_cast<std::size_t>(page - 1)]);
}

}  // namespace velmora
