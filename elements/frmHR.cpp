#include "elements/frmHR.h"

#include "elements/QuickDialogParts.h"
#include "elements/QuickMarkup.h"
#include "kit/WindowHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace elements;

frmHR::frmHR(QWidget* owner)
    : QDialog(owner)
{
    parts::setUpDialog(this, QStringLiteral("frmHR"), QStringLiteral("Horizontal Rule"), 4365, 2040);
    setAttribute(Qt::WA_DeleteOnClose);

    lblAlign = parts::label(this, QStringLiteral("lblAlign"), QStringLiteral("Align"), 150, 195, 900);
    cboAlign = parts::editableCombo(this, QStringLiteral("cboAlign"),
        { QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right") }, 1080, 150, 1560);

    lblWidth = parts::label(this, QStringLiteral("lblWidth"), QStringLiteral("Width"), 150, 645, 900);
    txtWidth = parts::lineEdit(this, QStringLiteral("txtWidth"), 1080, 600, 720);
    txtWidth->setText(QStringLiteral("100"));
    UpDnWidth = new UpDownArrows(this);
    UpDnWidth->setObjectName(QStringLiteral("UpDnWidth"));
    placeTwips(UpDnWidth, 1800, 600, 255, 315);
    UpDnWidth->setRange(1, 100);
    UpDnWidth->setBuddy(txtWidth);
    lblPercent = parts::label(this, QStringLiteral("lblPercent"), QStringLiteral("%"), 2100, 645, 300);

    lblSize = parts::label(this, QStringLiteral("lblSize"), QStringLiteral("Size"), 150, 1095, 900);
    txtSize = parts::lineEdit(this, QStringLiteral("txtSize"), 1080, 1050, 720);
    txtSize->setText(QStringLiteral("3"));
    UpDnSize = new UpDownArrows(this);
    UpDnSize->setObjectName(QStringLiteral("UpDnSize"));
    placeTwips(UpDnSize, 1800, 1050, 255, 315);
    UpDnSize->setRange(0, 99);
    UpDnSize->setBuddy(txtSize);

    chkShade
        = parts::checkBox(this, QStringLiteral("chkShade"), QStringLiteral("No shading"), 150, 1545, 2400);

    cmdOK = parts::button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), 3000, 150);
    cmdCancel = parts::button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 3000, 645);

    // No default button: Enter presses nothing, Esc (QDialog's reject) is Cancel.
    connect(cmdOK, &QPushButton::clicked, this, &frmHR::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmHR::cmdCancel_Click);
    parts::centreOnOwner(this);
}

void frmHR::cmdOK_Click()
{
    RuleFields fields;
    fields.align = cboAlign->currentText();
    fields.width = txtWidth->text();
    fields.size = txtSize->text();
    fields.noShade = chkShade->isChecked();
    InsertGeneratedText(ruleMarkup(fields, CaseSettings::current()));
    accept();
}

void frmHR::cmdCancel_Click()
{
    reject();
}
