/*
 * Types, pastes and sets text in the code edit and checks that only digits stay and that the limit
 * of five characters holds for input but not for text set by the program.
 */
#include "config/code_edit.h"

#include <gtest/gtest.h>

#include <QTest>

namespace velmora {
namespace {

// The letter is filtered out, but the caret moves as if it had gone in: from 1 to 2, and at the
// end no further than 4.
TEST(CodeEdit, TypedLetterLeavesTheTextAndTheCaretAfterTheKeystroke)
{
    CodeEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("1234"));
    edit.setCursorPosition(1);
    QTest::keyClick(&edit, Qt::Key_X);
    EXPECT_EQ(edit.text(), QStringLiteral("1234"));
    EXPECT_EQ(edit.cursorPosition(), 2);

    edit.setCursorPosition(4);
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_EQ(edit.text(), QStringLiteral("1234"));
    EXPECT_EQ(edit.cursorPosition(), 4);  // the end of the text
}

TEST(CodeEdit, AtMostFiveCharactersAreTyped)
{
    CodeEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("1234567"));
    EXPECT_EQ(edit.text(), QStringLiteral("12345"));
    edit.setCursorPosition(2);
    // A full edit refuses the digit outright, so here the caret stays at 2.
    QTest::keyClick(&edit, Qt::Key_9);
    EXPECT_EQ(edit.text(), QStringLiteral("12345"));
    EXPECT_EQ(edit.cursorPosition(), 2);
}

// Cutting comes first: "1a2b3" is kept and filtered to "123". Filtering first would give "12345".
TEST(CodeEdit, PastedTextIsCutToTheLengthThenFiltered)
{
    CodeEdit edit;
    edit.insert(QStringLiteral("1a2b3c4d5e6"));
    EXPECT_EQ(edit.text(), QStringLiteral("123"));
}

TEST(CodeEdit, ProgramTextIsFilteredButNotCut)
{
    CodeEdit edit;
    edit.setText(QStringLiteral("0000000000FFFFF"));
    EXPECT_EQ(edit.text(), QStringLiteral("0000000000"));
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_1);
    EXPECT_EQ(edit.text(), QStringLiteral("0000000000"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("000000000"));
    // Nine digits still exceed five, so only deleting works.
    QTest::keyClick(&edit, Qt::Key_7);  // nothing more is typed while the text is too long
    EXPECT_EQ(edit.text(), QStringLiteral("000000000"));
    edit.setText(QStringLiteral("0000"));
    QTest::keyClick(&edit, Qt::Key_7);
    QTest::keyClick(&edit, Qt::Key_8);
    EXPECT_EQ(edit.text(), QStringLiteral("00007"));
}

TEST(CodeEdit, EmptyTextStaysEmpty)
{
    CodeEdit edit;
    edit.setText(QStringLiteral("abc"));
    EXPECT_EQ(edit.text(), QString());
}

}  // namespace
}  // namespace velmora
