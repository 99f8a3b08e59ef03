#pragma once
// The shared common dialog of the main window (CMDialog1). Callers set its
// properties, show one of its dialogs and read the properties back; the
// properties keep their values between uses, as callers rely on (the last
// folder, file name and filter stay for the next Open or Save As).
//
// Every dialog goes through Dialogs::provider(), so tests answer them in
// advance. Cancel is an explicit result and leaves the properties unchanged.
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

class CommonDialog {
public:
    enum class Result { OK, Cancelled };

    // Flags of the file dialogs.
    static constexpr int ReadOnly = 0x1;
    static constexpr int OverwritePrompt = 0x2;
    static constexpr int HideReadOnly = 0x4;
    static constexpr int AllowMultiselect = 0x200;
    static constexpr int PathMustExist = 0x800;
    static constexpr int FileMustExist = 0x1000;
    static constexpr int Explorer = 0x80000;
    // Flags of the print dialog.
    static constexpr int PrintNoSelection = 0x4;
    static constexpr int PrintNoPageNums = 0x8;
    static constexpr int PrintCollate = 0x10;
    static constexpr int PrintHidePrintToFile = 0x100000;

    QString Filter; // "Desc (*.htm;*.html)|*.htm;*.html|All Files (*.*)|*.*"
    int FilterIndex = 1; // 1-based
    QString FileName; // full path of the (first) chosen file
    QString FileTitle; // its name without the folder
    QStringList FileNames; // every chosen path (several with AllowMultiselect)
    QString InitDir;
    QString DialogTitle;
    QString DefaultExt;
    int Flags = 0;
    bool CancelError = false; // kept for callers that decide on it; Cancel is always returned
    int Color = 0; // colour number 0x00BBGGRR
    QString FontName;
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    QWidget* Owner = nullptr;

    Result ShowOpen();
    Result ShowSave();
    Result ShowColor();
    Result ShowFont();
    Result ShowPrinter();
    // As ShowPrinter, with the printer whose settings the dialog edits, under Flags.
    Result ShowPrinter(QPrinter& printer);

private:
    Result showFile(bool save);
};

// The main window's common dialog, shared by every caller.
extern CommonDialog CMDialog1;
