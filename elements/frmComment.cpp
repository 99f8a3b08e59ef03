#include "elements/frmComment.h"

#include "core/DocumentSlots.h"
#include "core/Render.h"
#include "elements/QuickDialogParts.h"
#include "elements/QuickMarkup.h"
#include "kit/FormNames.h"
#include "platform/editbox/RichTextBox.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace elements;

frmComment::frmComment(QWidget* owner)
    : QDialog(owner)
{
    parts::setUpDialog(this, Forms::frmComment, QStringLiteral("Quorvel Comment Editor"), 5520, 2640);
    setAttribute(Qt::WA_DeleteOnClose);
    using parts::placed;
    txtComment = placed(parts::newMultiLineBox(this, QStringLiteral("txtComment")), 120, 120, 5280, 1800);
    ComCmdCancel = placed(
        newButton(this, QStringLiteral("ComCmdCancel"), QStringLiteral("Cancel")), 3120, 2070, 1095, 375);
    ComCmdOK
        = placed(newButton(this, QStringLiteral("ComCmdOK"), QStringLiteral("OK")), 4305, 2070, 1095, 375);
    connect(ComCmdOK, &QPushButton::clicked, this, &frmComment::ComCmdOK_Click);
    connect(ComCmdCancel, &QPushButton::clicked, this, &frmComment::ComCmdCancel_Click);

    if (RichTextBox* box = DocumentSlot::active().box())
        setMultiLineText(txtComment, box->SelText());
    parts::centreOnOwner(this);
}

void frmComment::ComCmdOK_Click()
{
    if (const auto comment = commentMarkup(multiLineText(txtComment)))
        InsertGeneratedText(*comment);
    accept();
}

void frmComment::ComCmdCancel_Click()
{
    reject();
}
