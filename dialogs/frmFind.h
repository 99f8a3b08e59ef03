#pragma once
// The Find & Replace dialog: searches the active document forward from the
// caret, replaces one hit at a time or all of them. Modeless, owned by the
// main window; it keeps its place under "frmFindTop" and "frmFindLeft".
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmFind : public QDialog {
    Q_OBJECT
public:
    explicit frmFind(QWidget* owner = nullptr);

    QLabel* Label1[2] = {};
    QLineEdit* txtFind = nullptr;
    QLineEdit* txtReplace = nullptr;
    QCheckBox* chkCase = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdReplace = nullptr;
    QPushButton* cmdReplaceAll = nullptr;
    QPushButton* cmdCancel = nullptr;

    void txtFind_Change();
    void chkCase_Click();
    void cmdFind_Click();
    void cmdReplace_Click();
    void cmdReplaceAll_Click();
    void cmdCancel_Click();
    // Esc is Cancel.
    void reject() override;

    // The place a dialog of this size loads at when none is stored: a third
    // down the owner and centred across it (twips).
    static QPoint defaultPlace(const QRect& ownerTwips, QSize dialogTwips);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void layOut();
    void placeOnLoad();
    bool m_closing = false;
};
