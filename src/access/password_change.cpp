/*
 * Judges each OK press of a password change and applies the closed dialog's result. One step can
 * pass the old-password check and go on to the new text in the same call. The text it takes
 * becomes the scrambled stored password only in ApplyPasswordChange.
 */
#include "access/password_change.h"

#include "access/password_scrambler.h"
#include "access/password_text.h"
#include "platform/dialogs.h"

#include <QCoreApplication>

namespace velmora {

PasswordChange::Step PasswordChange::step(const QString& oldPassword, const QString& newPassword,
                                          const QString& repeat)
{
    // A fresh Step already says WrongOldPassword, so the early return needs no assignment.
    Step result;
    if (askingOldPassword_) {
        if (!PasswordMatches(stored_, oldPassword))
            return result;
        // Nothing sets this back, so later steps ignore oldPassword.
        askingOldPassword_ = false;
        result.oldPasswordConfirmed = true;
    }

    if (newPassword.isEmpty()) {
        result.outcome = Outcome::NewPasswordEmpty;
    } else if (repeat.isEmpty()) {
        result.outcome = Outcome::RepeatEmpty;
    } else if (newPassword != repeat) {
        result.outcome = Outcome::Mismatch;
    } else {
        newPassword_ = newPassword;
        result.outcome = Outcome::Taken;
    }
    return result;
}

bool ApplyPasswordChange(bool accepted, const QString& newPassword, QByteArray& storedPassword, Dialogs& dialogs)
{
    if (!accepted)
        return false;
    if (newPassword.isEmpty()) {
        dialogs.message(Dialogs::Icon::Warning, kWarningTitle, QCoreApplication::translate("velmora::PasswordChange", "Hasło niepoprawne."));
        return false;
    }
    storedPassword = ScramblePassword(PasswordBytes(newPassword));
    return true;
}

}  // namespace velmora
