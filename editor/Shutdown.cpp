/*
 * Carries out the closing of the main window as one fixed sequence. Settings are stored first,
 * then the documents are closed, and ProceedFlag tells whether that went through. Only after this
 * point are slots, preview copies and other windows given up, and the program ended. Each step is
 * reported by name to an optional recorder, and the final step can be replaced.
 */
#include "editor/Shutdown.h"

#include "core/CoreHooks.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/SaveDocument.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/FileMenu.h"
#include "editor/Layout.h"
#include "editor/PaneLists.h"
#include "editor/Preview.h"
#include "kit/FormNames.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Shutdown {
namespace {

std::function<void()>& programEnd()
{
    static std::function<void()> end;
    return end;
}

std::function<void(const QString&)>& recorder()
{
    static std::function<void(const QString&)> r;
    return r;
}

void record(const QString& step)
{
    if (recorder())
        recorder()(step);
}

} // namespace

const QStringList& unloadOrder()
{
    // onCloseRequest unloads only what is named here, in this order, so a new window that needs
    // its own unloading has to be added.
    static const QStringList order = {
        Forms::frmAbout,
        Forms::frmAnchor,
        Forms::frmAttr,
        Forms::frmBody,
        Forms::frmBrowse,
        Forms::frmComment,
        Forms::frmDateTime,
        Forms::frmEmail,
        Forms::frmExtFind,
        Forms::frmFind,
        Forms::frmFont,
        Forms::frmFontList,
        Forms::frmForms,
        Forms::frmFrame,
        Forms::frmFtpAttr,
        Forms::frmFtpCommands,
        Forms::frmFtpFirewall,
        Forms::frmFtpInput,
        Forms::frmFtpMain,
        Forms::frmFtpRename,
        Forms::frmFtpSetup,
        Forms::frmGroup,
        Forms::frmHR,
        Forms::frmList,
        Forms::frmLog,
        Forms::frmMeta,
        Forms::frmMsgBox,
        Forms::frmMsgBox2,
        Forms::frmQImage,
        Forms::frmQTable,
        Forms::frmRename,
        Forms::frmScript,
        Forms::frmSettings,
        Forms::frmSpecChar,
        Forms::frmStyClass,
        Forms::frmStyles,
        Forms::frmStyLink,
        Forms::frmTable,
        Forms::frmElementEditor,
        Forms::frmUserDef,
    };
    return order;
}

void setProgramEnd(std::function<void()> end)
{
    programEnd() = std::move(end);
}

void setRecorder(std::function<void(const QString&)> r)
{
    recorder() = std::move(r);
}

void onCloseRequest(EditorWindow& w, QCloseEvent* event)
{
    DialogCancelError = false;
    // Raised again before the documents are closed, since a false left from an earlier refused
    // close would stop this one too.
    ProceedFlag = true;

    record(QStringLiteral("StoreFilePane"));
    {
        SettingsStore::Batch batch;
        saveConfig(QStringLiteral("txtDrive"), w.PaneDrive);
        saveConfig(QStringLiteral("txtDir"), w.PaneFolder);
    }
    record(QStringLiteral("StoreWindowPlace"));
    Layout::storePlace(w);

    record(QStringLiteral("CloseDocuments"));
    if (w.picTabBox.count() > 2)
        CloseAllDocuments();
    else
        CloseDocument();

    // No slot, copy or window has been released yet, so the program can carry on after a refusal.
    // The pane folder and window place stay stored.
    if (!ProceedFlag) {
        record(QStringLiteral("Refused"));
        if (event)
            event->ignore();
        return;
    }

    record(QStringLiteral("ReleaseSlots"));
    // Moves the active document off slot 1 before that slot's controls are unloaded.
    ActiveDocument = 0;
    ActivateDocument();
    w.tabCaption.unload(1);
    w.picTabBox.unload(1);
    w.txtEdit.unload(1);

    record(QStringLiteral("DeletePreviewCopy"));
    // Runs while EditorForm is still set, because removeCopy asks that window for its open
    // documents before it deletes a file.
    Preview::deleteAllCopies();

    for (const QString& name : unloadOrder()) {
        if (!WindowRegistry::isLoaded(name))
            continue;
        record(QStringLiteral("Unload ") + name);
        WindowRegistry::unload(name);
    }

    record(QStringLiteral("ClearEditorForm"));
    if (event)
        event->accept();
    // Cleared only if it still refers to this window, so that a pointer to another one survives.
    if (EditorForm == &w)
        EditorForm = nullptr;

    record(QStringLiteral("ReleaseValidator"));
    TidyValidator = nullptr;

    record(QStringLiteral("End"));
    if (programEnd())
        programEnd()();
    else
        QCoreApplication::quit();
}

} // namespace Shutdown
