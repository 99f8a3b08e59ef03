#pragma once
// The quick link dialog: an A element with address, target and name around
// a description that starts as the document's selection. The address is
// typed, picked as a file (its name, or its local path), read from an
// Internet shortcut file, and the description can be an image from the
// quick image dialog.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class frmAnchor : public QDialog {
    Q_OBJECT
public:
    explicit frmAnchor(QWidget* owner = nullptr);

    QLabel* lblHREF = nullptr;
    QLineEdit* txtHREF = nullptr;
    QWidget* AnchorToolBar = nullptr; // buttons "SysFile" and "FavFile"
    QToolButton* SysFile = nullptr;
    QToolButton* FavFile = nullptr;
    QLabel* lblOptions = nullptr;
    QRadioButton* optHREFPath[2] = {};
    QLabel* lblTarget = nullptr;
    QComboBox* cboTarget = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblDesc = nullptr;
    QPlainTextEdit* txtDesc = nullptr;
    QToolButton* cmdAddImg = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    void AnchorToolBar_ButtonClick(const QString& key);
    // A user's click on an option (never a change from code).
    void optHREFPath_Click(int index);
    void cmdAddImg_Click();
    void cmdClear_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void pickFile();
    void pickShortcut();
    void storeOptions();
    // The text a pick shows in the address box under the chosen option.
    QString pickedText() const;

    // The file picked with "SysFile" in this use of the dialog; the address
    // is a local file only while the box still shows what that pick put there.
    QString m_pickedPath;
};
