/*
 * Drives the password change dialog with simulated keys and clicks and checks what
 * ChangeProgrammerPassword leaves in the stored bytes. The dialog has two stages: it first asks
 * for the old password, then for the new one twice. The fixture passes a callback that opens the
 * dialog without blocking, runs a test's script on it and hands back its result. Stored bytes may
 * change only when the dialog was accepted with a usable new password. Later tests cover real
 * message boxes and the layout.
 */
#include "access/ustawienia_box.h"

#include "access/password_change_action.h"
#include "access/password_file.h"
#include "access/password_scrambler.h"
#include "access/password_text.h"
#include "support/fake_dialogs.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace velmora {
namespace {

using testing::FakeDialogs;

// The same text serves a wrong old password and two new passwords that differ.
const QString kAgain = QStringLiteral("Hasło niepoprawne. Wpisz hasło ponownie.");

// Controls are found by object name, so renaming one in the dialog breaks these tests. T defaults
// to QWidget because visibility checks do not need the concrete class.
template <typename T = QWidget>
T* child(QWidget& box, const char* name)
{
    T* w = box.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

QLineEdit* edit(QWidget& box, const char* name) { return child<QLineEdit>(box, name); }

// In Qt a child counts as visible only while its window is shown, so the stage checks below make
// sense only on an open dialog.
bool visible(QWidget& box, const char* name) { return child(box, name)->isVisible(); }

// Key by key, Polish letters too (QTest::keyClicks knows only ASCII).
void type(QWidget& box, const char* name, const QString& text)
{
    // The character travels as the event's text with an unknown key code, which is enough for a
    // line edit to insert it. Events go straight to the named field, whichever control has the
    // focus.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit(box, name), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void enter(QWidget& box, const char* name) { QTest::keyClick(edit(box, name), Qt::Key_Return); }

void clickOk(QWidget& box) { QTest::mouseClick(child<QPushButton>(box, "BitBtn1"), Qt::LeftButton); }

// Checks the hidden controls as well as the shown ones, so a half-switched dialog matches neither
// this stage nor the next.
bool inOldPasswordStage(QWidget& box)
{
    return visible(box, "Label4") && visible(box, "ED_hasloDostepu") && !visible(box, "Label1")
           && !visible(box, "ED_Haslo") && !visible(box, "Label2") && !visible(box, "ED_Haslo1");
}

bool inNewPasswordStage(QWidget& box)
{
    return !visible(box, "Label4") && !visible(box, "ED_hasloDostepu") && visible(box, "Label1")
           && visible(box, "ED_Haslo") && visible(box, "Label2") && visible(box, "ED_Haslo1");
}

// Qt reports a focus widget only while one of the application's windows is active, which is why
// change() waits for activation before running a script.
QWidget* focused() { return QApplication::focusWidget(); }

class UstawieniaBoxTest : public ::testing::Test {
protected:
    // Runs the "Ustawienia" action; the script drives the open dialog as the fitter would.
    bool change(const std::function<void(TUstawieniaBox&)>& script)
    {
        // The callback stands in for a blocking run of the dialog. open() returns at once, so the
        // script can act on the live dialog. If the script leaves the dialog open, result() is
        // still Rejected and nothing is changed.
        return ChangeProgrammerPassword(nullptr, stored, dialogs, [&](TUstawieniaBox& box) {
            box.open();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            script(box);
            return box.result();
        });
    }

    // Brings a newly opened dialog to its second stage. It relies on the fixture's initial
    // password, so it fits only while stored has not been changed.
    static void confirmOld(TUstawieniaBox& box)
    {
        type(box, "ED_hasloDostepu", QStringLiteral("stare"));
        clickOk(box);
        ASSERT_TRUE(inNewPasswordStage(box));
    }

    // Must stay declared before stored, because members are initialised in declaration order and
    // stored copies it.
    const QByteArray old = ScramblePassword(PasswordBytes(QStringLiteral("stare")));
    QByteArray stored = old;
    FakeDialogs dialogs;
};

TEST_F(UstawieniaBoxTest, OpensAskingForTheOldPassword)
{
    // The script never accepts the dialog, so the change must report false.
    EXPECT_FALSE(change([](TUstawieniaBox& box) {
        EXPECT_EQ(box.objectName(), QStringLiteral("UstawieniaBox"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Ustawienia"));
        EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        EXPECT_EQ(box.minimumSize(), box.maximumSize());
        EXPECT_TRUE(box.askingOldPassword());
        EXPECT_TRUE(box.newPassword().isEmpty());

        EXPECT_TRUE(inOldPasswordStage(box));
        EXPECT_TRUE(visible(box, "Label3"));
        EXPECT_TRUE(visible(box, "BitBtn1"));
        EXPECT_TRUE(visible(box, "BitBtn2"));
        EXPECT_EQ(focused(), edit(box, "ED_hasloDostepu"));

        EXPECT_EQ(child<QLabel>(box, "Label3")->text(), QStringLiteral("Zmiana hasła do programatora:"));
        EXPECT_TRUE(child<QLabel>(box, "Label3")->font().bold());
        EXPECT_EQ(child<QLabel>(box, "Label4")->text(), QStringLiteral("Podaj stare hasło:"));
        EXPECT_EQ(child<QLabel>(box, "Label1")->text(), QStringLiteral("Nowe hasło:"));
        EXPECT_EQ(child<QLabel>(box, "Label2")->text(), QStringLiteral("Powtórz hasło:"));
        EXPECT_EQ(child<QPushButton>(box, "BitBtn1")->text(), QStringLiteral("&OK"));
        EXPECT_EQ(child<QPushButton>(box, "BitBtn2")->text(), QStringLiteral("&WYJŚCIE"));
        for (const char* name : {"ED_hasloDostepu", "ED_Haslo", "ED_Haslo1"}) {
            EXPECT_EQ(edit(box, name)->maxLength(), 8) << name;
            EXPECT_EQ(edit(box, name)->echoMode(), QLineEdit::Password) << name;
        }
        // Nine characters are typed and the ninth is dropped by the limit of 8.
        type(box, "ED_hasloDostepu", QStringLiteral("123456789"));
        EXPECT_EQ(edit(box, "ED_hasloDostepu")->text(), QStringLiteral("12345678"));
    }));
}

TEST_F(UstawieniaBoxTest, WrongOldPasswordIsRefusedAndTheStageKept)
{
    change([this](TUstawieniaBox& box) {
        // Differs from the real password only in the case of its first letter. The OK click and
        // the Enter key each make one attempt, hence two identical warnings.
        type(box, "ED_hasloDostepu", QStringLiteral("Stare"));
        clickOk(box);
        enter(box, "ED_hasloDostepu");
        EXPECT_EQ(dialogs.texts(), QStringList({kAgain, kAgain}));
        EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Ostrzeżenie"));
        EXPECT_TRUE(inOldPasswordStage(box));
        EXPECT_TRUE(box.isVisible());
    });
    EXPECT_EQ(stored, old);
}

TEST_F(UstawieniaBoxTest, RightOldPasswordOpensTheSecondStageWithoutClosing)
{
    // OK and Enter must lead to the same second stage. Each pass opens the dialog anew, and it is
    // left unaccepted, so stored stays the same for the next pass.
    for (bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "OK");
        change([byEnter](TUstawieniaBox& box) {
            type(box, "ED_hasloDostepu", QStringLiteral("stare"));
            byEnter ? enter(box, "ED_hasloDostepu") : clickOk(box);
            EXPECT_TRUE(inNewPasswordStage(box));
            EXPECT_FALSE(box.askingOldPassword());
            EXPECT_EQ(focused(), edit(box, "ED_Haslo"));
            EXPECT_TRUE(box.isVisible());
        });
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(stored, old);
    }
}

TEST_F(UstawieniaBoxTest, StepRunsAsOkGoesDownAndOnlyACompletedClickCloses)
{
    change([](TUstawieniaBox& box) {
        auto* ok = child<QPushButton>(box, "BitBtn1");
        type(box, "ED_hasloDostepu", QStringLiteral("stare"));
        // Press and release are sent separately to show that the stage changes on the press. The
        // release then completes a click on the same button, and that click must not accept the
        // dialog, as the typing and the last visibility check below depend on it.
        QTest::mousePress(ok, Qt::LeftButton);
        EXPECT_TRUE(inNewPasswordStage(box));
        QTest::mouseRelease(ok, Qt::LeftButton);

        type(box, "ED_Haslo", QStringLiteral("nowe"));
        type(box, "ED_Haslo1", QStringLiteral("nowe"));
        // Pressed, then released away from the button: the step took the password, yet no click.
        QTest::mousePress(ok, Qt::LeftButton);
        // The point (-5, -5) lies outside the button, so the release produces no click. The dialog
        // stays open and unaccepted, and stored is unchanged although both fields match.
        QTest::mouseRelease(ok, Qt::LeftButton, {}, QPoint(-5, -5));
        EXPECT_TRUE(box.isVisible());
    });
    EXPECT_EQ(stored, old);
}

enum class Action { ClickOk, EnterInNew, EnterInRepeat };

struct SecondStageCase {
    const char* name;
    QString newPassword;
    QString repeat;
    Action action;
    // An empty string means that the dialog stays open and the focus does not move; any other text
    // names the field that must receive the focus.
    const char* focus;  // nullptr: the dialog closed as accepted
    bool warned;
};

class SecondStage : public UstawieniaBoxTest, public ::testing::WithParamInterface<SecondStageCase> {};

// One field describes three outcomes: a null focus means closed and changed, an empty one means
// nothing happened, and a name means refused with the focus moved there.
TEST_P(SecondStage, FollowsTheFieldRules)
{
    const SecondStageCase& c = GetParam();
    const bool changed = change([&c](TUstawieniaBox& box) {
        confirmOld(box);
        type(box, "ED_Haslo", c.newPassword);
        type(box, "ED_Haslo1", c.repeat);
        // Taken just before the action, for comparison in the case that expects the focus to stay
        // where it was.
        QWidget* before = focused();
        switch (c.action) {
        case Action::ClickOk: clickOk(box); break;
        case Action::EnterInNew: enter(box, "ED_Haslo"); break;
        case Action::EnterInRepeat: enter(box, "ED_Haslo1"); break;
        }
        EXPECT_EQ(box.isVisible(), c.focus != nullptr);
        // The second test looks at the first character, so an empty string falls through to the
        // branch that expects unmoved focus.
        if (c.focus && *c.focus) {
            EXPECT_EQ(focused(), edit(box, c.focus));
        } else if (c.focus) {
            EXPECT_EQ(focused(), before);
        }
        // Nothing is cleared.
        EXPECT_EQ(edit(box, "ED_Haslo")->text(), c.newPassword);
        EXPECT_EQ(edit(box, "ED_Haslo1")->text(), c.repeat);
    });

    // An empty field only moves the focus, without a box. Only two filled fields that differ give
    // the warning, and it appears once.
    EXPECT_EQ(dialogs.texts(), c.warned ? QStringList{kAgain} : QStringList{});
    EXPECT_EQ(changed, c.focus == nullptr);
    // An accepted password is stored encoded and scrambled; otherwise the original bytes remain.
    EXPECT_EQ(stored, changed ? ScramblePassword(PasswordBytes(c.newPassword)) : old);
}

// The new password is looked at before its repeat: with nothing in the first field and x in the
// second, the focus goes to ED_Haslo without a warning. The comparison is case-sensitive, so nowe
// and Nowe do not match. The last case takes non-ASCII letters and a space through to the stored
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondStage,
    ::testing::Values(
        SecondStageCase{"BothEmpty", {}, {}, Action::ClickOk, "ED_Haslo", false},
        SecondStageCase{"NewEmpty", {}, QStringLiteral("x"), Action::ClickOk, "ED_Haslo", false},
        SecondStageCase{"RepeatEmpty", QStringLiteral("nowe"), {}, Action::ClickOk, "ED_Haslo1", false},
        SecondStageCase{"RepeatEmptyByEnter", QStringLiteral("nowe"), {}, Action::EnterInRepeat, "ED_Haslo1", false},
        SecondStageCase{"Mismatch", QStringLiteral("nowe"), QStringLiteral("nowa"), Action::ClickOk, "ED_Haslo1", true},
        SecondStageCase{"MismatchByEnter", QStringLiteral("nowe"), QStringLiteral("Nowe"), Action::EnterInRepeat,
                        "ED_Haslo1", true},
        // Enter in the new-password field is ordinary typing: no step, focus stays.
        SecondStageCase{"EnterInNewDoesNothing", QStringLiteral("nowe"), QStringLiteral("nowe"), Action::EnterInNew, "",
                        false},
        SecondStageCase{"EqualByOk", QStringLiteral("nowe"), QStringLiteral("nowe"), Action::ClickOk, nullptr, false},
        SecondStageCase{"EqualByEnterInRepeat", QStringLiteral("żółw 12"), QStringLiteral("żółw 12"),
                        Action::EnterInRepeat, nullptr, false}),
    [](const ::testing::TestParamInfo<SecondStageCase>& info) { return std::string(info.param.name); });

TEST_F(UstawieniaBoxTest, CancellingAtEitherStageChangesNothing)
{
    // Leaves by the exit button and by closing the window, once in each stage. The scripts fill in
    // correct values first where that matters, so that only the cancelling can explain an
    // unchanged password.
    const std::vector<std::pair<const char*, std::function<void(TUstawieniaBox&)>>> scripts = {
        {"WyjscieAtFirst", [](TUstawieniaBox& box) {
             type(box, "ED_hasloDostepu", QStringLiteral("stare"));
             QTest::mouseClick(child<QPushButton>(box, "BitBtn2"), Qt::LeftButton);
         }},
        {"CloseBoxAtFirst", [](TUstawieniaBox& box) { box.close(); }},
        {"WyjscieAtSecond", [](TUstawieniaBox& box) {
             confirmOld(box);
             type(box, "ED_Haslo", QStringLiteral("nowe"));
             type(box, "ED_Haslo1", QStringLiteral("nowe"));
             QTest::mouseClick(child<QPushButton>(box, "BitBtn2"), Qt::LeftButton);
         }},
        {"CloseBoxAtSecond", [](TUstawieniaBox& box) {
             confirmOld(box);
             type(box, "ED_Haslo", QStringLiteral("nowe"));
             box.close();
         }},
    };
    for (const auto& [name, script] : scripts) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(change([&script](TUstawieniaBox& box) {
            script(box);
            // Proves that the script really closed the dialog; merely leaving it open would also
            // give false and unchanged bytes.
            EXPECT_FALSE(box.isVisible());
        }));
        EXPECT_EQ(stored, old);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(UstawieniaBoxTest, AcceptedWithoutANewPasswordIsRefused)
{
    // Calling accept() directly skips both stages, so the dialog reports success with no new
    // password. ChangeProgrammerPassword must still refuse, and it uses the shorter message
    // without the request to type again.
    EXPECT_FALSE(change([](TUstawieniaBox& box) { box.accept(); }));
    EXPECT_EQ(stored, old);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Hasło niepoprawne.")});
}

TEST_F(UstawieniaBoxTest, NewPasswordCountsAtOnceAndAfterARestart)
{
    // Builds a script that goes through both stages with OK. When the old password is wrong the
    // dialog stays in its first stage, so the second click just repeats the refused check.
    const auto changeTo = [](const QString& from, const QString& to) {
        return [from, to](TUstawieniaBox& box) {
            EXPECT_TRUE(inOldPasswordStage(box));  // every new dialog starts by asking
            type(box, "ED_hasloDostepu", from);
            clickOk(box);
            type(box, "ED_Haslo", to);
            type(box, "ED_Haslo1", to);
            clickOk(box);
        };
    };
    ASSERT_TRUE(change(changeTo(QStringLiteral("stare"), QStringLiteral("nowe"))));
    EXPECT_TRUE(PasswordMatches(stored, QStringLiteral("nowe")));
    EXPECT_FALSE(PasswordMatches(stored, QStringLiteral("stare")));

    // The next dialog wants the new password as the old one (both OK clicks are refused).
    EXPECT_FALSE(change(changeTo(QStringLiteral("stare"), QStringLiteral("trzecie"))));
    // The list covers the whole test so far, so it also shows that the first, successful change
    // displayed no box.
    EXPECT_EQ(dialogs.texts(), QStringList({kAgain, kAgain}));
    ASSERT_TRUE(change(changeTo(QStringLiteral("nowe"), QStringLiteral("trzecie"))));

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Tarnopas.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The empty file has to exist beforehand, because SavePasswordFile refuses to create a missing
    // one.
    file.close();
    ASSERT_EQ(SavePasswordFile(dir.path(), stored, dialogs), PasswordSaveResult::Saved);
    // Loading from disk stands for the restart: the saved bytes must still match the last password
    // set.
    const auto reloaded = LoadPasswordFile(dir.path(), dialogs);
    ASSERT_TRUE(reloaded.has_value());
    EXPECT_TRUE(PasswordMatches(*reloaded, QStringLiteral("trzecie")));
}

TEST(UstawieniaBoxBoxes, RealBoxesBelongToTheDialogThatStaysOnTop)
{
    QtDialogs dialogs;
    QByteArray stored = ScramblePassword(PasswordBytes(QStringLiteral("stare")));
    QWidget* boxParent = nullptr;
    ChangeProgrammerPassword(nullptr, stored, dialogs, [&boxParent](TUstawieniaBox& box) {
        box.open();
        // Queued before the click because the real message box blocks inside clickOk. The timer
        // fires in the box's own event loop, notes its parent and closes it so that the click can
        // return.
        QTimer::singleShot(0, [&boxParent] {
            if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxParent = shown->parentWidget();
                shown->accept();
            }
        });
        clickOk(box);  // empty old password: refused with a box
        // The dialog is a stay-on-top window, so a box with another parent could open behind it.
        // If no box was found, boxParent is still null and this fails.
        EXPECT_EQ(boxParent, &box);
        box.reject();
        return box.result();
    });
}

// Every visible control lies inside the dialog and has room for its text, in both stages.
void expectTidy(TUstawieniaBox& box, const char* stage)
{
    const QRect inside = box.rect();
    for (QWidget* w : box.findChildren<QWidget*>()) {
        // Controls of the other stage are hidden and therefore skipped, as are unnamed helper
        // widgets.
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        // geometry() is relative to the parent widget, so this comparison suits controls placed
        // directly on the dialog.
        EXPECT_TRUE(inside.contains(w->geometry())) << stage << ' ' << w->objectName().toStdString();
        // The size hint follows from the text and font in use, so a longer caption or a wider font
        // fails here before it gets cut off on screen.
        EXPECT_GE(w->width(), w->sizeHint().width()) << stage << ' ' << w->objectName().toStdString();
        EXPECT_GE(w->height(), w->sizeHint().height()) << stage << ' ' << w->objectName().toStdString();
    }
    // Optional pictures for looking at the layout. With the variable set, each stage is saved
    // under its own name, such as UstawieniaBox-old.png; when it is unset the string is empty and
    // nothing is written.
    const QString folder = qEnvironmentVariable("VELMORA_RENDER_DIR");
    if (!folder.isEmpty())
        box.grab().save(QDir(folder).filePath(QStringLiteral("UstawieniaBox-%1.png").arg(QLatin1String(stage))));
}

TEST_F(UstawieniaBoxTest, LayoutFitsInBothStages)
{
    change([](TUstawieniaBox& box) {
        // The first stage must be checked before confirmOld, which hides its controls and shows
        // those of the second.
        expectTidy(box, "old");
        confirmOld(box);
        expectTidy(box, "new");
    });
}

}  // namespace
}  // namespace velmora
