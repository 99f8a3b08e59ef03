// Configuration files in the preferences: exporting the option controls as
// an HTML Tidy configuration file, and the mode in which a chosen file gives
// the engine its options and the option tabs are locked away.
#include "core/Globals.h"
#include "core/Settings.h"
#include "platform/Dialogs.h"
#include "platform/LineBreak.h"
#include "platform/TextFile.h"
#include "platform/VbNumbers.h"
#include "platform/tidy/TidyObject.h"
#include "validation/TidyReport.h"
#include "validation/frmTidyConfig.h"

#include <QCheckBox>
#include <QCursor>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

namespace {

const QString kValidatorSection = QStringLiteral("Validator");
const QString kModeKey = QStringLiteral("tidychkConfig");
const QString kPathKey = QStringLiteral("tidytxtFilePath");
const QString kTextFilter = QStringLiteral("Text Documents (*.txt)|*.txt");

std::function<QDateTime()>& clockSource()
{
    static std::function<QDateTime()> clock;
    return clock;
}

bool isExistingFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// Whether `window` is one of this window's own dialogs (a message box, a file dialog).
bool isOwnedBy(const QWindow* window, const QWindow* owner)
{
    for (const QWindow* w = window; w; w = w->transientParent())
        if (w == owner)
            return true;
    return false;
}

} // namespace

void frmTidyConfig::setClock(std::function<QDateTime()> clock)
{
    clockSource() = std::move(clock);
}

void frmTidyConfig::loadConfigFileMode()
{
    chkConfig->setChecked(
        isTickedValue(GetSetting(kSettingsApp, kValidatorSection, kModeKey, QStringLiteral("0"))));
    const QString path = GetSetting(kSettingsApp, kValidatorSection, kPathKey);
    if (isExistingFile(path)) {
        txtFilePath->setText(path);
        if (chkConfig->isChecked()) {
            if (TidyOptions* options = engine()) {
                options->Reset();
                // A file the engine refuses stays pending; the next run reports it.
                options->Load(path);
            }
        }
    } else {
        txtFilePath->clear();
        // Also when the box was empty already: the stored path is dropped.
        SaveSettingValue(kValidatorSection, kSettingsApp, kPathKey, QString());
    }
}

void frmTidyConfig::lockForConfigFile(bool locked)
{
    for (QWidget* widget : std::initializer_list<QWidget*> {
             txtSettingsName, cmdSaveConfig, lstSaved, cmdLoad, cmdDelete, lblName, fraSets, fraExp })
        widget->setEnabled(!locked);
    tbsOptions->setEnabled(!locked);
    if (locked) {
        while (tbsOptions->count() > 1)
            tbsOptions->removeTab(tbsOptions->count() - 1);
    } else {
        // Back without their tips, as they always came back.
        for (int i = tbsOptions->count(); i < 6; ++i) {
            const int at = tbsOptions->addTab(tidyTabCaptions().at(i));
            tbsOptions->setTabData(at, tidyTabCaptions().at(i));
        }
    }
    cmdExportSettings->setEnabled(!locked);
    txtFilePath->setEnabled(locked);
    cmdFilePathBrowse->setEnabled(locked);
    lblFilePath->setEnabled(locked);
    tbsOptions_Click();
}

void frmTidyConfig::chkConfig_Click()
{
    const bool ticked = chkConfig->isChecked();
    lockForConfigFile(ticked);
    if (!ticked) {
        // The controls are in force again, and only they: options that the
        // file set and no control covers go back to the engine's defaults.
        if (TidyOptions* options = engine())
            options->Reset();
        ResetOptions();
    }
    SaveSettingValue(
        kValidatorSection, kSettingsApp, kModeKey, ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmTidyConfig::cmdFilePathBrowse_Click()
{
    Dialogs::FileDialogRequest request;
    request.kind = Dialogs::FileDialogKind::Open;
    request.filter = kTextFilter;
    request.fileMustExist = true;
    request.owner = this;
    const Dialogs::FileDialogResult chosen = Dialogs::provider().fileDialog(request);
    txtFilePath->setText(chosen.cancelled || chosen.paths.isEmpty() ? QString() : chosen.paths.first());
}

void frmTidyConfig::cmdExportSettings_Click()
{
    Dialogs::FileDialogRequest request;
    request.kind = Dialogs::FileDialogKind::Save;
    request.fileName = QStringLiteral("TidyConfig.txt");
    request.filter = kTextFilter;
    request.overwritePrompt = true;
    request.owner = this;
    const Dialogs::FileDialogResult chosen = Dialogs::provider().fileDialog(request);
    if (chosen.cancelled || chosen.paths.isEmpty())
        return;
    QString path = chosen.paths.first();
    if (path.isEmpty())
        return;
    path[0] = path.at(0).toLower();

    const QDateTime now = clockSource() ? clockSource()() : QDateTime::currentDateTime();
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const FileResult written
        = writeFileAtomically(path, tidyConfigFileBytes(controlValues(), now, QLocale()));
    QGuiApplication::restoreOverrideCursor();
    if (written)
        return;
    const QString text = saveFailureText(written.kind, path);
    if (text.isEmpty())
        return;
    const bool withCancel
        = written.kind == FileErrorKind::ReadOnly || written.kind == FileErrorKind::PathNotFound;
    Dialogs::MsgBox(text, withCancel ? Dialogs::Buttons::OKCancel : Dialogs::Buttons::OK,
        Dialogs::Icon::Exclamation, QStringLiteral("Quorvel Save Error"), 0, this);
}

void frmTidyConfig::cmdOK_Click()
{
    if (chkConfig->isChecked()) {
        const QString path = txtFilePath->text();
        if (!isExistingFile(path)) {
            Dialogs::MsgBox(QStringLiteral("Must have a valid configuration file") + kCrLf
                    + QStringLiteral("identified in the configuration file box!\""),
                Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
            return;
        }
        if (TidyOptions* options = engine()) {
            options->Reset();
            options->Load(path);
        }
    }
    hide();
}

void frmTidyConfig::focusWindowChanged(QWindow* window)
{
    QWindow* own = windowHandle();
    const QPointer<QWindow> previous = m_lastFocus;
    m_lastFocus = window;
    if (!own || window != own)
        return;
    if (m_awaitingActivation) {
        m_awaitingActivation = false;
        return;
    }
    // Reached from another window of the program; not back from its own
    // message box or file dialog (which would bring the note again and
    // again), nor from another program.
    if (previous && previous != own && !isOwnedBy(previous, own))
        showActivationMessage();
}

void frmTidyConfig::showActivationMessage()
{
    const QString stored = GetSetting(kSettingsApp, kValidatorSection, kModeKey, QStringLiteral("0"));
    if (!vbIsNumeric(stored) || vbVal(stored) != 1)
        return;
    // After the showing or activation has been handled, so that the box opens over the window.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        Dialogs::MsgBox(QStringLiteral("Preferences were previously set with the") + kCrLf
                + QStringLiteral("\"Use Configuration File\" box selected.") + kCrLf
                + QStringLiteral("This has disabled all other options."),
            Dialogs::Buttons::OK, Dialogs::Icon::Information, QString(), 0, this);
    });
}
