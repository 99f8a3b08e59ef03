/*
 * Gives every page test a live editor window with known settings and puts the global state back
 * afterwards. SetUp saves the case and indent globals before it overwrites them, and TearDown
 * restores them once the windows are gone. The helpers in between reach the active document
 * through EditorForm, so they need a completed SetUp.
 */
#include "PagesFixture.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "core/WindowRegistry.h"
#include "editor/Register.h"
#include "editor/Startup.h"
#include "editor/Toolbars.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"
#include "wizards/Register.h"

#include <QAction>
#include <QTest>
#include <QToolBar>

void PagesFixture::SetUp()
{
    m_savedElementsUpper = ElementsUpper;
    m_savedAttributesLower = AttributesLower;
    m_savedIndent = IndentString;
    registerCore();
    registerEditor();
    registerWizardsWindows();
    m_main = createEditorWindowForTest();
    ASSERT_NE(box(), nullptr);
    box()->setRightMargin(1000000);
    ElementsUpper = true;
    AttributesLower = true;
    IndentString = QStringLiteral("\t");
}

void PagesFixture::TearDown()
{
    // Deleting a window also deletes its children, so each name is looked up again and a null
    // result is skipped. The main window is left to m_main, which owns it.
    for (const QString& name : WindowRegistry::loadedNames())
        if (QWidget* w = WindowRegistry::find(name); w && w != m_main.get())
            delete w;
    m_main.reset();
    // Clearing the pointer makes box() return null instead of reaching into the destroyed editor.
    EditorForm = nullptr;
    ElementsUpper = m_savedElementsUpper;
    AttributesLower = m_savedAttributesLower;
    IndentString = m_savedIndent;
}

RichTextBox* PagesFixture::box() const
{
    return EditorForm ? EditorForm->txtEdit[ActiveDocument] : nullptr;
}

void PagesFixture::load(const QString& text, int caret)
{
    WorkText = text;
    RecolorDocument();
    // The mark is cleared and the caret set only after the text is in, so neither reflects the
    // loading itself.
    setDocumentModified(ActiveDocument, false);
    box()->setSelStart(caret);
}

bool PagesFixture::modified() const
{
    return isDocumentModified(ActiveDocument);
}

void PagesFixture::clickToolbar(int toolbar, const QString& key)
{
    // Tabs count from 1 and pages from 0, hence the + 1.
    for (int page = 0; page <= 9; ++page)
        if (Toolbars::pageToolbar(page) == toolbar)
            EditorForm->TabStrip1->setSelectedItem(page + 1);
    QAction* action = Toolbars::buttonByKey(EditorForm->toolbar(toolbar), key);
    ASSERT_NE(action, nullptr) << key.toStdString();
    QWidget* button = EditorForm->toolbar(toolbar)->widgetForAction(action);
    // A button that is missing or not visible cannot take a click, so its action is triggered
    // directly.
    if (button && button->isVisible())
        QTest::mouseClick(button, Qt::LeftButton);
    else
        action->trigger();
}
