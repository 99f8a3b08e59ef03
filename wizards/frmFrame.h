#pragma once
// The frame set wizard: four steps from the orientation (rows or columns)
// over the number of groups (2-3) and the frames in each (1-3) to a preview
// where the frames are named and the scrolling and resize settings chosen.
// Finish writes the frame set at the caret of the active document; every
// other way out writes nothing. Nothing is stored: each opening starts afresh.
//
// The visible panel is the wizard's state. Counts are read in one way
// (countFromText) by Next, the preview and Finish, so a typed count beyond
// its range never lays out or writes more frames than the preview holds.
#include "wizards/FrameSetMarkup.h"

#include <QDialog>
#include <array>

class FramePreview;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class UpDownArrows;

class frmFrame : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPanels = 6;

    explicit frmFrame(QWidget* owner = nullptr);

    // The index of the panel shown (0 to 5).
    int visiblePanel() const;
    // The colour the lines of a diagram are drawn in (cyan for the chosen orientation).
    QColor diagramColor(const QWidget* diagram) const;
    // What Finish would write, read from the controls.
    FrameSetOptions options() const;
    // Text2(i), 0 to 5.
    QLineEdit* frameCount(int index) const { return Text2[index]; }

    std::array<QFrame*, kPanels> Frame1 {};
    QRadioButton* optRows = nullptr;
    QRadioButton* optCols = nullptr;
    QWidget* picRows = nullptr;
    QWidget* picCols = nullptr;
    std::array<QLineEdit*, 2> txtRow {};
    std::array<UpDownArrows*, 2> UpDown1 {};
    std::array<QFrame*, 2> grids {}; // Picture1(0), Picture1(1)
    std::array<QLineEdit*, 12> Text1 {}; // 0-2 rows, 9-11 columns; the others unused
    std::array<QLineEdit*, 6> Text2 {};
    std::array<UpDownArrows*, 6> UpDown2 {};
    FramePreview* rowsPreview = nullptr; // Picture1(2)
    FramePreview* columnsPreview = nullptr; // Picture1(3)
    QFrame* Frame2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QComboBox* Combo1 = nullptr; // Combo1(1)
    QCheckBox* Check1 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdFinish = nullptr;

public slots:
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdFinish_Click();
    void cmdCancel_Click();
    void optRows_Click();
    void optCols_Click();

private:
    QFrame* buildPanel(int index, const QString& text, int textHeight);
    void buildOrientationPanel();
    void buildCountPanel(int index);
    void buildGroupPanel(int index);
    void buildLastPanel();
    void buildButtons();
    void fitFonts();

    void showPanel(int index);
    // Reads a group count box the one way, writes the value back and returns it.
    int takeGroups(int box);
    int takeFrames(int box);
    // Step 3 for the given orientation: the grid shows two or three rows.
    void showGroupRows(bool columns, int groups);
    // The frames of each group of one orientation, from its count boxes.
    std::array<int, 3> framesOf(bool columns) const;
    void showPreview(bool columns);
    void selectBox(FramePreview* preview, int index);
    void renameSelected(const QString& name);
    void arrowClicked(QLineEdit* box, bool up, int minimum);
};
