// The real window in English and in Polish: its tabs, tool bar, status lines, refusal boxes and
// password prompt say what they say in the language the run installed, and in Polish, as the
// texts are written, when it installed none.
#include "e2e/app_fixture.h"

#include "access/ustawienia_box.h"
#include "startup/translations.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>

#include <functional>
#include <ostream>

namespace velmora {

// The language in the names of the cases, for gtest.
static void PrintTo(Language language, std::ostream* out)
{
    *out << (language == Language::English ? "English" : "Polish");
}

}  // namespace velmora

namespace velmora::testing {
namespace {

// One text the window shows, as read from it, in both languages.
struct Shown {
    const char* what;
    std::function<QString(const QWidget&)> read;
    QString polish;
    QString english;
};

template <typename T>
std::function<QString(const QWidget&)> Text(const char* name)
{
    return [name](const QWidget& w) { return w.findChild<T*>(QString::fromLatin1(name))->text(); };
}

std::function<QString(const QWidget&)> TabText(const char* tabs, int index)
{
    return [tabs, index](const QWidget& w) { return w.findChild<QTabWidget*>(QString::fromLatin1(tabs))->tabText(index); };
}

std::function<QString(const QWidget&)> ToolTip(const char* action)
{
    return [action](const QWidget& w) { return w.findChild<QAction*>(QString::fromLatin1(action))->toolTip(); };
}

class EnglishWindowTest : public AppFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        // A test process speaks Polish unless it installs a translation, as the programs do.
        if (GetParam() == Language::English) {
            ASSERT_TRUE(InstallLanguage(*qApp, Language::English));
        }
    }
    void TearDown() override
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    void expect(const std::vector<Shown>& cases)
    {
        for (const Shown& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(c.read(*window), GetParam() == Language::English ? c.english : c.polish);
        }
    }
    QString inLanguage(const QString& polish, const QString& english) const
    {
        return GetParam() == Language::English ? english : polish;
    }
};

TEST_P(EnglishWindowTest, AConnectedWindowSpeaksTheLanguageOfTheRun)
{
    startWithUnit();
    expect({
        {"the main tab", TabText("PageControl1", 1), QStringLiteral("&Programowanie"), QStringLiteral("&Programming")},
        {"the first page's tab", TabText("PageControl2", 0), QStringLiteral("&1 Hasła"), QStringLiteral("&1 Codes")},
        {"page 6's tab for the firmware", TabText("PageControl2", 5), QStringLiteral("&6 Uzbrajanie i krańcówki"),
         QStringLiteral("&6 Arming and door switches")},
        {"a tool bar action", Text<QAction>("ActionOpeAlarmSettings"), QStringLiteral("Otwórz"), QStringLiteral("Open")},
        {"the action's hint with its keys", ToolTip("ActionOpeAlarmSettings"),
         QStringLiteral("Odczyt ustawień alarmu z pliku (Ctrl+O)"), QStringLiteral("Load the alarm settings from a file (Ctrl+O)")},
        {"the report's action", Text<QAction>("ActionRaport"), QStringLiteral("Raport"), QStringLiteral("Report")},
        {"the archive's action", Text<QAction>("ActionArchiwum"), QStringLiteral("Archiwum"), QStringLiteral("Archive")},
        {"a bottom button", Text<QPushButton>("B_Zmiany"), QStringLiteral("Zmia&ny"), QStringLiteral("Chan&ges")},
        {"the line over the pages", Text<QLabel>("Label1"), QStringLiteral("Centrala podłączona. Wprowadź kod programowania:"),
         QStringLiteral("Unit connected. Enter the programming password:")},
        {"the status line after connecting", Text<QLabel>("StaticText1"), QStringLiteral("Odczytano"),
         QStringLiteral("Read complete")},
        {"the password prompt", Text<QLabel>("Label2"), QStringLiteral("Podaj hasło dostępu:"),
         QStringLiteral("Enter the access password:")},
        {"the power note of the monitoring page", Text<QLabel>("Label47"),
         QStringLiteral("UWAGA\nPodgląd stanu wejść, wyjść oraz stanu pracy alarmu i pozostałych parametrów w sposób "
                        "prawidłowy\njest możliwy tylko i wyłącznie po podłączeniu zasilania do centralki alarmowej."),
         QStringLiteral("NOTE\nThe inputs, outputs, the alarm's operating state and the other values are shown "
                        "correctly\nonly when the alarm unit has its power supply connected.")},
    });
}

TEST_P(EnglishWindowTest, RefusalsOfTheWayIntoProgrammingSpeakTheLanguageOfTheRun)
{
    emulator::EmulatedUnit& unit = startWithUnit();
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    settle();

    typePassword(QStringLiteral("4321"));
    EXPECT_EQ(dialogs.texts(), QStringList{inLanguage(QStringLiteral("Hasło niepoprawne."), QStringLiteral("Wrong password."))});

    dialogs.shown.clear();
    unit.setArmed(true);
    ASSERT_TRUE(refreshUnitState());
    typePassword(QString::fromLatin1(kPassword));
    EXPECT_FALSE(window->session().programming());
    EXPECT_EQ(dialogs.texts(),
              QStringList{inLanguage(QStringLiteral("Nie można wejść do trybu programatora,\n gdy alarm jest w stanie uzbrojonym."),
                                     QStringLiteral("Programming mode cannot be entered\n while the alarm is armed."))});
    EXPECT_EQ(statusText(), inLanguage(QStringLiteral("Alarm w stanie uzbrojonym. Tryb programowania niemożliwy."),
                                       QStringLiteral("The alarm is armed. Programming mode is not possible.")));
}

TEST_P(EnglishWindowTest, AWaitingWindowAndThePasswordChangeSpeakTheLanguageOfTheRun)
{
    startWindow();
    expect({
        {"the line of a window with no unit", Text<QLabel>("Label1"),
         QStringLiteral("Podłącz centralę alarmową do USB.\n \nUWAGA!\nJeśli centrala alarmowa będzie zasilana tylko z "
                        "USB, możliwe jest jedynie programowanie.\nMonitoring możliwy tylko z zasilaniem zewnętrznym "
                        "centrali +12V."),
         QStringLiteral("Connect the alarm unit to USB.\n \nNOTE!\nIf the alarm unit is powered from USB alone, only "
                        "programming is possible.\nMonitoring is possible only with the unit on an external +12V supply.")},
        {"the password change's action", Text<QAction>("ActionUstawienia"), QStringLiteral("Ustawienia"),
         QStringLiteral("Settings")},
    });
    TUstawieniaBox change(QByteArrayLiteral("1234"), dialogs);
    EXPECT_EQ(change.findChild<QLabel*>(QStringLiteral("Label3"))->text(),
              inLanguage(QStringLiteral("Zmiana hasła do programatora:"), QStringLiteral("Change the programmer password:")));
    EXPECT_EQ(change.windowTitle(), inLanguage(QStringLiteral("Ustawienia"), QStringLiteral("Settings")));
}

INSTANTIATE_TEST_SUITE_P(Languages, EnglishWindowTest, ::testing::Values(Language::Polish, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return info.param == Language::English ? std::string("English") : std::string("Polish");
                         });

}  // namespace
}  // namespace velmora::testing
