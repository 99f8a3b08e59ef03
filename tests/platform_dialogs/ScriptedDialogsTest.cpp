#include "support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using Dialogs::Answer;
using Dialogs::Buttons;

TEST(ScriptedDialogs, AnswersInOrderAndRecordsTextAndShownTitle)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(Answer::No, QStringLiteral("Save changes to page.htm?"), QStringLiteral("Quorvel"));
    // Part of the text is enough here: "Disk" matches "[a.htm] Disk not ready".
    dialogs.answerMessageContaining(Answer::Cancel, QStringLiteral("Disk"));
    EXPECT_EQ(Answer::No, Dialogs::MsgBox(QStringLiteral("Save changes to page.htm?"), Buttons::YesNo));
    EXPECT_EQ(Answer::Cancel,
        Dialogs::MsgBox(QStringLiteral("[a.htm] Disk not ready"), Buttons::YesNoCancel,
            Dialogs::Icon::Critical, QStringLiteral("Quorvel Save Error")));
    // Asserted, not just expected, because the lines below index both records.
    ASSERT_EQ(2, dialogs.shown().size());
    // The first call passed no title, so the record holds the title the user would have seen.
    EXPECT_EQ(QStringLiteral("Quorvel"), dialogs.shown()[0].title);
    EXPECT_EQ(QStringLiteral("Quorvel Save Error"), dialogs.shown()[1].title);
    EXPECT_EQ(Dialogs::Icon::Critical, dialogs.shown()[1].message.icon);
    EXPECT_EQ(0, dialogs.pendingAnswers());
}

// With nothing queued the caller still gets an answer it can handle: Cancel where the box has that
// button, and No for a Yes/No box, which has none.
TEST(ScriptedDialogs, UnexpectedDialogFailsLoudlyAndGetsCancel)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(Answer::Cancel, Dialogs::MsgBox(QStringLiteral("Replace it?"), Buttons::YesNoCancel));
        },
        "Replace it?");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(Answer::No, Dialogs::MsgBox(QStringLiteral("Overwrite?"), Buttons::YesNo));
        },
        "unexpected message box");
    // The queue is not searched for an answer that fits: a file answer at its head makes a message
    // box fail. The answer is then discarded by hand, so that its being left over cannot add a
    // second failure to the one expected.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.answerFile(QStringLiteral("/tmp/a.htm"));
            EXPECT_EQ(Answer::Cancel, Dialogs::MsgBox(QStringLiteral("Wrong kind"), Buttons::OKCancel));
            dialogs.discardPending();
        },
        "next queued answer is for a file dialog");
}

TEST(ScriptedDialogs, WrongTextWrongButtonAndUnusedAnswersFail)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.answerMessage(Answer::Yes, QStringLiteral("expected words"));
            Dialogs::MsgBox(QStringLiteral("other words"), Buttons::YesNo);
        },
        "other words");
    // Cancel is no button of a Yes/No box, so a script cannot give an answer the user could not
    // have given.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.answerMessage(Answer::Cancel);
            Dialogs::MsgBox(QStringLiteral("Yes or no?"), Buttons::YesNo);
        },
        "not a button");
    // No dialog is shown at all; the failure comes when the object goes out of scope with its
    // answer still queued.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.answerMessage(Answer::OK, QStringLiteral("never shown"));
        },
        "never used");
}

TEST(ScriptedDialogs, InstallsItselfAndRestoresThePreviousProvider)
{
    // Providers are compared by address, so this shows the very same object coming back. Nested
    // objects must end in reverse order, which the inner scopes ensure.
    Dialogs::Provider* before = &Dialogs::provider();
    {
        ScriptedDialogs outer;
        EXPECT_EQ(&outer, &Dialogs::provider());
        {
            ScriptedDialogs inner;
            EXPECT_EQ(&inner, &Dialogs::provider());
        }
        EXPECT_EQ(&outer, &Dialogs::provider());
    }
    EXPECT_EQ(before, &Dialogs::provider());
}

// The answers are used up in the order they were queued, so the calls below must keep that order.
// A cancelled colour, folder or font dialog comes back as an empty optional, a print dialog as
// plain false.
TEST(ScriptedDialogs, CommonDialogAnswersAndCancels)
{
    ScriptedDialogs dialogs;
    dialogs.answerColor(QColor(1, 2, 3));
    dialogs.cancelColor();
    dialogs.answerFolder(QStringLiteral("/srv/www"));
    dialogs.cancelFolder();
    dialogs.answerPrint(true);
    dialogs.answerPrint(false);
    dialogs.cancelFont();
    EXPECT_EQ(QColor(1, 2, 3), Dialogs::provider().colorDialog(Qt::white, nullptr));
    EXPECT_FALSE(Dialogs::provider().colorDialog(Qt::white, nullptr).has_value());
    EXPECT_EQ(QStringLiteral("/srv/www"), Dialogs::provider().folderDialog({}));
    EXPECT_FALSE(Dialogs::provider().folderDialog({}).has_value());
    EXPECT_TRUE(Dialogs::provider().printDialog(nullptr));
    EXPECT_FALSE(Dialogs::provider().printDialog(nullptr));
    EXPECT_FALSE(Dialogs::provider().fontDialog({}).has_value());
}
