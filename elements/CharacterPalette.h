#pragma once
// The characters palette: a grid of 90 characters that pages write as
// references. Hovering highlights a cell, a click shows it enlarged over the
// cell, and a click on the enlarged character writes its reference over the
// active document's selection.
#include "elements/ToolPlace.h"

#include <QDialog>
#include <QLabel>
#include <array>

class frmSpecChar;

// One cell of the grid: a read-only, centred character that takes no focus.
class SpecCharCell : public QLabel {
    Q_OBJECT
public:
    SpecCharCell(QWidget* parent, int index);
    int index() const { return m_index; }
    void setHighlighted(bool on);
    bool isHighlighted() const { return m_highlighted; }

signals:
    void moved(int index);
    void pressed(int index);
    void clicked(int index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_index;
    bool m_highlighted = false;
};

class frmSpecChar : public QDialog {
    Q_OBJECT
public:
    explicit frmSpecChar(QWidget* owner);

    static constexpr int kCells = 90;

    QWidget* picContainer = nullptr;
    // By cell number (the control array's index).
    std::array<SpecCharCell*, kCells> txtChar {};
    SpecCharCell* txtCharInsert = nullptr;

    // The handlers, callable as the cells call them.
    void txtChar_MouseMove(int index);
    void txtChar_Click(int index);
    void txtCharInsert_Click();
    void Form_Click();

    // The cell shown enlarged; -1 before the first click.
    int enlargedCell() const { return m_enlarged; }

    // Where the palette loads (twips): the stored place, else centred on the
    // owner, pulled onto the screen.
    static WindowPlace loadPlace(std::optional<int> storedTop, std::optional<int> storedLeft,
        const WindowPlace& ownerOuter, int width, int height, QSize screen);

    // Escape closes the window as its close box does, storing its place.
    void reject() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void storePlace();

    int m_width = 0; // twips
    int m_enlarged = -1;
    int m_highlighted = -1;
    ToolPlace m_place;
    bool m_placeStored = false;
};
