#pragma once

#include "session/transfer_controller.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace velmora {

class Dialogs;
class PendingChanges;

// Edits on the programming pages that the unit has not taken are never dropped without a
// word: closing the window or reading the unit asks first (write them, drop them, or stay),
// and edits left when a unit was released are offered to the next unit after its read.
class UnsavedChanges {
    Q_DECLARE_TR_FUNCTIONS(velmora::UnsavedChanges)

public:
    enum class Leaving { Close, Read };

    // canWrite: a write can start now (a unit in programming mode, no transfer running);
    // write: the guarded write of the pages into the unit.
    UnsavedChanges(PendingChanges& pending, Dialogs& dialogs, std::function<bool()> canWrite,
                   std::function<UnitOutcome()> write);

    // True when the window may close or Odczyt may replace the pages: there is nothing to
    // lose, the user dropped the edits, or wrote them and the unit took them.
    bool confirm(Leaving leaving);

    // The read that the connection of a unit runs: edits left from the unit released before
    // are kept across it and, once the pages show the new unit, offered back as changes.
    UnitOutcome connectionRead(const std::function<UnitOutcome()>& read);
    // Odczyt after a write that stopped part way: the edits are kept across it and those the
    // unit turns out not to hold are offered back, as after a connection.
    UnitOutcome readAfterUnfinishedWrite(const std::function<UnitOutcome()>& read);
    // Asks whether to read the unit now, after such a write; why says what is not known.
    void offerRead(const QString& why, const std::function<UnitOutcome()>& read);
    // Przywróć after such a write: the unit's own values are known only once it is read, which
    // is offered; the read then replaces the edits.
    void offerReadForRestore(const QString& why, const std::function<UnitOutcome()>& read);

    // The titles and answers below, made before any translation is installed, as shown.
    static QString shown(const QString& text);

    static inline const QString kTitle = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::UnsavedChanges", "Niezapisane zmiany"));
    static inline const QString kWrite = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::UnsavedChanges", "Zapisz"));
    static inline const QString kDiscard = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::UnsavedChanges", "Odrzuć zmiany"));
    static inline const QString kStay = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::UnsavedChanges", "Anuluj"));
    static inline const QString kPutBack = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::UnsavedChanges", "Przywróć"));
    static inline const QString kUnfinishedTitle = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::UnsavedChanges", "Zapis niedokończony"));
    static inline const QString kRead = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::UnsavedChanges", "Odczyt"));
    static inline const QString kNotNow = QString::fromUtf8(QT_TRANSLATE_NOOP("velmora::UnsavedChanges", "Nie teraz"));

private:
    // left: what is left, with %1 for how many.
    UnitOutcome readKeeping(const std::function<UnitOutcome()>& read, const QString& left);

    PendingChanges& pending_;
    Dialogs& dialogs_;
    std::function<bool()> canWrite_;
    std::function<UnitOutcome()> write_;
};

}  // namespace velmora
