/*
 * Tests the two halves of changing a password: PasswordChange, which judges what was typed step by
 * step, and ApplyPasswordChange, which stores the result or refuses it. The first starts by asking
 * for the old password and, once that is confirmed, looks only at the new one and its repeat. The
 * second is run against FakeDialogs, so the tests can check both the stored bytes and the messages
 * shown.
 */
#include "access/password_change.h"

#include "access/password_scrambler.h"
#include "access/password_text.h"
#include "support/fake_dialogs.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Outcome = PasswordChange::Outcome;
using testing::FakeDialogs;

const QByteArray kStored = ScramblePassword(PasswordBytes(QStringLiteral("stare")));

TEST(PasswordChange, WrongOldPasswordKeepsAskingForIt)
{
    // "Stare" differs from the stored password only in its capital letter, so this also shows that
    // case counts. The new fields match and would be taken if they were looked at.
    PasswordChange change(kStored);
    // The new-password fields are not looked at before the old password is confirmed.
    const auto step = change.step(QStringLiteral("Stare"), QStringLiteral("a"), QStringLiteral("a"));
    EXPECT_EQ(step.outcome, Outcome::WrongOldPassword);
    EXPECT_FALSE(step.oldPasswordConfirmed);
    EXPECT_TRUE(change.askingOldPassword());
    EXPECT_TRUE(change.newPassword().isEmpty());
}

TEST(PasswordChange, ConfirmingTheOldPasswordJudgesTheNewFieldsInTheSameStep)
{
    PasswordChange change(kStored);
    const auto step = change.step(QStringLiteral("stare"), QString(), QString());
    EXPECT_TRUE(step.oldPasswordConfirmed);
    EXPECT_EQ(step.outcome, Outcome::NewPasswordEmpty);
    EXPECT_FALSE(change.askingOldPassword());

    // Once confirmed, the old-password field no longer counts.
    const auto next = change.step(QStringLiteral("zle"), QStringLiteral("nowe"), QStringLiteral("nowe"));
    // The flag reports a confirmation made in this very step, not the lasting state, which
    // askingOldPassword() tells.
    EXPECT_FALSE(next.oldPasswordConfirmed);
    EXPECT_EQ(next.outcome, Outcome::Taken);
    EXPECT_EQ(change.newPassword(), QStringLiteral("nowe"));
}

struct NewFieldsCase {
    const char* name;
    QString newPassword;
    QString repeat;
    Outcome outcome;
};

class NewPasswordFields : public ::testing::TestWithParam<NewFieldsCase> {};

TEST_P(NewPasswordFields, DecideTheStep)
{
    PasswordChange change(kStored);
    // Gets the old password out of the way; with empty new fields this step takes nothing, so the
    // next one is judged on the case's fields alone.
    change.step(QStringLiteral("stare"), QString(), QString());
    EXPECT_EQ(change.step(QString(), GetParam().newPassword, GetParam().repeat).outcome, GetParam().outcome);
    EXPECT_EQ(change.newPassword(), GetParam().outcome == Outcome::Taken ? GetParam().newPassword : QString());
}

// BothEmpty pins the order of the checks: an empty new password is reported before an empty
// repeat.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewPasswordFields,
    ::testing::Values(NewFieldsCase{"BothEmpty", {}, {}, Outcome::NewPasswordEmpty},
                      NewFieldsCase{"NewEmpty", {}, QStringLiteral("a"), Outcome::NewPasswordEmpty},
                      NewFieldsCase{"RepeatEmpty", QStringLiteral("a"), {}, Outcome::RepeatEmpty},
                      NewFieldsCase{"Mismatch", QStringLiteral("nowe"), QStringLiteral("Nowe"), Outcome::Mismatch},
                      NewFieldsCase{"Equal", QStringLiteral("ąę 1"), QStringLiteral("ąę 1"), Outcome::Taken}),
    [](const ::testing::TestParamInfo<NewFieldsCase>& info) { return std::string(info.param.name); });

TEST(ApplyPasswordChange, AcceptedPasswordIsStoredScrambled)
{
    FakeDialogs dialogs;
    QByteArray stored = kStored;
    EXPECT_TRUE(ApplyPasswordChange(true, QStringLiteral("żółw"), stored, dialogs));
    // The password is scrambled as one byte per character, four here, where UTF-8 would need
    // seven.
    EXPECT_EQ(stored, ScramblePassword(QByteArray("\xBF\xF3\xB3w", 4)));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(ApplyPasswordChange, AcceptedEmptyPasswordIsRefusedAndTheOldKept)
{
    FakeDialogs dialogs;
    QByteArray stored = kStored;
    EXPECT_FALSE(ApplyPasswordChange(true, QString(), stored, dialogs));
    EXPECT_EQ(stored, kStored);
    // Must stop the test on failure, because the lines below read shown[0].
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Hasło niepoprawne."));
}

TEST(ApplyPasswordChange, CancelledChangesNothing)
{
    FakeDialogs dialogs;
    QByteArray stored = kStored;
    // The password itself would be acceptable, so only the false flag can be what keeps it from
    // being stored.
    EXPECT_FALSE(ApplyPasswordChange(false, QStringLiteral("nowe"), stored, dialogs));
    EXPECT_EQ(stored, kStored);
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace velmora
