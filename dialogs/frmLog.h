#pragma once
// The find-and-replace log: the text of the advanced dialog's runs, shown
// read-only, and saved as a text file on request.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class frmLog : public QDialog {
    Q_OBJECT
public:
    explicit frmLog(QWidget* owner = nullptr);

    QPlainTextEdit* txtLog = nullptr;
    QPushButton* cmdCloseFR = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdSave = nullptr;

    // The log as written (CR LF breaks).
    QString logText() const { return m_text; }
    void setLogText(const QString& text);
    // Appends an entry, after the header when the log is empty.
    void appendEntry(const QString& entry);

    void cmdCloseFR_Click();
    void cmdClose_Click();
    void cmdSave_Click();

private:
    QString m_text;
};
