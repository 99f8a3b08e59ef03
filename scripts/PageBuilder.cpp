#include "scripts/PageBuilder.h"

#include "platform/LineBreak.h"

QString pageLine(std::initializer_list<PagePiece> pieces, const CaseSettings& cases)
{
    QString out;
    for (const PagePiece& piece : pieces) {
        switch (piece.kind) {
        case PagePiece::Kind::Plain:
            out += piece.text;
            break;
        case PagePiece::Kind::Element:
            out += ElementCase(piece.text, cases);
            break;
        case PagePiece::Kind::Attribute:
            out += AttributeCase(piece.text, cases);
            break;
        }
    }
    return out;
}

QString joinPageLines(const QStringList& lines)
{
    return lines.join(kCrLf);
}

PageBuilder& PageBuilder::line(std::initializer_list<PagePiece> pieces)
{
    m_lines.append(pageLine(pieces, m_cases));
    return *this;
}

PageBuilder& PageBuilder::line(const QString& plain)
{
    m_lines.append(plain);
    return *this;
}

PageBuilder& PageBuilder::emptyLine()
{
    m_lines.append(QString());
    return *this;
}
