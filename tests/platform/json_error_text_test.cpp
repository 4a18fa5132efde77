#include "platform/json_error_text.h"
#include "platform/system_error_text.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <cerrno>
#include <cstring>
#include <set>

namespace velmora {
namespace {

// Texts that are no JSON, and why, as the user reads it after "To nie jest JSON: ".
TEST(JsonErrorText, SaysWhyATextIsNoJsonInPolish)
{
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {"{\"a\": 1 ", "obiekt nie jest zamknięty nawiasem }"},
        {"{\"a\" 1}", "brak dwukropka po nazwie"},
        {"[1, 2 ", "lista nie jest zamknięta nawiasem ]"},
        {"[1, 2", "tekst urywa się w liczbie"},
        {"[1 2]", "brak przecinka między wartościami"},
        {"{\"a\": tru}", "niedozwolona wartość"},
        {"{\"a\": \"x\\uZZZZ\"}", "niedozwolony znak po \\"},
        {"{\"a\": \"abc", "napis nie jest zamknięty cudzysłowem"},
        {"{\"a\": 1} x", "nadmiarowe znaki po końcu dokumentu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        QJsonParseError error{};
        QJsonDocument::fromJson(QByteArray(c.json), &error);
        ASSERT_NE(error.error, QJsonParseError::NoError);
        EXPECT_EQ(JsonErrorText(error), QString::fromUtf8(c.expected)) << error.errorString().toStdString();
    }
}

// Every reason Qt has is said in words of its own, none in Qt's English.
TEST(JsonErrorText, EveryReasonQtHasIsSaidApart)
{
    std::set<QString> texts;
    for (int e = QJsonParseError::NoError; e <= QJsonParseError::GarbageAtEnd; ++e) {
        QJsonParseError error{};
        error.error = static_cast<QJsonParseError::ParseError>(e);
        const QString text = JsonErrorText(error);
        EXPECT_FALSE(text.startsWith(QStringLiteral("nieznany"))) << e;
        EXPECT_NE(text, error.errorString()) << e;
        texts.insert(text);
    }
    // Two pairs of Qt's reasons read the same to a user.
    EXPECT_GE(texts.size(), 14u);
}

// A reason given as text only: the C library's text and Qt's own, in Polish; others unknown.
TEST(KnownSystemReasonText, PutsTheSystemsTextsInPolishAndKnowsNoOthers)
{
    const struct {
        QString said;
        const char* expected;
    } cases[] = {
        {QString::fromLocal8Bit(std::strerror(ENOENT)), "Nie ma takiego pliku ani folderu"},
        {QString::fromLocal8Bit(std::strerror(EACCES)), "Brak uprawnień"},
        {QString::fromLocal8Bit(std::strerror(ENOSPC)), "Brak miejsca na dysku"},
        {QString::fromLocal8Bit(std::strerror(EROFS)), "System plików jest tylko do odczytu"},
        {QStringLiteral("No such file or directory"), "Nie ma takiego pliku ani folderu"},
        {QStringLiteral("Permission denied "), "Brak uprawnień"},
        {QStringLiteral("Something else went wrong"), ""},
        {QString(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KnownSystemReasonText(c.said), QString::fromUtf8(c.expected)) << c.said.toStdString();
}

}  // namespace
}  // namespace velmora
