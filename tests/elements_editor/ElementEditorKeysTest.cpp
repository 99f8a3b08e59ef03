// The element editor from the keyboard: Enter or Space on a list item does
// what a double-click does, and Escape leaves like every other way out,
// storing the window's place.
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "core/Undo.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/Register.h"
#include "editor/Startup.h"
#include "editor/TagSettingsMenu.h"
#include "elements/Register.h"
#include "elements/frmElementEditor.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the editor on a main window that the fixture builds itself, opened through the Tools menu
// and then looked up in the window registry. Each test gives a list the focus, sends it real key
// events and reads the result from the insert box or from the settings. The window can delete
// itself while a test still runs, so it is held in a QPointer. The stored place is erased before
// each test, so a value found afterwards was written during that test.
class ElementEditorKeys : public testing::Test {
protected:
    // The registrations come before the menu click that opens the window. A failed assertion here
    // skips the test body, but TearDown still runs and copes with a null editor.
    void SetUp() override
    {
        registerCore();
        registerEditor();
        registerElementsWindows();
        for (const char* key : { "frmTagTop", "frmTagLeft" })
            DeleteSetting(kSettingsApp, kConfigSection, QString::fromLatin1(key));
        main = createEditorWindowForTest();
        ASSERT_NE(main, nullptr);
        ElementsUpper = true;
        AttributesLower = true;
        EditorForm->mnuToolsItem_Click(0);
        editor = qobject_cast<frmElementEditor*>(WindowRegistry::find(QStringLiteral("frmElementEditor")));
        ASSERT_NE(editor.data(), nullptr);
    }
    // The editor goes before the main window it was opened from, and deleting a null pointer is
    // harmless if Escape has already removed it. The global is cleared last so that it does not
    // outlive its window.
    void TearDown() override
    {
        delete editor.data();
        main.reset();
        EditorForm = nullptr;
    }
    // A failed assertion leaves only this helper, and the calling test carries on.
    static void focusItem(QListWidget* list, const QString& entry)
    {
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << qPrintable(entry);
        list->setFocus();
        list->setCurrentItem(found.first());
    }
    QString boxText() const { return editor->txtInsert->toPlainText(); }

    std::unique_ptr<EditorWindow> main;
    QPointer<frmElementEditor> editor;
};

TEST_F(ElementEditorKeys, EnterAndSpaceOnAListItemActAsADoubleClick)
{
    const Qt::Key keys[] = { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space };
    for (Qt::Key key : keys) {
        SCOPED_TRACE(int(key));
        editor->txtInsert->clear();
        focusItem(editor->lstTags, QStringLiteral("<A>"));
        QTest::keyClick(editor->lstTags, key);
        EXPECT_EQ(boxText(), QStringLiteral("<A></A>"));
        // Position 2 is just before the bracket of "<A>", so the space gives "<A ></A>" and the
        // attribute lands at 3, inside the opening tag.
        QTextCursor cursor = editor->txtInsert->textCursor();
        cursor.setPosition(2);
        editor->txtInsert->setTextCursor(cursor);
        editor->txtInsert->insertPlainText(QStringLiteral(" "));
        focusItem(editor->lstAttr, QStringLiteral("href="));
        QTest::keyClick(editor->lstAttr, key);
        EXPECT_EQ(boxText(), QStringLiteral("<A href=\"\"></A>"));
        EXPECT_TRUE(editor->isVisible()) << "the key neither closes nor presses a button";
    }
}

TEST_F(ElementEditorKeys, EscapeStoresThePlace)
{
    editor->show();
    editor->move(123, 77);
    QTest::keyClick(editor->lstTags, Qt::Key_Escape);
    // No event loop runs here, so a deferred deletion has to be delivered by hand before the
    // pointer can turn null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull()) << "Escape closes the window";
    EXPECT_FALSE(GetSetting(kSettingsApp, kConfigSection, QStringLiteral("frmTagTop")).isEmpty());
    EXPECT_FALSE(GetSetting(kSettingsApp, kConfigSection, QStringLiteral("frmTagLeft")).isEmpty());
}

} // namespace
