#pragma once
// The quick font dialog: wraps the selection of the active document in a
// FONT element with size, colour and face, the caret before its closing tag.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class frmFont : public QDialog {
    Q_OBJECT
public:
    explicit frmFont(QWidget* owner = nullptr);

    QLabel* lblSize = nullptr;
    QComboBox* FontComboSize1 = nullptr;
    QComboBox* FontComboSize2 = nullptr;
    QLabel* lblColor = nullptr;
    QLineEdit* FontTextColor = nullptr;
    QToolButton* FontToolBarColor = nullptr; // the one button "Set font color"
    QLabel* lblFace = nullptr;
    QLineEdit* FontTextFace = nullptr;
    QToolButton* FontToolBarFace = nullptr; // the one button "Set font face"
    QPushButton* FontCmdOK = nullptr;
    QPushButton* FontCmdCancel = nullptr;

    void FontToolBarColor_ButtonClick();
    void FontToolBarFace_ButtonClick();
    void FontCmdOK_Click();
    void FontCmdCancel_Click();
};
