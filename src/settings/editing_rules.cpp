/*
 * Works out what settings become when they are edited, and why an edit or a whole set is refused.
 * ApplyEdit passes one change through the rules for switches, choices and pulse pairs; ApplyEdits
 * repeats it for a group of changes, and EditRefusalOf then compares what was asked with what came
 * out. Before writing, EncodeChecked runs WriteRefusalOf, which tries ShowRefusalOf and then the
 * code checks, and the image is encoded only when neither objects. Nothing is kept between calls:
 * edits return a changed copy, and an empty optional means no refusal.
 */
#include "settings/editing_rules.h"

#include <QCoreApplication>

#include "settings/code_checks.h"
#include "settings/settings_codec.h"
#include "settings/settings_text.h"

#include <array>
#include <bit>

namespace velmora {

namespace {

constexpr int kCodeItem = 0;
constexpr int kPulse250Item = 1;
// Lower limit for both halves of a present pair; a smaller value other than 0 is raised to it.
constexpr int kShortestExtraPulseMs = 200;

// An extra pulse pair and the box that says it is present.
struct PulsePair {
    const char16_t* pause;
    const char16_t* pulse;
    const char* box;              // the presence box's caption
    const char16_t* needs;        // the pause of the pair that must be present first, or null
};

constexpr std::array<PulsePair, 3> kPulsePairs = {{
    {u"locks.unlock.b1_ms", u"locks.unlock.c1_ms", QT_TRANSLATE_NOOP("velmora::EditingRules", "obecny C1"), nullptr},
    {u"locks.lock.b2_ms", u"locks.lock.c2_ms", QT_TRANSLATE_NOOP("velmora::EditingRules", "obecny C2"), nullptr},
    {u"locks.lock.d2_ms", u"locks.lock.e2_ms", QT_TRANSLATE_NOOP("velmora::EditingRules", "obecny E2"),
     u"locks.lock.b2_ms"},
}};

const PulsePair* pairOf(QAnyStringView id)
{
    for (const PulsePair& p : kPulsePairs) {
        if (id == QStringView(p.pause) || id == QStringView(p.pulse))
            return &p;
    }
    // Null tells the caller that the number belongs to no pair and follows no pair rule.
    return nullptr;
}

const PulsePair& pairByPause(const char16_t* pause)
{
    for (const PulsePair& p : kPulsePairs) {
        if (QStringView(p.pause) == QStringView(pause))
            return p;
    }
    return kPulsePairs[0];
}

bool present(const Settings& s, const PulsePair& p)
{
    // Both halves must be nonzero: 300 and 0 counts as absent.
    return s.number(QStringView(p.pause)) != 0 && s.number(QStringView(p.pulse)) != 0;
}

void tickPresence(Settings& s, const PulsePair& p)
{
    // The required pair is ticked first. Ticking "obecny E2" with all four lock values at 0 sets
    // B2, C2, D2 and E2 to 200. The recursion ends there, as the B2 pair needs no other.
    if (p.needs && !present(s, pairByPause(p.needs)))
        tickPresence(s, pairByPause(p.needs));
    // Only values under the minimum are raised, so a half that already holds 500 keeps it.
    for (const char16_t* id : {p.pause, p.pulse}) {
        if (s.number(QStringView(id)) < kShortestExtraPulseMs)
            s.set(QStringView(id), kShortestExtraPulseMs);
    }
}

void untickPresence(Settings& s, const PulsePair& p)
{
    // Unticking "obecny C2" unticks "obecny E2" and sets D2 and E2 to 0, also when only one of
    // them was shown (a stored file's): no third pulse stays without the second.
    for (const PulsePair& other : kPulsePairs) {
        if (other.needs && QStringView(other.needs) == QStringView(p.pause))
            untickPresence(s, other);
    }
    s.set(QStringView(p.pause), 0);
    s.set(QStringView(p.pulse), 0);
}

void editPulse(Settings& s, const PulsePair& p, QStringView id, int value)
{
    // Zero in either half removes the whole pair, and with it a pair that depends on it.
    if (value == 0) {
        untickPresence(s, p);
        return;
    }
    // Ticking comes first so that the other half gets a valid length; the typed value then
    // replaces the minimum. From 0 and 0, entering 350 for B1 gives 350 and 200, while entering 50
    // gives 200 and 200.
    if (!present(s, p))
        tickPresence(s, p);
    s.set(id, std::max(value, kShortestExtraPulseMs));
}

void turnSwitch(Settings& s, QStringView id, bool on)
{
    // The follow-up changes below run only on a real change, so ticking an active blockade again
    // does not reset its chosen authorisation.
    if (s.isOn(id) == on)
        return;
    if (id == u"signals.turn.short_detection_off" && s.isOn(u"signals.turn.sequential"))
        return;  // held ticked and disabled
    if ((id == u"anti_hijack.trigger.door_switch_1" || id == u"anti_hijack.trigger.door_switch_2") && !on) {
        const QStringView other = id == u"anti_hijack.trigger.door_switch_1" ? u"anti_hijack.trigger.door_switch_2"
                                                                             : u"anti_hijack.trigger.door_switch_1";
        // At least one door switch has to stay ticked, so the last one cannot be unticked.
        if (!s.isOn(other))
            return;  // the box ticks itself again
    }
    s.set(id, on);

    if (id == u"signals.turn.sequential") {
        // Set directly, because going through turnSwitch would hit the guard above that holds this
        // box while sequential control is on.
        s.set(u"signals.turn.short_detection_off", on);
        s.set(u"signals.turn.sequence_output", on ? kPulse250Item : kNoItem);
    } else if (id == u"anti_theft.active") {
        s.set(u"anti_theft.authorisation", on ? kCodeItem : kNoItem);
    } else if (id == u"anti_hijack.active") {
        s.set(u"anti_hijack.authorisation", on ? kCodeItem : kNoItem);
        const bool first = s.isOn(u"anti_hijack.trigger.door_switch_1");
        const bool second = s.isOn(u"anti_hijack.trigger.door_switch_2");
        if (on) {
            s.set(u"anti_hijack.trigger.door_switch_1", true);
            s.set(u"anti_hijack.trigger.door_switch_2", false);
        } else if (first || second) {
            // Door switch 1 is unticked, and ticks itself again when switch 2 is not ticked;
            // then switch 2 is unticked, and ticks itself again when switch 1 is not.
            const bool firstStays = !second;
            // With both ticked, switch 2 remains; with one ticked, that one remains; with none
            // ticked, this branch is not entered.
            s.set(u"anti_hijack.trigger.door_switch_1", firstStays);
            s.set(u"anti_hijack.trigger.door_switch_2", !firstStays);
        }
    }
}

}  // namespace

// The value must hold the type that fits the setting's kind, bool for a switch and int for a
// choice, or std::get throws. An edit the rules do not allow raises no error: the copy comes back
// without it, which is how EditRefusalOf notices.
Settings ApplyEdit(const Settings& before, std::size_t index, const SettingValue& value)
{
    Settings s = before;
    const SettingDef& d = SettingTable()[index];
    const QString id = d.idText();
    switch (d.kind) {
    case SettingKind::Code:
        s.set(index, value);
        break;
    case SettingKind::Switch:
        turnSwitch(s, id, std::get<bool>(value));
        break;
    case SettingKind::Choice: {
        const int item = std::get<int>(value);
        // A choice cannot be cleared by an edit, and one with an owner switch is ignored while
        // that switch is off.
        if (item == kNoItem || (d.owner && !s.isOn(QLatin1StringView(d.owner))))
            break;
        s.set(index, item);
        break;
    }
    case SettingKind::Number:
        if (const PulsePair* p = pairOf(id))
            editPulse(s, *p, id, std::get<int>(value));
        else
            s.set(index, value);
        break;
    }
    return s;
}

Settings ApplyEdits(const Settings& before, const Settings& edited, const QSet<QString>& changed)
{
    // One pass may not do, since an edit can depend on a later one. To move the trigger from door
    // switch 1 to 2, with 1 earlier in the table, round one refuses to untick 1 but ticks 2, and
    // round two unticks 1. The limit is needed because a refused edit never matches and would be
    // retried forever.
    constexpr int kRounds = 3;
    const auto table = SettingTable();
    Settings s = before;
    for (int round = 0; round < kRounds; ++round) {
        bool edits = false;
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Compared with the current result, not with the starting settings: a value that a
            // side effect already brought about is skipped, and one that a side effect overwrote
            // is applied again.
            if (!changed.contains(table[i].idText()) || s.value(i) == edited.value(i))
                continue;
            s = ApplyEdit(s, i, edited.value(i));
            edits = true;
        }
        if (!edits)
            break;
    }
    return s;
}

std::vector<bool> LiveSettings(const Settings& s)
{
    const auto table = SettingTable();
    std::vector<bool> live(table.size(), true);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const LiveWhen& when = table[i].live;
        const QLatin1StringView other(when.other ? when.other : "");
        switch (when.rule) {
        case LiveWhen::Rule::Always:
            break;
        case LiveWhen::Rule::SwitchOn:
            live[i] = s.isOn(other);
            break;
        case LiveWhen::Rule::SwitchOff:
            live[i] = !s.isOn(other);
            break;
        case LiveWhen::Rule::PairPresent:
            // Live only when this value and its partner are both nonzero, the same test as
            // present(). The rule suits int settings only, because std::get<int> throws on other
            // types.
            live[i] = std::get<int>(s.value(i)) != 0 && s.number(other) != 0;
            break;
        }
    }
    return live;
}

bool IsLive(const Settings& settings, QAnyStringView id)
{
    // Builds the list for the whole table to read one entry; a caller asking about many settings
    // does better to call LiveSettings once.
    return LiveSettings(settings)[SettingIndex(id)];
}

std::optional<EditRefusal> EditRefusalOf(const Settings& edited, const Settings& after, const QSet<QString>& given)
{
    const auto table = SettingTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SettingDef& d = table[i];
        // Only settings the caller named are judged, so side effects on others are not reported.
        // The first mismatch in table order wins.
        if (!given.contains(d.idText()) || edited.value(i) == after.value(i))
            continue;
        const QString id = d.idText();
        QString why;
        // The branches run from specific to general, and the order matters: a later, broader test
        // would give these settings a less fitting reason.
        if (id == u"signals.turn.short_detection_off" || id == u"signals.turn.sequence_output") {
            why = QCoreApplication::translate("velmora::EditingRules",
                                              "przy włączonym sterowaniu sekwencyjnym (\"signals.turn.sequential\") "
                                              "wykrywanie zwarcia jest wyłączone i wyjście sterowania jest wybrane");
        } else if (d.kind == SettingKind::Choice && d.owner && !after.isOn(QLatin1StringView(d.owner))) {
            why = QCoreApplication::translate("velmora::EditingRules", "wybór możliwy tylko przy włączonym \"%1\"")
                      .arg(QString::fromLatin1(d.owner));
        } else if (d.kind == SettingKind::Choice) {
            // The owner is on or there is none, so what is left is typically a request for no
            // item, which ApplyEdit ignores.
            why = QCoreApplication::translate("velmora::EditingRules",
                                              "wybranej możliwości nie można odznaczyć, można tylko wybrać inną");
        } else if (id.startsWith(u"anti_hijack.trigger.")) {
            why = QCoreApplication::translate(
                "velmora::EditingRules", "jedno z wejść wyzwalania blokady antynapadowej zostaje zawsze zaznaczone");
        } else if (const PulsePair* p = pairOf(id)) {
            why = (p->needs ? QCoreApplication::translate("velmora::EditingRules",
                                                          "pole \"%1\" włącza oba impulsy pary (co najmniej %2 ms) "
                                                          "albo ustawia oba na 0, i wymaga pola \"obecny C2\"")
                            : QCoreApplication::translate("velmora::EditingRules",
                                                          "pole \"%1\" włącza oba impulsy pary (co najmniej %2 ms) "
                                                          "albo ustawia oba na 0"))
                      .arg(QCoreApplication::translate("velmora::EditingRules", p->box))
                      .arg(kShortestExtraPulseMs);
        } else if (id == u"anti_hijack.authorisation" || id == u"anti_theft.authorisation") {
            why = QCoreApplication::translate("velmora::EditingRules", "włączenie blokady wybiera autoryzację kodem");
        } else {
            // No rule above explains the difference, so the message names the value that resulted.
            why = QCoreApplication::translate("velmora::EditingRules", "strony programowania pokażą tu %1")
                      .arg(SettingValueText(d, after.value(i)));
        }
        return EditRefusal{i, SettingRefusalText(d, why)};
    }
    return std::nullopt;
}

std::optional<EditRefusal> ShowRefusalOf(const Settings& s)
{
    const auto table = SettingTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SettingDef& d = table[i];
        if (d.kind != SettingKind::Choice)
            continue;
        const int item = std::get<int>(s.value(i));
        // A choice without an owner counts as having it on.
        const bool ownerOn = !d.owner || s.isOn(QLatin1StringView(d.owner));
        if (!ownerOn && item != kNoItem) {
            return EditRefusal{
                i,
                SettingRefusalText(
                    d,
                    QCoreApplication::translate("velmora::EditingRules", "wybór możliwy tylko przy włączonym \"%1\"")
                        .arg(QString::fromLatin1(d.owner)))};
        }
        // Some value of the bits stands for no item, or none does.
        const bool mayShowNoItem = d.encoding == SettingEncoding::FlagField
                                   && d.choices.size() < (d.mask >> std::countr_zero(d.mask)) + 1;
        // For a mask of 0x0C the shift gives 3, so the field has 4 values: with 3 choices one
        // value is left over to mean no item, with 4 choices none is and an item must be chosen.
        if (ownerOn && item == kNoItem && !mayShowNoItem)
            return EditRefusal{
                i,
                SettingRefusalText(
                    d, QCoreApplication::translate("velmora::EditingRules", "trzeba wybrać jedną z możliwości"))};
    }
    // Whatever else the pages would show otherwise, such as a third lock pulse without the
    // second.
    for (const SettingChange& c : SettingChanges(s, AsPagesShow(s)))
        return EditRefusal{
            // The loop returns on its first pass, so just the first difference is reported, with
            // the text the pages would show.
            c.index,
            SettingRefusalText(c.def(),
                               QCoreApplication::translate("velmora::EditingRules", "strony programowania pokażą tu %1")
                                   .arg(c.after))};
    return std::nullopt;
}

std::optional<EditRefusal> WriteRefusalOf(const Settings& settings)
{
    // Display problems come before code problems, so a set with both reports the display one.
    if (std::optional<EditRefusal> refusal = ShowRefusalOf(settings))
        return refusal;
    if (const std::optional<CodeRefusal> refusal = CheckCodes(CodeTextsOf(settings))) {
        // Starts as the anti-theft id, which the AntiTheft case keeps by just breaking out.
        const char* id = "codes.anti_theft";
        switch (refusal->focus) {
        case CodeKind::Program:
            id = "codes.program";
            break;
        case CodeKind::Emergency:
            id = "codes.emergency";
            break;
        case CodeKind::AntiHijack:
            id = "codes.anti_hijack";
            break;
        case CodeKind::AntiTheft:
            break;
        }
        return EditRefusal{SettingIndex(QLatin1StringView(id)), CodeRefusalText(refusal->reason)};
    }
    return std::nullopt;
}

std::optional<EditRefusal> EncodeChecked(const Settings& settings, DeviceImage& image, const MemoryMap& map)
{
    // A refusal returns before anything is encoded, leaving the image as it was; the caller must
    // check the result before using the image as the new contents.
    if (std::optional<EditRefusal> refusal = WriteRefusalOf(settings))
        return refusal;
    EncodeSettings(settings, image, map);
    return std::nullopt;
}

}  // namespace velmora
