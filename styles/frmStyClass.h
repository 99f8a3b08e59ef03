#pragma once
// The class and id rule dialog: the skeleton of one CSS rule for a class
// (ClassKind "class") or an id (any other kind), bound to a selector from the
// list or document wide, written straight over the selection of the active
// document with the caret on the empty line between the braces. Modal, built
// afresh for each use; ClassKind, ClassSelector and SelectorRule are empty
// again whenever it is closed.
#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmStyClass : public QDialog {
    Q_OBJECT
public:
    explicit frmStyClass(QWidget* owner = nullptr);
    ~frmStyClass() override;

    QLabel* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QGroupBox* fraType = nullptr;
    std::array<QRadioButton*, 2> optStyClass {}; // 0 "With Selector", 1 "Document Wide"
    QComboBox* cboStyClass = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    void optStyClass_Click(int index);
    void cmdOK_Click();
    void cmdCancel_Click();

public slots:
    void reject() override;

private:
    void load();
    // Unloads the dialog with the shared strings emptied.
    void finish(bool written);
};
