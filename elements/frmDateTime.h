#pragma once
// The date and time dialog: today's date or the time in one of seventeen
// forms, all read from one clock reading when the dialog opens.
#include <QDialog>
#include <QLocale>

class QLabel;
class QListWidget;
class QPushButton;

class frmDateTime : public QDialog {
    Q_OBJECT
public:
    // The names and separators come from `locale` (the user's by default).
    explicit frmDateTime(QWidget* owner = nullptr, const QLocale& locale = QLocale());

    QLabel* labFormat = nullptr;
    QListWidget* lstFormats = nullptr;
    QPushButton* ComCmdOK = nullptr;
    QPushButton* ComCmdCancel = nullptr;

    void ComCmdOK_Click();
    void ComCmdCancel_Click();
};
