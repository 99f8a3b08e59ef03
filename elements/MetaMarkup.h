#pragma once
// The page's META statements as the meta editor writes them: one line per
// statement, and, in replace mode, every META tag of the page removed and
// the new block set after the title.
#include "core/CaseHelpers.h"
#include "elements/DocumentEdits.h"

#include <QString>
#include <QStringList>

struct MetaFields {
    QString author;
    QString email;
    QString expire;
    QString base;
    QString refresh; // the address to go to
    QString time; // seconds before the refresh
    QString description;
    QString keywords;
    bool robotsIndex = true; // "Yes": no robots statement
    bool operator==(const MetaFields&) const = default;
};

enum class MetaMode {
    // At the caret: each line followed by a CR, each but the author line
    // preceded by an LF (a block without an author line begins with one).
    Insert,
    // After the title: the generator line first, each line preceded by a
    // CR LF break and nothing after the last.
    Replace,
};

// The statements in their fixed order, one line each: the indent unit,
// "<META", name= or http-equiv=, content=, ">".
QStringList metaLines(
    const MetaFields& fields, bool withGenerator, const CaseSettings& cases, const QString& indent);

QString metaBlock(const MetaFields& fields, MetaMode mode, const CaseSettings& cases, const QString& indent);

// Every "<META" through the next ">" (in comments and scripts too), each
// search starting where the removed tag began; a "<META" with no ">" after
// it stays, and so does everything after it. Breaks around a tag stay.
struct MetaRemoval {
    QList<TextEdit> edits; // the removals, ascending
    QString text; // the page without them
};
MetaRemoval removeMetaTags(const QString& text);

// Where a replace block goes in a page whose META tags are gone: right after
// the first "</TITLE>"; without one, after the ">" of the first HEAD tag;
// without that, at the start. A closing break follows the block when no
// break follows that place (at the start the block's first break is
// dropped, so the page does not begin with an empty line). The caret ends at
// the start of the line after the block.
struct MetaPlacement {
    TextEdit edit; // in the page without its META tags
    int caret = 0;
};
MetaPlacement placeMetaBlock(const QString& textWithoutMeta, const QString& block);
