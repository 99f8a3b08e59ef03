#pragma once
// The texts and tool tips of the fourteen user buttons of the main window's
// "User" toolbar page: one tab for each button, Save stores the shown one
// and leaves the window open, Close drops what was not saved. Modal, built
// afresh for each use, starting on button 1 with the stored values.
#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TabStripControl;

// The stored text of user button n (1 to 14) and its tip as shown ("Undefined"
// when none was stored). Multi-line texts keep CR LF breaks.
QString userButtonText(int n);
QString userButtonTip(int n);

class frmUserDef : public QDialog {
    Q_OBJECT
public:
    explicit frmUserDef(QWidget* owner);

    TabStripControl* TabStrip = nullptr;
    QGroupBox* fraUDB = nullptr;
    QPlainTextEdit* txtUDB = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtTip = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The button the selected tab names (1 to 14).
    int chosenButton() const;

    void TabStrip_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void buildControls();
    void showButton(int n);
};
