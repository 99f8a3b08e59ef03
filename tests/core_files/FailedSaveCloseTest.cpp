// A save that fails stops whatever close it was part of: Close, Close All's
// prompt and the program's exit keep the document, with its edits, whether
// the user declines to save elsewhere or gives up on the other place.
#include "FilesTest.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/SaveDocument.h"
#include "editor/EditorWindow.h"
#include "platform/editbox/RichTextBox.h"

#include <QPushButton>
#include <cerrno>
#include <functional>

namespace {

using Dialogs::Answer;

// Every rename over the old file fails as on a read-only file system.
class ReadOnlyFileSystem : public FileOps {
public:
    int rename(const char*, const char*) override
    {
        errno = EROFS;
        return -1;
    }
};

void press(QWidget* prompt, const char* name)
{
    auto* b = prompt->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

class FailedSaveClose : public FilesTest { };

TEST_F(FailedSaveClose, KeepsTheDocumentWhicheverCloseItWasPartOf)
{
    // How the failed save's "different name" question is left.
    struct Decline {
        const char* name;
        std::function<void(ScriptedDialogs&)> answer;
    };
    const std::vector<Decline> declines = {
        { "No to another name", [](ScriptedDialogs& d) { d.answerMessage(Answer::No); } },
        { "Yes, then Cancel in Save As",
            [](ScriptedDialogs& d) {
                d.answerMessage(Answer::Yes);
                d.cancelFile();
            } },
    };
    struct Way {
        const char* name;
        int documents;
        std::function<void()> close;
    };
    const std::vector<Way> ways = {
        { "File > Close", 1, [this] { clickFile(9); } },
        { "Close All's prompt", 2,
            [this] {
                bool promptStayed = false;
                whenPromptShows([&promptStayed](QWidget* prompt) {
                    press(prompt, "cmdYes");
                    // Still up for another choice.
                    promptStayed = prompt->isVisible();
                    press(prompt, "cmdCancel");
                });
                clickFile(10);
                EXPECT_TRUE(promptStayed);
            } },
        { "Exit", 1, [this] { EXPECT_FALSE(window->close()); } },
    };
    ReadOnlyFileSystem readOnly;
    for (const Way& way : ways) {
        for (const Decline& decline : declines) {
            SCOPED_TRACE(std::string(way.name) + ", " + decline.name);
            const QString file = writeFile(QStringLiteral("page.htm"), "old");
            QStringList files { file };
            if (way.documents > 1)
                files << writeFile(QStringLiteral("zz-other.htm"), "other");
            openThroughMenu(files);
            ActiveDocument = 1;
            ActivateDocument();
            typeAtEnd(QStringLiteral(" edited"));
            const int slot = ActiveDocument;
            if (way.documents == 1)
                dialogs.answerMessageContaining(Answer::Yes, QStringLiteral("has changed"));
            decline.answer(dialogs);
            setDocumentFileOps(&readOnly);
            way.close();
            setDocumentFileOps(nullptr);
            EXPECT_FALSE(ProceedFlag);
            EXPECT_EQ(dialogs.pendingAnswers(), 0);
            ASSERT_TRUE(EditorForm->txtEdit.exists(slot));
            EXPECT_EQ(DocumentSlot(slot).path().toStdString(), file.toStdString());
            EXPECT_EQ(EditorForm->txtEdit[slot]->Text().toStdString(), "old edited");
            EXPECT_TRUE(isDocumentModified(slot));
            EXPECT_EQ(readBytes(file), QByteArray("old"));
            // Leave nothing open for the next case.
            for (int open : EditorForm->tabCaption.indices())
                if (open > 0)
                    setDocumentModified(open, false);
            clickFile(10);
        }
    }
}

} // namespace
