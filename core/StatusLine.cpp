/*
 * Shows the caret's line in the status bar, formats the clock and remembers whether the clipboard
 * holds text. UpdateLineStatus also fills the caret and view globals, which Undo relies on to keep
 * its view, and shownLine reads the panel back through the same prefix. Clipboard questions are
 * answered from a cached flag that the change signal refreshes.
 */
#include "core/StatusLine.h"

#include "core/EditorShell.h"
#include "core/Globals.h"
#include "platform/StatusBar.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMimeData>

namespace {

const QString kLinePrefix = QStringLiteral("Line ");

std::function<QDateTime()>& timeSource()
{
    static std::function<QDateTime()> source;
    return source;
}

// Cached answer of the clipboard, refreshed only when its contents change.
struct ClipboardWatch {
    bool watching = false;
    bool hasText = true;
};

ClipboardWatch& clipboardWatch()
{
    static ClipboardWatch watch;
    return watch;
}

void readClipboard()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // A clipboard that cannot be read leaves Paste on; an emptied one holds no data.
    if (!clipboard) {
        clipboardWatch().hasText = true;
        return;
    }
    const QMimeData* data = clipboard->mimeData();
    clipboardWatch().hasText = data && data->hasText() && !data->text().isEmpty();
}

} // namespace

namespace StatusLine {

void watchClipboard()
{
    ClipboardWatch& watch = clipboardWatch();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (watch.watching || !clipboard)
        return;
    watch.watching = true;
    QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, [] { readClipboard(); });
    // The signal reports only later changes, so the present contents are read once here.
    readClipboard();
}

} // namespace StatusLine

void UpdateLineStatus()
{
    if (!Shell)
        return;
    RichTextBox* box = Shell->txtEdit[ActiveDocument];
    if (!box)
        return;
    const int caret = box->SelStart();
    LastFindCaret = caret;
    Shell->StatusBar1->Panels(3).setText(kLinePrefix + QString::number(box->LineFromChar(-1) + 1));
    // Counted from 1, so code that scrolls back to this line takes 1 off again.
    FirstVisibleLine = box->GetFirstVisibleLine() + 1;
    SavedCaret = caret;
}

namespace StatusLine {

int shownLine()
{
    if (!Shell)
        return 0;
    const QString shown = Shell->StatusBar1->Panels(3).Text();
    if (!shown.startsWith(kLinePrefix))
        return 0;
    return QStringView(shown).mid(kLinePrefix.size()).toInt();
}

QString clockText(const QDateTime& when)
{
    // The C locale keeps AM and PM the same in every user language: 14:07 reads "2:07 PM ".
    return QLocale::c().toString(when, QStringLiteral("M/d/yy h:mm AP "));
}

void setTimeSource(std::function<QDateTime()> source)
{
    timeSource() = std::move(source);
}

QDateTime now()
{
    // Tested before the call, because calling an empty std::function throws.
    return timeSource() ? timeSource()() : QDateTime::currentDateTime();
}

bool clipboardHasText()
{
    watchClipboard();
    return clipboardWatch().hasText;
}

} // namespace StatusLine
