/*
 * Runs the active document through HTML Tidy and lets the user return the corrected text to it or
 * save it. Validate copies the text, starts the runner and leaves; the outcome arrives later in
 * runEnded, which fills the report, the message list and the corrected text. Once results are
 * shown, Validate stays disabled until they are discarded. The run's box and slot become the
 * validated pair only when the run succeeds, and Return Results writes through that pair. Closing
 * stops a run, withdraws the global engine pointer and unloads the preferences.
 */
#include "validation/frmTidyValidate.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Rtf.h"
#include "editor/EditorWindow.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/LineBreak.h"
#include "platform/SettingsStore.h"
#include "platform/TextFile.h"
#include "platform/editbox/RichTextBox.h"
#include "platform/tidy/TidyCharset.h"
#include "validation/TidyReport.h"
#include "validation/frmTidyAbout.h"
#include "validation/frmTidyConfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

const QString kSaveErrorTitle = QStringLiteral("Quorvel Save Error");

// The result views: read-only editing boxes.
RichTextBox* resultBox(QWidget* parent, const QString& name)
{
    auto* box = newControl<RichTextBox>(parent, name);
    box->setReadOnly(true);
    return box;
}

} // namespace

frmTidyValidate::frmTidyValidate(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(Forms::frmTidyValidate);
    setWindowTitle(QStringLiteral("HTMLTidy Validator"));
    setWindowFlags(
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    // The program ends with the main window; an open validator does not keep it running.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The engine first: the options are put into it while the window loads.
    m_engine = std::make_unique<TidyObject>();
    // A borrowed pointer: m_engine keeps the ownership, so closeEvent and the destructor clear the
    // global before the engine is destroyed.
    TidyValidator = m_engine.get();
    // Hidden until asked for; its load applies the last used option set and
    // the configuration-file mode to the engine.
    preferences = new frmTidyConfig(this);

    buildControls();
    // Needs buildControls first, since the button pointers it uses are null until then.
    setResultsState(false);
    loadWindowPlace(this);
}

frmTidyValidate::~frmTidyValidate()
{
    // The run was started with *m_engine. The runner is a child object and is deleted only after
    // this class's members, so a run has to be stopped here, while the engine still exists.
    if (isRunning())
        m_runner->cancel();
    unloadPreferences();
    // The global is cleared only while it still points to this window's engine; a pointer set by
    // someone else in the meantime is left alone.
    if (TidyValidator == m_engine.get())
        TidyValidator = nullptr;
}

void frmTidyValidate::unloadPreferences()
{
    // The QPointer becomes null once the preferences window is deleted, so a call after that does
    // nothing.
    if (!preferences)
        return;
    // The unload itself runs at once, while this window and its engine are still there; only the
    // deletion waits for the event loop.
    preferences->unload();
    // Later, not now: whoever is closing windows may still hold it in a list of windows.
    preferences->hide();
    preferences->deleteLater();
}

void frmTidyValidate::buildControls()
{
    // Positions and sizes are in twips, 1440 to the inch, and are converted to pixels. The size is
    // fixed, so the numbers below must add up to 7275 by 6450: the last button row ends at 6030 +
    // 375 = 6405.
    setFixedSize(tw::px(7275), tw::px(6450));

    cmdValidate = newButton(this, QStringLiteral("cmdValidate"), QStringLiteral("Validate Current File"));
    cmdConfig = newButton(this, QStringLiteral("cmdConfig"), QStringLiteral("Preferences..."));
    cmdAboutTidy = newButton(this, QStringLiteral("cmdAboutTidy"), QStringLiteral("About HTMLTidy"));
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    // Shared by the top and the bottom row, so their buttons line up. The step is 1770, a button
    // width of 1740 plus a gap of 30, and the last button ends at 5430 + 1740 = 7170.
    const int rowLeft[] = { 120, 1890, 3660, 5430 };
    QPushButton* top[] = { cmdValidate, cmdConfig, cmdAboutTidy, cmdCancel };
    for (int i = 0; i < 4; ++i) {
        placeTwips(top[i], rowLeft[i], 60, 1740, 375);
        fitCaption(top[i]);
    }

    fraComment = newFrame(this, QStringLiteral("fraComment"), QStringLiteral("HTMLTidy Comments"));
    placeTwips(fraComment, 60, 480, 7155, 1245);
    rtfComment = resultBox(fraComment, QStringLiteral("rtfComment"));
    placeTwips(rtfComment, 90, 255, 6975, 900);

    fraErrorLog = newFrame(this, QStringLiteral("fraErrorLog"),
        QStringLiteral("Error Log (Line numbers with word wrap turned off in Quorvel)"));
    // The frames are stacked with gaps of 45: the comments end at 480 + 1245 = 1725 and this frame
    // starts at 1770; it ends at 3495 and the next starts at 3540. A change of one height moves
    // everything below it.
    placeTwips(fraErrorLog, 60, 1770, 7155, 1725);
    ListView1 = newControl<QTreeWidget>(fraErrorLog, QStringLiteral("ListView1"));
    ListView1->setHeaderLabels({ QStringLiteral("Description") });
    ListView1->setRootIsDecorated(false);
    // Lets the view measure one row instead of all of them, which holds as long as each item is
    // one line with one icon.
    ListView1->setUniformRowHeights(true);
    placeTwips(ListView1, 90, 255, 6975, 1080);
    lblErrors = newControl<QLabel>(fraErrorLog, QStringLiteral("lblErrors"));
    placeTwips(lblErrors, 90, 1380, 4500, 255);
    lblWarnings = newControl<QLabel>(fraErrorLog, QStringLiteral("lblWarnings"));
    lblWarnings->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Ends at 4620 + 2445 = 7065, the right edge of the list above (90 + 6975).
    placeTwips(lblWarnings, 4620, 1380, 2445, 255);

    fraCorrected = newFrame(this, QStringLiteral("fraCorrected"), QStringLiteral("Corrected File"));
    placeTwips(fraCorrected, 60, 3540, 7155, 2445);
    rtfRepaired = resultBox(fraCorrected, QStringLiteral("rtfRepaired"));
    placeTwips(rtfRepaired, 90, 255, 6975, 2100);

    cmdReset = newButton(this, QStringLiteral("cmdReset"), QStringLiteral("Discard Results"),
        QStringLiteral("Discard results and reset window"));
    cmdSaveErrorFile = newButton(this, QStringLiteral("cmdSaveErrorFile"),
        QStringLiteral("Save Error Log..."), QStringLiteral("Save error log to a text file"));
    cmdSaveAs = newButton(this, QStringLiteral("cmdSaveAs"), QStringLiteral("Save Results As..."),
        QStringLiteral("Save validated file to another file name"));
    cmdreplaceToEdit = newButton(this, QStringLiteral("cmdreplaceToEdit"), QStringLiteral("Return Results"),
        QStringLiteral("Return results of validator to the active edit window"));
    QPushButton* bottom[] = { cmdReset, cmdSaveErrorFile, cmdSaveAs, cmdreplaceToEdit };
    for (int i = 0; i < 4; ++i) {
        placeTwips(bottom[i], rowLeft[i], 6030, 1740, 375);
        fitCaption(bottom[i]);
    }

    connect(cmdValidate, &QPushButton::clicked, this, &frmTidyValidate::cmdValidate_Click);
    connect(cmdConfig, &QPushButton::clicked, this, &frmTidyValidate::cmdConfig_Click);
    connect(cmdAboutTidy, &QPushButton::clicked, this, [this] {
        frmTidyAbout about(this);
        about.exec();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &frmTidyValidate::cmdCancel_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmTidyValidate::cmdReset_Click);
    connect(cmdSaveErrorFile, &QPushButton::clicked, this, &frmTidyValidate::cmdSaveErrorFile_Click);
    connect(cmdSaveAs, &QPushButton::clicked, this, &frmTidyValidate::cmdSaveAs_Click);
    connect(cmdreplaceToEdit, &QPushButton::clicked, this, &frmTidyValidate::cmdreplaceToEdit_Click);
}

// Switches between the two states of the window: ready for a run (false) or showing results
// (true). Other methods read the state back from cmdReset, so its enabled flag has to change
// together with the rest.
void frmTidyValidate::setResultsState(bool results)
{
    cmdValidate->setEnabled(!results);
    cmdReset->setEnabled(results);
    cmdSaveErrorFile->setEnabled(results);
    cmdSaveAs->setEnabled(results);
    cmdreplaceToEdit->setEnabled(results);
}

void frmTidyValidate::cmdValidate_Click()
{
    // One run at a time: a second start would overwrite m_runBox and m_runSlot, which belong to
    // the run still under way.
    if (isRunning())
        return;
    RichTextBox* box = DocumentSlot::active().box();
    if (!box || box->Text().isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("There is nothing in the current") + kCrLf
                + QStringLiteral("editor window to validate!"),
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
        return;
    }
    // A snapshot is validated, so typing in the editor during the run does not change what the
    // engine checks.
    valstring = box->Text();
    // Configuration-file mode without a file name is refused before anything starts. The
    // preferences are then shown modeless, so this handler can return at once.
    if (preferences && preferences->chkConfig->isChecked() && preferences->txtFilePath->text().isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("A Configuration File must be identified") + kCrLf
                + QStringLiteral("in the Preference Panel before this") + kCrLf
                + QStringLiteral("file can be validated!"),
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
        preferences->show();
        preferences->raise();
        return;
    }
    // Box and slot are remembered together, because a slot number alone could stand for a
    // different document by the time the run ends.
    m_runBox = box;
    m_runSlot = ActiveDocument;
    // Created at the first run and reused by later ones; as a child of this window it is deleted
    // with it.
    if (!m_runner)
        m_runner = new TidyRunner(this);
    // Comes before start, so that the cursor is already set when runEnded takes it back, however
    // early the run ends.
    showRunning(true);
    m_runner->start(
        *m_engine, valstring, [this](TidyWorker::End end, const TidyRunResult& run, const QString& why) {
            runEnded(end, run, why);
        });
}

// The calls must come in pairs: Qt keeps override cursors on a stack, and each true pushes one
// that a false has to pop. Validate is not enabled again here, because that depends on whether
// results are shown; runEnded decides it.
void frmTidyValidate::showRunning(bool running)
{
    if (running) {
        // The arrow beside the hourglass: Cancel can still be pressed.
        QApplication::setOverrideCursor(Qt::BusyCursor);
        cmdValidate->setEnabled(false);
        cmdConfig->setEnabled(false);
        cmdCancel->setToolTip(QStringLiteral("Stop the validation"));
        rtfComment->setText(QStringLiteral("HTML Tidy is checking the document...") + kCrLf
            + QStringLiteral("Press Cancel to stop it; the document stays as it is."));
    } else {
        QApplication::restoreOverrideCursor();
        cmdConfig->setEnabled(true);
        cmdCancel->setToolTip(QString());
    }
}

void frmTidyValidate::runEnded(TidyWorker::End end, const TidyRunResult& run, const QString& why)
{
    // Done first on each path, so the message boxes below appear with the normal cursor and
    // Preferences enabled.
    showRunning(false);
    if (end != TidyWorker::End::Finished) {
        // The last results, if any, stay; so does the document.
        cmdValidate->setEnabled(!cmdReset->isEnabled());
        QString said;
        if (end == TidyWorker::End::Cancelled) {
            said = QStringLiteral("The validation was cancelled. The document was left as it is.");
        } else if (end == TidyWorker::End::Crashed) {
            said = QStringLiteral("HTML Tidy stopped unexpectedly and could not finish this document") + kCrLf
                + QStringLiteral("(a page nested very deeply can do this). The document was left as it is.");
        } else {
            said = QStringLiteral("HTML Tidy could not be started: ") + why + kCrLf
                + QStringLiteral("The document was left as it is.");
        }
        rtfComment->setText(said);
        // The user asked for a cancel, so the text in the comment box is enough; a crash or a
        // failed start also gets a message box.
        if (end != TidyWorker::End::Cancelled)
            Dialogs::MsgBox(said, Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
        return;
    }

    // Set before ColorValidatedText, which reads the corrected text from this global and not from
    // a parameter.
    WorkText = run.text;
    // The engine's comments are shown before run.ok is tested, so a failed run still leaves its
    // report on screen.
    rtfComment->setText(shapeTidyReport(m_engine->Comments()));
    if (!run.ok) {
        cmdValidate->setEnabled(!cmdReset->isEnabled());
        Dialogs::MsgBox(QStringLiteral("An error has occured!") + kCrLf
                + QStringLiteral("It most likely is a Configuration File Error!") + kCrLf
                + QStringLiteral("Please review your Config File for errors") + kCrLf
                + QStringLiteral("and try to validate your file again!") + kCrLf
                + QStringLiteral("You will need to restart the validator!"),
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
        return;
    }
    // From here on the run counts as the validated one. The returns above leave the previous pair
    // untouched, so results that are still shown keep pointing to their own document.
    m_validatedBox = m_runBox;
    m_validatedSlot = m_runSlot;
    m_hasCorrectedText = run.hasOutput;
    if (run.hasOutput)
        ColorValidatedText();
    else // said in the box, never shown as an empty corrected file
        rtfRepaired->setText(run.noOutputReason);

    // The check box and the engine option run in opposite directions: a ticked box means errors
    // only, while the option ShowWarnings set to true means warnings too, hence the negation.
    const bool errorsOnly = preferences ? preferences->chkShowWarnings->isChecked()
                                        : !m_engine->Options().value(QStringLiteral("ShowWarnings")).toBool();
    lblErrors->setText(errorCountLabel(m_engine->TotalErrors(), errorsOnly));
    if (!errorsOnly)
        lblWarnings->setText(warningCountLabel(m_engine->TotalWarnings()));

    // Errors are added first and warnings after them, so the list is grouped by kind and not
    // sorted by line number.
    ListView1->clear();
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const QString& line : m_engine->errors()) {
        auto* item = new QTreeWidgetItem(ListView1, { line });
        item->setIcon(0, errorIcon);
    }
    for (const QString& line : m_engine->warnings()) {
        auto* item = new QTreeWidgetItem(ListView1, { line });
        item->setIcon(0, warningIcon);
    }
    // Last step: enables the four result buttons and disables Validate until the results are
    // discarded.
    setResultsState(true);
}

void frmTidyValidate::ColorValidatedText()
{
    setCodedText(*rtfRepaired, WorkText, ColorLevel(), CurrentRtfStyle());
}

void frmTidyValidate::cmdreplaceToEdit_Click()
{
    // The repaired box may hold only the reason why there is no output; without this test that
    // sentence would replace the user's document.
    if (!m_hasCorrectedText) {
        Dialogs::MsgBox(
            QStringLiteral("HTML Tidy wrote no corrected text for this document, so there is nothing "
                           "to return.")
                + kCrLf
                + QStringLiteral(
                    "Fix the errors listed and validate again; your document was left as it is."),
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
        return;
    }
    // The pointer is null if the box was destroyed. The slot must also still hold this same box:
    // if slot 2 was closed and given to a new document, the boxes differ and nothing is written.
    RichTextBox* target = m_validatedBox.data();
    const DocumentSlot validated(m_validatedSlot);
    if (!target || validated.box() != target) {
        Dialogs::MsgBox(QStringLiteral("The document that was validated has been closed.") + kCrLf
                + QStringLiteral("The corrected text was not returned; you can still save it with "
                                 "\"Save Results As...\"."),
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
        return;
    }
    // The validated document becomes the active one, which the insertion road writes to.
    if (ActiveDocument != m_validatedSlot)
        validated.activate();
    // Checked again because the activation may not have taken effect; going on would insert the
    // text into whichever document is active.
    if (ActiveDocument != m_validatedSlot)
        return;
    // The corrected text goes over the whole document in one insertion.
    validated.selectAll();
    // Replaces the selection just made, so selectAll has to come directly before it.
    InsertGeneratedText({ rtfRepaired->Text(), 0 });
    validated.setCaret(0);
    // No run is under way at this point, so this closes the window.
    cmdCancel_Click();
}

void frmTidyValidate::cmdReset_Click()
{
    setResultsState(false);
    lblErrors->clear();
    lblWarnings->clear();
    ListView1->clear();
    rtfRepaired->setText(QString());
    rtfComment->setText(QString());
    // Goes with the emptied box: without it the save and return handlers would accept an empty
    // text as a result.
    m_hasCorrectedText = false;
}

// Asks for a file name and writes the encoded content, and repeats the dialog only when access was
// denied and the user wants another location. Each other outcome ends the call, and the results in
// the window are not touched.
void frmTidyValidate::saveText(
    const QString& filter, const QString& defaultName, const QString& content, const QByteArray& encoding)
{
    for (;;) {
        Dialogs::FileDialogRequest request;
        request.kind = Dialogs::FileDialogKind::Save;
        request.fileName = defaultName;
        request.filter = filter;
        request.overwritePrompt = true;
        request.owner = this;
        const Dialogs::FileDialogResult chosen = Dialogs::provider().fileDialog(request);
        if (chosen.cancelled || chosen.paths.isEmpty())
            return;
        QString path = chosen.paths.first();
        if (path.isEmpty())
            return;
        // Only the first character changes: "C:\page.html" becomes "c:\page.html". The empty path
        // was ruled out above, so index 0 exists.
        path[0] = path.at(0).toLower();

        FileResult written;
        {
            // The inner block ends the busy cursor before a message box can open.
            BusyCursor busy;
            written = writeFileAtomically(path, TidyCharset::encode(content, encoding));
        }
        if (written)
            return;
        const QString text = saveFailureText(written.kind, path);
        switch (written.kind) {
        case FileErrorKind::PermissionDenied:
            if (Dialogs::MsgBox(text + kCrLf + kCrLf
                        + QStringLiteral("Would you like to save the file to a different location?"),
                    Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Exclamation, kSaveErrorTitle, 0, this)
                == Dialogs::Answer::Yes)
                continue;
            return;
        case FileErrorKind::DiskNotReady:
            Dialogs::MsgBox(text, Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, kSaveErrorTitle, 0, this);
            return;
        case FileErrorKind::ReadOnly:
        case FileErrorKind::PathNotFound:
            Dialogs::MsgBox(
                text, Dialogs::Buttons::OKCancel, Dialogs::Icon::Exclamation, kSaveErrorTitle, 0, this);
            return;
        default:
            return;
        }
    }
}

void frmTidyValidate::cmdSaveAs_Click()
{
    if (!m_hasCorrectedText) {
        Dialogs::MsgBox(
            QStringLiteral("HTML Tidy wrote no corrected text for this document, so there is nothing "
                           "to save."),
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
        return;
    }
    // In the encoding the engine wrote, so the page says what its bytes are.
    saveText(QStringLiteral("HTML Documents (*.htm;*.html)|*.htm;*.html|Other Web Documents "
                            "(*.asp;*.dhtml;*.shtml)|*.asp;*.dhtml;*.shtml|Text Files (*.txt)|*.txt|Style "
                            "Sheets(*.css)|*.css|All Files(*.*)|*.*"),
        QStringLiteral("validated.html"), rtfRepaired->Text(), m_engine->outputEncoding());
}

void frmTidyValidate::cmdSaveErrorFile_Click()
{
    // Takes the lists from the engine and not from the tree, so it needs no corrected text and
    // works for a run that gave only messages.
    saveText(QStringLiteral("Text Documents (*.txt)|*.txt"), QStringLiteral("ErrorLog.txt"),
        errorLogText(m_engine->errors(), m_engine->warnings()), "utf8");
}

void frmTidyValidate::cmdConfig_Click()
{
    if (!preferences)
        return;
    // Shown modeless by a refused run, it comes back modal.
    if (preferences->isVisible())
        preferences->hide();
    preferences->exec();
}

void frmTidyValidate::cmdCancel_Click()
{
    // During a run Cancel stops the run and the window stays.
    if (isRunning()) {
        m_runner->cancel();
        return;
    }
    close();
}

// Esc ends the window as Cancel does, close steps included.
void frmTidyValidate::reject()
{
    // During a run Esc therefore only stops the run, and a second Esc closes the window.
    cmdCancel_Click();
}

void frmTidyValidate::closeEvent(QCloseEvent* event)
{
    // Not QDialog's own close handling: it would call reject() again.
    if (!m_closing) {
        // Set before the steps below, so they run only once even if another close event arrives.
        m_closing = true;
        // Closing by the title bar comes here without passing cmdCancel_Click, so a run may still
        // be active; unlike Cancel, this stops it and closes the window as well.
        if (isRunning())
            m_runner->cancel();
        storeWindowPlace(this);
        if (TidyValidator == m_engine.get())
            TidyValidator = nullptr;
        unloadPreferences();
    }
    event->accept();
}
