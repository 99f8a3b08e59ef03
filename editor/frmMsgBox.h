#pragma once
// The save prompt of Close All: one modified document at a time, with Yes,
// Yes to All, No, No to All and Cancel. The buttons do the work themselves
// (save, discard, remove the tab); Cancel, Esc, Enter and the window's close
// box clear ProceedFlag so that Close All stops.
#include <QDialog>

class QLabel;
class QPushButton;

class frmMsgBox : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgBox(QWidget* owner = nullptr);

    QLabel* lblMsgBox = nullptr;
    QLabel* picIcon = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdYesAll = nullptr;
    QPushButton* cmdNo = nullptr;
    QPushButton* cmdNoAll = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdYes_Click();
    void cmdYesAll_Click();
    void cmdNo_Click();
    void cmdNoAll_Click();
    void cmdCancel_Click();
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Sizes the label to the text and moves the buttons below a tall one.
    void layOut();
    bool m_answered = false;
};
