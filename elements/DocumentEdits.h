#pragma once
// A rewrite of part of a document as a list of replacements in the text's own
// positions (a line break counts two, as in the editing box). The page body
// and meta editors compute their edits as pure functions over the text and
// then make each one through the box's selection, so the box changes only
// where the page changes, and a 1 MB page is not rebuilt for a tag.
#include <QList>
#include <QString>

class RichTextBox;

struct TextEdit {
    int position = 0;
    int length = 0; // characters replaced
    QString text; // what replaces them
    bool operator==(const TextEdit&) const = default;
};

// Applies edits given in ascending, non-overlapping positions of `text`.
QString applyEdits(const QString& text, const QList<TextEdit>& edits);

// Makes the same edits through the box's selection, last first so that the
// earlier positions stay valid, with redraw off. Each raises the box's
// change event (so the document is marked modified).
void applyEdits(RichTextBox& box, const QList<TextEdit>& edits);
