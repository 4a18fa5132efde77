// Random edits made on the real pages, as a user makes them (clicking boxes and radio items,
// stepping spin edits with the arrow keys, typing codes), and the same edits given to the
// settings model's ApplyEdit: both end with the same settings, and the same settings live.
#include "pages_fixture.h"
#include "settings/editing_rules.h"
#include "settings/settings_codec.h"
#include "settings/settings_text.h"
#include "support/random_image.h"

#include <QTest>

#include <functional>
#include <random>
#include <sstream>

namespace velmora::testing {
namespace {

// Runs the same random edits through the pages and through the model. actions() pairs each thing a
// user can do with the edit the model is given for it, and controlsBySetting() names the widget
// whose enabled state stands for a setting. A new control is covered only once it is in both
// lists; the four code edits are the exception, as the test types into them itself.
class EditingProperty : public PagesFixture {
protected:
    // A control the user can act on, the setting it edits, and the edit its action makes of
    // the model's settings.
    struct Action {
        // Printed in the failure report, and also read by the test: a name that begins with "step
        // " has its edit taken after the action, any other name before it.
        std::string name;
        QWidget* widget;
        std::function<void()> act;                  // on the pages
        std::function<std::pair<std::size_t, SettingValue>(const Settings&)> edit;  // for the model
    };

    // The inner lambdas outlive this call, so they capture pointers and indexes by value. The ids
    // are kept as bare pointers, which holds because each one is a string literal.
    std::vector<Action> actions()
    {
        std::vector<Action> list;
        const SettingsControls& k = c();
        auto box = [&](QCheckBox* b, const char* id) {
            list.push_back({std::string("click ") + id, b, [b] { b->click(); },
                            [id](const Settings& s) {
                                // Turns over the model's own value instead of reading the box, so
                                // a box that had drifted from the model would show up as a
                                // difference after the click.
                                return std::pair{SettingIndex(QLatin1StringView(id)),
                                                 SettingValue(!s.isOn(QLatin1StringView(id)))};
                            }});
        };
        box(k.confirmBySound, "signals.confirm.sound");
        box(k.confirmByTurnSignals, "signals.confirm.turn_signals");
        box(k.shortDetectionOff, "signals.turn.short_detection_off");
        box(k.sequential, "signals.turn.sequential");
        box(k.rearming, "arming.rearm");
        box(k.lockAfterIgnition, "locks.lock_after_ignition");
        box(k.antiTheft, "anti_theft.active");
        box(k.antiTheftIgnitionSignal, "anti_theft.ignition_signal");
        box(k.antiHijack, "anti_hijack.active");
        box(k.trigger1, "anti_hijack.trigger.door_switch_1");
        box(k.trigger2, "anti_hijack.trigger.door_switch_2");
        box(k.auxIsBoot, "locks.aux_opens_boot");

        // A presence box ticked gives the pulse that is 0 its shortest length; unticked, 0.
        auto presence = [&](QCheckBox* b, const char* pause, const char* pulse) {
            list.push_back({std::string("click presence of ") + pause, b, [b] { b->click(); },
                            [b, pause, pulse](const Settings& s) {
                                if (b->isChecked())  // before the click
                                    return std::pair{SettingIndex(QLatin1StringView(pause)), SettingValue(0)};
                                // With a pause of 0 and a pulse of 400 the pause becomes 200; with
                                // 300 and 0 the pulse does. When both are 0 only the pause is
                                // named, and ApplyEdit has to reach the same settings as the pages
                                // from that alone.
                                const char* zero = s.number(QLatin1StringView(pause)) == 0 ? pause : pulse;
                                return std::pair{SettingIndex(QLatin1StringView(zero)), SettingValue(200)};
                            }});
        };
        presence(k.extraUnlock, "locks.unlock.b1_ms", "locks.unlock.c1_ms");
        presence(k.extraLock1, "locks.lock.b2_ms", "locks.lock.c2_ms");
        presence(k.extraLock2, "locks.lock.d2_ms", "locks.lock.e2_ms");

        auto polarity = [&](QCheckBox* b, const char* id, int item) {
            list.push_back({std::string("click ") + id + (item ? " plus" : " ground"), b, [b] { b->click(); },
                            [id, item](const Settings&) {
                                // The item is asked for whatever the box shows, so clicking a
                                // polarity box that is already ticked must leave the pages with
                                // that same polarity.
                                return std::pair{SettingIndex(QLatin1StringView(id)), SettingValue(item)};
                            }});
        };
        polarity(k.door1Ground, "arming.door_switch_1", 0);
        polarity(k.door1Plus, "arming.door_switch_1", 1);
        polarity(k.door2Ground, "arming.door_switch_2", 0);
        polarity(k.door2Plus, "arming.door_switch_2", 1);

        auto radio = [&](RadioGroup* g, const char* id) {
            for (int i = 0; i < g->count(); ++i) {
                QRadioButton* item = g->item(i);
                list.push_back({std::string("choose ") + id + " " + std::to_string(i), item, [item] { item->click(); },
                                [id, i](const Settings&) {
                                    return std::pair{SettingIndex(QLatin1StringView(id)), SettingValue(i)};
                                }});
            }
        };
        radio(k.sequenceOutput, "signals.turn.sequence_output");
        radio(k.antiTheftAuthorisation, "anti_theft.authorisation");
        radio(k.antiHijackAuthorisation, "anti_hijack.authorisation");

        // The number the edit shows after the key press is the one the user chose.
        for (int i = 1; i <= kSpinEditCount; ++i) {
            SpinEdit* e = spin(i);
            for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
                list.push_back({"step " + SettingOfSpinEdit(i).idText().toStdString() + (key == Qt::Key_Up ? " up" : " down"),
                                e, [e, key] { QTest::keyClick(e, key); },
                                [e, i](const Settings&) {
                                    // Taking the number from the edit leaves the step size and the
                                    // limits out of the comparison; what is compared is the
                                    // settings that follow from the number.
                                    return std::pair{SettingIndexOfSpinEdit(i), SettingValue(e->value())};
                                }});
            }
        }
        return list;
    }

    // The control whose enabled state says whether each setting is live.
    std::vector<QWidget*> controlsBySetting()
    {
        const SettingsControls& k = c();
        // Indexed as SettingTable() is. A setting that gets no widget below stays null, and the
        // test skips its enabled check.
        std::vector<QWidget*> w(SettingTable().size(), nullptr);
        auto put = [&](const char* id, QWidget* widget) { w[SettingIndex(QLatin1StringView(id))] = widget; };
        for (int i = 1; i <= kSpinEditCount; ++i)
            w[SettingIndexOfSpinEdit(i)] = spin(i);
        put("codes.program", k.codeProgram);
        put("codes.emergency", k.codeEmergency);
        put("codes.anti_hijack", k.codeAntiHijack);
        put("codes.anti_theft", k.codeAntiTheft);
        put("signals.confirm.sound", k.confirmBySound);
        put("signals.confirm.turn_signals", k.confirmByTurnSignals);
        put("signals.turn.short_detection_off", k.shortDetectionOff);
        put("signals.turn.sequential", k.sequential);
        put("signals.turn.sequence_output", k.sequenceOutput);
        put("arming.rearm", k.rearming);
        put("locks.lock_after_ignition", k.lockAfterIgnition);
        put("locks.aux_opens_boot", k.auxIsBoot);
        put("anti_theft.active", k.antiTheft);
        put("anti_theft.authorisation", k.antiTheftAuthorisation);
        put("anti_theft.ignition_signal", k.antiTheftIgnitionSignal);
        put("anti_hijack.active", k.antiHijack);
        put("anti_hijack.authorisation", k.antiHijackAuthorisation);
        put("anti_hijack.trigger.door_switch_1", k.trigger1);
        put("anti_hijack.trigger.door_switch_2", k.trigger2);
        // The door switch settings have two boxes each. The plus box stands for the pair, so the
        // enabled state of the ground box is not compared.
        put("arming.door_switch_1", k.door1Plus);
        put("arming.door_switch_2", k.door2Plus);
        return w;
    }

    static std::string differences(const Settings& pages, const Settings& model)
    {
        std::ostringstream os;
        for (const SettingChange& ch : SettingChanges(pages, model))
            os << "  " << ch.def().id << ": pages " << ch.before.toStdString() << ", model " << ch.after.toStdString()
               << "\n";
        return os.str();
    }
};

// Each sequence loads an image, reads the starting settings off the pages and makes up to 12 edits
// on both sides, so at most 2000 * 12 = 24000 are compared. The report carries the seed, the start
// and the edits made so far, enough to follow a failure by hand.
TEST_F(EditingProperty, ThePagesAndTheModelEndEveryEditAlike)
{
    constexpr unsigned kSeed = 1912;
    constexpr int kSequences = 2000;
    constexpr int kEditsPerSequence = 12;
    // One generator feeds the images, the choice of edits and the typed numbers, so one draw more
    // or less, or a new entry in actions(), changes the edits that follow under the same seed.
    std::mt19937 rng(kSeed);
    // Both lists are built once and hold raw widget pointers, so the test counts on decoding to
    // reuse the widgets.
    const std::vector<Action> all = actions();
    const std::vector<QWidget*> controls = controlsBySetting();
    std::uniform_int_distribution<std::size_t> pick(0, all.size() - 1);
    std::uniform_int_distribution<int> typed(0, 99999);
    std::uniform_int_distribution<int> what(0, 9);
    const CodeEdit* codes[] = {c().codeProgram, c().codeEmergency, c().codeAntiHijack, c().codeAntiTheft};
    const char* codeIds[] = {"codes.program", "codes.emergency", "codes.anti_hijack", "codes.anti_theft"};
    int edits = 0;

    for (int n = 0; n < kSequences; ++n) {
        image = n == 0 ? DeviceImage() : RandomEdgeBiasedImage(rng);
        decode(false);
        // The model starts from what the pages collected and not from the image, so the edits are
        // under test here and not the decoding.
        Settings model = pages->codec().collectSettings();
        std::ostringstream sequence;
        sequence << "seed " << kSeed << ", sequence " << n << ", from " << SettingsJson(model).toStdString()
                 << "edits:\n";
        for (int e = 0; e < kEditsPerSequence; ++e) {
            if (what(rng) == 0) {
                const std::size_t k = static_cast<std::size_t>(typed(rng)) % 4;
                CodeEdit* edit = const_cast<CodeEdit*>(codes[k]);
                // Printed without leading zeros: 0 to 99999 gives one to five digits, so codes
                // such as 0123 or 00000 do not come up here.
                const QString digits = QString::number(typed(rng));
                // Select and delete first, or the keys would add to the code already there.
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, digits);
                sequence << "  type " << digits.toStdString() << " into " << codeIds[k] << "\n";
                model = ApplyEdit(model, SettingIndex(QLatin1StringView(codeIds[k])), edit->text());
            } else {
                const Action& a = all[pick(rng)];
                // The turn is used up without an edit or a comparison, so a sequence can have
                // fewer than 12 edits.
                if (!a.widget->isEnabled())
                    continue;
                sequence << "  " << a.name << "\n";
                // What the model is given is taken before the click (a box's tick) or after it
                // (the number a spin edit steps to).
                const bool afterwards = a.name.rfind("step ", 0) == 0;
                std::pair<std::size_t, SettingValue> edit;
                if (!afterwards)
                    edit = a.edit(model);
                a.act();
                if (afterwards)
                    edit = a.edit(model);
                model = ApplyEdit(model, edit.first, edit.second);
            }
            ++edits;
            // Collected after each edit and not once at the end: the first edit where the two
            // sides part is then the last one listed in the report.
            const Settings shown = pages->codec().collectSettings();
            ASSERT_TRUE(shown == model) << sequence.str() << "differ:\n" << differences(shown, model);
            const std::vector<bool> live = LiveSettings(model);
            for (std::size_t i = 0; i < controls.size(); ++i) {
                if (controls[i]) {
                    ASSERT_EQ(controls[i]->isEnabled(), live[i])
                        << sequence.str() << SettingTable()[i].id << " enabled on the pages: " << controls[i]->isEnabled();
                }
            }
        }
    }
    std::cout << edits << " edits compared (seed " << kSeed << ")\n";
}

}  // namespace
}  // namespace velmora::testing
