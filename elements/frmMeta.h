#pragma once
// The meta data editor: author, contact, description, keywords, refresh,
// base address, expiry and robots statements written as one block of META
// lines at the caret, or, with "Replace existing Meta Statements" ticked, in
// place of every META tag of the page, after its title. "Save Info" keeps
// the fields as the user's defaults (section "Meta"), which fill the window
// each time it opens. Modal, built afresh for each use.
#include "elements/MetaMarkup.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class UpDownArrows;

class frmMeta : public QDialog {
    Q_OBJECT
public:
    explicit frmMeta(QWidget* owner);

    QLabel* lblAuthor = nullptr;
    QLineEdit* txtAuthor = nullptr;
    QLabel* lblEmail = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLabel* lblExpire = nullptr;
    QLineEdit* txtExpire = nullptr;
    QLabel* lblBase = nullptr;
    QLineEdit* txtBase = nullptr;
    QLabel* lblRefresh = nullptr;
    QLineEdit* txtRefresh = nullptr;
    QLabel* lblTime = nullptr;
    QLineEdit* txtTime = nullptr; // changed by its arrows only
    UpDownArrows* updnTime = nullptr;
    QLabel* lblDesc = nullptr;
    QPlainTextEdit* txtDesc = nullptr;
    QLabel* lblKeywords = nullptr;
    QPlainTextEdit* txtKeywords = nullptr;
    QLabel* lblRobots = nullptr;
    QRadioButton* Option1 = nullptr; // "Yes"
    QRadioButton* Option2 = nullptr; // "No"
    QCheckBox* ChkMeta = nullptr;

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClear = nullptr;

    MetaFields fields() const;

    void cmdSave_Click();
    void cmdClear_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

public slots:
    // Esc and the close box: Cancel.
    void reject() override;

private:
    void buildControls();
    void load();
    void replaceMetaStatements(const MetaFields& fields);
};
