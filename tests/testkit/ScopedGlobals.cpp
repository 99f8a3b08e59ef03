/*
 * Copies the shared globals when constructed and writes the copies back when destroyed. A global
 * added to one list needs its line in the other and a member in the class, or its change leaks
 * into the next test.
 */
#include "testkit/ScopedGlobals.h"

#include "core/Globals.h"
#include "core/SaveDocument.h"
#include "core/StatusLine.h"
#include "editor/EditorWindow.h"

// The values are taken as they stand at construction, so the object has to exist before anything
// changes them. The undo history is copied whole, not by reference.
ScopedGlobals::ScopedGlobals()
    : m_editorForm(EditorForm)
    , m_activeDocument(ActiveDocument)
    , m_workText(WorkText)
    , m_caretBackOffset(CaretBackOffset)
    , m_indentString(IndentString)
    , m_editorFontName(EditorFontName)
    , m_editorFontSize(EditorFontSize)
    , m_textColor(TextColor)
    , m_tagColor(TagColor)
    , m_attributeColor(AttributeColor)
    , m_valueColor(ValueColor)
    , m_commentColor(CommentColor)
    , m_editorBackColor(EditorBackColor)
    , m_elementsUpper(ElementsUpper)
    , m_attributesLower(AttributesLower)
    , m_savedCaret(SavedCaret)
    , m_lastFindCaret(LastFindCaret)
    , m_firstVisibleLine(FirstVisibleLine)
    , m_recolorPending(RecolorPending)
    , m_proceedFlag(ProceedFlag)
    , m_dialogCancelError(DialogCancelError)
    , m_selectorCombo(SelectorCombo)
    , m_browserPath1(BrowserPath1)
    , m_browserPath2(BrowserPath2)
    , m_browserPath3(BrowserPath3)
    , m_undoTables(UndoTables)
    , m_undoLevel(UndoLevel)
    , m_undoDocument(UndoDocument)
{
}

ScopedGlobals::~ScopedGlobals()
{
    // Only the pointer comes back. The window it names is neither kept alive nor deleted here,
    // which is why the window's owner must be gone first.
    EditorForm = m_editorForm;
    ActiveDocument = m_activeDocument;
    WorkText = m_workText;
    CaretBackOffset = m_caretBackOffset;
    IndentString = m_indentString;
    EditorFontName = m_editorFontName;
    EditorFontSize = m_editorFontSize;
    TextColor = m_textColor;
    TagColor = m_tagColor;
    AttributeColor = m_attributeColor;
    ValueColor = m_valueColor;
    CommentColor = m_commentColor;
    EditorBackColor = m_editorBackColor;
    ElementsUpper = m_elementsUpper;
    AttributesLower = m_attributesLower;
    SavedCaret = m_savedCaret;
    LastFindCaret = m_lastFindCaret;
    FirstVisibleLine = m_firstVisibleLine;
    RecolorPending = m_recolorPending;
    ProceedFlag = m_proceedFlag;
    DialogCancelError = m_dialogCancelError;
    SelectorCombo = m_selectorCombo;
    BrowserPath1 = m_browserPath1;
    BrowserPath2 = m_browserPath2;
    BrowserPath3 = m_browserPath3;
    UndoTables = m_undoTables;
    UndoLevel = m_undoLevel;
    UndoDocument = m_undoDocument;
    // These two are not saved beforehand: they go back to an empty time source and null file
    // operations, whatever was set before the scope began.
    StatusLine::setTimeSource({});
    setDocumentFileOps(nullptr);
}
