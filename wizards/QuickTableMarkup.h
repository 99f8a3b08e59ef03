#pragma once
// The quick table picker's text: an empty table of R rows and C columns with
// no attributes, no caption and no cell text.
#include "wizards/TableMarkup.h"

// "<TABLE>", then per row "<TR>" (no trailing blank), C lines of the indent
// and "<TD></TD>", "</TR>"; then "</TABLE>". Every line, the last one too,
// ends with a line feed alone. The caret stays behind the table.
GeneratedText quickTableMarkup(
    int rows, int columns, const CaseSettings& caseSettings, const QString& indent);
