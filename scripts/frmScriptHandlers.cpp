// The reactions of the script generator's controls: enabling on the browser
// check, the combo list, the scroller's line limit, the revision statements
// and the status bar options.
#include "kit/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "scripts/ScriptControls.h"
#include "scripts/frmScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

namespace {

// Blanks only, as the list has always trimmed its names (tabs stay).
QString trimBlanks(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

constexpr int kMaxComboEntries = 100;

} // namespace

void frmScript::setBrowserCheckEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*> { txtOKtext, txtOKurl, optOKtext, optOKmess, optOKurl,
             optOKdo, txtNotOKtext, txtNotOKurl, optNotOKtext, optNotOKmess, optNotOKurl, optNotOKdo })
        w->setEnabled(enabled);
}

void frmScript::browserCheckChanged(QCheckBox* box, QComboBox* versions, QCheckBox* other)
{
    if (box->isChecked()) {
        versions->setEnabled(true);
        setBrowserCheckEnabled(true);
        return;
    }
    versions->setEnabled(false);
    // The other browser's test still needs the OK and Not-OK controls.
    if (other->isChecked())
        return;
    setBrowserCheckEnabled(false);
}

void frmScript::okOptionChanged()
{
    const bool text = optOKtext->isChecked() || optOKmess->isChecked();
    const bool url = optOKurl->isChecked();
    txtOKtext->setEnabled(text);
    txtOKurl->setEnabled(url);
    BrwOKtoolbar->setEnabled(url);
}

void frmScript::selectComboEntry(int row)
{
    {
        const QSignalBlocker quiet(lstCombo);
        lstCombo->setCurrentRow(row);
    }
    // Selecting by code runs the click step, as a click by the user does.
    lstCombo_Click();
}

void frmScript::cmdComboAdd_Click()
{
    // The addresses have 100 slots; a 101st entry would have nowhere to go.
    if (lstCombo->count() >= kMaxComboEntries) {
        Dialogs::MsgBox(QStringLiteral("The combo list holds at most 100 entries."), Dialogs::Buttons::OK,
            Dialogs::Icon::Exclamation, QString(), 0, this);
        return;
    }
    lstCombo->addItem(txtComboName->text());
    for (int row = 0; row < lstCombo->count(); ++row)
        selectComboEntry(row);
    cmdComboRemove->setEnabled(true);
    ComboUrls[size_t(lstCombo->count())] = txtComboURL->text();
}

void frmScript::lstCombo_Click()
{
    QListWidgetItem* item = lstCombo->currentItem();
    if (!item)
        return;
    txtComboName->setText(trimBlanks(item->text().left(59)));
}

void frmScript::cmdComboNew_Click()
{
    txtComboName->clear();
    txtComboURL->clear();
    txtComboName->setFocus();
}

void frmScript::cmdComboRemove_Click()
{
    const int p = lstCombo->currentRow();
    // Nothing selected (the user can deselect with Ctrl+click): nothing to take out.
    if (p < 0 || p >= lstCombo->count())
        return;
    const int count = lstCombo->count();
    {
        const QSignalBlocker quiet(lstCombo);
        delete lstCombo->takeItem(p);
    }
    for (int slot = p + 1; slot < count; ++slot)
        ComboUrls[size_t(slot)] = ComboUrls[size_t(slot + 1)];
    ComboUrls[size_t(count)].clear();

    const int left = lstCombo->count();
    if (left == 0) {
        cmdComboRemove->setEnabled(false);
        txtComboName->clear();
        cmdComboAdd->setEnabled(false);
        return;
    }
    selectComboEntry(p >= 1 ? p - 1 : 0);
}

void frmScript::applyScrollerLimit()
{
    // The limit needs a whole number; any other text keeps the limit in force.
    const QString text = cboScrollerLength->currentText().trimmed();
    bool whole = false;
    const int limit = text.toInt(&whole);
    if (!whole || limit < 0)
        return;
    for (KeepTextLengthLimit* l : scrollerLimits)
        l->setLimit(limit);
}

void frmScript::chkTimeUsed_Click()
{
    const bool used = chkTimeUsed->isChecked();
    txtDateRev[0]->setVisible(used);
    labRevisedTime->setVisible(used);
    txtDateRev[0]->setText(used ? QStringLiteral("Last revised at") : QString());
    txtDateRev[1]->setText(used ? QStringLiteral("on") : QStringLiteral("Last revised on"));
}

void frmScript::statusOptionChanged()
{
    const bool write = optStatusWrite->isChecked();
    for (size_t i = 1; i < txtStatus.size(); ++i)
        txtStatus[i]->setEnabled(write);
    cboStatusDelay->setEnabled(write);
    cboStatusPause->setEnabled(!write);
}
