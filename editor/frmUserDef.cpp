/*
 * Moves one user button's text and tip at a time between the configuration store and a single pair
 * of edit boxes that all the tabs share. The selected tab is the sole record of which button is
 * being edited: switching tabs reloads the boxes from the store, and saving writes them back under
 * that tab's number. The free functions at the top own the key names and the line break
 * conversion, so reading and writing must both go through them.
 */
#include "editor/frmUserDef.h"

#include "core/Settings.h"
#include "editor/Toolbars.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/TabControls.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int kButtons = 14;
constexpr int kDesignWidth = 7200;
constexpr int kHeight = 4620;

const QString kUndefined = QStringLiteral("Undefined");

// The number is part of the stored key: button 3 lives under UDBaction3 and UDBtip3. A changed
// prefix would leave texts already saved unread.
QString actionKey(int n)
{
    return QStringLiteral("UDBaction%1").arg(n);
}

QString tipKey(int n)
{
    return QStringLiteral("UDBtip%1").arg(n);
}

QString tabCaption(int n)
{
    // Two blanks before one digit, one before two: the captions line up.
    return QStringLiteral("UDB") + (n < 10 ? QStringLiteral("  ") : QStringLiteral(" ")) + QString::number(n);
}

QString frameCaption(int n)
{
    return QStringLiteral("User Defined Button  ") + QString::number(n);
}

// The box shows line feeds; the store and the page hold the editor's CR LF.
QString storedForm(QString shown)
{
    // Existing CR LF pairs are reduced first, since expanding at once would turn them into CR CR
    // LF. "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
}

QString shownForm(QString stored)
{
    return stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

QString userButtonText(int n)
{
    return configValue(actionKey(n));
}

// An empty tip counts as none, so clearing the box and saving brings the placeholder back on the
// next read.
QString userButtonTip(int n)
{
    const QString tip = configValue(tipKey(n));
    return tip.isEmpty() ? kUndefined : tip;
}

frmUserDef::frmUserDef(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmUserDef);
    setWindowTitle(QStringLiteral("User Defined Toolbar"));
    // A tool window without minimise and maximise boxes.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    // The controls must exist before the first button's values can be put in them.
    buildControls();
    showButton(1);
}

void frmUserDef::buildControls()
{
    QStringList captions;
    for (int n = 1; n <= kButtons; ++n)
        captions << tabCaption(n);
    TabStrip = named(new TabStripControl(captions, this), QStringLiteral("TabStrip"));
    // Fourteen tabs in one row: the window grows with the desktop's font
    // rather than cutting the captions.
    int tabsPx = 0;
    for (int i = 0; i < TabStrip->tabCount(); ++i)
        tabsPx += TabStrip->tabBar()->naturalTabWidth(i);
    // Widths are in twips: tabs adding up to 6000 need 6600, so the design width of 7200 stands;
    // tabs adding up to 7000 widen the window to 7600. The strip's own side margins take 240 of
    // the extra 600.
    const int width = std::max(kDesignWidth, tw::fromPx(tabsPx) + 600);
    setFixedSize(tw::px(width), tw::px(kHeight));

    placeTwips(TabStrip, 120, 120, width - 240, 3660);
    fraUDB = newFrame(this, QStringLiteral("fraUDB"), frameCaption(1));
    placeTwips(fraUDB, 240, 600, width - 480, 3060);
    txtUDB = named(new QPlainTextEdit(fraUDB), QStringLiteral("txtUDB"));
    placeTwips(txtUDB, 120, 300, width - 720, 1860);
    txtUDB->setTabChangesFocus(true);
    txtUDB->setLineWrapMode(QPlainTextEdit::NoWrap);
    Label1 = newLabel(fraUDB, QStringLiteral("Label1"), QStringLiteral("Tool Tip"));
    placeTwips(Label1, 120, 2385, 1020, 285);
    fitCaption(Label1, 4);
    txtTip = newTextBox(fraUDB, QStringLiteral("txtTip"), kUndefined);
    placeTwips(txtTip, 1200, 2340, width - 1800, 330);

    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("Save"));
    placeTwips(cmdOK, width - 2400, 3960, 1020, 390);
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Close"));
    placeTwips(cmdCancel, width - 1260, 3960, 1020, 390);
    for (QPushButton* button : { cmdOK, cmdCancel })
        fitCaption(button, 12);
    // Enter in the tip box, or with the focus on Close, thus presses Save; in the multi-line box
    // it still starts a new line.
    cmdCancel->setAutoDefault(false);
    cmdOK->setDefault(true);
    // The strip and the frame are siblings that overlap, so the strip has to stay at the bottom of
    // the stack or it would cover the frame.
    TabStrip->lower();

    connect(TabStrip, &TabStripControl::Click, this, &frmUserDef::TabStrip_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmUserDef::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmUserDef::cmdCancel_Click);

    if (QWidget* owner = parentWidget())
        setWindowPlace(this, centredPlace(windowPlace(owner->window()), width, kHeight), false);
}

int frmUserDef::chosenButton() const
{
    // A selection outside the range, such as 0, is pulled to the nearest button, so no key is
    // formed for a button that does not exist.
    return std::clamp(TabStrip->SelectedItem(), 1, kButtons);
}

void frmUserDef::showButton(int n)
{
    fraUDB->setTitle(frameCaption(n));
    // Replacing the whole text also clears the undo history, so undo cannot bring one button's
    // text into another's.
    txtUDB->setPlainText(shownForm(userButtonText(n)));
    txtTip->setText(userButtonTip(n));
}

void frmUserDef::TabStrip_Click()
{
    // What was typed on the tab left and not saved is dropped.
    showButton(chosenButton());
}

void frmUserDef::cmdOK_Click()
{
    const int n = chosenButton();
    SettingsResult written;
    {
        // Both values go into one batch, whose scope closes before the tips are refreshed and
        // before a message box can run its own event loop; the result is declared outside to
        // outlive it.
        SettingsStore::Batch batch;
        saveConfig(actionKey(n), storedForm(txtUDB->toPlainText()));
        saveConfig(tipKey(n), txtTip->text());
        written = batch.commit();
    }
    Toolbars::refreshUserButtonTips();
    if (!written)
        Dialogs::MsgBox(QStringLiteral("The button could not be saved: ") + written.error,
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
}

void frmUserDef::cmdCancel_Click()
{
    close();
}
