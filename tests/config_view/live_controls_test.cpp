// Whether a control on the pages is enabled follows its setting's row of the settings table and
// nothing else: every setting whose row names a rule is shown in each state of that rule, and
// every widget that goes with the setting (its control, and the captions, units and boxes
// enabled with it) is enabled exactly when the row says. A setting added with a rule of its own
// needs no more than its row for the pages to enable it.
#include "config/page_widgets.h"
#include "pages_fixture.h"
#include "settings/editing_rules.h"
#include "settings/setting_table.h"

namespace velmora::testing {
namespace {

class LiveControls : public PagesFixture {
protected:
    // The widgets of the pages that go with the setting at index.
    std::vector<QWidget*> widgetsOf(std::size_t index) const
    {
        const QString id = SettingTable()[index].idText();
        std::vector<QWidget*> found;
        for (int p = 0; p < SettingsPages::kCount; ++p) {
            for (QWidget* w : pages->page(p)->findChildren<QWidget*>()) {
                if (w->property(kSettingIdProperty).toString() == id
                    || w->property(kSettingLiveProperty).toString() == id)
                    found.push_back(w);
            }
        }
        return found;
    }

    // The settings the pages show, with the rule of row put into the state given.
    Settings inState(const SettingDef& row, bool holds) const
    {
        Settings s = pages->codec().collectSettings();
        const QLatin1StringView other(row.live.other);
        switch (row.live.rule) {
        case LiveWhen::Rule::Always:
            break;
        case LiveWhen::Rule::SwitchOn:
            s.set(other, holds);
            break;
        case LiveWhen::Rule::SwitchOff:
            s.set(other, !holds);
            break;
        case LiveWhen::Rule::PairPresent:
            // Every pair present, so that a pair that needs another first is shown as given.
            for (const SettingDef& d : SettingTable()) {
                if (d.live.rule == LiveWhen::Rule::PairPresent)
                    s.set(QLatin1StringView(d.id), 400);
            }
            s.set(QLatin1StringView(row.id), holds ? 400 : 0);
            s.set(other, holds ? 400 : 0);
            break;
        }
        return s;
    }
};

TEST_F(LiveControls, EachControlIsEnabledExactlyWhenItsTableRowSays)
{
    const auto table = SettingTable();
    int rules = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SettingDef& row = table[i];
        if (row.page == 7)
            continue;  // the remotes' page is not one of the programming pages edited here
        ASSERT_FALSE(widgetsOf(i).empty()) << row.id << " has no control on its page";
        for (const bool holds : {true, false}) {
            pages->codec().showSettings(inState(row, holds));
            const bool live = row.live.rule == LiveWhen::Rule::Always || holds;
            for (QWidget* w : widgetsOf(i)) {
                EXPECT_EQ(w->isEnabled(), live)
                    << row.id << ": " << w->objectName().toStdString() << " with its rule "
                    << (holds ? "holding" : "not holding");
            }
            // And every other control agrees with the table for what is shown.
            const std::vector<bool> all = LiveSettings(pages->codec().collectSettings());
            for (std::size_t j = 0; j < table.size(); ++j) {
                for (QWidget* w : widgetsOf(j))
                    EXPECT_EQ(w->isEnabled(), static_cast<bool>(all[j])) << table[j].id << " beside " << row.id;
            }
        }
        rules += row.live.rule != LiveWhen::Rule::Always;
    }
    // The pulse pairs, the ignition lock's time, the turn signals, both locks' settings and
    // the rearming time.
    EXPECT_EQ(rules, 17);
}

TEST_F(LiveControls, WidgetsEnabledWithASettingNameOneTheTableHas)
{
    for (int p = 0; p < SettingsPages::kCount; ++p) {
        for (QWidget* w : pages->page(p)->findChildren<QWidget*>()) {
            const QVariant with = w->property(kSettingLiveProperty);
            if (with.isValid()) {
                EXPECT_GE(FindSetting(with.toString()), 0) << w->objectName().toStdString();
            }
        }
    }
    // The captions and boxes that went with the locks' and the rearming's settings before any
    // show: a few of them, by name.
    for (const char* name : {"GB_AntykradziezCzas", "LAB_OpisCzasZwlokiBlok", "GB_AntynapadCzas",
                             "LAB_OpisZwlokiAntynapad", "GB_WyzwalanieKid", "Label28", "Label32",
                             "CKB_DodatkowyZamknij2"}) {
        QWidget* w = find<QWidget>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->property(kSettingLiveProperty).isValid()) << name;
    }
}

}  // namespace
}  // namespace velmora::testing
