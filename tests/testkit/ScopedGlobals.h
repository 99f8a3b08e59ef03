#pragma once
// Puts the program-wide values back when it goes out of scope: the shared
// globals a main window's load and the commands set, the undo history, and
// the seams tests replace (clock, file operations). A test process may run
// many tests; none of them sees what an earlier one left behind.
#include "core/Undo.h"

#include <QString>

class EditorWindow;
class QComboBox;

class ScopedGlobals {
public:
    ScopedGlobals();
    ~ScopedGlobals();
    ScopedGlobals(const ScopedGlobals&) = delete;
    ScopedGlobals& operator=(const ScopedGlobals&) = delete;

private:
    EditorWindow* m_editorForm;
    int m_activeDocument;
    QString m_workText;
    int m_caretBackOffset;
    QString m_indentString;
    QString m_editorFontName, m_editorFontSize;
    QString m_textColor, m_tagColor, m_attributeColor, m_valueColor, m_commentColor, m_editorBackColor;
    bool m_elementsUpper, m_attributesLower;
    int m_savedCaret, m_lastFindCaret, m_firstVisibleLine;
    bool m_recolorPending, m_proceedFlag, m_dialogCancelError;
    QComboBox* m_selectorCombo;
    QString m_browserPath1, m_browserPath2, m_browserPath3;
    UndoHistory m_undoTables;
    int m_undoLevel, m_undoDocument;
};
