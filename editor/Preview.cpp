/*
 * Switches the main window between editing and browsing the active document, and sends the
 * document to external browsers. Both routes show either the saved file or a temporary copy, whose
 * path stays in TempPreviewFile until removeCopy clears it. A table of the copies written decides
 * what may be deleted: on the return to the edit view, after a failed launch, when a timer runs
 * out, or at shutdown. Entering the browse view switches editing controls off and records which
 * ones it changed, so that the return can restore them. Events of the controls, the view and the
 * menu arrive through connectPane, connectView and registerHandlers.
 */
#include "editor/Preview.h"

#include "core/CoreHooks.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/SaveDocument.h"
#include "core/Settings.h"
#include "core/StatusLine.h"
#include "core/Undo.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/Shutdown.h"
#include "editor/Toolbars.h"
#include "editor/frmBrowse.h"
#include "editor/frmEditor.h"
#include "editor/frmSettings.h"
#include "kit/FormNames.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/StatusBar.h"
#include "platform/TabControls.h"
#include "platform/TextFile.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Preview {

QString TempCopyFolder;
QString TempPreviewFile;
QString ChosenBrowserPath;
bool ImageMessageShown = false;

namespace {

const QString kTemporaryFile = QStringLiteral("Temporary File");
const QString kSavePromptTitle = QStringLiteral("Quorvel Save Prompt");
const QString kImageMessage = QStringLiteral(
    "To view images in browser of an Untitled file name, the image file must be located in the "
    "directory highlighted at left.  You may disable this message in the Options/Settings Menu");

// Milliseconds from an external launch to the removal of its copy, 37 seconds unless
// setCopyDeleteDelay changes it. A timer already running keeps the interval it started with.
int& deleteDelay()
{
    static int delay = 37000;
    return delay;
}

// Copies this process wrote and still holds, each with the number of its
// latest write: a deletion timed for an earlier write leaves a newer one.
QHash<QString, int>& writtenCopies()
{
    static QHash<QString, int> copies;
    return copies;
}

// Deletions still to come. The pointers are guarded: a timer that has fired and deleted itself
// leaves a null entry, which pendingDeletions sweeps out before it counts.
QList<QPointer<QTimer>>& timers()
{
    static QList<QPointer<QTimer>> list;
    return list;
}

// What DisableEditingUI switched off, to be switched on again by EnableEditingUI.
QList<QPointer<QObject>>& switchedOff()
{
    static QList<QPointer<QObject>> list;
    return list;
}

// Set while WebBrowser_NavigateComplete2 rebuilds the address list, so that cboAddress_Click
// returns at once instead of navigating again.
bool updatingAddresses = false;

// Null when there is no main window or when it is the variant without the pane, so callers test
// the result before they touch a pane control.
frmEditor* paneWindow()
{
    return qobject_cast<frmEditor*>(static_cast<EditorWindow*>(EditorForm));
}

// Lets a file name be appended directly: "/home/a" becomes "/home/a/" and "/home/a/" stays as it
// is. An empty folder becomes "/", which writeTemporaryCopy has to tell apart from the real root.
QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString folderOf(const QString& path)
{
    return withSlash(QFileInfo(path).absolutePath());
}

QString filePaneFolder()
{
    EditorWindow* w = EditorForm;
    return w && w->filList ? w->filList->Path() : QString();
}

// Whether an open document was read from (or saved to) the path.
bool isOpenDocumentFile(const QString& path)
{
    EditorWindow* w = EditorForm;
    if (!w)
        return false;
    const QFileInfo target(path);
    for (int slot : w->tabCaption.indices()) {
        if (slot == 0)
            continue;
        const QString doc = DocumentSlot(slot).path();
        if (doc.isEmpty() || doc == kUntitled)
            continue;
        // Absolute paths match even when the file is not on disk; canonical paths also catch a
        // document reached through a symbolic link. The second test needs both files to exist,
        // because canonicalFilePath is empty for a missing file and two missing files would
        // compare equal.
        const QFileInfo info(doc);
        if (info.absoluteFilePath() == target.absoluteFilePath()
            || (info.exists() && target.exists() && info.canonicalFilePath() == target.canonicalFilePath()))
            return true;
    }
    return false;
}

// By value: callers pass TempPreviewFile itself, which this clears.
void removeCopy(QString path)
{
    // A path this process did not write, or has already given up, is left alone, so a second call
    // for the same copy does nothing.
    if (!writtenCopies().contains(path))
        return;
    // The record is dropped before the open documents are checked. If the user has since opened a
    // document from this path, the file stays on disk and is no longer treated as a copy.
    writtenCopies().remove(path);
    if (TempPreviewFile == path)
        TempPreviewFile.clear();
    if (isOpenDocumentFile(path))
        return;
    ::unlink(QFile::encodeName(path).constData());
}

// Removes whatever file or link has the name, creates a new file and writes all the bytes. A
// failed write takes the partial file away again.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st { };
    if (::lstat(name.constData(), &st) == 0) {
        // A folder of that name is left alone; a link planted there is removed
        // as a link, never followed.
        if (S_ISDIR(st.st_mode))
            return false;
        if (::unlink(name.constData()) != 0)
            return false;
    }
    // O_EXCL makes the open fail if something took the name after the unlink above. O_CLOEXEC
    // keeps the descriptor from being passed on to programs this process starts.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    // write may take fewer bytes than it is offered, so the loop continues from where it stopped:
    // of 10000 bytes with 4096 taken, the next call offers 5904. A call interrupted by a signal is
    // repeated.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(name.constData());
            return false;
        }
        done += n;
    }
    // Some write errors are reported only at close, so its result counts as well.
    return ::close(fd) == 0;
}

// A copy in the document's own folder lets relative links and images resolve: for
// /site/a/index.htm it goes to /site/a/. An untitled document has no folder, so the file pane's
// folder is used, as it is for a named one when the settings say so.
QString chooseCopyFolder()
{
    const DocumentSlot doc = DocumentSlot::active();
    if (doc.path() == kUntitled || doc.path().isEmpty())
        return withSlash(filePaneFolder());
    if (frmSettings::holder()->imagesFromFilePane())
        return withSlash(filePaneFolder());
    return folderOf(doc.path());
}

// Reads ImageMessageShown but does not set it; showBrowseView and StartBrowser do that later. If
// the copy cannot be written in between, the message appears again at the next attempt.
void showImageMessage()
{
    if (ImageMessageShown || frmSettings::holder()->imageMessageOff())
        return;
    Dialogs::MsgBox(
        kImageMessage, Dialogs::Buttons::OK, Dialogs::Icon::Information, QString(), 0, EditorForm);
}

Dialogs::Answer askToSave()
{
    const QString text = QStringLiteral("[") + DocumentSlot::active().path()
        + QStringLiteral("] needs to be saved.\nWould you like to save it now?\n");
    return Dialogs::MsgBox(
        text, Dialogs::Buttons::YesNo, Dialogs::Icon::Exclamation, kSavePromptTitle, 0, EditorForm);
}

// The saved file, when the active document has one and it holds the text;
// empty otherwise (an Untitled document, or a save that did not happen).
QString savedFile()
{
    const DocumentSlot doc = DocumentSlot::active();
    const QString path = doc.path();
    // A modified document counts as having no saved file, since the file on disk would show older
    // text than the box.
    if (path.isEmpty() || path == kUntitled || doc.isModified() || !QFileInfo(path).isFile())
        return QString();
    return path;
}

// After a save for an external browser: the history starts again from the saved text.
void clearUndoHistory()
{
    const int slot = ActiveDocument;
    // Blanks levels 1 up to and including UndoDepth(). With a depth of 5, levels 1 to 5 are
    // emptied and UndoLevel ends at 5.
    for (int level = 1; level <= UndoDepth(); ++level) {
        UndoTables.setText(slot, level, QString());
        UndoTables.setCaret(slot, level, QStringLiteral("0"));
    }
    UndoLevel = UndoDepth();
    if (EditorForm)
        EditorForm->setUndoEnabled(false);
}

// Records an object only if it was enabled, so a control that was already off stays off after
// EnableEditingUI. Null, or an object that is neither action nor widget, is ignored.
void switchOff(QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object)) {
        if (action->isEnabled()) {
            switchedOff().append(action);
            action->setEnabled(false);
        }
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        if (widget->isEnabled()) {
            switchedOff().append(widget);
            widget->setEnabled(false);
        }
    }
}

// A disabled menu still runs its actions' shortcuts: every action goes off too.
void switchOffMenu(QMenu* menu)
{
    if (!menu)
        return;
    // A submenu is emptied of enabled actions before its own entry goes off. The recursive call
    // has already switched that entry off through menuAction, so the switchOff after it finds it
    // disabled and records nothing twice.
    for (QAction* a : menu->actions()) {
        if (a->menu())
            switchOffMenu(a->menu());
        switchOff(a);
    }
    switchOff(menu->menuAction());
}

// The menu entry and the toolbar button for paste. EnableEditingUI leaves both out of its loop and
// sets them from the clipboard instead.
bool isPasteControl(EditorWindow& w, QObject* object)
{
    return object == w.mnuEditItem[4] || object == EditorWindow::toolbarButton(w.Toolbar1, 16);
}

void showEditView(frmEditor& w)
{
    if (QToolBar* bar = w.toolBrowse) {
        // The Tag tells showBrowseView whether the toolbar has its images; any value but "full"
        // makes it load them again.
        bar->setProperty("Tag", QStringLiteral("empty"));
        Toolbars::ImageList* list = Toolbars::imageList(w, 3);
        list->unbind();
        list->clear();
        for (QAction* a : bar->actions())
            a->setIcon(QIcon());
    }
    w.picTabContainer[0]->raise();
    if (RichTextBox* box = w.txtEdit[ActiveDocument])
        box->SetFocus();
    // The copy goes before the file list is refreshed at the end, so the list is read again
    // without it.
    deleteTemporaryCopy();
    if (BrowserView* view = w.Browser())
        view->Stop();
    EnableEditingUI();
    if (w.filList)
        w.filList->Refresh();
}

void showBrowseView(frmEditor& w)
{
    if (w.toolBrowse && w.toolBrowse->property("Tag").toString() != QLatin1String("full"))
        Toolbars::LoadToolbarImages(QStringLiteral("toolBrowse"));
    DisableEditingUI();
    // DisableEditingUI switches off buttons 1 to 22, so button 11 can only be turned on after that
    // call. It stays in the record, and enabling it once more on the return changes nothing.
    if (QAction* browse = EditorWindow::toolbarButton(w.Toolbar1, 11))
        browse->setEnabled(true);
    BrowserView* view = w.Browser();
    switch (frmSettings::holder()->browseMode()) {
    case frmSettings::BrowseMode::AutoSave: {
        SaveDocument();
        // savedFile judges the save by its effect: the document must have a name, be unmodified
        // and exist on disk. Otherwise the case falls through to the temporary copy.
        const QString saved = savedFile();
        if (!saved.isEmpty()) {
            if (view)
                view->Navigate(fileAddress(saved), true);
            w.cboAddress->setEditText(saved);
            // The exact, case-sensitive search keeps a path from being listed twice, while paths
            // that differ only in case each get an entry.
            if (w.cboAddress->findText(saved, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                w.cboAddress->addItem(saved);
            break;
        }
        // Nothing saved (an Untitled document left unnamed): the copy instead.
        [[fallthrough]];
    }
    case frmSettings::BrowseMode::Prompt:
    case frmSettings::BrowseMode::TemporaryCopy:
        // AutoSave can fall through to here, so the mode is tested again and the question comes up
        // in Prompt mode only. Whatever the answer, the pane shows the copy; Yes merely saves the
        // document first.
        if (frmSettings::holder()->browseMode() == frmSettings::BrowseMode::Prompt
            && isDocumentModified(ActiveDocument) && askToSave() == Dialogs::Answer::Yes)
            SaveDocument();
        showImageMessage();
        if (!writeTemporaryCopy())
            return;
        if (view)
            view->Navigate(fileAddress(TempPreviewFile));
        w.cboAddress->setEditText(kTemporaryFile);
        ImageMessageShown = true;
        break;
    }
    w.picTabContainer[1]->raise();
    if (w.WebBrowser)
        w.WebBrowser->setFocus();
}

} // namespace

QString fileAddress(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

bool writeTemporaryCopy()
{
    RichTextBox* box = EditorForm ? EditorForm->txtEdit[ActiveDocument] : nullptr;
    if (!box)
        return false;
    const QString folder = chooseCopyFolder();
    // The folder is "/" both for the root itself and for a pane without a folder. The second test
    // singles out the missing folder, so that the copy does not land in the root by accident.
    if (folder == QLatin1String("/") && filePaneFolder().isEmpty())
        return false;
    const QString path = folder + Shutdown::kPreviewCopyName;
    // A document of that name is the user's own file, never a copy.
    if (isOpenDocumentFile(path))
        return false;
    QByteArray bytes = encodeText(box->Text(), DocumentSlot::active().fileFormat()).bytes;
    bytes += "\r\n";
    if (!writeBytes(path, bytes))
        return false;
    TempCopyFolder = folder;
    TempPreviewFile = path;
    // A missing entry starts at 0, so the first write stores 1. A second write while that copy is
    // still held stores 2, and a timer that remembers 1 then leaves the file alone.
    writtenCopies()[path] += 1;
    return true;
}

void deleteTemporaryCopy()
{
    if (!TempPreviewFile.isEmpty())
        removeCopy(TempPreviewFile);
}

void deleteAllCopies()
{
    // Pending timers are deleted rather than waited for; the copies they were meant for are
    // removed below.
    for (const QPointer<QTimer>& t : timers())
        if (t)
            delete t.data();
    timers().clear();
    // The paths are taken into a list of their own because removeCopy takes entries out of the
    // table during the loop.
    const QStringList paths = writtenCopies().keys();
    for (const QString& path : paths)
        removeCopy(path);
}

void setCopyDeleteDelay(int milliseconds)
{
    deleteDelay() = milliseconds;
}

int pendingDeletions()
{
    timers().removeAll(nullptr);
    return int(timers().size());
}

// ---- the pane ----

void TabStrip_Click()
{
    frmEditor* w = paneWindow();
    if (!w || !w->TabStrip)
        return;
    if (w->TabStrip->SelectedItem() == 2)
        showBrowseView(*w);
    else
        showEditView(*w);
}

// Adds to the record instead of replacing it. A second call before EnableEditingUI finds the
// controls already disabled, so what the first call noted is kept.
void DisableEditingUI()
{
    EditorWindow* w = EditorForm;
    if (!w)
        return;
    for (QWidget* c : { static_cast<QWidget*>(w->cboPat), static_cast<QWidget*>(w->dirList),
             static_cast<QWidget*>(w->drvList), static_cast<QWidget*>(w->filList) })
        switchOff(c);
    for (int n = 1; n <= 22; ++n)
        switchOff(EditorWindow::toolbarButton(w->Toolbar1, n));
    for (int t = 2; t <= 11; ++t)
        if (QToolBar* bar = w->toolbar(t))
            for (QAction* a : bar->actions())
                switchOff(a);
    switchOff(w->cboStySelect);
    switchOff(w->lblStySelect);
    // Other entries of the File and View menus keep their state while browsing, among them View
    // entries 13, 15 and 16, which registerHandlers connects to the change of view.
    for (int i : { 0, 1, 5, 6, 7, 9, 10, 14 })
        switchOff(w->mnuFileItem[i]);
    for (int i : { 7, 8, 10, 11 })
        switchOff(w->mnuViewItem[i]);
    for (QMenu* menu : { w->mnuEdit, w->mnuTools, w->mnuTags, w->mnuOptions, w->mnuHelp })
        switchOffMenu(menu);
}

void EnableEditingUI()
{
    EditorWindow* w = EditorForm;
    if (!w)
        return;
    // Copied and cleared together, so the next DisableEditingUI starts a new record. The local
    // copy is still needed at the end, where an empty list means nothing was switched off and
    // paste can stay as it is.
    const QList<QPointer<QObject>> list = switchedOff();
    switchedOff().clear();
    for (const QPointer<QObject>& object : list) {
        // An object destroyed while it was switched off has become a null guard and is skipped.
        if (!object || isPasteControl(*w, object))
            continue;
        if (auto* action = qobject_cast<QAction*>(object.data()))
            action->setEnabled(true);
        else if (auto* widget = qobject_cast<QWidget*>(object.data()))
            widget->setEnabled(true);
    }
    RichTextBox* box = w->txtEdit[ActiveDocument];
    // Cut, copy and undo depend on the present selection and history, not on their state before
    // browsing. This must follow the loop, which would otherwise turn them on regardless.
    w->setCutCopyEnabled(box && box->SelLength() > 0);
    RefreshUndoEnabled();
    // Paste follows the clipboard, as the window's timer keeps it.
    if (!list.isEmpty())
        w->setPasteEnabled(StatusLine::clipboardHasText());
}

void toolBrowse_ButtonClick(const QString& key)
{
    frmEditor* w = paneWindow();
    BrowserView* view = w ? w->Browser() : nullptr;
    if (!view)
        return;
    if (key == QLatin1String("Back"))
        view->GoBack();
    else if (key == QLatin1String("Stop"))
        view->Stop();
    else if (key == QLatin1String("Forward"))
        view->GoForward();
    else if (key == QLatin1String("Refresh"))
        view->Refresh();
    else if (key == QLatin1String("Home")) {
        // An empty address, here or for the product page, leads to no navigation; the click then
        // only gives the focus back to the view.
        const QString home = configValue(kHomeKey, QStringLiteral("about:blank"));
        if (!home.isEmpty())
            view->Navigate(home);
    } else if (key == QLatin1String("Quorvel")) {
        const QString page = configValue(kProductPageKey);
        if (!page.isEmpty())
            view->Navigate(page);
    }
    if (w->WebBrowser)
        w->WebBrowser->setFocus();
}

void cboAddress_Click()
{
    frmEditor* w = paneWindow();
    if (!w || updatingAddresses)
        return;
    const QString text = w->cboAddress->currentText();
    if (text.isEmpty())
        return;
    if (BrowserView* view = w->Browser()) {
        // A path typed or chosen from the list goes as a file address.
        const bool isPath = text.startsWith(QLatin1Char('/'));
        view->Navigate(isPath ? fileAddress(text) : text);
    }
    if (w->WebBrowser)
        w->WebBrowser->setFocus();
}

void WebBrowser_NavigateComplete2(const QString& address)
{
    frmEditor* w = paneWindow();
    if (!w)
        return;
    updatingAddresses = true;
    // The view's own location is preferred; the address passed in serves only when there is no
    // view.
    const QString current = w->Browser() ? w->Browser()->LocationURL() : address;
    // Keeps the latest address on top without duplicates: with A, B, C in the list, a visit to B
    // gives B, A, C.
    const int found = w->cboAddress->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        w->cboAddress->removeItem(found);
    // A temporary copy is recognised by its file name in any folder. It appears as a label and is
    // not added to the list.
    if (current.endsWith(Shutdown::kPreviewCopyName)) {
        w->cboAddress->setEditText(kTemporaryFile);
    } else {
        w->cboAddress->insertItem(0, current);
        w->cboAddress->setCurrentIndex(0);
    }
    updatingAddresses = false;
}

// Puts the label back over whatever was typed in the address box while the view still shows the
// copy.
void WebBrowser_GotFocus()
{
    frmEditor* w = paneWindow();
    if (w && w->Browser() && w->Browser()->LocationURL().endsWith(Shutdown::kPreviewCopyName))
        w->cboAddress->setEditText(kTemporaryFile);
}

namespace {

// Enter in the address box navigates; the combo box itself never sees it.
class AddressEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                cboAddress_Click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// A mouse over the Edit/Browse tabs names the active file in the status line.
class TabStripHover : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
            ShowActiveFileStatus();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void connectPane(frmEditor& w)
{
    if (w.TabStrip) {
        QObject::connect(w.TabStrip, &TabStripControl::Click, &w, [] { TabStrip_Click(); });
        auto* hover = new TabStripHover(w.TabStrip);
        for (QWidget* part :
            { static_cast<QWidget*>(w.TabStrip), static_cast<QWidget*>(w.TabStrip->tabBar()) }) {
            // Without mouse tracking a widget reports moves only while a button is held down, and
            // plain hovering would go unnoticed. The tab bar is a widget of its own, so both need
            // the filter.
            part->setMouseTracking(true);
            part->installEventFilter(hover);
        }
    }
    if (w.cboAddress) {
        // Keeps the combo box from adding typed text by itself; entries are added in
        // showBrowseView and WebBrowser_NavigateComplete2.
        w.cboAddress->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(w.cboAddress, &QComboBox::activated, &w, [](int) { cboAddress_Click(); });
        auto* filter = new AddressEnter(w.cboAddress);
        // One filter object watches the combo box and its line edit, so Enter is caught whichever
        // of them receives the key.
        w.cboAddress->installEventFilter(filter);
        if (QLineEdit* edit = w.cboAddress->lineEdit())
            edit->installEventFilter(filter);
    }
    if (w.toolBrowse)
        for (QAction* a : w.toolBrowse->actions()) {
            const QString key = a->data().toString();
            if (!key.isEmpty())
                QObject::connect(a, &QAction::triggered, &w, [key] { toolBrowse_ButtonClick(key); });
        }
}

void connectView(frmEditor& w)
{
    if (BrowserView* view = w.Browser()) {
        // The callbacks hold no pointer to the window; the functions they call look up the current
        // one each time.
        view->NavigateComplete2 = [](const QString& address) { WebBrowser_NavigateComplete2(address); };
        view->GotFocus = [] { WebBrowser_GotFocus(); };
    }
}

// ---- external browsers ----

void browseExternally(int n)
{
    const QString* paths[] = { &BrowserPath1, &BrowserPath2, &BrowserPath3 };
    if (n < 1 || n > 3)
        return;
    // Set before anything is shown, because StartBrowser takes the program from here. Buttons
    // count from 1, so button 2 reads index 1, which is BrowserPath2.
    ChosenBrowserPath = *paths[n - 1];
    EditorWindow* w = EditorForm;
    if (!w)
        return;
    // Returns false without starting a browser when no file holds the current text; the callers
    // then turn to showCopy.
    const auto showSaved = [] {
        const QString saved = savedFile();
        if (saved.isEmpty())
            return false;
        StartBrowser(fileAddress(saved));
        return true;
    };
    const auto showCopy = [] {
        showImageMessage();
        if (writeTemporaryCopy())
            StartBrowser(fileAddress(TempPreviewFile));
    };
    switch (frmSettings::holder()->browseMode()) {
    case frmSettings::BrowseMode::Prompt:
        // An unmodified document needs no question, but an untitled one still has no file and goes
        // out as a copy.
        if (!isDocumentModified(ActiveDocument)) {
            if (!showSaved())
                showCopy();
            return;
        }
        // SaveDocument runs only after a Yes. A No or a save that did not happen ends at showCopy
        // with the undo history untouched.
        if (askToSave() == Dialogs::Answer::Yes && SaveDocument() == SaveOutcome::Saved) {
            clearUndoHistory();
            if (showSaved())
                return;
        }
        showCopy();
        return;
    case frmSettings::BrowseMode::AutoSave:
        if (SaveDocument() == SaveOutcome::Saved) {
            clearUndoHistory();
            if (showSaved())
                return;
        }
        showCopy();
        return;
    case frmSettings::BrowseMode::TemporaryCopy:
        showCopy();
        return;
    }
}

void StartBrowser(const QString& address)
{
    if (QWidget* chooser = WindowRegistry::find(Forms::frmBrowse))
        chooser->close();
    ImageMessageShown = true;
    // Only the copy written for this address goes afterwards.
    const QString copy
        = !TempPreviewFile.isEmpty() && address == fileAddress(TempPreviewFile) ? TempPreviewFile : QString();
    if (!Launcher::startProgram(ChosenBrowserPath, { address })) {
        Dialogs::MsgBox(QStringLiteral("You must correct path to browser!"), Dialogs::Buttons::OK,
            Dialogs::Icon::Exclamation, QString(), 0, EditorForm);
        // No browser was started to read the copy, so it goes at once instead of after the delay.
        if (!copy.isEmpty())
            removeCopy(copy);
        return;
    }
    if (copy.isEmpty())
        return;
    // The browser reads the copy in its own time; the timer belongs to the
    // application, so it outlives any window.
    const int written = writtenCopies().value(copy);
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    // Path and count are captured by value, since TempPreviewFile may be empty or changed when the
    // timer fires. For a copy already removed, value() gives 0, which no recorded write has.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, copy, written] {
        if (writtenCopies().value(copy) == written)
            removeCopy(copy);
        // The timer is still delivering its own signal here, so its deletion has to wait for the
        // event loop.
        timer->deleteLater();
    });
    timers().append(timer);
    timer->start(deleteDelay());
}

void registerHandlers()
{
    coreHooks().StartBrowser = [](const QString& address) { StartBrowser(address); };
    const auto view = QStringLiteral("mnuViewItem");
    EditorWindow::setMenuHandler(view, 13, [] { Toolbars::Toolbar1_ButtonClick(QStringLiteral("Browse")); });
    EditorWindow::setMenuHandler(view, 15, [] {
        if (frmEditor* w = paneWindow()) {
            // Tabs count from 1 and containers from 0: tab 1 goes with picTabContainer[0], tab 2
            // with picTabContainer[1]. In the variant without the pane, paneWindow() is null and
            // the entry does nothing.
            w->TabStrip->setSelectedItem(1);
            w->picTabContainer[0]->raise();
        }
    });
    EditorWindow::setMenuHandler(view, 16, [] {
        if (frmEditor* w = paneWindow()) {
            w->TabStrip->setSelectedItem(2);
            w->picTabContainer[1]->raise();
        }
    });
}

} // namespace Preview
