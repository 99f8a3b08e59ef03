#pragma once
// The schematic preview on the frame set wizard's last step: white boxes on a
// grey ground, one per frame, each labelled with its frame's name. Box i is
// frame i in the order the frame set is written (rows: row by row, left to
// right; columns: column by column, top to bottom), so the names read back
// by index are the frames' names.
//
// The wizard holds two, one per orientation; each keeps its own names. A
// selected box is yellow; the wizard keeps at most one selected over both.
#include <QFrame>
#include <QRect>
#include <array>

class QLabel;

class FramePreview : public QFrame {
    Q_OBJECT
public:
    static constexpr int kBoxes = 9;

    // The columns preview is Picture1(3) with Frame4/Label8, the rows
    // preview Picture1(2) with Frame3/Label7.
    FramePreview(bool columns, QWidget* parent = nullptr);

    bool isColumns() const { return m_columns; }
    // The preview's designed size in twips.
    QSize sizeTwips() const;

    // Where each of the frames of `groups` groups holding frames[g] frames
    // each stands, in twips inside the preview, in box order. Counts must be
    // within 2-3 and 1-3 (the wizard reads them so).
    static QList<QRect> boxPlaces(bool columns, int groups, const std::array<int, 3>& frames);

    // Rows2/Rows3/Column2/Column3: shows, raises and places the boxes used,
    // hides the rest.
    void layOut(int groups, const std::array<int, 3>& frames);
    // Puts every label in the middle of its box.
    void centreLabels();

    QFrame* box(int index) const { return m_boxes[index]; }
    QLabel* label(int index) const { return m_labels[index]; }
    // The place a box was last laid out at, in twips (kept as designed, since
    // pixels round).
    QRect boxPlace(int index) const { return m_places[index]; }
    int boxesShown() const { return m_shown; }

    // -1 when no box of this preview is selected.
    int selected() const { return m_selected; }
    void select(int index);
    void clearSelection();

    QString name(int index) const;
    QStringList names() const;
    // The label takes the text unchanged and stays centred in its box.
    void setName(int index, const QString& name);

signals:
    // A click on box `index` or on its label.
    void boxClicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centreLabel(int index);
    void paintBox(int index, bool yellow);

    bool m_columns;
    std::array<QFrame*, kBoxes> m_boxes {};
    std::array<QLabel*, kBoxes> m_labels {};
    std::array<QRect, kBoxes> m_places {};
    int m_selected = -1;
    int m_shown = 2;
};
