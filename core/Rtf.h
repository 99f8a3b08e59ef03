#pragma once
// Colour coding: plain document text to the RTF that the editing box loads.
//
// Everything here is a pure function of its arguments, so the editing box,
// the validator's result view and the tests build identical RTF. The forms
// without a style argument read the editor font and the coding colours from
// core/Globals.h.
//
// A built document is: RtfHeader, then the text escaped and coded by the pass
// of the chosen level, then a trailer. The passes insert "\plain\f0\fsN\cfK "
// switches at tag, attribute, value and comment boundaries and turn every line
// break into a paragraph mark; nothing else of the text changes, non-ASCII
// characters included (the box's reader takes them raw).
#include "platform/editbox/RtfReader.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

enum class ColorCodingLevel { None = 0, Minimal = 1, Full = 2 };

// What a pass carries from the end of one line to the start of the next (the
// colour in effect, inside a tag or a quoted value, the comment depth),
// packed; equal states colour the rest of a text alike.
using LineScanState = quint32;
inline constexpr LineScanState kTextStartState = 0;

// Components of the colour a colour number reads as (platform/VbColor.h),
// each 0 to 255. The text forms take a colour number as stored in the settings.
int Red(qint64 colorNumber);
int Green(qint64 colorNumber);
int Blue(qint64 colorNumber);
int Red(const QString& colorNumber);
int Green(const QString& colorNumber);
int Blue(const QString& colorNumber);

// What a header is built from. Colours are decimal colour numbers in colour
// table order: text, tag, attribute, value, comment (\cf0 to \cf4).
struct RtfStyle {
    QString fontName;
    QString fontSize; // points, as stored: "10", "9.75"
    std::array<QString, 5> colors;
};

// The editor font and the five coding colours of core/Globals.h.
RtfStyle CurrentRtfStyle();

// The five colour-table entries, set by BuildColorTable() from the coding colours.
extern QString TextColorEntry;
extern QString TagColorEntry;
extern QString AttributeColorEntry;
extern QString ValueColorEntry;
extern QString CommentColorEntry;

// One colour-table entry: "\redR\greenG\blueB;".
QString ColorTableEntry(qint64 colorNumber);
// The five entries for a style, in colour-table order.
std::array<QString, 5> BuildColorTable(const RtfStyle& style);
// Sets TextColorEntry ... CommentColorEntry from the coding colours of core/Globals.h.
void BuildColorTable();

// Font size in half points as RTF wants it: a whole number ("9.75" gives "20").
// A size that is missing, unreadable or not positive counts as 10 points.
QString RtfFontSize(const QString& fontSizePoints);
QString RtfFontSize();

// "{\rtf1 ... \plain\f0\fsN\cf0 ": font table, colour table and the opening format.
QString RtfHeader(const RtfStyle& style);
QString RtfHeader();

// Backslashes and braces escaped in place; returns how many were escaped.
int EscapeRtf(QString& text);

// The passes code escaped text in place (a header in front is left as it is)
// and return the number of substitutions. rtfFontSize is in half points, as
// RtfFontSize() gives it; the one-argument forms use the editor font size.
int ColorPassNone(QString& text, const QString& rtfFontSize);
int ColorPassMinimal(QString& text, const QString& rtfFontSize);
int ColorPassFull(QString& text, const QString& rtfFontSize);
int ColorPassNone(QString& text);
int ColorPassMinimal(QString& text);
int ColorPassFull(QString& text);

// How a built RTF text ends: a whole document closes with a paragraph mark
// (which the box swallows, so it adds no line); an inserted piece only closes
// the group, so an insertion inside a line does not break it.
enum class RtfTrailer { Document, Fragment };

// The whole RTF text for plain text: header, escaped and coded text, trailer.
// Built in one pass into one buffer, linear in the text's length. Empty when
// the text could not be built (out of memory): callers then show the plain
// text, never an RTF text without its paragraph marks.
std::optional<QString> RtfText(
    QStringView plain, ColorCodingLevel level, RtfTrailer trailer, const RtfStyle& style);

// What the editing box reads back from RtfText(plain, level, Document, style),
// built straight from the text: for a whole document it spares writing the
// RTF and reading it again. Empty when out of memory.
// With `lineStates`, also the scanner's state at the start of every line of
// the text (lines as the box makes them; a U+2029 starts none).
std::optional<Rtf::Content> RtfContent(QStringView plain, ColorCodingLevel level, const RtfStyle& style,
    QVector<LineScanState>* lineStates = nullptr);

// Colours a document line by line, as the whole-document road colours it,
// starting from a line whose start state is known: what lets a re-colour
// stop at the first line whose start state is what it was before.
class LineColouring {
public:
    LineColouring(ColorCodingLevel level, const RtfStyle& style, LineScanState start);
    // One line without its break; `withBreak` counts the break after it.
    void addLine(QStringView line, bool withBreak);
    // The state at the start of the next line.
    LineScanState state() const { return m_state; }
    // Colour runs of the lines added, from the first line's start.
    const QVector<Rtf::ColourRun>& runs() const { return m_runs; }
    qsizetype length() const { return m_length; }

private:
    ColorCodingLevel m_level;
    QVector<QRgb> m_colourTable;
    LineScanState m_state;
    QVector<Rtf::ColourRun> m_runs;
    qsizetype m_length = 0;
};
