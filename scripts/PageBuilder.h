#pragma once
// Every script page is an ordered list of lines, each made of pieces written
// one after another. Element pieces and attribute pieces pass through the case
// helpers whole, with their brackets, blanks, "=" and punctuation; plain pieces
// (script text, comments, the user's own texts) are written as they stand.
// Lines are joined with CR LF and the page ends without a break after its
// last line.
#include "core/CaseHelpers.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

struct PagePiece {
    enum class Kind { Plain, Element, Attribute };
    Kind kind = Kind::Plain;
    QString text;
};

inline PagePiece E(const QString& text)
{
    return { PagePiece::Kind::Element, text };
}
inline PagePiece A(const QString& text)
{
    return { PagePiece::Kind::Attribute, text };
}
inline PagePiece P(const QString& text)
{
    return { PagePiece::Kind::Plain, text };
}

// One line from its pieces, under the given case marks.
QString pageLine(std::initializer_list<PagePiece> pieces, const CaseSettings& cases);

// The lines joined with CR LF, nothing after the last one.
QString joinPageLines(const QStringList& lines);

// Collects a page line by line.
class PageBuilder {
public:
    explicit PageBuilder(const CaseSettings& cases)
        : m_cases(cases)
    {
    }

    // A line of pieces; a line may begin with tabs, given as a plain piece.
    PageBuilder& line(std::initializer_list<PagePiece> pieces);
    // A line of plain text only.
    PageBuilder& line(const QString& plain);
    PageBuilder& emptyLine();

    QString text() const { return joinPageLines(m_lines); }

private:
    CaseSettings m_cases;
    QStringList m_lines;
};
