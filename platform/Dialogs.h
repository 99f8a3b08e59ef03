#pragma once
// Every message box and common dialog of the program goes through this layer.
// Production shows Qt's dialogs; a test installs a scripted provider that
// answers from a queue filled in advance and fails loudly on any dialog it
// was not told about. Cancel is always an explicit result.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;
class QWidget;

namespace Dialogs {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { OK, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageBoxRequest {
    QString text;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    QString title; // empty: the program's title "Quorvel"
    int defaultButton = 0; // 0 first, 1 second, 2 third button of the set
    QWidget* owner = nullptr;
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString title;
    QString initialDir;
    QString fileName; // proposed name or path
    QString filter; // VB form: "Text (*.txt)|*.txt|All (*.*)|*.*"
    int filterIndex = 1; // 1-based, as the common dialog counts
    bool multiSelect = false;
    bool overwritePrompt = false;
    bool fileMustExist = false;
    QString defaultExt;
    QWidget* owner = nullptr;
};

struct FileDialogResult {
    bool cancelled = true;
    QStringList paths; // absolute paths; one unless multiSelect
    int filterIndex = 1;
};

struct FontRequest {
    QFont initial;
    QWidget* owner = nullptr;
};

struct FolderRequest {
    QString title;
    QString initialDir;
    QWidget* owner = nullptr;
};

// The seam: production uses QtDialogProvider; tests install a scripted one.
class Provider {
public:
    virtual ~Provider() = default;
    virtual Answer messageBox(const MessageBoxRequest& request) = 0;
    virtual FileDialogResult fileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<QColor> colorDialog(const QColor& initial, QWidget* owner) = 0;
    virtual std::optional<QFont> fontDialog(const FontRequest& request) = 0;
    // true when the user confirmed printing.
    virtual bool printDialog(QWidget* owner) = 0;
    // As printDialog, with the printer whose settings the dialog edits and
    // the common dialog's print flags (CommonDialog::PrintNoSelection...); a
    // scripted provider needs only printDialog.
    virtual bool printSetup(QPrinter& printer, int flags, QWidget* owner)
    {
        (void)printer;
        (void)flags;
        return printDialog(owner);
    }
    // The chosen folder, or nothing when cancelled.
    virtual std::optional<QString> folderDialog(const FolderRequest& request) = 0;
};

// Installs a provider (not owned); nullptr restores the Qt provider.
void setProvider(Provider* provider);
Provider& provider();

// Convenience for the common case of a message box.
Answer MsgBox(const QString& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
    const QString& title = QString(), int defaultButton = 0, QWidget* owner = nullptr);

// The program's title, used when a message box has none of its own.
QString programTitle();
// The title a message box shows: its own, or the program's when it has none.
QString effectiveTitle(const QString& title);

// The answer Escape (or closing the box) gives: Cancel where the set has it,
// No for Yes/No, OK for OK alone; nothing for Abort/Retry/Ignore.
std::optional<Answer> escapeAnswer(Buttons buttons);
// The buttons of a set, in their order on the box.
QList<Answer> buttonsOf(Buttons buttons);

// A filter of the common dialog ("Pages (*.htm;*.html)|*.htm;*.html|All Files (*.*)|*.*")
// as Qt name filters ("Pages (*.htm *.html)", "All Files (*)"), one per pair.
QStringList qtNameFilters(const QString& vbFilter);

} // namespace Dialogs
