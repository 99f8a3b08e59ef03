/*
 * Shows the find and replace log and saves it to a file. The text is held twice: m_text keeps it
 * as given, with CR LF breaks, for appending and saving, while the text box shows a copy with
 * plain LF. Changes made here go through setLogText, which keeps the two in step. The window
 * starts with FindReplaceLog, and further entries come in through appendEntry.
 */
#include "dialogs/frmLog.h"

#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "dialogs/FindLog.h"
#include "dialogs/FindReplace.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>

namespace {

void showMainWindow()
{
    if (QWidget* main = ownerWindow()) {
        main->show();
        main->activateWindow();
    }
}

} // namespace

frmLog::frmLog(QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
{
    setObjectName(Forms::frmLog);
    setWindowTitle(QStringLiteral("Quorvel Find & Replace Log"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtLog = named(new QPlainTextEdit(this), QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A doubled ampersand shows as one; a single one would mark a shortcut key. The width below is
    // therefore measured with one.
    cmdCloseFR = named(new QPushButton(QStringLiteral("Close Advanced Find && Replace"), this),
        QStringLiteral("cmdCloseFR"));
    cmdClose = named(new QPushButton(QStringLiteral("Close Log"), this), QStringLiteral("cmdClose"));
    cmdSave = named(new QPushButton(QStringLiteral("Save Log"), this), QStringLiteral("cmdSave"));
    for (QPushButton* button : { cmdCloseFR, cmdClose, cmdSave })
        button->setAutoDefault(false);

    const QFontMetrics metrics(font());
    const int buttonHeight = std::max(375, tw::fromPx(cmdSave->sizeHint().height()));
    // At the least widths the row needs 120 + 3000 + 120 + 1400 + 120 + 1400 + 120 = 6280 twips,
    // so 7200 holds; cmdSave then starts at 5680 and cmdClose at 4160.
    const int wide = std::max(
        3000, tw::fromPx(metrics.horizontalAdvance(QStringLiteral("Close Advanced Find & Replace")) + 24));
    // Measured on one caption and used for both cmdClose and cmdSave, so the two match.
    const int narrow
        = std::max(1400, tw::fromPx(metrics.horizontalAdvance(QStringLiteral("Close Log")) + 24));
    const int width = std::max(7200, 120 + wide + 120 + narrow + 120 + narrow + 120);
    tw::place(txtLog, 120, 120, width - 240, 4200);
    int left = 120;
    tw::place(cmdCloseFR, left, 4440, wide, buttonHeight);
    left = width - 120 - narrow;
    tw::place(cmdSave, left, 4440, narrow, buttonHeight);
    left -= 120 + narrow;
    tw::place(cmdClose, left, 4440, narrow, buttonHeight);
    setFixedSize(tw::px(width), tw::px(4440 + buttonHeight + 120));
    // Centring uses rect(), so it has to follow setFixedSize.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    connect(cmdCloseFR, &QPushButton::clicked, this, [this] { cmdCloseFR_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });

    setLogText(FindReplaceLog);
}

void frmLog::setLogText(const QString& text)
{
    m_text = text;
    // replace() changes its string in place, hence the copy.
    txtLog->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // Scrolls to the end, where the newest entry is.
    txtLog->verticalScrollBar()->setValue(txtLog->verticalScrollBar()->maximum());
}

// An empty log first gets a header with the current time. FindReplaceLog is not changed here, just
// this window's text.
void frmLog::appendEntry(const QString& entry)
{
    QString text = m_text;
    if (text.isEmpty())
        text = findLogHeader(QDateTime::currentDateTime());
    setLogText(text + entry);
}

void frmLog::cmdCloseFR_Click()
{
    // The advanced dialog's own closing hands its texts over and stores "chkLog".
    if (QWidget* advanced = WindowRegistry::find(Forms::frmExtFind))
        advanced->close();
    // With WA_DeleteOnClose, close() leaves the deletion to the event loop, so this method can
    // still finish.
    close();
    showMainWindow();
}

void frmLog::cmdClose_Click()
{
    close();
    showMainWindow();
}

void frmLog::cmdSave_Click()
{
    // The program's folder is read-only; logs go to the user's data folder.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder may not exist yet, and the save dialog is to start in it.
    QDir().mkpath(dataFolder);
    CMDialog1.InitDir = dataFolder;
    CMDialog1.CancelError = false;
    CMDialog1.Filter = QStringLiteral("Log File (*.txt)|*.txt");
    CMDialog1.FilterIndex = 1;
    CMDialog1.FileName = QStringLiteral("Quorvel Log.txt");
    CMDialog1.Flags = CommonDialog::OverwritePrompt;
    CMDialog1.Owner = this;
    if (CMDialog1.ShowSave() != CommonDialog::Result::OK)
        return;
    // CR LF matches the breaks kept in m_text, and UTF-8 can hold any character from a path or
    // search text.
    TextFormat format;
    format.encoding = TextEncoding::Utf8;
    format.commonBreak = LineBreak::CrLf;
    const QString path = CMDialog1.FileName;
    const SaveTextResult saved = saveTextFile(path, m_text, format);
    // The text stays in the window after a failure, so it can be saved again elsewhere.
    if (!saved) {
        Dialogs::MsgBox(QStringLiteral("[") + QFileInfo(path).fileName()
                + QStringLiteral("] The log could not be saved:\r") + saved.error,
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QStringLiteral("Quorvel Save Error"), 0, this);
    }
}
