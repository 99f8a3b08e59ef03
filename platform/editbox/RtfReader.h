#pragma once
// A small reader for the rich text that the colour-coding passes write: the
// header with its font and colour tables, colour switches (\cfN), paragraph
// marks (\par), resets (\plain, \fN, \fsN) and the escapes \\ \{ \}. Anything
// else is read as leniently as possible: unknown control words are ignored,
// optional destinations ({\* ...}) and the usual metadata groups are skipped,
// and broken input gives its plain text. No input makes the reader fail.
#include <QRgb>
#include <QString>
#include <QStringView>
#include <QVector>

namespace Rtf {

// The colour of text written under no table colour (\plain, an unknown \cfN).
inline constexpr QRgb AutoColour = 0;

struct ColourRun {
    int start = 0; // offset into Content::text
    QRgb colour = AutoColour; // qRgb(...) with full alpha, or AutoColour

    friend bool operator==(const ColourRun&, const ColourRun&) = default;
};

struct Content {
    QString text; // paragraphs separated by '\n'
    QVector<ColourRun> runs; // sorted by start, each up to the next one
    QVector<QRgb> colourTable;
    QString fontName; // face of the first text written, if known
    int halfPoints = 0; // size of the first text written, 0 if not given
    bool endsWithParagraphMark = false;
    bool wasRtf = true; // false: the input had no RTF header

    // Drops a final paragraph mark, so a whole document gets no empty last line.
    void dropFinalParagraphMark();
    // Colour at a text offset.
    QRgb colourAt(int offset) const;
};

Content read(QStringView rtf);

} // namespace Rtf
