/*
 * Turns the error code of a failed JSON parse into a short translated phrase by searching a fixed
 * table, with a numbered phrase for codes the table lacks. The texts are only marked for
 * translation in the table and translated at each call, so a translator installed later still
 * takes effect.
 */
#include "platform/json_error_text.h"

#include <QCoreApplication>

namespace velmora {

namespace {

struct JsonReason {
    QJsonParseError::ParseError error;
    const char* text;
};

// Each row carries its own code, so the order of rows is free and need not follow Qt's enum. The
// context string must equal the one passed to translate() below, or the lookup finds no
// translation and the Polish text is shown.
const JsonReason kJsonReasons[] = {
    {QJsonParseError::NoError, QT_TRANSLATE_NOOP("velmora::JsonErrorText", "brak błędu")},
    {QJsonParseError::UnterminatedObject,
     QT_TRANSLATE_NOOP("velmora::JsonErrorText", "obiekt nie jest zamknięty nawiasem }")},
    {QJsonParseError::MissingNameSeparator, QT_TRANSLATE_NOOP("velmora::JsonErrorText", "brak dwukropka po nazwie")},
    {QJsonParseError::UnterminatedArray,
     QT_TRANSLATE_NOOP("velmora::JsonErrorText", "lista nie jest zamknięta nawiasem ]")},
    {QJsonParseError::MissingValueSeparator,
     QT_TRANSLATE_NOOP("velmora::JsonErrorText", "brak przecinka między wartościami")},
    {QJsonParseError::IllegalValue, QT_TRANSLATE_NOOP("velmora::JsonErrorText", "niedozwolona wartość")},
    {QJsonParseError::TerminationByNumber, QT_TRANSLATE_NOOP("velmora::JsonErrorText", "tekst urywa się w liczbie")},
    {QJsonParseError::IllegalNumber, QT_TRANSLATE_NOOP("velmora::JsonErrorText", "niedozwolona liczba")},
    {QJsonParseError::IllegalEscapeSequence, QT_TRANSLATE_NOOP("velmora::JsonErrorText", "niedozwolony znak po \\")},
    {QJsonParseError::IllegalUTF8String, QT_TRANSLATE_NOOP("velmora::JsonErrorText", "tekst nie jest poprawnym UTF-8")},
    {QJsonParseError::UnterminatedString,
     QT_TRANSLATE_NOOP("velmora::JsonErrorText", "napis nie jest zamknięty cudzysłowem")},
    {QJsonParseError::MissingObject, QT_TRANSLATE_NOOP("velmora::JsonErrorText", "oczekiwano obiektu albo listy")},
    {QJsonParseError::DeepNesting, QT_TRANSLATE_NOOP("velmora::JsonErrorText", "za głębokie zagnieżdżenie")},
    {QJsonParseError::DocumentTooLarge, QT_TRANSLATE_NOOP("velmora::JsonErrorText", "za duży dokument")},
    {QJsonParseError::GarbageAtEnd, QT_TRANSLATE_NOOP("velmora::JsonErrorText", "nadmiarowe znaki po końcu dokumentu")},
};

}  // namespace

QString JsonErrorText(const QJsonParseError& error)
{
    for (const JsonReason& r : kJsonReasons) {
        if (r.error == error.error)
            return QCoreApplication::translate("velmora::JsonErrorText", r.text);
    }
    // The number is put in after translating, because the translation is looked up by the text
    // with "%1" in it. A code of 99 without a row would read "nieznany błąd nr 99".
    return QCoreApplication::translate("velmora::JsonErrorText", "nieznany błąd nr %1")
        .arg(static_cast<int>(error.error));
}

}  // namespace velmora
