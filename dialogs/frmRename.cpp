/*
 * Builds a small fixed-size dialog laid out in twips and trades names with its caller through
 * globals: the constructor reads RenameOldName into the box, and each way of closing writes its
 * result before the dialog ends.
 */
#include "dialogs/frmRename.h"

#include "core/Globals.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kWidth = 3990;
constexpr int kHeight = 1350;
} // namespace

frmRename::frmRename(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmRename);
    setWindowTitle(QStringLiteral("Rename"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(tw::px(kWidth), tw::px(kHeight));

    txtNewFileName = newTextBox(this, QStringLiteral("txtNewFileName"), RenameOldName);
    placeTwips(txtNewFileName, 360, 300, 3255, 285);
    txtNewFileName->selectAll();
    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    placeTwips(cmdOK, 360, 840, 975, 375);
    fitCaption(cmdOK);
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    placeTwips(cmdCancel, 2640, 840, 975, 375);
    fitCaption(cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &frmRename::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRename::cmdCancel_Click);
    // Enter in the box is OK.
    connect(txtNewFileName, &QLineEdit::returnPressed, this, &frmRename::cmdOK_Click);

    // Without an owner the dialog gets no place of its own; with one it is centred on the owner's
    // top-level window.
    if (owner)
        setWindowPlace(this, centredPlace(windowPlace(owner->window()), kWidth, kHeight), false);
    txtNewFileName->setFocus();
}

void frmRename::cmdOK_Click()
{
    // The name goes over exactly as typed, and RenameOldName keeps its value, unlike on the cancel
    // path.
    RenameNewName = txtNewFileName->text();
    accept();
}

void frmRename::cmdCancel_Click()
{
    reject();
}

void frmRename::reject()
{
    // Cancel, Escape and the close box all end here.
    RenameOldName.clear();
    // Set before the base call, which ends the dialog and lets a waiting exec return.
    RenameCancelled = 1;
    QDialog::reject();
}
