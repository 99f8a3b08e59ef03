#pragma once
// The folder-name box of the file pane and the FTP window. OK (or Enter)
// hands the typed name over in NewDirectoryName, unchecked; Cancel leaves
// NewDirectoryName as it was. The caller creates the folder.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmFtpInput : public QDialog {
    Q_OBJECT
public:
    explicit frmFtpInput(QWidget* owner = nullptr);

    QLabel* lblDirectory = nullptr;
    QLineEdit* txtDirectory = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
};
