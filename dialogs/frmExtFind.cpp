#include "dialogs/frmExtFind.h"

#include "core/DocumentSlots.h"
#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/OpenDocument.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "core/Undo.h"
#include "core/WindowRegistry.h"
#include "dialogs/DocumentReplace.h"
#include "dialogs/FindLog.h"
#include "dialogs/FindReplace.h"
#include "dialogs/ReplaceInFiles.h"
#include "dialogs/frmLog.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/BusyCursor.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "platform/Wildcard.h"
#include "platform/editbox/RichTextBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {

void showMainWindow()
{
    if (QWidget* main = ownerWindow()) {
        main->show();
        main->activateWindow();
    }
}

QString warningText()
{
    return QStringLiteral("This action could change files that are not open and you\rwill NOT have an "
                          "opportunity to undo these changes.\r\r                  Do you want to contine?");
}

// The paths of the open documents that have a file, in slot order.
QStringList openDocumentPaths()
{
    QStringList paths;
    if (!Shell)
        return paths;
    for (int slot = 1; slot <= Shell->tabCaption.ubound(); ++slot) {
        const DocumentSlot document(slot);
        if (!document.exists())
            continue;
        const QString path = document.path();
        if (!path.isEmpty() && path != kUntitled)
            paths += path;
    }
    return paths;
}

// The slot of the open document that names `path` (any spelling), or 0.
int openSlotOf(const QString& path)
{
    if (!Shell)
        return 0;
    for (int slot = 1; slot <= Shell->tabCaption.ubound(); ++slot) {
        const DocumentSlot document(slot);
        if (document.exists() && samePath(document.path(), path))
            return slot;
    }
    return 0;
}

// The list's entries without "Untitled", blanks and second spellings of a
// file listed already.
QStringList runEntries(const QListWidget* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) {
        const QString path = list->item(i)->text();
        if (path.trimmed().isEmpty() || path == kUntitled)
            continue;
        bool listed = false;
        for (const QString& earlier : entries) {
            if (samePath(earlier, path)) {
                listed = true;
                break;
            }
        }
        if (!listed)
            entries += path;
    }
    return entries;
}

frmLog* logWindow(bool create)
{
    if (auto* open = qobject_cast<frmLog*>(WindowRegistry::find(Forms::frmLog)))
        return open;
    if (!create)
        return nullptr;
    auto* window = new frmLog(ownerWindow());
    WindowRegistry::loaded(window);
    return window;
}

} // namespace

frmExtFind::frmExtFind(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(Forms::frmExtFind);
    setWindowTitle(QStringLiteral("Quorvel Advanced Find & Replace"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);

    Label1[0] = named(new QLabel(QStringLiteral("Find What:"), this), QStringLiteral("Label1(0)"));
    Label1[1] = named(new QLabel(QStringLiteral("Replace With:"), this), QStringLiteral("Label1(1)"));
    txtFind = named(new QPlainTextEdit(this), QStringLiteral("txtFind"));
    txtReplace = named(new QPlainTextEdit(this), QStringLiteral("txtReplace"));
    for (QPlainTextEdit* box : { txtFind, txtReplace }) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setTabChangesFocus(true);
    }
    Frame1 = named(new QGroupBox(QStringLiteral("Options"), this), QStringLiteral("Frame1"));
    chkCase = named(new QCheckBox(QStringLiteral("Match Case"), Frame1), QStringLiteral("chkCase"));
    OptRepAll = named(new QRadioButton(Frame1), QStringLiteral("OptRepAll"));
    Label2
        = named(new QLabel(QStringLiteral("Replace in all open files   (Untitled files excluded)"), Frame1),
            QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setBuddy(OptRepAll);
    OptRepSel = named(
        new QRadioButton(QStringLiteral("Replace in selected files"), Frame1), QStringLiteral("OptRepSel"));
    labFileList = named(
        new QLabel(QStringLiteral("List of replacement files:"), this), QStringLiteral("labFileList"));
    lstFiles = named(new QListWidget(this), QStringLiteral("lstFiles"));
    cmdFindFile = named(new QToolButton(this), QStringLiteral("cmdFindFile"));
    cmdFindFile->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    cmdFindFile->setToolTip(QStringLiteral("Add files"));
    cmdDirectory
        = named(new QPushButton(QStringLiteral("Add Directory"), this), QStringLiteral("cmdDirectory"));
    cmdRemove = named(new QPushButton(QStringLiteral("Remove File"), this), QStringLiteral("cmdRemove"));
    chkLog
        = named(new QCheckBox(QStringLiteral("Display log during search"), this), QStringLiteral("chkLog"));
    cmdClear = named(new QPushButton(QStringLiteral("Clear"), this), QStringLiteral("cmdClear"));
    cmdLog = named(new QPushButton(QStringLiteral("View Log"), this), QStringLiteral("cmdLog"));
    cmdCancel = named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("cmdCancel"));
    cmdOK = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdOK"));
    // No default button: Enter in a box never starts a run that rewrites files.
    for (QPushButton* button : { cmdDirectory, cmdRemove, cmdClear, cmdLog, cmdCancel, cmdOK }) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdLog, &QPushButton::clicked, this, [this] { cmdLog_Click(); });
    connect(cmdFindFile, &QToolButton::clicked, this, [this] { cmdFindFile_Click(); });
    connect(cmdDirectory, &QPushButton::clicked, this, [this] { cmdDirectory_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(chkCase, &QCheckBox::clicked, this, [this] { chkCase_Click(); });
    connect(OptRepAll, &QRadioButton::clicked, this, [this] { OptRepAll_Click(); });
    connect(OptRepSel, &QRadioButton::clicked, this, [this] { OptRepSel_Click(); });
    connect(lstFiles, &QListWidget::currentRowChanged, this, [this](int row) { lstFiles_Click(row); });
    connect(txtFind, &QPlainTextEdit::textChanged, this, [this] { txtFind_Change(); });
    connect(txtReplace, &QPlainTextEdit::textChanged, this, [this] { txtReplace_Change(); });

    layOut();

    // Load.
    chkLog->setChecked(
        GetSetting(kSettingsApp, kConfigSection, QStringLiteral("chkLog")) != QLatin1String("0"));
    FindReplaceLog.clear();
    frmLog* log = logWindow(true);
    log->setLogText(QString());
    log->cmdCloseFR->setVisible(true);
    OptRepAll->setChecked(true);
    cmdFindFile->setEnabled(false);
    cmdDirectory->setEnabled(false);
    cmdOK->setEnabled(false);
    cmdLog->setEnabled(false);
    fillWithOpenDocuments();
    if (lstFiles->count() > 0) {
        selectFirstEntry();
        txtReplace->setPlainText(ExtReplaceText);
    }
}

frmExtFind::~frmExtFind() = default;

void frmExtFind::layOut()
{
    const QFontMetrics metrics(font());
    auto fit = [&](const QString& text, int designed) {
        return std::max(designed, tw::fromPx(metrics.horizontalAdvance(text) + 24));
    };
    const int buttonHeight = std::max(375, tw::fromPx(cmdOK->sizeHint().height()));
    const int boxWidth = 4200;
    tw::place(Label1[0], 120, 120, boxWidth, 255);
    tw::place(txtFind, 120, 390, boxWidth, 810);
    tw::place(Label1[1], 120, 1290, boxWidth, 255);
    tw::place(txtReplace, 120, 1560, boxWidth, 810);

    const int frameLeft = 120 + boxWidth + 150;
    const int small = fit(QStringLiteral("Add Directory"), 1300);
    QList<QPushButton*> rightButtons { cmdOK, cmdCancel, cmdLog, cmdClear };
    int rightWidth = 0;
    for (QPushButton* button : rightButtons)
        rightWidth += fit(button->text(), 1000) + 90;
    const int rowWidth = 120 + 2 * small + 90 + 300 + rightWidth + 120;
    const int frameWidth = std::max(fit(QStringLiteral("Replace in selected files"), 2700) + 480,
        std::max(0, rowWidth - frameLeft - 120));
    const int width = frameLeft + frameWidth + 120;

    tw::place(Frame1, frameLeft, 120, frameWidth, 2250);
    tw::place(chkCase, 180, 360, frameWidth - 300, 300);
    tw::place(OptRepAll, 180, 840, 300, 300);
    tw::place(Label2, 480, 780, frameWidth - 600, 720);
    tw::place(OptRepSel, 180, 1650, frameWidth - 300, 300);

    tw::place(labFileList, 120, 2490, boxWidth, 255);
    tw::place(lstFiles, 120, 2760, width - 240 - 540, 1800);
    tw::place(cmdFindFile, width - 120 - 420, 2760, 420, 420);
    tw::place(chkLog, 120, 4650, fit(chkLog->text(), 3000) + 300, 300);

    const int top = 5070;
    int left = 120;
    for (QPushButton* button : { cmdDirectory, cmdRemove }) {
        tw::place(button, left, top, small, buttonHeight);
        left += small + 90;
    }
    int right = width - 120;
    for (QPushButton* button : rightButtons) {
        const int w = fit(button->text(), 1000);
        right -= w;
        tw::place(button, right, top, w, buttonHeight);
        right -= 90;
    }
    setFixedSize(tw::px(width), tw::px(top + buttonHeight + 150));
    if (QWidget* owner = parentWidget())
        move(owner->frameGeometry().center() - rect().center());
}

QString frmExtFind::findText() const
{
    return withCrLfBreaks(txtFind->toPlainText());
}

QString frmExtFind::replaceText() const
{
    return withCrLfBreaks(txtReplace->toPlainText());
}

void frmExtFind::fillWithOpenDocuments()
{
    lstFiles->clear();
    lstFiles->addItems(openDocumentPaths());
}

void frmExtFind::selectFirstEntry()
{
    if (lstFiles->count() > 0)
        lstFiles->setCurrentRow(0);
}

void frmExtFind::updateOkEnabled()
{
    if (m_running)
        return;
    if (txtFind->document()->isEmpty())
        cmdOK->setEnabled(false);
    if (!txtFind->document()->isEmpty() && !txtReplace->document()->isEmpty() && lstFiles->count() > 0)
        cmdOK->setEnabled(true);
}

void frmExtFind::txtFind_Change()
{
    updateOkEnabled();
}

void frmExtFind::txtReplace_Change()
{
    ExtReplaceText = txtReplace->toPlainText();
    updateOkEnabled();
}

void frmExtFind::chkCase_Click()
{
    MatchCase = chkCase->isChecked() ? 1 : 0;
    NewSearch = true;
    if (RichTextBox* box = activeDocumentBox())
        box->setSelStart(0);
}

void frmExtFind::OptRepAll_Click()
{
    cmdFindFile->setEnabled(false);
    cmdDirectory->setEnabled(false);
    fillWithOpenDocuments();
    selectFirstEntry();
    cmdRemove->setEnabled(true);
    if (!txtFind->document()->isEmpty() && !txtReplace->document()->isEmpty())
        cmdOK->setEnabled(true);
}

void frmExtFind::OptRepSel_Click()
{
    cmdFindFile->setEnabled(true);
    cmdDirectory->setEnabled(true);
    cmdOK->setEnabled(false);
    cmdRemove->setEnabled(false);
    lstFiles->clear();
}

void frmExtFind::lstFiles_Click(int index)
{
    m_lastClicked = index;
}

void frmExtFind::cmdRemove_Click()
{
    const int row = lstFiles->currentRow();
    if (row < 0)
        return;
    const int remembered = m_lastClicked;
    delete lstFiles->takeItem(row);
    if (remembered >= 1)
        lstFiles->setCurrentRow(std::min(remembered - 1, lstFiles->count() - 1));
    else if (lstFiles->count() > 0)
        lstFiles->setCurrentRow(0);
    if (lstFiles->count() == 0) {
        cmdRemove->setEnabled(false);
        cmdOK->setEnabled(false);
    }
}

void frmExtFind::cmdClear_Click()
{
    txtFind->clear();
    txtReplace->clear();
    lstFiles->clear();
    cmdOK->setEnabled(false);
    cmdRemove->setEnabled(false);
}

void frmExtFind::cmdLog_Click()
{
    frmLog* log = logWindow(true);
    log->show();
    log->raise();
}

void frmExtFind::cmdFindFile_Click()
{
    CMDialog1.Filter
        = QStringLiteral("Web Documents (*.htm;*.html;*.dhtml;*.shtml;*.ssi;*.asp;*.txt)|*.htm;*.html;"
                         "*.dhtml;*.shtml;*.ssi;*.asp;*.txt|Style Sheets(*.css)|*.css");
    CMDialog1.FileName.clear();
    CMDialog1.Flags = 2621952;
    CMDialog1.Owner = this;
    if (CMDialog1.ShowOpen() != CommonDialog::Result::OK) {
        cmdOK->setEnabled(false);
        if (lstFiles->count() == 0)
            cmdRemove->setEnabled(false);
        return;
    }
    QStringList chosen = CMDialog1.FileNames;
    if (chosen.isEmpty())
        chosen += CMDialog1.FileName;
    for (qsizetype i = chosen.size() - 1; i >= 0; --i) {
        QString path = chosen[i];
        if (path.isEmpty())
            continue;
        path[0] = path[0].toLower();
        bool listed = false;
        for (int row = 0; row < lstFiles->count() && !listed; ++row)
            listed = samePath(lstFiles->item(row)->text(), path);
        if (!listed)
            lstFiles->addItem(path);
    }
    selectFirstEntry();
    updateOkEnabled();
    cmdRemove->setEnabled(lstFiles->count() > 0);
}

void frmExtFind::cmdDirectory_Click()
{
    lstFiles->clear();
    if (QWidget* main = ownerWindow())
        BrowseOwnerWindow = QString::number(quintptr(main->winId()));
    BrowseForFolder();
    if (BrowseResultOK != 0) {
        ChosenFolder = BrowseChosenFolder();
        if (!ChosenFolder.isEmpty())
            ChosenFolder[0] = ChosenFolder[0].toLower();
        const QStringList patterns { QStringLiteral("*.htm"), QStringLiteral("*.dhtml"),
            QStringLiteral("*.shtml"), QStringLiteral("*.txt"), QStringLiteral("*.asp"),
            QStringLiteral("*.css") };
        for (const QString& pattern : patterns) {
            for (const QString& name : filesMatching(ChosenFolder, pattern, SpecialFiles::Listed))
                lstFiles->addItem(ChosenFolder + name);
        }
    } else {
        ChosenFolder.clear();
    }
    selectFirstEntry();
    updateOkEnabled();
    cmdRemove->setEnabled(lstFiles->count() > 0);
}

void frmExtFind::setRunning(bool running)
{
    m_running = running;
    for (QWidget* control : std::initializer_list<QWidget*> { txtFind, txtReplace, Frame1, lstFiles,
             cmdFindFile, cmdDirectory, cmdRemove, chkLog, cmdClear, cmdLog, cmdCancel, cmdOK }) {
        control->setEnabled(!running);
    }
    if (!running) {
        // Back to what the mode allows.
        const bool selected = OptRepSel->isChecked();
        cmdFindFile->setEnabled(selected);
        cmdDirectory->setEnabled(selected);
        cmdRemove->setEnabled(lstFiles->count() > 0);
        cmdLog->setEnabled(true);
        cmdOK->setEnabled(false);
        updateOkEnabled();
    }
}

void frmExtFind::yieldToEvents()
{
    const bool guarded = m_progress && m_progress->isVisible();
    QCoreApplication::processEvents(guarded ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void frmExtFind::cancelRun()
{
    if (m_running)
        m_cancelled = true;
}

void frmExtFind::addLogEntry(const QString& entry)
{
    frmLog* log = logWindow(true);
    if (chkLog->isChecked() && !log->isVisible()) {
        log->show();
        log->raise();
    }
    log->appendEntry(entry);
    FindReplaceLog = log->logText();
}

int frmExtFind::processOpenDocument(int slot, const QString& path)
{
    Shell->picTabBox_Click(slot);
    const DocumentSlot document(slot);
    const bool wasModified = document.isModified();
    const int count = replaceAllInDocument(slot, findText(), replaceText(), chkCase->isChecked());
    if (RichTextBox* box = document.box())
        box->setSelStart(0);
    if (count > 0) {
        Shell->setUndoEnabled(true);
        UndoTables.setCaret(slot, UndoLevel, QStringLiteral("0"));
    }
    setDocumentModified(slot, count > 0 || wasModified);
    addLogEntry(findLogEntry(path, count));
    return count;
}

void frmExtFind::processFile(const QString& path)
{
    // The file is read, replaced and written off the GUI thread; the window
    // keeps painting and the progress window keeps its Cancel meanwhile.
    FileReplaceOutcome outcome;
    const QString find = findText();
    const QString replacement = replaceText();
    const bool matchCase = chkCase->isChecked();
    std::unique_ptr<QThread> worker(
        QThread::create([&] { outcome = replaceInFile(path, find, replacement, matchCase); }));
    worker->start();
    while (!worker->isFinished()) {
        QEventLoop loop;
        connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        if (worker->isFinished())
            break;
        const bool guarded = m_progress && m_progress->isVisible();
        loop.exec(guarded ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    worker->wait();
    using Status = FileReplaceOutcome::Status;
    switch (outcome.status) {
    case Status::Replaced:
    case Status::NoHits:
        addLogEntry(findLogEntry(path, outcome.count, outcome.characterReferences));
        break;
    case Status::ReadFailed:
        addLogEntry(findLogSkipped(path, outcome.error));
        break;
    case Status::WriteFailed:
        addLogEntry(findLogNotWritten(path, outcome.count, outcome.error));
        break;
    }
}

void frmExtFind::cmdOK_Click()
{
    if (m_running || !Shell || txtFind->document()->isEmpty())
        return;
    ReplaceText = replaceText();
    FindText = findText();
    cmdLog->setEnabled(true);
    if (OptRepSel->isChecked()) {
        // No is the default: this rewrites files that no Undo can bring back.
        const Dialogs::Answer answer = Dialogs::MsgBox(
            warningText(), Dialogs::Buttons::YesNo, Dialogs::Icon::Exclamation, QString(), 1, this);
        if (answer != Dialogs::Answer::Yes)
            return;
    }
    const QStringList entries = runEntries(lstFiles);
    FindReplaceLog.clear();
    QPointer<frmExtFind> self(this);
    BusyCursor busy;
    m_cancelled = false;
    setRunning(true);

    auto* progress = new QProgressDialog(
        QStringLiteral("Replacing..."), QStringLiteral("Cancel"), 0, int(entries.size()), this);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setWindowTitle(windowTitle());
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setMinimumDuration(400);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setValue(0);
    connect(progress, &QProgressDialog::canceled, this, [this] { cancelRun(); });
    m_progress = progress;

    bool activatedAny = false;
    int done = 0;
    for (; done < entries.size(); ++done) {
        if (m_cancelled)
            break;
        const QString& path = entries[done];
        progress->setLabelText(QStringLiteral("Replacing in %1").arg(QFileInfo(path).fileName()));
        // Looked up now: a document may have been opened or closed while
        // the run yielded. An open document is changed in the editor only,
        // never behind its back on disk.
        if (const int slot = openSlotOf(path)) {
            processOpenDocument(slot, path);
            activatedAny = true;
        } else {
            processFile(path);
        }
        if (!self)
            return;
        progress->setValue(done + 1);
        emit entryDone(done, int(entries.size()));
        yieldToEvents();
        if (!self)
            return;
    }
    if (m_cancelled && done < entries.size())
        addLogEntry(findLogCancelled(int(entries.size()) - done));
    m_progress = nullptr;
    progress->deleteLater();

    if (activatedAny && DocumentSlot(ActiveDocument).exists()) {
        Shell->picTabBox_Click(ActiveDocument);
        if (RichTextBox* box = activeDocumentBox())
            box->setSelStart(LastFindCaret);
    }
    setRunning(false);
    if (!chkLog->isChecked()) {
        Dialogs::MsgBox(QStringLiteral("Find and Replace completed, see Log for details."),
            Dialogs::Buttons::OK, Dialogs::Icon::Information, QString(), 0, this);
    }
}

void frmExtFind::cmdCancel_Click()
{
    if (m_running)
        return;
    if (Shell && DocumentSlot(ActiveDocument).exists())
        Shell->picTabBox_Click(ActiveDocument);
    close();
    showMainWindow();
}

void frmExtFind::reject()
{
    cmdCancel_Click();
}

void frmExtFind::closeEvent(QCloseEvent* event)
{
    if (m_running) {
        event->ignore();
        return;
    }
    if (!m_closing) {
        m_closing = true;
        FindText = findText();
        MatchCase = chkCase->isChecked() ? 1 : 0;
        SaveSettingValue(kConfigSection, kSettingsApp, QStringLiteral("chkLog"),
            chkLog->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        // Closed, not deleted: this may run from the log window's own button.
        if (frmLog* log = logWindow(false))
            log->close();
    }
    event->accept();
}
