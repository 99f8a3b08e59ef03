/*
 * Builds an offscreen editor for each find test and clears it away again, with short ways to
 * files, open documents and the two find dialogs. Set-up registers the program's parts and resets
 * the shared search state before it creates the main window. The helpers then reach that window
 * through the global EditorForm, so they work only between SetUp and TearDown. Dialogs are opened
 * through the Edit menu and looked up by name in the window registry.
 */
#include "FindFixture.h"

#include "core/Globals.h"
#include "core/OpenDocument.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "core/Undo.h"
#include "core/WindowRegistry.h"
#include "dialogs/FindReplace.h"
#include "dialogs/Register.h"
#include "dialogs/frmExtFind.h"
#include "dialogs/frmFind.h"
#include "editor/EditMenu.h"
#include "editor/EditorWindow.h"
#include "editor/FileMenu.h"
#include "editor/Register.h"
#include "editor/Startup.h"
#include "platform/TextFile.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

void FindTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    registerCore();
    registerEditor();
    registerDialogs();
    // Closing the Find dialog stores its place. Without this a place from an earlier test would be
    // used instead of the default one.
    DeleteSetting(kSettingsApp, kConfigSection, QStringLiteral("frmFindTop"));
    DeleteSetting(kSettingsApp, kConfigSection, QStringLiteral("frmFindLeft"));
    // These globals outlive a test, so texts and counts from the one before would otherwise show
    // up in the next dialog or report.
    FindText.clear();
    ReplaceText.clear();
    MatchCase = 0;
    ReplaceCount = 0;
    ExtReplaceText.clear();
    window = createEditorWindowForTest();
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 3; ++i)
        EditorForm->mnuOptionsColorItem[i]->setChecked(i == 2);
    dialogs = std::make_unique<ScriptedDialogs>();
}

void FindTest::TearDown()
{
    // The dialogs go first, while the main window they work on still exists. EditorForm is cleared
    // last because it would point to a destroyed window.
    for (const QString& name : WindowRegistry::loadedNames())
        if (name.startsWith(QLatin1String("frmFind")) || name == QLatin1String("frmExtFind")
            || name == QLatin1String("frmLog"))
            WindowRegistry::unload(name);
    dialogs.reset();
    window.reset();
    EditorForm = nullptr;
}

QString FindTest::writeFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray FindTest::readBytes(const QString& path)
{
    QByteArray bytes;
    readFileBytes(path, &bytes);
    return bytes;
}

int FindTest::openFile(const QString& path)
{
    OpenDocumentDirect(path, path, QFileInfo(path).fileName());
    return ActiveDocument;
}

RichTextBox* FindTest::box(int slot) const
{
    return EditorForm->txtEdit[slot];
}

RichTextBox* FindTest::activeBox() const
{
    return EditorForm->txtEdit[ActiveDocument];
}

frmFind* FindTest::openFind()
{
    EditorForm->mnuEditItem_Click(6);
    return qobject_cast<frmFind*>(WindowRegistry::find(QStringLiteral("frmFind")));
}

frmExtFind* FindTest::openExtFind()
{
    EditorForm->mnuEditItem_Click(7);
    return qobject_cast<frmExtFind*>(WindowRegistry::find(QStringLiteral("frmExtFind")));
}
