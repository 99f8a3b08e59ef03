#pragma once
// The group window: a new group's name and files, or the files of an
// existing group (its name cannot change). The list is kept sorted without
// regard to case; Save writes the group and fills the main window's group
// list again. NewGroupMode (editor/FileGroups.h) says which of the two it is.
#include <QDialog>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmGroup : public QDialog {
    Q_OBJECT
public:
    explicit frmGroup(QWidget* owner = nullptr);

    QGroupBox* fraGroupName = nullptr;
    QLineEdit* txtGroup = nullptr;
    QGroupBox* FraEdit = nullptr;
    QListWidget* lstGroupFiles = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDirectory = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSave = nullptr;
    // The entry of the file list last clicked.
    int LastClickedIndex = 0;

    // The list's entries in order.
    QStringList files() const;

public slots:
    void cmdAdd_Click();
    void cmdDirectory_Click();
    void cmdRemove_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

private:
    void buildControls();
    // Adds a path unless it is there; false (with a message) when it differs
    // from an entry only by case.
    bool addPath(const QString& path);
    void afterAdding();
    void updateSave();
    void backToMainWindow();
};
