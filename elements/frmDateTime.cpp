#include "elements/frmDateTime.h"

#include "core/Render.h"
#include "core/StatusLine.h"
#include "elements/DateFormat.h"
#include "elements/QuickDialogParts.h"
#include "kit/FormNames.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace elements;

frmDateTime::frmDateTime(QWidget* owner, const QLocale& locale)
    : QDialog(owner)
{
    parts::setUpDialog(this, Forms::frmDateTime, QStringLiteral("Date and Time"), 4560, 5340);
    setAttribute(Qt::WA_DeleteOnClose);
    using parts::placed;
    labFormat = placed(newLabel(this, QStringLiteral("labFormat"), QStringLiteral("Available formats:")), 120,
        120, 4200, 255);
    lstFormats = placed(newControl<QListWidget>(this, QStringLiteral("lstFormats")), 120, 420, 4300, 4230);
    ComCmdCancel = placed(
        newButton(this, QStringLiteral("ComCmdCancel"), QStringLiteral("Cancel")), 2145, 4800, 1095, 375);
    ComCmdOK
        = placed(newButton(this, QStringLiteral("ComCmdOK"), QStringLiteral("OK")), 3330, 4800, 1095, 375);
    connect(ComCmdOK, &QPushButton::clicked, this, &frmDateTime::ComCmdOK_Click);
    connect(ComCmdCancel, &QPushButton::clicked, this, &frmDateTime::ComCmdCancel_Click);

    // One reading for every entry, so the date and the time agree.
    lstFormats->addItems(dateTimeEntries(StatusLine::now(), locale));
    lstFormats->setCurrentRow(0);
    parts::centreOnOwner(this);
}

void frmDateTime::ComCmdOK_Click()
{
    if (const QListWidgetItem* entry = lstFormats->currentItem())
        InsertGeneratedText(GeneratedText { entry->text(), 0 });
    accept();
}

void frmDateTime::ComCmdCancel_Click()
{
    reject();
}
