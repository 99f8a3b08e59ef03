#pragma once
// The text of the table editor: an HTML table of one to three columns and one
// to ten rows, built from the dialog's boxes exactly as the user typed them.
#include "core/CaseHelpers.h"
#include "core/GeneratedText.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TableOptions {
    int columns = 1;
    int rows = 1;
    QString caption; // empty: no caption line
    QString border; // attribute values; empty leaves the attribute out
    QString cellPadding;
    QString cellSpacing;
    QString indent = QStringLiteral("\t"); // put before every cell line
    // cells[r][c], 0-based; a missing entry is an empty cell.
    QList<QStringList> cells;

    QString cell(int row, int column) const;
};

// Lines are separated by line feeds; only the last line ("</TABLE>") ends with
// CR LF. Nothing is trimmed, checked or escaped. The caret goes right after
// the first cell's "<TD>", before its text, so that typing fills the first
// cell; a caret behind the table would land in whatever text follows it.
GeneratedText tableMarkup(const TableOptions& options, const CaseSettings& caseSettings);

// The number of editing-box positions a text takes: a CR LF pair, a lone CR
// and a lone LF are each one line break of two positions.
int boxLength(const QString& text);
