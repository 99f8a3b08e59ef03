#pragma once
// The advanced find and replace: Replace All in every open document that has
// a file, or in files chosen on disk, with a log entry for each. Modeless,
// owned by the main window.
//
// A run goes through its entries in the list's order. An entry that names a
// document open in the editor (by samePath, so aliases count) is replaced in
// the editor and never on disk; the others are read, replaced and written
// back by a worker thread, one at a time, with a progress window that can
// cancel between files. Meanwhile the dialog's controls are disabled, and
// user input reaches only the progress window.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressDialog;
class QPushButton;
class QRadioButton;
class QToolButton;

class frmExtFind : public QDialog {
    Q_OBJECT
public:
    explicit frmExtFind(QWidget* owner = nullptr);
    ~frmExtFind() override;

    QLabel* Label1[2] = {};
    QPlainTextEdit* txtFind = nullptr;
    QPlainTextEdit* txtReplace = nullptr;
    QGroupBox* Frame1 = nullptr;
    QCheckBox* chkCase = nullptr;
    QRadioButton* OptRepAll = nullptr;
    QLabel* Label2 = nullptr;
    QRadioButton* OptRepSel = nullptr;
    QLabel* labFileList = nullptr;
    QListWidget* lstFiles = nullptr;
    QToolButton* cmdFindFile = nullptr;
    QPushButton* cmdDirectory = nullptr;
    QPushButton* cmdRemove = nullptr;
    QCheckBox* chkLog = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdLog = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

    // The two texts with each typed break as CR LF.
    QString findText() const;
    QString replaceText() const;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdClear_Click();
    void cmdLog_Click();
    void cmdFindFile_Click();
    void cmdDirectory_Click();
    void cmdRemove_Click();
    void chkCase_Click();
    void OptRepAll_Click();
    void OptRepSel_Click();
    void lstFiles_Click(int index);
    void txtFind_Change();
    void txtReplace_Change();

    bool isRunning() const { return m_running; }
    // Stops a run after the entry being processed.
    void cancelRun();
    // Esc is Close; there is no default button.
    void reject() override;

signals:
    // After each entry of a run (index into the run's entries, and their number).
    void entryDone(int index, int total);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void layOut();
    void fillWithOpenDocuments();
    void selectFirstEntry();
    void updateOkEnabled();
    void setRunning(bool running);
    // Lets the window system run; user input only when the progress window
    // is up (it then keeps input from every other window).
    void yieldToEvents();
    void addLogEntry(const QString& entry);
    int processOpenDocument(int slot, const QString& path);
    void processFile(const QString& path);

    int m_lastClicked = -1;
    bool m_running = false;
    bool m_cancelled = false;
    bool m_closing = false;
    QProgressDialog* m_progress = nullptr;
};
