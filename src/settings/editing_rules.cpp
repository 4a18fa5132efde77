#include "settings/editing_rules.h"

namespace velmora {

namespace {

constexpr int kCodeItem = 0;
constexpr int kPulse250Item = 1;

}  // namespace

Settings WithEditingRules(const Settings& before, Settings after, const QSet<QString>& given)
{
    auto turned = [&](const char16_t* id, bool on) {
        return before.isOn(QStringView(id)) != on && after.isOn(QStringView(id)) == on;
    };
    auto set = [&](const char16_t* id, SettingValue value) {
        if (!given.contains(QString::fromUtf16(id)))
            after.set(QStringView(id), std::move(value));
    };

    if (turned(u"signals.turn.sequential", true)) {
        set(u"signals.turn.short_detection_off", true);
        set(u"signals.turn.sequence_output", kPulse250Item);
    } else if (turned(u"signals.turn.sequential", false)) {
        set(u"signals.turn.short_detection_off", false);
        set(u"signals.turn.sequence_output", kNoItem);
    }

    if (turned(u"anti_theft.active", true))
        set(u"anti_theft.authorisation", kCodeItem);
    else if (turned(u"anti_theft.active", false))
        set(u"anti_theft.authorisation", kNoItem);

    if (turned(u"anti_hijack.active", true)) {
        set(u"anti_hijack.authorisation", kCodeItem);
        set(u"anti_hijack.trigger.door_switch_1", true);
        set(u"anti_hijack.trigger.door_switch_2", false);
    } else if (turned(u"anti_hijack.active", false)) {
        set(u"anti_hijack.authorisation", kNoItem);
        // Both triggers are unticked in turn and the last one ticks itself again, unless door
        // switch 1 alone was ticked.
        const bool onlyFirst = after.isOn(u"anti_hijack.trigger.door_switch_1")
                               && !after.isOn(u"anti_hijack.trigger.door_switch_2");
        set(u"anti_hijack.trigger.door_switch_1", onlyFirst);
        set(u"anti_hijack.trigger.door_switch_2", !onlyFirst);
    }

    // At least one trigger stays ticked: the one just unticked comes back.
    if (!after.isOn(u"anti_hijack.trigger.door_switch_1") && !after.isOn(u"anti_hijack.trigger.door_switch_2")) {
        const bool firstWasOn = before.isOn(u"anti_hijack.trigger.door_switch_1");
        const bool secondWasOn = before.isOn(u"anti_hijack.trigger.door_switch_2");
        if (firstWasOn || secondWasOn)
            after.set(firstWasOn ? u"anti_hijack.trigger.door_switch_1" : u"anti_hijack.trigger.door_switch_2", true);
    }
    return after;
}

}  // namespace velmora
