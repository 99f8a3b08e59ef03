/*
 * Keeps the two letter-case choices for tags and applies them to existing text. A click either
 * moves a mark within its pair and updates a global flag, or runs one of three conversions. The
 * conversions share a single routine, which differs only in the function it is given and hands its
 * result to the renderer through the global WorkText. After a handled click the marks are read
 * back from the menu and saved as two settings.
 */
#include "editor/TagSettingsMenu.h"

#include "core/CaseConversion.h"
#include "core/CoreHooks.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Selectors.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/frmMsgBox2.h"
#include "kit/FormNames.h"
#include "platform/BusyCursor.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

namespace {

// Runs one conversion over the active document with the wait window up.
void convertActiveDocument(QString (*convert)(const QString&, const CaseSettings&))
{
    if (!EditorForm)
        return;
    RichTextBox* box = EditorForm->txtEdit[ActiveDocument];
    if (!box)
        return;
    BusyCursor busy;
    // The guarded pointer turns null if the wait window is destroyed while events are processed,
    // so the delete at the end then does nothing instead of freeing it twice.
    QPointer<frmMsgBox2> wait = new frmMsgBox2(EditorForm);
    wait->show();
    QCoreApplication::processEvents();

    WorkText = box->Text();
    const QString converted = convert(WorkText, CaseSettings::current());
    // An unchanged text needs no re-render and must not look like an edit.
    if (converted != WorkText) {
        {
            // The inner scope ends the guard before the Refresh further down.
            RedrawGuard frozen(box);
            callHook(coreHooks().UpdateLineStatus);
            // The recolouring call takes no argument, so the new text must be in WorkText before
            // it.
            WorkText = converted;
            RecolorDocumentKeepingView();
            QCoreApplication::processEvents();
            callHook(coreHooks().UpdateLineStatus);
        }
        // The rewrite is an edit of the document: without the mark, Close
        // would drop it without asking.
        setDocumentModified(ActiveDocument, true);
        box->Refresh();
    }
    WorkText.clear();
    delete wait.data();
}

void setMark(int index, bool on)
{
    if (QAction* item = EditorForm->mnuOptionsTagItem[index])
        item->setChecked(on);
}

bool mark(int index)
{
    // A missing item counts as unmarked and is therefore saved as "False".
    const QAction* item = EditorForm->mnuOptionsTagItem[index];
    return item && item->isChecked();
}

// The element tools build their lists in the case of the moment; closing
// them makes the next opening show the new case.
void closeCasedWindows()
{
    WindowRegistry::unload(Forms::frmAttr);
    WindowRegistry::unload(Forms::frmElementEditor);
}

const char* trueFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void ConvertElementCase()
{
    convertActiveDocument(&convertedElementCase);
}

void ConvertAttributeCase()
{
    convertActiveDocument(&convertedAttributeCase);
}

void ConvertTagCase()
{
    convertActiveDocument(&convertedTagCase);
}

void mnuOptionsTagItem_Click(int index)
{
    if (!EditorForm)
        return;
    switch (index) {
    case 1:
    case 2:
        setMark(1, index == 1);
        setMark(2, index == 2);
        ElementsUpper = index == 1;
        if (EditorForm->cboStySelect) {
            EditorForm->cboStySelect->clear();
            // FillSelectorList takes its target from this global, so it is set just for the call
            // and cleared afterwards.
            SelectorCombo = EditorForm->cboStySelect;
            FillSelectorList();
            SelectorCombo = nullptr;
        }
        closeCasedWindows();
        break;
    case 4:
    case 5:
        setMark(4, index == 4);
        setMark(5, index == 5);
        // The two flags have opposite senses: ElementsUpper is true for the first item of its
        // pair, AttributesLower for the second. Choosing item 5 sets AttributesLower to true and
        // saves TagInfo2 as "False", because item 4 is the one stored.
        AttributesLower = index == 5;
        closeCasedWindows();
        break;
    case 7:
        ConvertElementCase();
        break;
    case 8:
        ConvertAttributeCase();
        break;
    case 10:
        ConvertTagCase();
        break;
    default:
        return;
    }
    // The conversions process events, so the main window is checked again before its marks are
    // read.
    if (!EditorForm)
        return;
    SettingsStore::Batch batch;
    saveConfig(QStringLiteral("TagInfo1"), QLatin1String(trueFalse(mark(1))));
    saveConfig(QStringLiteral("TagInfo2"), QLatin1String(trueFalse(mark(4))));
}

void registerTagSettings()
{
    for (int index : { 1, 2, 4, 5, 7, 8, 10 })
        EditorWindow::setMenuHandler(
            QStringLiteral("mnuOptionsTagItem"), index, [index] { mnuOptionsTagItem_Click(index); });
}
