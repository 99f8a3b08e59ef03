// Closing: Close's question, Close All through the save prompt frmMsgBox and
// its answers, and a Cancel stopping the sequence and the program's exit.
#include "FilesTest.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/SaveDocument.h"
#include "core/Undo.h"
#include "editor/EditorWindow.h"
#include "editor/frmMsgBox.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using Dialogs::Answer;

// Records a failure and returns null when the prompt has no such button, so callers must check.
// EXPECT is used because a failing ASSERT returns void and cannot appear in a function with a
// result.
QPushButton* button(QWidget* prompt, const char* name)
{
    auto* b = prompt->findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
}

void press(QWidget* prompt, const char* name)
{
    if (QPushButton* b = button(prompt, name))
        b->click();
}

class Closing : public FilesTest {
protected:
    // Three documents from files, each edited.
    QStringList openThreeModified()
    {
        QStringList files;
        for (const char* name : { "a.htm", "b.htm", "c.htm" })
            files << writeFile(QString::fromLatin1(name), "saved");
        openThroughMenu(files);
        // The blank Untitled document gives way to the first file, so the three files take slots 1
        // to 3. Setting the global is enough here, because typeAtEnd works on whichever document
        // ActiveDocument names. Slot 3 is active afterwards.
        for (int slot : { 1, 2, 3 }) {
            ActiveDocument = slot;
            typeAtEnd(QStringLiteral(" edited"));
        }
        return files;
    }
};

TEST_F(Closing, CloseOfAnUnmodifiedDocumentAsksNothing)
{
    openThroughMenu(writeFile(QStringLiteral("a.htm"), "a"));
    clickFile(9);
    // Closing the last document leaves a fresh Untitled one, so the count stays at 1.
    EXPECT_EQ(documentCount(), 1);
    EXPECT_EQ(activeTag(), kUntitled);
    EXPECT_TRUE(ProceedFlag);
}

TEST_F(Closing, CloseQuestionAnswers)
{
    struct Case {
        Answer answer;
        bool stays;
        QByteArray fileAfter;
        bool proceed;
    } const cases[] = {
        { Answer::Cancel, true, "a", false },
        { Answer::No, false, "a", true },
        { Answer::Yes, false, "a more", true },
    };
    for (const Case& c : cases) {
        const QString file = writeFile(QStringLiteral("a.htm"), "a");
        openThroughMenu(file);
        typeAtEnd(QStringLiteral(" more"));
        dialogs.answerMessage(c.answer,
            "The text in [" + file + "] has changed.\nDo you want to save the changes?",
            QStringLiteral("Quorvel"));
        clickFile(9);
        EXPECT_EQ(openTags().contains(file), c.stays) << int(c.answer);
        EXPECT_EQ(readBytes(file), c.fileAfter) << int(c.answer);
        EXPECT_EQ(ProceedFlag, c.proceed) << int(c.answer);
        // After Cancel the page is still open, so it is closed without saving before the next
        // round opens the same path again.
        if (c.stays) {
            dialogs.answerMessageContaining(Answer::No, QStringLiteral("has changed"));
            clickFile(9);
        }
    }
}

TEST_F(Closing, CloseAllStopsAtACancelInTheMiddle)
{
    const QStringList files = openThreeModified();
    whenPromptShows([this](QWidget* first) {
        // The second handler is queued before the first button is pressed, so it is already
        // waiting when the next prompt starts its event loop. No closes a.htm unsaved, then Cancel
        // keeps b.htm and c.htm.
        whenPromptShows([](QWidget* second) { press(second, "cmdCancel"); });
        press(first, "cmdNo");
    });
    clickFile(10);
    EXPECT_FALSE(ProceedFlag);
    EXPECT_EQ(openTags(), (QStringList { files[1], files[2] }));
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
    EXPECT_EQ(readBytes(files[0]), QByteArray("saved"));
    // Cancelled or not, the history starts again, from the text as it stands.
    EXPECT_EQ(UndoTables.text(ActiveDocument, 0), activeBox()->Text());
    EXPECT_EQ(UndoTables.snapshotCount(ActiveDocument), 0);
}

TEST_F(Closing, SavePromptYesSavesAndClosesEachDocument)
{
    const QStringList files = openThreeModified();
    // A named std::function can capture itself by reference and queue itself again for the next
    // document. With one document left no further prompt is due; a handler queued then would fire
    // without a prompt and fail the test. Three documents give two requeues.
    std::function<void(QWidget*)> answerYes = [&](QWidget* prompt) {
        if (documentCount() > 1)
            whenPromptShows(answerYes);
        press(prompt, "cmdYes");
    };
    whenPromptShows(answerYes);
    clickFile(10);
    for (const QString& file : files)
        EXPECT_EQ(readBytes(file), QByteArray("saved edited"));
    EXPECT_EQ(openTags(), QStringList { kUntitled });
    EXPECT_TRUE(activeBox()->Text().isEmpty());
}

TEST_F(Closing, YesToAllSavesEveryModifiedDocumentAnUntitledOneThroughSaveAs)
{
    const QStringList files = openThreeModified();
    NewDocument();
    typeAtEnd(QStringLiteral("fresh page"));
    const QString saved = path(QStringLiteral("fresh.htm"));
    // Queued for the untitled document, which has no path and so needs Save As; the three files
    // are saved in place. One prompt serves the four documents.
    dialogs.answerFile(saved);
    whenPromptShows([](QWidget* prompt) { press(prompt, "cmdYesAll"); });
    clickFile(10);
    for (const QString& file : files)
        EXPECT_EQ(readBytes(file), QByteArray("saved edited"));
    EXPECT_EQ(readBytes(saved), QByteArray("fresh page"));
    EXPECT_EQ(openTags(), QStringList { kUntitled });
    EXPECT_TRUE(ProceedFlag);
}

TEST_F(Closing, NoToAllDiscardsEverything)
{
    const QStringList files = openThreeModified();
    whenPromptShows([](QWidget* prompt) { press(prompt, "cmdNoAll"); });
    clickFile(10);
    for (const QString& file : files)
        EXPECT_EQ(readBytes(file), QByteArray("saved"));
    EXPECT_EQ(openTags(), QStringList { kUntitled });
}

TEST_F(Closing, ACancelledSaveAsKeepsThePromptUpForAnotherAnswer)
{
    typeAtEnd(QStringLiteral("untitled text"));
    NewDocument();
    typeAtEnd(QStringLiteral("second"));
    dialogs.cancelFile();
    bool stayedUp = false;
    whenPromptShows([&stayedUp](QWidget* prompt) {
        // The timer is there to fire once the press has returned and the prompt's event loop runs
        // again. By then the cancelled Save As is over, so visibility shows whether the prompt
        // survived. Holding stayedUp by reference works because clickFile returns after the
        // prompts are done.
        QTimer::singleShot(0, [prompt, &stayedUp] {
            stayedUp = prompt->isVisible();
            whenPromptShows([](QWidget* second) { press(second, "cmdNo"); });
            press(prompt, "cmdNo");
        });
        press(prompt, "cmdYes");
    });
    clickFile(10);
    EXPECT_TRUE(stayedUp);
    EXPECT_TRUE(ProceedFlag);
    EXPECT_EQ(openTags(), QStringList { kUntitled });
    EXPECT_TRUE(activeBox()->Text().isEmpty());
}

TEST_F(Closing, EscapeAndTheCloseBoxCountAsCancel)
{
    openThreeModified();
    whenPromptShows([](QWidget* prompt) { QTest::keyClick(prompt, Qt::Key_Escape); });
    clickFile(10);
    EXPECT_FALSE(ProceedFlag);
    EXPECT_EQ(documentCount(), 3);

    // The Escape round changed nothing, so the same three edited documents serve for closing by
    // the window's own box.
    whenPromptShows([](QWidget* prompt) { prompt->close(); });
    clickFile(10);
    EXPECT_FALSE(ProceedFlag);
    EXPECT_EQ(documentCount(), 3);
}

TEST_F(Closing, ThePromptNamesTheDocumentAndGrowsForALongName)
{
    const QString file = writeFile(QStringLiteral("a.htm"), "a");
    openThroughMenu(file);
    typeAtEnd(QStringLiteral("x"));
    // The prompt is constructed but not run, so its label and geometry can be read directly.
    frmMsgBox prompt(EditorForm);
    EXPECT_EQ(
        prompt.lblMsgBox->text(), "The text in " + file + " has changed.\nDo you want to save the changes?");
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Quorvel"));
    EXPECT_TRUE(prompt.cmdCancel->isDefault());
    const int normalHeight = prompt.height();

    // The runs of 120 and 60 letters cannot break at a space, so they widen the label, while the
    // words between allow wrapping. No file of that name is created; the tag alone feeds the
    // prompt.
    const QString longName
        = path(QString(120, QLatin1Char('n')) + QStringLiteral(" and more words of a long name ")
            + QString(60, QLatin1Char('m')) + QStringLiteral(".htm"));
    activeLabel()->setTag(longName);
    frmMsgBox tall(EditorForm);
    EXPECT_GT(tall.height(), normalHeight);
    EXPECT_GT(tall.width(), prompt.width());
    EXPECT_GE(tall.cmdYes->y(), tall.lblMsgBox->geometry().bottom());
    EXPECT_LE(tall.cmdCancel->geometry().bottom(), tall.height());
}

TEST_F(Closing, CloseAllWithOneDocumentAsksTheCloseQuestion)
{
    // With a single document Close All skips frmMsgBox and asks through the ordinary message box,
    // with the name in square brackets.
    typeAtEnd(QStringLiteral("x"));
    dialogs.answerMessage(Answer::Cancel,
        QStringLiteral("The text in [Untitled] has changed.\nDo you want to save "
                       "the changes?"));
    clickFile(10);
    EXPECT_FALSE(ProceedFlag);
    EXPECT_EQ(documentCount(), 1);
}

TEST_F(Closing, ACancelAtTheExitKeepsTheProgramRunning)
{
    // The window has to be shown first, or isVisible would not tell a refused close from a
    // completed one.
    window->show();
    typeAtEnd(QStringLiteral("unsaved"));
    dialogs.answerMessageContaining(Answer::Cancel, QStringLiteral("has changed"));
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(activeBox()->Text(), QStringLiteral("unsaved"));
}

} // namespace
