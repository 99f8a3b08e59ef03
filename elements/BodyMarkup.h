#pragma once
// The page's BODY tag as the body editor reads and rewrites it.
//
// Reading finds the first BODY tag and walks its attributes one by one:
// whole names only (LINK is not found inside VLINK, nor TEXT inside a
// value), blanks around "=" skipped, a quoted value read to its closing
// quote, an unquoted one to a blank or ">". Attributes other than the six
// the dialog edits are kept as written, blanks before them included, so
// that rewriting the tag keeps onload, class, id and style byte for byte.
//
// Positions come from upperLetters() of the text, one character for one.
#include "core/CaseHelpers.h"
#include "elements/DocumentEdits.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

struct BodyFields {
    QString image; // BACKGROUND
    QString background; // BGCOLOR
    QString text; // TEXT
    QString link; // LINK
    QString visited; // VLINK
    QString active; // ALINK
    bool operator==(const BodyFields&) const = default;
};

struct BodyTag {
    int start = -1; // the "<" of "<BODY"; -1 when the page has none
    int end = -1; // its ">"; -1 when the tag is left open
    BodyFields fields;
    // The attributes the dialog does not handle, in order, each as written
    // with the blanks before it.
    QStringList kept;

    bool found() const { return start >= 0; }
    bool leftOpen() const { return start >= 0 && end < 0; }
    bool operator==(const BodyTag&) const = default;
};

BodyTag parseBodyTag(const QString& text);

// "<BODY", a fragment per non-empty field in the fixed order (the value as
// typed, between double quotes), the kept attributes, ">".
QString bodyTagMarkup(const BodyFields& fields, const QStringList& kept, const CaseSettings& cases);

struct BodyOk {
    QList<TextEdit> edits; // ascending; empty when the tag is left open
    int caret = 0; // after the last inserted text, in the edited text
    bool tagLeftOpen = false;
};

// What OK does to the page: the first BODY tag rebuilt in place (its other
// attributes kept), or a new one inserted at `caret` on a line of its own;
// then "</BODY>" and a break in front of "</HTML", or at the end, when the
// page has no "</BODY>". Breaks are CR LF, as the editing box reads them.
BodyOk bodyEdits(const QString& text, const BodyFields& fields, int caret, const CaseSettings& cases);

// A BGCOLOR value as the field shows it: six hexadecimal digits gain "#".
QString backgroundFieldValue(const QString& value);

// The colour a field's value shows in the preview: six hexadecimal digits,
// with or without "#"; nothing for anything else (a colour name).
std::optional<QColor> bodyPreviewColor(const QString& value);

// Where the preview looks for a background picture: the file pane's folder
// joined with the value as written (an absolute value is not found there).
QString backgroundPicturePath(const QString& paneFolder, const QString& value);
