/*
 * Builds a small fixed-size box with one text field and returns its text through a global, with
 * the dialog result telling OK from Cancel.
 */
#include "dialogs/frmFtpInput.h"

#include "core/Globals.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kWidth = 3990;
constexpr int kHeight = 1770;
} // namespace

frmFtpInput::frmFtpInput(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmFtpInput);
    setWindowTitle(QStringLiteral("Directory Input"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(tw::px(kWidth), tw::px(kHeight));

    lblDirectory
        = newLabel(this, QStringLiteral("lblDirectory"), QStringLiteral("Enter a new Directory name:"));
    // In twips, the label and the field run from 360 to 3615, and cmdCancel ends there too, at
    // 2640 + 975.
    placeTwips(lblDirectory, 360, 180, 3255, 285);
    fitCaption(lblDirectory, 4);
    txtDirectory = newTextBox(this, QStringLiteral("txtDirectory"));
    placeTwips(txtDirectory, 360, 540, 3255, 315);
    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    placeTwips(cmdOK, 360, 1170, 975, 375);
    fitCaption(cmdOK);
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    placeTwips(cmdCancel, 2640, 1170, 975, 375);
    fitCaption(cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &frmFtpInput::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFtpInput::cmdCancel_Click);
    connect(txtDirectory, &QLineEdit::returnPressed, this, &frmFtpInput::cmdOK_Click);

    // Centred on the owner's top-level window, since the owner may be a child widget.
    if (owner)
        setWindowPlace(this, centredPlace(windowPlace(owner->window()), kWidth, kHeight), false);
    txtDirectory->setFocus();
}

void frmFtpInput::cmdOK_Click()
{
    // Written before accept(), so the name is there once the dialog has ended.
    NewDirectoryName = txtDirectory->text();
    accept();
}

// A name from an earlier OK may still be in NewDirectoryName, so a caller has to look at the
// dialog's result before using it.
void frmFtpInput::cmdCancel_Click()
{
    reject();
}
