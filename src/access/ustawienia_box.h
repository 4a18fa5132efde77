#pragma once

#include "access/password_change.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class Dialogs;

// The password-change dialog. It asks for the old password, then for the new one twice; it
// closes as accepted only at the end of an OK click (or Enter in the repeat field) that took
// the new password. It never changes the stored password itself: see newPassword().
class TUstawieniaBox : public QDialog {
    Q_OBJECT
public:
    TUstawieniaBox(const QByteArray& storedPassword, Dialogs& dialogs, QWidget* parent = nullptr);

    // Empty until a step has taken the new password.
    const QString& newPassword() const { return change_.newPassword(); }
    bool askingOldPassword() const { return change_.askingOldPassword(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    void centreOnDesktop();
    void runStep();
    void showNewPasswordStage();
    void bitBtn1Click();

    PasswordChange change_;
    Dialogs& dialogs_;
    bool lastStepTookPassword_ = false;

    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLineEdit* edHasloDostepu_ = nullptr;
    QLabel* label1_ = nullptr;
    QLineEdit* edHaslo_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* edHaslo1_ = nullptr;
    QPushButton* bitBtn1_ = nullptr;
    QPushButton* bitBtn2_ = nullptr;
};

}  // namespace velmora
