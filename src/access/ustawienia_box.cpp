/*
 * Builds the password-change dialog and turns its key presses and clicks into steps of
 * PasswordChange, which holds the rules. A press of OK runs a step, and the click that follows
 * closes the dialog only if that step took the new password. All rows are laid out at once and the
 * new-password rows stay hidden until the old password is confirmed.
 */
#include "access/ustawienia_box.h"

#include "platform/dialogs.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace velmora {

namespace {

// Counted in typed characters and shared by the three fields, so the old and the new password have
// the same limit.
constexpr int kPasswordLength = 8;
constexpr int kMinimumWidth = 320;
constexpr int kEditWidth = 140;

QLineEdit* passwordEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(kPasswordLength);
    edit->setEchoMode(QLineEdit::Password);
    edit->setFixedWidth(kEditWidth);
    return edit;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QStyle::StandardPixmap glyph)
{
    auto* b = new QPushButton(parent->style()->standardIcon(glyph), text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Enter in the fields has rules of its own; no button may take it as the dialog's default.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

}  // namespace

// CustomizeWindowHint drops the default title bar set, so each wanted button has to be listed;
// maximise is not among them.
TUstawieniaBox::TUstawieniaBox(const QByteArray& storedPassword, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      change_(storedPassword),
      dialogs_(dialogs)
{
    setObjectName(QStringLiteral("UstawieniaBox"));
    setWindowTitle(tr("Ustawienia"));
    buildUi();

    // A button emits pressed before clicked, so the step has been judged by the time bitBtn1Click
    // asks for its outcome. Releasing the mouse outside the button gives no click: the step has
    // run but the dialog stays open.
    connect(bitBtn1_, &QPushButton::pressed, this, &TUstawieniaBox::runStep);
    connect(bitBtn1_, &QPushButton::clicked, this, &TUstawieniaBox::bitBtn1Click);
    connect(bitBtn2_, &QPushButton::clicked, this, &QDialog::reject);
    // Runs the step without a click, so Enter in this field cannot close the dialog.
    connect(edHasloDostepu_, &QLineEdit::returnPressed, this, &TUstawieniaBox::runStep);
    // click() emits both pressed and clicked, so Enter here judges the fields and closes the
    // dialog if they are taken.
    connect(edHaslo1_, &QLineEdit::returnPressed, bitBtn1_, &QPushButton::click);

    // Needs the final size, which buildUi has just fixed.
    centreOnDesktop();
    edHasloDostepu_->setFocus();
}

void TUstawieniaBox::buildUi()
{
    label3_ = label(this, "Label3", tr("Zmiana hasła do programatora:"));
    QFont bold = label3_->font();
    bold.setBold(true);
    label3_->setFont(bold);
    label3_->setAlignment(Qt::AlignCenter);

    label4_ = label(this, "Label4", tr("Podaj stare hasło:"));
    edHasloDostepu_ = passwordEdit(this, "ED_hasloDostepu");
    label1_ = label(this, "Label1", tr("Nowe hasło:"));
    edHaslo_ = passwordEdit(this, "ED_Haslo");
    label2_ = label(this, "Label2", tr("Powtórz hasło:"));
    edHaslo1_ = passwordEdit(this, "ED_Haslo1");
    bitBtn1_ = button(this, "BitBtn1", tr("&OK"), QStyle::SP_DialogOkButton);
    bitBtn2_ = button(this, "BitBtn2", tr("&WYJŚCIE"), QStyle::SP_DialogCloseButton);

    // The old-password row sits between two stretches, so alone it is centred in the space the
    // two new-password rows take in the second stage; the outer columns centre the fields.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
    grid->addWidget(label3_, 0, 0, 1, 4);
    grid->setRowMinimumHeight(1, 4);
    grid->setRowStretch(1, 1);
    grid->addWidget(label4_, 2, 1, Qt::AlignRight);
    grid->addWidget(edHasloDostepu_, 2, 2);
    grid->addWidget(label1_, 3, 1, Qt::AlignRight);
    grid->addWidget(edHaslo_, 3, 2);
    grid->addWidget(label2_, 4, 1, Qt::AlignRight);
    grid->addWidget(edHaslo1_, 4, 2);
    grid->setRowStretch(5, 1);
    grid->setRowMinimumHeight(5, 4);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bitBtn1_);
    buttons->addSpacing(12);
    buttons->addWidget(bitBtn2_);
    buttons->addStretch();
    grid->addLayout(buttons, 6, 0, 1, 4);

    // Sized for the second stage, the larger one, while all rows still count.
    QSize size = grid->totalSizeHint();
    // A hint of 290 is widened to 320, while one of 350 stays, so longer translated labels still
    // fit.
    size.setWidth(std::max(size.width(), kMinimumWidth));
    setFixedSize(size);

    // The layout leaves hidden widgets out, so hiding them before the size was taken would have
    // made the dialog too small for the second stage. The casts give the list a single element
    // type.
    for (QWidget* w : {static_cast<QWidget*>(label1_), static_cast<QWidget*>(edHaslo_),
                       static_cast<QWidget*>(label2_), static_cast<QWidget*>(edHaslo1_)})
        w->hide();
}

void TUstawieniaBox::centreOnDesktop()
{
    // Without a screen the position is left alone. On a free area of 1920 by 1040 at the origin, a
    // 320 by 200 dialog goes to (959, 519) - (159, 99) = (800, 420).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TUstawieniaBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // In the second stage this field is hidden, so the focus is left where it is.
    if (change_.askingOldPassword())
        edHasloDostepu_->setFocus();
}

void TUstawieniaBox::runStep()
{
    const PasswordChange::Step step = change_.step(edHasloDostepu_->text(), edHaslo_->text(), edHaslo1_->text());
    // Comes before the switch because the outcome may focus a field that was hidden until now. The
    // first correct old password, with the new fields still empty, gives NewPasswordEmpty: the
    // rows appear and edHaslo_ gets the focus.
    if (step.oldPasswordConfirmed)
        showNewPasswordStage();

    // Cleared on each step, so a password taken by a press without a click cannot let a later,
    // failed step close the dialog.
    lastStepTookPassword_ = false;
    switch (step.outcome) {
    case PasswordChange::Outcome::WrongOldPassword:
        dialogs_.message(Dialogs::Icon::Warning, kWarningTitle, tr("Hasło niepoprawne. Wpisz hasło ponownie."));
        break;
    case PasswordChange::Outcome::NewPasswordEmpty:
        edHaslo_->setFocus();
        break;
    case PasswordChange::Outcome::RepeatEmpty:
        edHaslo1_->setFocus();
        break;
    case PasswordChange::Outcome::Mismatch:
        dialogs_.message(Dialogs::Icon::Warning, kWarningTitle, tr("Hasło niepoprawne. Wpisz hasło ponownie."));
        edHaslo1_->setFocus();
        break;
    case PasswordChange::Outcome::Taken:
        lastStepTookPassword_ = true;
        break;
    }
}

void TUstawieniaBox::showNewPasswordStage()
{
    label4_->hide();
    edHasloDostepu_->hide();
    label1_->show();
    label2_->show();
    edHaslo_->show();
    edHaslo1_->show();
}

void TUstawieniaBox::bitBtn1Click()
{
    if (lastStepTookPassword_)
        accept();
}

}  // namespace velmora
