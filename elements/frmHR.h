#pragma once
// The horizontal rule dialog: an HR element with alignment, width, size and
// shading, written at the caret of the active document.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDownArrows;

class frmHR : public QDialog {
    Q_OBJECT
public:
    explicit frmHR(QWidget* owner = nullptr);

    QLabel* lblAlign = nullptr;
    QComboBox* cboAlign = nullptr;
    QLabel* lblSize = nullptr;
    QLineEdit* txtSize = nullptr;
    UpDownArrows* UpDnSize = nullptr;
    QLabel* lblWidth = nullptr;
    QLineEdit* txtWidth = nullptr;
    UpDownArrows* UpDnWidth = nullptr;
    QLabel* lblPercent = nullptr;
    QCheckBox* chkShade = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();
};
