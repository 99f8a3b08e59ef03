#include "elements/frmDateTime.h"

#include "core/StatusLine.h"
#include "elements/DateFormat.h"
#include "elements/QuickDialogParts.h"
#include "kit/GeneratedText.h"
#include "kit/WindowHelpers.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace elements;

frmDateTime::frmDateTime(QWidget* owner, const QLocale& locale)
    : QDialog(owner)
{
    parts::setUpDialog(this, QStringLiteral("frmDateTime"), QStringLiteral("Date and Time"), 4560, 5340);
    setAttribute(Qt::WA_DeleteOnClose);
    labFormat = parts::label(
        this, QStringLiteral("labFormat"), QStringLiteral("Available formats:"), 120, 120, 4200);
    lstFormats = new QListWidget(this);
    lstFormats->setObjectName(QStringLiteral("lstFormats"));
    placeTwips(lstFormats, 120, 420, 4300, 4230);
    ComCmdCancel = parts::button(this, QStringLiteral("ComCmdCancel"), QStringLiteral("Cancel"), 2145, 4800);
    ComCmdOK = parts::button(this, QStringLiteral("ComCmdOK"), QStringLiteral("OK"), 3330, 4800);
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
