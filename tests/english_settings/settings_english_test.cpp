// The English translations of the settings table and programming pages 1-6, loaded as the
// program would load them, through the code that shows each text.
#include "guards/layout_refusal.h"
#include "config/settings_files_controller.h"
#include "config/settings_pages.h"
#include "platform/manual_time_source.h"
#include "settings/code_checks.h"
#include "settings/device_image.h"
#include "settings/editing_rules.h"
#include "settings/memory_map.h"
#include "settings/setting_table.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "settings/settings_text.h"
#include "support/fake_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

namespace velmora::testing {
namespace {

// The English .qm files of these folders installed for one test, and taken away after it, so
// that every other test of the executable reads Polish.
class SettingsInEnglish : public ::testing::Test {
protected:
    // Runs before each test body. If a file fails to load, the fatal failure skips the body, so no
    // test goes on with half of the translations.
    void SetUp() override
    {
        // The macro is one string of names with commas between them; each name gets a translator
        // of its own.
        for (const QString& name : QString::fromLatin1(VELMORA_SETTINGS_ENGLISH_TS).split(QLatin1Char(','))) {
            auto translator = std::make_unique<QTranslator>();
            ASSERT_TRUE(translator->load(name, QStringLiteral(VELMORA_SETTINGS_QM_DIR))) << name.toStdString();
            ASSERT_TRUE(QCoreApplication::installTranslator(translator.get()));
            // Stored only after it was installed, so the vector lists exactly what TearDown() has
            // to remove. The application does not own the translator.
            translators_.push_back(std::move(translator));
        }
    }

    // Must take them all out: SettingsInPolish is in the same executable and expects the source
    // texts.
    void TearDown() override
    {
        for (const auto& translator : translators_)
            QCoreApplication::removeTranslator(translator.get());
    }

private:
    // Keeps the translators alive for as long as the application points to them.
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

// shown is called only when the case is checked, so objects that a lambda captures by reference
// have to outlive the ExpectCases() call.
struct Case {
    const char* what;
    std::function<QString()> shown;
    QString english;
};

// Goes on after a mismatch, so one run lists all the texts that differ.
void ExpectCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(c.shown(), c.english) << c.what;
}

// Takes a pointer because SettingsPages hands out its pages as pointers. The parent is used
// without a check and must not be null; a missing child gives "<no name>" with the name sought.
template <typename T> QString TextOf(const QWidget* parent, const char* name)
{
    const T* widget = parent->findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    // Decided at compile time, since QGroupBox has no text() and the other widget classes used
    // here have no title().
    if constexpr (std::is_same_v<T, QGroupBox>)
        return widget->title();
    else
        return widget->text();
}

TEST_F(SettingsInEnglish, SettingTableNamesSettingsChoicesUnitsAndPagesInEnglish)
{
    // Shows how the texts are put together: fullLabel() sets the box before a pulse's short name,
    // "Lock pulses, B2", and a number is followed by its unit, 30 giving "30 s". Choices count
    // from 0, so choiceText(1) is the second one.
    ExpectCases({
        {"setting name", [] { return SettingOf(u"arming.delay_s").labelText(); }, QStringLiteral("Delay after arming")},
        {"code name", [] { return SettingOf(u"codes.emergency").labelText(); },
         QStringLiteral("Emergency disarm code")},
        {"box", [] { return SettingOf(u"locks.aux_pulse_ms").groupText(); }, QStringLiteral("Auxiliary channel pulse")},
        {"pulse with its box", [] { return SettingOf(u"locks.lock.b2_ms").fullLabel(); },
         QStringLiteral("Lock pulses, B2")},
        {"choice", [] { return SettingOf(u"anti_theft.authorisation").choiceText(1); },
         QStringLiteral("authorisation by token")},
        {"polarity", [] { return SettingOf(u"arming.door_switch_1").choiceText(1); }, QStringLiteral("positive")},
        {"seconds", [] { return SettingOf(u"arming.rearm_s").unitText(); }, QStringLiteral("s")},
        {"milliseconds", [] { return SettingOf(u"locks.unlock.a1_ms").unitText(); }, QStringLiteral("ms")},
        {"page caption", [] { return SettingPageTitle(3); }, QStringLiteral("Confirmation and indicators")},
        {"switch value", [] { return SettingValueText(SettingOf(u"arming.rearm"), true); }, QStringLiteral("yes")},
        {"number value", [] { return SettingValueText(SettingOf(u"arming.delay_s"), 30); }, QStringLiteral("30 s")},
        {"no item", [] { return SettingValueText(SettingOf(u"anti_theft.authorisation"), kNoItem); },
         QStringLiteral("none chosen")},
    });
    // Every caption, box, choice and unit of the table has its English text.
    for (const SettingDef& d : SettingTable()) {
        // Names of one or two characters, such as B2, are the same in both languages and would
        // fail the comparison.
        if (d.labelText().size() > 2) { // a pulse's letter stays as it is
            EXPECT_NE(d.labelText(), QString::fromUtf8(d.label)) << d.id;
        }
        // An empty group means that the setting stands in no box, so there is nothing to
        // translate. The pointer itself is read here, so a table entry must not leave it null.
        if (*d.group) {
            EXPECT_NE(d.groupText(), QString::fromUtf8(d.group)) << d.id;
        }
        // Settings without choices pass through with no check. In the others each choice must
        // differ from its source, so a new choice needs its translation before this test passes.
        for (std::size_t item = 0; item < d.choices.size(); ++item)
            EXPECT_NE(d.choiceText(item), QString::fromUtf8(d.choices[item].label)) << d.id;
    }
    // Asks only that each page from 1 to 7 has a title; the wording is checked above for page 3
    // alone.
    for (int page = 1; page <= 7; ++page)
        EXPECT_NE(SettingPageTitle(page), QString()) << page;
}

// What a script reads stays as the table is written while the program speaks English.
TEST_F(SettingsInEnglish, SourceTextsForMachineOutputsStayAsWritten)
{
    // The translators are installed here as well, so these cases show that the source functions do
    // not go through them: the same 30 is "30 sek." here and "30 s" from SettingValueText(). A
    // script that compares these strings depends on that.
    ExpectCases({
        {"pulse with its box", [] { return SettingOf(u"locks.lock.b2_ms").fullLabelSource(); },
         QStringLiteral("Impulsy zamknij, B2")},
        {"setting name", [] { return SettingOf(u"arming.delay_s").fullLabelSource(); },
         QString::fromUtf8(SettingOf(u"arming.delay_s").label)},
        {"switch value", [] { return SettingValueSourceText(SettingOf(u"arming.rearm"), true); }, QStringLiteral("tak")},
        {"number value", [] { return SettingValueSourceText(SettingOf(u"arming.delay_s"), 30); },
         QStringLiteral("30 sek.")},
        {"choice", [] { return SettingValueSourceText(SettingOf(u"anti_theft.authorisation"), 1); },
         QString::fromUtf8(SettingOf(u"anti_theft.authorisation").choices[1].label)},
        {"no item", [] { return SettingValueSourceText(SettingOf(u"anti_theft.authorisation"), kNoItem); },
         QStringLiteral("brak wyboru")},
        {"empty code", [] { return SettingValueSourceText(SettingOf(u"codes.emergency"), QString()); },
         QStringLiteral("(pusty)")},
    });
    // And the translated forms beside them are English.
    EXPECT_EQ(SettingValueText(SettingOf(u"arming.rearm"), true), QStringLiteral("yes"));
    // Makes sure that English is really installed; without it the Polish results above would prove
    // nothing.
    EXPECT_NE(SettingOf(u"arming.delay_s").fullLabel(), SettingOf(u"arming.delay_s").fullLabelSource());
}

TEST_F(SettingsInEnglish, RefusalsAndChecksAreInEnglish)
{
    // A choice whose switch is off: authorisation item 0 is set while anti_theft.active is false,
    // which is the pair the editing rule refuses.
    Settings choiceWithoutItsSwitch;
    choiceWithoutItsSwitch.set(u"anti_theft.active", false);
    choiceWithoutItsSwitch.set(u"anti_theft.authorisation", 0);
    // The messages name settings by their ids, which are the same in every language. Value 1 for
    // the arming delay is below the lower limit of 5, so the refusal gives the range 5 to 255 with
    // its unit.
    ExpectCases({
        {"editing refusal",
         [&] {
             // No refusal at all becomes an empty text, so the case fails by comparison and an
             // empty optional is not read.
             const std::optional<EditRefusal> r = ShowRefusalOf(choiceWithoutItsSwitch);
             return r ? r->text : QString();
         },
         QStringLiteral("Setting \"anti_theft.authorisation\": can be chosen only while \"anti_theft.active\" is on.")},
        {"out of range", [] { return SettingsFromJson(R"({"arming.delay_s": 1})").error; },
         QStringLiteral("Setting \"arming.delay_s\": value 1 is outside the range 5 to 255 s.")},
        {"unknown setting", [] { return SettingsFromJson(R"({"arming.nothing": 1})").error; },
         QStringLiteral("Unknown setting \"arming.nothing\".")},
        {"equal codes", [] { return CodeRefusalText(CodeRefusal::Reason::CodesEqual); },
         QStringLiteral("The codes must differ from one another.")},
        {"zero code", [] { return CodeRefusalText(CodeRefusal::Reason::AllZeros); },
         QStringLiteral("A code cannot be \"00000\".")},
        {"unknown layout",
         [] {
             // A firmware name for which there is no layout. The status puts the name in brackets
             // and adds the sentence passed in, which is given in English here and so says nothing
             // about that sentence's own translation.
             MemoryMap map;
             map.select("V9.99");
             return NoLayoutTexts(map, QStringLiteral("Write is not possible")).status;
         },
         QStringLiteral("Unknown memory layout (V9.99). Write is not possible.")},
    });
}

TEST_F(SettingsInEnglish, SettingsFilesSpeakEnglish)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.alm"));
    {
        // The inner block closes the file at its end, so the byte is on disk before
        // LoadSettingsFile() opens the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    DeviceImage image;
    // A file of one byte is refused for its length, whatever the byte is.
    const QString refused = LoadSettingsFile(path, image).error;
    // Only a part is compared, because the message also holds the path, which changes with the
    // temporary folder. "1 byte" checks the singular form.
    EXPECT_TRUE(refused.contains(QStringLiteral("is not an alarm settings file: it has 1 byte,")))
        << refused.toStdString();
    // The refusal has to close with this sentence on a line of its own.
    EXPECT_TRUE(refused.endsWith(QStringLiteral("\nNothing was loaded."))) << refused.toStdString();

    // The dialogs record each request and open nothing on screen. The first function given to the
    // controller ignores its flag and the second answers true.
    FakeDialogs dialogs;
    SettingsFilesController files(
        image, dialogs, [](bool) {}, [] { return true; });
    files.actionOpeAlarmSettingsExecute();
    files.actionSaveAlarmSettingsExecute();
    // Fatal, since the lines below read element 0 of both lists; it also fixes that each action
    // asks exactly once.
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].title, QStringLiteral("Open settings file"));
    EXPECT_EQ(dialogs.saveRequests[0].title, QStringLiteral("Save settings file"));
    // Captions and patterns alternate between the bars. Only the captions are translated; the
    // patterns *.alm and *.* have to stay as they are.
    EXPECT_EQ(dialogs.openRequests[0].filter, QStringLiteral("Alarm settings files|*.alm|All files|*.*"));
}

TEST_F(SettingsInEnglish, ProgrammingPagesAreInEnglish)
{
    DeviceImage image;
    MemoryMap map;
    // The layout is selected before the pages are built on the map.
    map.select("V1.61");
    ManualTimeSource time;
    SettingsPages pages(image, map, time);
    // page() counts from 0 and the case names from 1, so page(1) is page 2 and page(5) is page 6.
    ExpectCases({
        {"page 1 note",
         [&] {
             // This note is found by its first words, not by an object name. If it is missing or
             // still in Polish, no label matches and the empty text returned below fails the case.
             for (const QLabel* label : pages.page(0)->findChildren<QLabel*>()) {
                 if (label->text().startsWith(QStringLiteral("Each code")))
                     return label->text();
             }
             return QString();
         },
         QStringLiteral("Each code has up to 5 digits; the codes must differ from one another.")},
        {"page 2 box", [&] { return TextOf<QGroupBox>(pages.page(1), "GB_UstawieniaZamka"); },
         QStringLiteral("Central locking settings")},
        {"page 2 presence box", [&] { return TextOf<QCheckBox>(pages.page(1), "CKB_DodatkowyZamknij1"); },
         QStringLiteral("C2 present")},
        {"page 3 switch", [&] { return TextOf<QCheckBox>(pages.page(2), "CKB_KierunkiSekwencjaOn"); },
         QStringLiteral("enable sequential control")},
        {"page 4 box", [&] { return TextOf<QGroupBox>(pages.page(3), "GB_AntykradziezCzas"); },
         QStringLiteral("Delay setting")},
        {"page 4 unit", [&] { return TextOf<QLabel>(pages.page(3), "LAB_JedCzasZwlokiBlok"); }, QStringLiteral("s")},
        {"page 5 choice", [&] { return TextOf<QRadioButton>(pages.page(4), "RAG_AntynapadAutoryzacja_2"); },
         QStringLiteral("authorisation by button code or token")},
        {"page 6 switch", [&] { return TextOf<QCheckBox>(pages.page(5), "CKB_Dozbrajanie"); },
         QStringLiteral("re-arming active")},
        {"page 6 choice", [&] { return TextOf<QCheckBox>(pages.page(5), "CKB_Kr1_masa"); },
         QStringLiteral("door switch 1 triggered by ground")},
    });
}

// Without the translation the same texts are the Polish ones, as they always were.
TEST(SettingsInPolish, TheTableAndRefusalsKeepTheirPolishTexts)
{
    // No fixture, so no translator: the same functions as above now give the Polish texts, with
    // "sek." for the unit both alone and inside the range message.
    ExpectCases({
        {"setting name", [] { return SettingOf(u"arming.delay_s").labelText(); },
         QStringLiteral("Czas zwłoki od uzbrojenia")},
        {"unit", [] { return SettingOf(u"arming.rearm_s").unitText(); }, QStringLiteral("sek.")},
        {"page caption", [] { return SettingPageTitle(1); }, QStringLiteral("Hasła")},
        {"out of range", [] { return SettingsFromJson(R"({"arming.delay_s": 1})").error; },
         QStringLiteral("Ustawienie \"arming.delay_s\": wartość 1 poza zakresem od 5 do 255 sek.")},
    });
}

} // namespace
} // namespace velmora::testing
