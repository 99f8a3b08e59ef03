#pragma once
// The list editor: an ordered or unordered list of 1 to 20 items, one box per
// item on a panel that scrolls when more than nine are shown. The count
// changes by the arrows only; a box hidden by a lower count keeps its text
// but is not written. OK writes the list at the caret of the active document;
// every other way out writes nothing. Nothing is stored.
#include "wizards/ListMarkup.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class UpDownArrows;

class frmList : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxItems = 20;

    explicit frmList(QWidget* owner = nullptr);

    int itemCount() const;
    // What OK would write.
    ListOptions options() const;
    // The panel's top inside the visible window, in twips (minus the bar's value).
    int panelTop() const { return m_panelTop; }
    // Where box i stands on the panel, in twips.
    static int boxTop(int index);

    QGroupBox* ListFrameRows = nullptr;
    QLineEdit* txtRow = nullptr;
    UpDownArrows* UpDnRow = nullptr;
    QWidget* ListFrame = nullptr;
    QWidget* ListPicture1 = nullptr;
    QWidget* Picture1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    std::array<QLineEdit*, kMaxItems> txtList {};
    QGroupBox* ListFrameStyle = nullptr;
    QRadioButton* ListOptOrder = nullptr;
    QRadioButton* ListOptUnorder = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* ListCmdOK = nullptr;
    QPushButton* ListCmdCancel = nullptr;
    QPushButton* ListCmdClear = nullptr;

public slots:
    void countUp();
    void countDown();
    void ListCmdOK_Click();
    void ListCmdCancel_Click();
    void ListCmdClear_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildItems();
    void buildCount();
    void buildStyle();
    void buildButtons();
    void setCount(int count);
    void kindChosen();
    void scrollTo(int value);
    void bringIntoView(const QLineEdit* box);

    int m_panelTop = 0;
};
