/*
 * Builds a main window for a test and takes it down again, with helpers to press toolbar buttons
 * and fill the active document. SetUp registers the hooks before it creates the window, and
 * TearDown deletes the other loaded windows before the main one. The case and indent settings are
 * globals, so they are saved first and put back last.
 */
#include "ToolbarFixture.h"

#include "core/DocumentSlots.h"
#include "editor/EditEvents.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "editor/Startup.h"
#include "editor/Toolbars.h"
#include "core/Undo.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QFrame>
#include <QTest>
#include <QToolBar>

void ToolbarFixture::SetUp()
{
    // Saved before the assertions below: TearDown runs even when SetUp fails, and then restores
    // real values.
    savedElementsUpper = ElementsUpper;
    savedAttributesLower = AttributesLower;
    savedIndent = IndentString;
    registerColourHooks();
    registerUndoHooks();
    EditEvents::registerHooks();
    registerToolbars();
    window = createEditorWindowForTest();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(box(), nullptr);
    box()->setRightMargin(1000000);
    IndentString = QStringLiteral("\t");
}

void ToolbarFixture::TearDown()
{
    // Each name is looked up again, because deleting one window can take its child windows along.
    for (const QString& name : WindowRegistry::loadedNames())
        if (QWidget* w = WindowRegistry::find(name))
            delete w;
    window.reset();
    // Cleared with the window, so that box() returns null instead of reading a deleted form.
    EditorForm = nullptr;
    ElementsUpper = savedElementsUpper;
    AttributesLower = savedAttributesLower;
    IndentString = savedIndent;
}

RichTextBox* ToolbarFixture::box() const
{
    return EditorForm ? EditorForm->txtEdit[ActiveDocument] : nullptr;
}

QAction* ToolbarFixture::button(int toolbar, const QString& key)
{
    QAction* a = Toolbars::buttonByKey(EditorForm->toolbar(toolbar), key);
    EXPECT_NE(a, nullptr) << "Toolbar" << toolbar << " has no button " << key.toStdString();
    return a;
}

void ToolbarFixture::click(int toolbar, const QString& key)
{
    QAction* a = button(toolbar, key);
    if (!a)
        return;
    QWidget* w = EditorForm->toolbar(toolbar)->widgetForAction(a);
    if (w && w->isVisible())
        QTest::mouseClick(w, Qt::LeftButton);
    else
        a->trigger(); // a page behind the others: its buttons cannot be reached by the mouse
}

QFrame* ToolbarFixture::frontPage()
{
    QFrame* front = nullptr;
    const QObjectList siblings = EditorForm->btnTabContainer[0]->parentWidget()->children();
    for (QObject* o : siblings)
        if (auto* f = qobject_cast<QFrame*>(o); f && f->objectName() == QLatin1String("btnTabContainer"))
            front = f; // later siblings lie over earlier ones
    return front;
}

void ToolbarFixture::load(const QString& text, int selStart, int selLength)
{
    WorkText = text;
    RecolorDocument();
    UndoTables.recreate();
    // Level 0 of the history is the loaded text itself, and undo starts out disabled.
    UndoTables.setText(ActiveDocument, 0, text);
    UndoTables.setCaret(ActiveDocument, 0, QStringLiteral("0"));
    UndoDocument = ActiveDocument;
    UndoLevel = 0;
    EditorForm->setUndoEnabled(false);
    setDocumentModified(ActiveDocument, false);
    box()->SetFocus();
    box()->setSelStart(selStart);
    box()->setSelLength(selLength);
}

void ToolbarFixture::recordOpener(const QString& formName)
{
    // The opener keeps only a weak pointer; it expires with the fixture's member, and the lock
    // then yields nothing.
    const std::weak_ptr<QStringList*> target = recording;
    WindowRegistry::registerOpener(formName, [target, formName](WindowRegistry::ShowMode mode) {
        if (const auto list = target.lock())
            **list << formName + (mode == WindowRegistry::ShowMode::Modal ? " modal" : " modeless");
    });
}
