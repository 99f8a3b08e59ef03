/*
 * Gathers an address and a description, turns them into a link with emailMarkup and hands the
 * result to InsertGeneratedText. The constructor builds the controls and connects the two buttons,
 * whose handlers end the dialog through accept or reject.
 */
#include "elements/frmEmail.h"

#include "core/Render.h"
#include "elements/QuickDialogParts.h"
#include "elements/QuickMarkup.h"
#include "kit/FormNames.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace elements;

frmEmail::frmEmail(QWidget* owner)
    : QDialog(owner)
{
    // Sets the form up under its name and size before any control is placed in it.
    parts::setUpDialog(this, Forms::frmEmail, QStringLiteral("Email"), 4800, 3330);
    setAttribute(Qt::WA_DeleteOnClose);
    using parts::placed;
    fraEmail = placed(
        newFrame(this, QStringLiteral("fraEmail"), QStringLiteral("Email address")), 120, 60, 4560, 780);
    txtEmail = placed(newTextBox(fraEmail, QStringLiteral("txtEmail")), 120, 330, 4320, 315);
    fraDescription
        = placed(newFrame(this, QStringLiteral("fraDescription"), QStringLiteral("Link description")), 120,
            900, 4560, 1800);
    txtDescription = placed(
        parts::newMultiLineBox(fraDescription, QStringLiteral("txtDescription")), 120, 330, 4320, 1350);
    cmdCancel = placed(
        newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel")), 2385, 2820, 1095, 375);
    cmdOK = placed(newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK")), 3585, 2820, 1095, 375);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmEmail::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEmail::cmdCancel_Click);
    rememberWindowPlace(this);
}

// The texts are passed on as typed, with no check here, so an empty address also reaches
// emailMarkup. The boxes are read before accept, which ends the dialog and lets Qt delete it.
void frmEmail::cmdOK_Click()
{
    InsertGeneratedText(
        emailMarkup(txtEmail->text(), multiLineText(txtDescription), CaseSettings::current()));
    accept();
}

void frmEmail::cmdCancel_Click()
{
    reject();
}
