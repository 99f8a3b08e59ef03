/*
 * Opens files in two steps that share global state. The first reads the file into WorkText, makes
 * a slot active and parks the file's format; the second, placeOpenedText, renders WorkText into
 * that slot, applies the format and starts a new undo history. ActiveDocument and WorkText must
 * therefore stay as they are between the two. Several files go through the sorted list lstGroup1,
 * which openQueuedFiles walks by OpenQueueIndex.
 */
#include "core/OpenDocument.h"

#include "core/DocumentFileInfo.h"
#include "core/DocumentSlots.h"
#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/InterruptedSave.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "platform/BusyCursor.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"
#include "platform/StatusBar.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>

// Advanced by openQueuedFiles and read by OpenDocument, which takes the caption from the entry at
// this index.
int OpenQueueIndex = 0;

namespace {

// The format read with the file, applied once its text is in the box.
struct PendingFormat {
    // -1 matches no slot, so a default PendingFormat means that nothing is waiting.
    int slot = -1;
    TextFormat format;
};
// Holds one format at a time: preparing another file before the first is placed replaces it.
PendingFormat& pending()
{
    static PendingFormat p;
    return p;
}

// Leaves out slot 0, so the template can never count as an open file and findOpenSlot can use 0
// for "none".
std::vector<std::pair<int, QString>> openTags(const EditorShell& w)
{
    std::vector<std::pair<int, QString>> tags;
    w.tabCaption.forEach([&](int slot, TabCaption* label) {
        if (slot > 0)
            tags.emplace_back(slot, label->Tag());
    });
    return tags;
}

// "/docs/a.htm" gives "a.htm"; a path without a slash comes back whole.
QString fileNameOf(const QString& path)
{
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? path : path.mid(cut + 1);
}

void showLimitMessage(EditorShell& w)
{
    Dialogs::MsgBox(
        tabLimitMessage(), Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, w.shellWindow());
}

void showReadFailure(EditorShell& w, const QString& path)
{
    Dialogs::MsgBox(openFailureMessage(path), Dialogs::Buttons::OK, Dialogs::Icon::Critical, QString(), 0,
        w.shellWindow());
}

bool askOpenAsCopy(EditorShell& w, const QString& path)
{
    return Dialogs::MsgBox(alreadyOpenMessage(path), Dialogs::Buttons::YesNo, Dialogs::Icon::Exclamation,
               QString(), 0, w.shellWindow())
        == Dialogs::Answer::Yes;
}

// Makes the slot that receives a file the active one: the empty first
// "Untitled" document when it may be reused, else a new slot.
void prepareSlot(EditorShell& w, bool mayReuse)
{
    const RichTextBox* box = w.txtEdit[ActiveDocument];
    const TabCaption* label = w.tabCaption[ActiveDocument];
    const bool reuse = mayReuse && box && label
        && chooseSlot(ActiveDocument, box->TextLength() == 0, label->Caption()) == SlotChoice::ReuseActive;
    if (!reuse) {
        // The new index must be set before the tab is created, because the creation works on
        // ActiveDocument. With an upper bound of 3 the new slot is 4.
        ActiveDocument = w.picTabBox.ubound() + 1;
        CreateDocumentTab();
        PaintTabs();
    }
    // Runs for reused and new slots alike, so no format recorded earlier under this number remains
    // until placeOpenedText sets the new one.
    forgetDocumentFileFormat(ActiveDocument);
}

void labelSlot(EditorShell& w, const QString& tag, const QString& caption)
{
    TabCaption* label = w.tabCaption[ActiveDocument];
    if (!label)
        return;
    label->setTag(tag);
    w.setCloseEnabled(true);
    label->setCaption(caption);
    ShortenTabCaption();
}

void defaultPlacement()
{
    const std::optional<ColorCodingLevel> level = ColorLevel();
    // An empty level is not equal to None, so with nothing ticked the text also goes through
    // RecolorDocument.
    if (level == ColorCodingLevel::None) {
        if (RichTextBox* box = Shell->txtEdit[ActiveDocument])
            box->setText(WorkText);
    } else {
        RecolorDocument();
    }
}

// Everything both open roads do from the reading to a prepared slot.
OpenOutcome openInto(const QString& path, const QString& tag, const QString& caption, bool focusAtLimit)
{
    EditorShell* w = Shell;
    if (!w)
        return OpenOutcome::NotOpened;
    // Must come before the reading, since a Yes replaces the file on disk and the replaced text is
    // what should be read.
    offerInterruptedSave(path, w->shellWindow());
    const ReadTextResult read = readTextFile(path);
    // After a failed read WorkText keeps its former value.
    if (read.ok)
        WorkText = read.document.text;

    // Tested before the search for an open tab, so at the limit even a file that is open already
    // ends here with the limit message.
    if (w->picTabBox.count() >= kMaxTabBoxes) {
        showLimitMessage(*w);
        if (focusAtLimit)
            if (RichTextBox* box = w->txtEdit[ActiveDocument])
                box->setFocus();
        return OpenOutcome::NotOpened;
    }

    const int openSlot = findOpenSlot(openTags(*w), path);
    OpenOutcome outcome = OpenOutcome::OwnName;
    if (openSlot > 0) {
        // On No the existing tab is brought forward and its text is left alone.
        if (!askOpenAsCopy(*w, path)) {
            ActiveDocument = openSlot;
            ActivateDocument();
            return OpenOutcome::NotOpened;
        }
        outcome = OpenOutcome::UntitledCopy;
    }
    // A file that cannot be read gets no slot: nothing is prepared only to be
    // closed again (which could ask about an empty document).
    if (!read.ok) {
        showReadFailure(*w, path);
        return OpenOutcome::NotOpened;
    }

    BusyCursor busy;
    // Only a file under its own name may take over the empty first document; an untitled copy gets
    // a new slot every time.
    prepareSlot(*w, outcome == OpenOutcome::OwnName);
    if (outcome == OpenOutcome::OwnName)
        labelSlot(*w, tag, caption);
    else
        labelSlot(*w, kUntitled, kUntitled);
    setDocumentModified(ActiveDocument, outcome == OpenOutcome::UntitledCopy);
    // Parked with its slot number because the text is not in the box yet.
    pending() = PendingFormat { ActiveDocument, read.document.format };
    if (RichTextBox* box = w->txtEdit[ActiveDocument])
        box->setFocus();
    return outcome;
}

} // namespace

QString tabLimitMessage()
{
    return QStringLiteral(
        "You have opened the maximum allowed\nnumber of files. You must first close a file\n"
        "before proceeding!");
}

QString openFailureMessage(const QString& path)
{
    return QStringLiteral("Can't open file: ") + path
        + QStringLiteral("\n\nFile is invalid type, corrupted or currently unavailable.");
}

QString alreadyOpenMessage(const QString& path)
{
    return path + QStringLiteral(" is already open.  Would you like to open it as a new untitled document?");
}

QString openDialogFilter()
{
    return QStringLiteral("HTML Documents (*.htm;*.html)|*.htm;*.html|Other Web Documents "
                          "(*.asp;*.dhtml;*.shtml;*.ssi)|*.asp;*.dhtml;*.shtml;*.ssi|Text Files "
                          "(*.txt)|*.txt|Style Sheets(*.css)|*.css");
}

// Compares in three stages: equal strings, then canonical paths, then cleaned paths.
bool samePath(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    // Without this test a tag such as "Untitled" would be resolved against the current folder and
    // could match a real file there.
    if (!QDir::isAbsolutePath(a) || !QDir::isAbsolutePath(b))
        return false;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
    // The canonical path is empty for a file that does not exist. When both exist, symbolic links
    // are resolved, so a link and its target count as one file.
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    // Compares the spelling only: "/w/x/../a.htm" and "/w/a.htm" are equal.
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

int findOpenSlot(const std::vector<std::pair<int, QString>>& tags, const QString& path)
{
    for (const auto& [slot, tag] : tags)
        if (samePath(tag, path))
            return slot;
    return 0;
}

SlotChoice chooseSlot(int activeDocument, bool activeBoxEmpty, const QString& activeCaption)
{
    return activeDocument == 1 && activeBoxEmpty && activeCaption == kUntitled ? SlotChoice::ReuseActive
                                                                               : SlotChoice::NewSlot;
}

// Needs a queue already in order. Entries that compare equal are passed over, so "a.htm" put into
// "A.htm", "c.htm" gets position 1, after its case variant.
int openQueuePosition(const QStringList& queue, const QString& entry)
{
    int i = 0;
    while (i < queue.size() && QString::compare(queue[i], entry, Qt::CaseInsensitive) <= 0)
        ++i;
    return i;
}

QStringList openQueueEntries(const QStringList& chosenPaths)
{
    QStringList queue;
    for (const QString& chosen : chosenPaths) {
        // Cleaning comes before the duplicate test, so "/w//a.htm" and "/w/a.htm" become one
        // entry. The test itself heeds case: "/w/A.htm" and "/w/a.htm" both stay.
        const QString path = QDir::cleanPath(chosen);
        if (!path.isEmpty() && !queue.contains(path))
            queue.insert(openQueuePosition(queue, path), path);
    }
    return queue;
}

void clearOpenQueue()
{
    if (Shell && Shell->lstGroup1)
        Shell->lstGroup1->clear();
}

QStringList openQueue()
{
    QStringList queue;
    if (Shell && Shell->lstGroup1)
        for (int i = 0; i < Shell->lstGroup1->count(); ++i)
            queue << Shell->lstGroup1->item(i)->text();
    return queue;
}

void addToOpenQueue(const QString& path)
{
    if (!Shell || !Shell->lstGroup1)
        return;
    const QStringList queue = openQueue();
    if (!queue.contains(path))
        Shell->lstGroup1->insertItem(openQueuePosition(queue, path), path);
}

OpenOutcome OpenDocument(const QString& path)
{
    QString entry = path;
    // The list gives no item for an index outside its range; the caption then comes from the path
    // argument.
    if (Shell && Shell->lstGroup1)
        if (QListWidgetItem* item = Shell->lstGroup1->item(OpenQueueIndex))
            entry = item->text();
    return openInto(path, path, fileNameOf(entry), false);
}

void forgetPendingOpen(int slot)
{
    // A format parked for another slot is left alone.
    if (pending().slot == slot)
        pending() = PendingFormat {};
}

void placeOpenedText(OpenOutcome outcome)
{
    placeOpenedText(outcome, {});
}

void placeOpenedText(OpenOutcome outcome, const std::function<void()>& render)
{
    EditorShell* w = Shell;
    if (!w || outcome == OpenOutcome::NotOpened)
        return;
    RichTextBox* box = w->txtEdit[ActiveDocument];
    if (!box)
        return;
    {
        // The inner block ends the busy cursor as soon as the text is rendered.
        BusyCursor busy;
        if (render)
            render();
        else
            defaultPlacement();
    }
    // The format is applied only if it was read for the slot that is active now; the parked one is
    // dropped either way.
    if (pending().slot == ActiveDocument)
        setDocumentFileFormat(ActiveDocument, pending().format);
    pending() = PendingFormat {};
    // Set again after rendering, so that the outcome alone decides the flag: modified for an
    // untitled copy, unmodified for a file under its own name.
    setDocumentModified(ActiveDocument, outcome == OpenOutcome::UntitledCopy);

    // A document starts its history with the text as opened, also in the
    // reused first slot, whose old levels belong to a document now gone.
    const QString opened = box->Text();
    // Clearing comes first, or it would remove the new base. Level 0 then holds the text as the
    // box returns it, with the caret at 0, and UndoDocument and UndoLevel point to it.
    UndoTables.clearSlot(ActiveDocument);
    UndoTables.setText(ActiveDocument, 0, opened);
    UndoTables.setCaret(ActiveDocument, 0, QStringLiteral("0"));
    UndoDocument = ActiveDocument;
    UndoLevel = 0;
    RefreshUndoEnabled(opened);
    if (TabCaption* label = w->tabCaption[ActiveDocument])
        w->StatusBar1->Panels(2).setText(label->Tag());
}

OpenOutcome OpenDocumentDirect(const QString& path, const QString& tag, const QString& caption)
{
    // Unlike OpenDocument, this asks for the focus to return to the active box when the limit is
    // reached.
    const OpenOutcome outcome = openInto(path, tag, caption, true);
    placeOpenedText(outcome);
    return outcome;
}

void openQueuedFiles(const std::function<void(OpenOutcome)>& place)
{
    // Placing a file runs the event loop, during which the window may go.
    QPointer<QWidget> window = ownerWindow();
    // The window is tested before Shell is used, and the count is read again on each pass because
    // the list may change while events run. Without a shell the window is null and the loop does
    // not start.
    for (OpenQueueIndex = 0; window && Shell->lstGroup1 && OpenQueueIndex < Shell->lstGroup1->count();
         ++OpenQueueIndex) {
        const QString entry = Shell->lstGroup1->item(OpenQueueIndex)->text();
        const OpenOutcome outcome = OpenDocument(entry);
        // A refused file does not stop the queue, and `place` is not called for it.
        if (outcome == OpenOutcome::NotOpened)
            continue;
        place(outcome);
        // The window stays responsive between two files of a long queue.
        QCoreApplication::processEvents();
    }
}

void OpenFilesDialog()
{
    EditorShell* w = Shell;
    if (!w || !w->CMDialog1)
        return;
    CommonDialog& dialog = *w->CMDialog1;
    dialog.Filter = openDialogFilter();
    dialog.Flags = kOpenDialogFlags;
    dialog.FileName.clear();
    if (dialog.ShowOpen() == CommonDialog::Result::OK) {
        // Entries left from an earlier opening would otherwise be opened again with the new ones.
        clearOpenQueue();
        for (const QString& path : openQueueEntries(dialog.FileNames))
            addToOpenQueue(path);
        openQueuedFiles([](OpenOutcome outcome) { placeOpenedText(outcome); });
    }
    // Shell is read again instead of using w, because the window may have gone while the queue
    // ran.
    if (Shell)
        Shell->CMDialog1->FileName.clear();
}
