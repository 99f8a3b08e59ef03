#pragma once
// The colours of a document as runs over its positions (one position per
// character, one per line break). The editing box draws them as per-line
// layout formats, which Qt does not move when the text is edited: this model
// is what moves them, and what the box rebuilds a line's formats from.
//
// A large page holds millions of runs, and every key press moves all runs
// after the caret. The runs are kept in two stacks meeting where the last
// change was made: those before it with their positions, those after it
// with positions that one shared offset turns into real ones. An edit moves
// the meeting point to itself (which costs as many runs as lie between the
// two places, next to nothing while typing) and then only adds to the offset.
#include <QRgb>
#include <QTextLayout>
#include <QVector>
#include <vector>

class ColourRuns {
public:
    // A run starts at `start` and reaches to the next run's start.
    struct Run {
        int start = 0;
        QRgb colour = 0; // 0: the box's own text colour
        friend bool operator==(const Run&, const Run&) = default;
    };
    static constexpr QRgb Auto = 0;

    void clear();
    void assign(QVector<Run> runs);
    // Every run in order (a copy: for printing and checks, not for drawing).
    QVector<Run> runs() const;
    bool isEmpty() const { return m_head.empty() && m_tail.empty(); }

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
    int size() const { return int(m_head.size() + m_tail.size()); }
    Run at(int index) const;
    void removeAt(int index);
    // Index of the run covering position, -1 if none.
    int indexAt(int position) const;
    // Index of the first run starting at or after `position`.
    int firstFrom(int position) const;
    // Index of the first run starting after `position`.
    int firstAfter(int position) const;
    void moveGap(int index);
    // Runs [first, last) give way to `runs`; every run after them moves by
    // `delta` positions.
    void splice(int first, int last, const Run* runs, int count, int delta);
    void normalise(int from, int to); // tidies the runs around an edit

    // Runs before the meeting point, in order, with their positions.
    QVector<Run> m_head;
    // Runs after it, the nearest last, with their positions less m_shift.
    std::vector<Run> m_tail;
    int m_shift = 0;
};
