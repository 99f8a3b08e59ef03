/*
 * Drives the File menu the way a user would, inside a temporary folder. Scripted dialog answers
 * are queued first, then a menu click consumes them. Typing and the active label and tag lookups
 * work on the slot named by ActiveDocument. Prompts that block are answered by a timer that fires
 * inside their event loop.
 */
#include "FilesTest.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "editor/EditorWindow.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

void FilesTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    EditorFixture::SetUp();
    // The box as opened files get it: lines wrap at the window, as the program has it.
    box->setRightMargin(0);
}

QString FilesTest::path(const QString& name) const
{
    return dir.filePath(name);
}

QString FilesTest::writeFile(const QString& name, const QByteArray& bytes) const
{
    const QString p = path(name);
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return p;
}

QByteArray FilesTest::readBytes(const QString& p)
{
    QFile f(p);
    // The marker keeps an unreadable file distinct from an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

void FilesTest::openThroughMenu(const QStringList& paths)
{
    // The answer must be queued before the click, which runs the dialog before it returns.
    dialogs.answerFile(paths);
    clickFile(1);
}

void FilesTest::clickFile(int index)
{
    EditorForm->mnuFileItem_Click(index);
}

TabCaption* FilesTest::activeLabel() const
{
    return EditorForm->tabCaption[ActiveDocument];
}

QString FilesTest::activeTag() const
{
    return activeLabel() ? activeLabel()->Tag() : QString();
}

void FilesTest::typeAtEnd(const QString& text)
{
    RichTextBox* target = activeBox();
    target->setSelStart(target->TextLength());
    target->setSelText(text);
    setDocumentModified(ActiveDocument, true);
}

QStringList FilesTest::openTags() const
{
    QStringList tags;
    EditorForm->tabCaption.forEach([&](int slot, TabCaption* label) {
        // Slot 0 is the scratch entry, not an open document.
        if (slot > 0)
            tags << label->Tag();
    });
    return tags;
}

void FilesTest::whenPromptShows(std::function<void(QWidget*)> click)
{
    // The prompt runs its own event loop; the click comes from inside it.
    QTimer::singleShot(0, [click] {
        QWidget* prompt = QApplication::activeModalWidget();
        if (!prompt || prompt->objectName() != QLatin1String("frmMsgBox")) {
            ADD_FAILURE() << "no save prompt is showing";
            // Ends the wrong dialog's event loop, which would otherwise block the test.
            if (prompt)
                prompt->close();
            return;
        }
        click(prompt);
    });
}
