#pragma once
// The style sheet link dialog "Link Element Editor": one LINK element that
// ties a style sheet file to the page, written at the caret of the active
// document through the insertion road. Modal, built afresh for each use.
#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

class frmStyLink : public QDialog {
    Q_OBJECT
public:
    explicit frmStyLink(QWidget* owner = nullptr);
    ~frmStyLink() override;

    QGroupBox* fraHref = nullptr;
    QLineEdit* txtHref = nullptr;
    QToolButton* cmdFind = nullptr;
    QGroupBox* fraTitle = nullptr;
    QLineEdit* txtTitle = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    void cmdFind_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
};
