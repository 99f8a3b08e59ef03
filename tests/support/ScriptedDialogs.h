#pragma once
// A dialog provider for tests: answers are queued in advance, in the order the
// dialogs will appear, and every dialog shown is recorded. A dialog without a
// matching answer fails the test (ADD_FAILURE naming the dialog and its text)
// and gets Cancel, so a stray question never blocks or passes unnoticed.
// Answers left unused when the provider is destroyed fail the test too.
//
// The constructor installs the provider; the destructor puts back the one
// that was installed before.
#include "platform/Dialogs.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

class ScriptedDialogs : public Dialogs::Provider {
public:
    enum class Kind { Message, File, Color, Font, Print, Folder };

    // One dialog as it was asked for.
    struct Shown {
        Kind kind = Kind::Message;
        QString text; // message text, or the file/folder dialog's title
        QString title; // the title as shown ("Quorvel" when the box had none)
        Dialogs::MessageBoxRequest message;
        Dialogs::FileDialogRequest file;
        Dialogs::FolderRequest folder;
        QColor initialColor;
        QFont initialFont;
        int printFlags = 0; // the common dialog's flags of a print dialog
        int printCopies = 0; // the printer's copy count as the print dialog opened
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // The next message box gets answer. A non-empty expectedText must equal
    // the box's text, a non-empty expectedTitle its shown title; the answer
    // must be one of the box's buttons.
    void answerMessage(Dialogs::Answer answer, const QString& expectedText = QString(),
        const QString& expectedTitle = QString());
    // As answerMessage, checking only that the text contains part.
    void answerMessageContaining(Dialogs::Answer answer, const QString& part);
    // The next message box is answered by a function (to look at the program
    // while the box is up).
    void answerMessageWith(std::function<Dialogs::Answer(const Dialogs::MessageBoxRequest&)> handler);

    // The next open or save dialog returns these paths (and filter index).
    void answerFile(const QStringList& paths, int filterIndex = 0);
    void answerFile(const QString& path, int filterIndex = 0)
    {
        answerFile(QStringList { path }, filterIndex);
    }
    void cancelFile();
    void answerColor(const QColor& color);
    void cancelColor();
    void answerFont(const QFont& font);
    void cancelFont();
    // A confirmed print dialog sets the printer's copy count (a dialog shown
    // without a printer has none to set).
    void answerPrint(bool confirmed, int copies = 1);
    void answerFolder(const QString& folder);
    void cancelFolder();

    // Everything shown so far, in order.
    const QList<Shown>& shown() const { return m_shown; }
    // The texts of the message boxes shown so far.
    QStringList messageTexts() const;
    const Shown* lastShown() const { return m_shown.isEmpty() ? nullptr : &m_shown.last(); }
    int pendingAnswers() const { return int(m_queue.size()); }
    // Drops the answers not used yet, so the destructor does not complain.
    void discardPending() { m_queue.clear(); }

    Dialogs::Answer messageBox(const Dialogs::MessageBoxRequest& request) override;
    Dialogs::FileDialogResult fileDialog(const Dialogs::FileDialogRequest& request) override;
    std::optional<QColor> colorDialog(const QColor& initial, QWidget* owner) override;
    std::optional<QFont> fontDialog(const Dialogs::FontRequest& request) override;
    bool printDialog(QWidget* owner) override;
    bool printSetup(QPrinter& printer, int flags, QWidget* owner) override;
    std::optional<QString> folderDialog(const Dialogs::FolderRequest& request) override;

private:
    struct Entry {
        Kind kind = Kind::Message;
        Dialogs::Answer answer = Dialogs::Answer::Cancel;
        QString expectedText;
        QString expectedTitle;
        bool textIsPart = false;
        std::function<Dialogs::Answer(const Dialogs::MessageBoxRequest&)> handler;
        bool cancelled = false;
        QStringList paths;
        int filterIndex = 0;
        QColor color;
        QFont font;
        bool confirmed = false;
        int copies = 1;
        QString folder;
    };

    // The next entry when it is of kind; otherwise a loud failure and nothing.
    Entry& enqueue(Kind kind);
    std::optional<Entry> take(Kind kind, const QString& what);

    Dialogs::Provider* m_previous = nullptr;
    std::deque<Entry> m_queue;
    QList<Shown> m_shown;
};

const char* toString(ScriptedDialogs::Kind kind);
