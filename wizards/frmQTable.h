#pragma once
// The quick table picker: a small grid of white squares; the square in grid
// row r and column c stands for an empty table of r rows and c columns.
// Pointing at a square shows its size, clicking it writes that table at the
// caret of the active document and closes the picker. Closing it any other
// way writes nothing.
#include <QDialog>
#include <array>

class QFrame;
class QLabel;

class frmQTable : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 10;
    static constexpr int kColumns = 5;

    explicit frmQTable(QWidget* owner = nullptr);

    // Picture1(i); the square's meaning is its place in the grid.
    QFrame* square(int index) const { return m_squares[index]; }
    // The square standing in grid row r (1-10) and column c (1-5).
    QFrame* squareAt(int row, int column) const;
    // Grid row and column of a square, read from where it stands.
    static int rowOf(const QWidget* square);
    static int columnOf(const QWidget* square);

    QLabel* labRows = nullptr;
    QLabel* labCols = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSize(const QWidget* square);
    void writeTable(const QWidget* square);

    std::array<QFrame*, kRows * kColumns> m_squares {};
    const QWidget* m_pressed = nullptr;
};
