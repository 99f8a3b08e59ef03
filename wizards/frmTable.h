#pragma once
// The table editor: a modal dialog that writes an HTML table of one to three
// columns and one to ten rows at the caret of the active document.
//
// The grid always shows exactly the cell boxes of rows 1 to R and columns 1
// to C; a box that a lower count hides keeps its text and shows it again when
// the count comes back, but the table is built from the shown boxes only.
// No button is the default or the cancel button: Enter in a box and Escape do
// nothing, so a half-filled table is never written by accident.
#include "wizards/TableMarkup.h"

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDownArrows;

class frmTable : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxColumns = 3;
    static constexpr int kMaxRows = 10;

    explicit frmTable(QWidget* owner = nullptr);

    // The cell box of row r (1 to 10) and column c (1 to 3): Text2((c - 1) * 10 + (r - 1)).
    QLineEdit* cellBox(int row, int column) const;
    // The counts as the count boxes show them.
    int columnCount() const;
    int rowCount() const;
    // What OK would write, from the shown boxes only.
    TableOptions options() const;

    // ---- controls ----
    std::array<QFrame*, 1> TWFrame {}; // the settings panel
    std::array<QLineEdit*, 1> Text1 {}; // the caption
    // 0 columns, 1 rows, 2 border width, 3 cellpadding, 4 cellspacing
    std::array<QLineEdit*, 5> txtTable {};
    UpDownArrows* UpDown1 = nullptr; // columns
    UpDownArrows* UpDown2 = nullptr; // rows
    QFrame* TWPicture = nullptr; // the grid's frame
    QWidget* Picture1 = nullptr; // the grid
    std::array<QLineEdit*, kMaxColumns * kMaxRows> Text2 {}; // the cells, column-major
    QPushButton* TWCmdOK = nullptr;
    QPushButton* TWCmdCancel = nullptr;
    QPushButton* TWCmdClear = nullptr;

public slots:
    void columnsUp();
    void columnsDown();
    void rowsUp();
    void rowsDown();
    void TWCmdClear_Click();
    void TWCmdOK_Click();
    void TWCmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSettingsPanel();
    void layoutSettingsLine(int top);
    void buildGrid();
    void buildButtons();
    void setTabOrderChain();
    // Shows, hides and places the boxes so that exactly rows 1..R and columns 1..C show.
    void layoutGrid();
    void setCounts(int columns, int rows);

    bool m_shownOnce = false;
};
