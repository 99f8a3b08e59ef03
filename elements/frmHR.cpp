/*
 * Collects the settings of a horizontal rule and passes them as RuleFields to ruleMarkup, whose
 * text goes to InsertGeneratedText. The arrows beside the width and size boxes are tied to them as
 * buddies, so cmdOK_Click reads the boxes alone.
 */
#include "elements/frmHR.h"

#include "core/Render.h"
#include "elements/QuickDialogParts.h"
#include "elements/QuickMarkup.h"
#include "kit/FormNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace elements;

frmHR::frmHR(QWidget* owner)
    : QDialog(owner)
{
    parts::setUpDialog(this, Forms::frmHR, QStringLiteral("Horizontal Rule"), 4365, 2040);
    setAttribute(Qt::WA_DeleteOnClose);
    using parts::placed;

    lblAlign
        = placed(newLabel(this, QStringLiteral("lblAlign"), QStringLiteral("Align")), 150, 195, 900, 255);
    cboAlign = placed(newComboBox(this, QStringLiteral("cboAlign")), 1080, 150, 1560, 315);
    cboAlign->addItems({ QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right") });
    // No alignment is preselected; left alone, the box gives an empty align field and not "left".
    cboAlign->setCurrentIndex(-1);
    cboAlign->setEditText(QString());

    lblWidth
        = placed(newLabel(this, QStringLiteral("lblWidth"), QStringLiteral("Width")), 150, 645, 900, 255);
    txtWidth
        = placed(newTextBox(this, QStringLiteral("txtWidth"), QStringLiteral("100")), 1080, 600, 720, 315);
    // The arrows sit flush against their box: 1080 plus its width of 720 is 1800.
    UpDnWidth = placed(newControl<UpDownArrows>(this, QStringLiteral("UpDnWidth")), 1800, 600, 255, 315);
    // The percentage runs from 1 to 100 and starts at 100; the size below has a range of 0 to 99
    // and starts at 3.
    UpDnWidth->setRange(1, 100);
    UpDnWidth->setBuddy(txtWidth);
    lblPercent
        = placed(newLabel(this, QStringLiteral("lblPercent"), QStringLiteral("%")), 2100, 645, 300, 255);

    lblSize = placed(newLabel(this, QStringLiteral("lblSize"), QStringLiteral("Size")), 150, 1095, 900, 255);
    txtSize = placed(newTextBox(this, QStringLiteral("txtSize"), QStringLiteral("3")), 1080, 1050, 720, 315);
    UpDnSize = placed(newControl<UpDownArrows>(this, QStringLiteral("UpDnSize")), 1800, 1050, 255, 315);
    UpDnSize->setRange(0, 99);
    UpDnSize->setBuddy(txtSize);

    chkShade = placed(named(new QCheckBox(QStringLiteral("No shading"), this), QStringLiteral("chkShade")),
        150, 1545, 2400, 255);

    cmdOK = placed(newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK")), 3000, 150, 1095, 375);
    cmdCancel = placed(
        newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel")), 3000, 645, 1095, 375);

    // No default button: Enter presses nothing, Esc (QDialog's reject) is Cancel.
    connect(cmdOK, &QPushButton::clicked, this, &frmHR::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmHR::cmdCancel_Click);
    // Unlike the dialogs that remember their place, this one is centred on its owner each time it
    // is created.
    parts::centreOnOwner(this);
}

void frmHR::cmdOK_Click()
{
    // Width and size travel as text, not numbers, so whatever the boxes hold reaches ruleMarkup
    // unchanged, an empty text included.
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
