#pragma once
// The colours of a document as runs over its positions (one position per
// character, one per line break). The editing box draws them as per-line
// layout formats, which Qt does not move when the text is edited: this model
// is what moves them, and what the box rebuilds a line's formats from.
#include <QRgb>
#include <QTextLayout>
#include <QVector>

class ColourRuns {
public:
    // A run starts at `start` and reaches to the next run's start.
    struct Run {
        int start = 0;
        QRgb colour = 0; // 0: the box's own text colour
        friend bool operator==(const Run&, const Run&) = default;
    };
    static constexpr QRgb Auto = 0;

    void clear() { m_runs.clear(); }
    void assign(QVector<Run> runs);
    const QVector<Run>& runs() const { return m_runs; }

    QRgb colourAt(int position) const;
    // Text from `position` on lost `removed` characters and gained `added`
    // ones, which take `insertedColour`; the text after keeps its colours.
    void edit(int position, int removed, int added, QRgb insertedColour);
    // Colours [from, to) with one colour.
    void recolour(int from, int to, QRgb colour);
    // Colours [from, to) with `runs` (sorted, the first at `from`), in one
    // change of the run list.
    void replace(int from, int to, const QVector<Run>& runs);
    // The layout formats of the stretch [start, start + length), offsets
    // relative to `start`; the box's own text colour needs no format.
    QList<QTextLayout::FormatRange> formatsFor(int start, int length) const;

private:
    int indexAt(int position) const; // index of the run covering position, -1 if none
    void normalise(int from, int to); // tidies the runs around an edit

    QVector<Run> m_runs;
};
