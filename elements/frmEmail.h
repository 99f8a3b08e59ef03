#pragma once
// The e-mail link dialog: an A element with a "mailto:" address around a
// description. It remembers its place.
#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmEmail : public QDialog {
    Q_OBJECT
public:
    explicit frmEmail(QWidget* owner = nullptr);

    QGroupBox* fraEmail = nullptr;
    QLineEdit* txtEmail = nullptr;
    QGroupBox* fraDescription = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();
};
