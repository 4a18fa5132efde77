#include "platform/json_error_text.h"

namespace velmora {

namespace {

struct JsonReason {
    QJsonParseError::ParseError error;
    const char* text;
};

const JsonReason kJsonReasons[] = {
    {QJsonParseError::NoError, "brak błędu"},
    {QJsonParseError::UnterminatedObject, "obiekt nie jest zamknięty nawiasem }"},
    {QJsonParseError::MissingNameSeparator, "brak dwukropka po nazwie"},
    {QJsonParseError::UnterminatedArray, "lista nie jest zamknięta nawiasem ]"},
    {QJsonParseError::MissingValueSeparator, "brak przecinka między wartościami"},
    {QJsonParseError::IllegalValue, "niedozwolona wartość"},
    {QJsonParseError::TerminationByNumber, "tekst urywa się w liczbie"},
    {QJsonParseError::IllegalNumber, "niedozwolona liczba"},
    {QJsonParseError::IllegalEscapeSequence, "niedozwolony znak po \\"},
    {QJsonParseError::IllegalUTF8String, "tekst nie jest poprawnym UTF-8"},
    {QJsonParseError::UnterminatedString, "napis nie jest zamknięty cudzysłowem"},
    {QJsonParseError::MissingObject, "oczekiwano obiektu albo listy"},
    {QJsonParseError::DeepNesting, "za głębokie zagnieżdżenie"},
    {QJsonParseError::DocumentTooLarge, "za duży dokument"},
    {QJsonParseError::GarbageAtEnd, "nadmiarowe znaki po końcu dokumentu"},
};

}  // namespace

QString JsonErrorText(const QJsonParseError& error)
{
    for (const JsonReason& r : kJsonReasons) {
        if (r.error == error.error)
            return QString::fromUtf8(r.text);
    }
    return QStringLiteral("nieznany błąd nr %1").arg(static_cast<int>(error.error));
}

}  // namespace velmora
