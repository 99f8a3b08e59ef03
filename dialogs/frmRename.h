#pragma once
// The rename box of the file pane and the FTP window: one name, OK or
// Cancel. It shows RenameOldName; OK (or Enter) hands the typed name over in
// RenameNewName; Cancel, Escape or the close box empty RenameOldName and set
// RenameCancelled to 1. The caller acts on the hand-over afterwards.
#include <QDialog>

class QLineEdit;
class QPushButton;

class frmRename : public QDialog {
    Q_OBJECT
public:
    explicit frmRename(QWidget* owner = nullptr);

    QLineEdit* txtNewFileName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void reject() override;
};
