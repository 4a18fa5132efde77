#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

class Dialogs;

// The rules of the password-change dialog without its widgets: the old password is asked
// first; once it is confirmed, the new one must be typed twice alike.
class PasswordChange {
public:
    enum class Outcome {
        WrongOldPassword,  // stays in the old-password stage
        NewPasswordEmpty,  // focus to the new-password field
        RepeatEmpty,       // focus to the repeat field
        Mismatch,          // focus to the repeat field; neither field is cleared
        Taken,             // newPassword() holds the new password
    };
    struct Step {
        bool oldPasswordConfirmed = false;  // this step moved on to the new-password stage
        Outcome outcome = Outcome::WrongOldPassword;
    };

    explicit PasswordChange(const QByteArray& storedPassword) : stored_(storedPassword) {}

    // One press of OK (or Enter in a field that runs it). A step that confirms the old
    // password goes straight on to judge the new-password fields.
    Step step(const QString& oldPassword, const QString& newPassword, const QString& repeat);

    bool askingOldPassword() const { return askingOldPassword_; }
    const QString& newPassword() const { return newPassword_; }

private:
    QByteArray stored_;
    bool askingOldPassword_ = true;
    QString newPassword_;
};

// What the closed dialog changes: an accepted non-empty password replaces the stored one
// (scrambled) and is valid at once; an accepted empty one is refused with a warning and the
// old password kept. Returns whether storedPassword changed.
bool ApplyPasswordChange(bool accepted, const QString& newPassword, QByteArray& storedPassword, Dialogs& dialogs);

}  // namespace velmora
