#pragma once
// The comment dialog: an HTML comment around the text typed or selected,
// written over the selection of the active document.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class frmComment : public QDialog {
    Q_OBJECT
public:
    explicit frmComment(QWidget* owner = nullptr);

    QPlainTextEdit* txtComment = nullptr;
    QPushButton* ComCmdOK = nullptr;
    QPushButton* ComCmdCancel = nullptr;

    void ComCmdOK_Click();
    void ComCmdCancel_Click();
};
