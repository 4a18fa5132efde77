/*
 * Checks step by step, without starting the program, how the language is settled: what the locale
 * variables, a Windows language id, the ini file and the --lang option each say, and which of them
 * wins. The ini file and the option may have no answer, given as std::nullopt, while the locale
 * variables always yield a language, so there is something to fall back on. The ini tests work on
 * a real file in a temporary folder, and one of them has the window's writers change it between
 * reads.
 */
#include "app/ui_state_file.h"
#include "startup/language.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace velmora {
namespace {

// A name missing from variables counts as unset; one present with an empty text is set but empty.
// The table expects both to be passed over.
struct EnvironmentCase {
    const char* what;
    std::map<std::string, QString> variables;
    Language expected;
};

TEST(Language, OfALinuxSessionIsTheFirstLocaleVariableSet)
{
    // The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and the first one with a text decides even
    // when it is not Polish: LC_ALL=C.UTF-8 gives English although LC_MESSAGES says pl_PL. Of a
    // list only the first entry counts, so "en_GB:pl" is English. The language part must be
    // exactly pl, which is why "plt_XX" is not Polish.
    const std::vector<EnvironmentCase> cases = {
        {"nothing set", {}, Language::English},
        {"LANG Polish", {{"LANG", "pl_PL.UTF-8"}}, Language::Polish},
        {"LANG plain pl", {{"LANG", "pl"}}, Language::Polish},
        {"LANG with a modifier", {{"LANG", "pl_PL@euro"}}, Language::Polish},
        {"LANG English", {{"LANG", "en_US.UTF-8"}}, Language::English},
        {"LANG C", {{"LANG", "C.UTF-8"}}, Language::English},
        {"LANG POSIX", {{"LANG", "POSIX"}}, Language::English},
        {"LANG German", {{"LANG", "de_DE.UTF-8"}}, Language::English},
        {"not a prefix of another language", {{"LANG", "plt_XX"}}, Language::English},
        {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "pl_PL.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, Language::Polish},
        {"LC_MESSAGES English over Polish LANG", {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "pl_PL.UTF-8"}},
         Language::English},
        {"LC_ALL over LC_MESSAGES", {{"LC_ALL", "C.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, Language::English},
        {"LANGUAGE over everything", {{"LANGUAGE", "pl"}, {"LC_ALL", "C.UTF-8"}, {"LANG", "C.UTF-8"}},
         Language::Polish},
        {"LANGUAGE's first entry counts", {{"LANGUAGE", "en_GB:pl"}, {"LANG", "pl_PL.UTF-8"}}, Language::English},
        {"LANGUAGE list starting Polish", {{"LANGUAGE", "pl_PL:en"}}, Language::Polish},
        {"an empty variable is passed over", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "pl_PL.UTF-8"}},
         Language::Polish},
    };
    for (const EnvironmentCase& c : cases) {
        // The lookup reads the case's table in place of the process environment, so the result
        // does not depend on the session the tests run in.
        const Language got = LanguageOfLocaleVariables([&c](const char* name) {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? QString() : found->second;
        });
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(Language, OfAWindowsUserIsHisDisplayLanguage)
{
    // The low ten bits of such an id are the language and the rest the region: 0x0415 holds 0x15,
    // Polish, while 0x0409 and 0x0809 both hold 0x09, English.
    EXPECT_EQ(LanguageOfWindowsUiLanguage(0x0415), Language::Polish);  // pl-PL
    EXPECT_EQ(LanguageOfWindowsUiLanguage(0x0409), Language::English);  // en-US
    EXPECT_EQ(LanguageOfWindowsUiLanguage(0x0809), Language::English);  // en-GB
    EXPECT_EQ(LanguageOfWindowsUiLanguage(0x0407), Language::English);  // de-DE
    EXPECT_EQ(LanguageOfWindowsUiLanguage(0x0405), Language::English);  // cs-CZ
}

TEST(Language, TheOptionOutranksTheIniFileWhichOutranksTheSystem)
{
    using L = Language;
    // The braces are filled in the order option, ini file, system.
    EXPECT_EQ(ChooseLanguage({std::nullopt, std::nullopt, L::Polish}), L::Polish);
    EXPECT_EQ(ChooseLanguage({std::nullopt, std::nullopt, L::English}), L::English);
    EXPECT_EQ(ChooseLanguage({std::nullopt, L::English, L::Polish}), L::English);
    EXPECT_EQ(ChooseLanguage({std::nullopt, L::Polish, L::English}), L::Polish);
    // In these last two the option stands alone against the other two and still wins.
    EXPECT_EQ(ChooseLanguage({L::English, L::Polish, L::Polish}), L::English);
    EXPECT_EQ(ChooseLanguage({L::Polish, L::English, L::English}), L::Polish);
}

TEST(Language, CodesAreExactlyPlAndEn)
{
    EXPECT_EQ(LanguageFromCode(u"pl"), Language::Polish);
    EXPECT_EQ(LanguageFromCode(u"en"), Language::English);
    // Neither case nor spaces are forgiven here, though the ini file may say " EN "; that
    // tolerance belongs to the reading of the file.
    for (const char16_t* other : {u"", u"PL", u"polski", u"de", u"pl_PL", u" en"})
        EXPECT_EQ(LanguageFromCode(other), std::nullopt) << QString::fromUtf16(other).toStdString();
    EXPECT_EQ(LanguageCode(Language::Polish), QStringLiteral("pl"));
    EXPECT_EQ(LanguageCode(Language::English), QStringLiteral("en"));
}

// Opening for writing empties the file, so each case replaces the one before. It is closed on
// return, before anything reads it. A failed ASSERT leaves only this function, not the test that
// called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(Language, IsReadFromItsSectionOfVelmoraIni)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Velmora.ini"));
    EXPECT_EQ(IniLanguage(ini), std::nullopt);  // no file
    // Section and key are matched whatever their case, and spaces and a carriage return around the
    // value are dropped. A code that is not known or an empty value counts as no answer, just as a
    // missing file does, which leaves the choice to the system.
    const std::vector<std::pair<QByteArray, std::optional<Language>>> cases = {
        {"[PROGRAM]\nJEZYK=en\n", Language::English},
        {"[PROGRAM]\nJEZYK=pl\n", Language::Polish},
        {"[program]\r\n jezyk = EN \r\n", Language::English},
        {"[PROGRAM]\nJEZYK=de\n", std::nullopt},
        {"[PROGRAM]\nJEZYK=\n", std::nullopt},
        {"[FORM1]\nJEZYK=en\n", std::nullopt},  // another section's key is not the language
        {"[PROGRAM]\n;JEZYK=en\n", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        writeFile(ini, text);
        EXPECT_EQ(IniLanguage(ini), expected) << text.toStdString();
    }
}

// Both writers put their own values into the file that also holds JEZYK. One that rebuilt the file
// from its own keys alone would lose the user's language. The second write works on the result of
// the first.
TEST(Language, SurvivesTheWindowWritingItsStateBack)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Velmora.ini"));
    writeFile(ini, "[PROGRAM]\nJEZYK=en\n");
    QString error;
    ASSERT_TRUE(WriteUiStateFile(ini, QStringLiteral("/a"), QStringLiteral("/b"), 10, 20, &error)) << error.toStdString();
    EXPECT_EQ(IniLanguage(ini), Language::English);
    ASSERT_TRUE(WriteWindowPosition(ini, QStringLiteral("ARCHIWUM"), QPoint(5, 6), &error)) << error.toStdString();
    EXPECT_EQ(IniLanguage(ini), Language::English);
}

// left is what remains for the command line's parser once the option is gone, in the same order.
struct OptionCase {
    QStringList arguments;
    std::optional<Language> language;
    QStringList left;
    bool refused;
};

TEST(Language, OptionIsTakenOutOfTheArguments)
{
    // "--lang=" is refused like an option with no value, and giving it twice is refused whatever
    // the values. "--language" shows that the name must match whole, not by its beginning.
    const std::vector<OptionCase> cases = {
        {{"show", "a.alm"}, std::nullopt, {"show", "a.alm"}, false},
        {{"--lang", "en", "show"}, Language::English, {"show"}, false},
        {{"show", "--lang=pl", "a.alm"}, Language::Polish, {"show", "a.alm"}, false},
        {{"--help", "--lang", "en"}, Language::English, {"--help"}, false},
        {{"--lang"}, std::nullopt, {}, true},
        {{"--lang", "de"}, std::nullopt, {}, true},
        {{"--lang="}, std::nullopt, {}, true},
        {{"--lang", "en", "--lang=pl"}, std::nullopt, {}, true},
        {{"--language", "en"}, std::nullopt, {"--language", "en"}, false},  // not this option: the parser refuses it
    };
    for (const OptionCase& c : cases) {
        // A copy, because the call takes the option out of the very list it is given, and the
        // messages below print the original.
        QStringList arguments = c.arguments;
        const LanguageOption option = TakeLanguageOption(&arguments);
        EXPECT_EQ(!option.refusal.isEmpty(), c.refused) << c.arguments.join(u' ').toStdString();
        // For a refused row only the refusal is compared; its language and left are not.
        if (c.refused)
            continue;
        EXPECT_EQ(option.language, c.language) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(arguments, c.left) << c.arguments.join(u' ').toStdString();
    }
}

}  // namespace
}  // namespace velmora
