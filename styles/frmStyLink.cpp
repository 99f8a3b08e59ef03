/*
 * Collects a style sheet's file name and a title and inserts one LINK element made from them. The
 * browse button only fills the HREF box; nothing reaches the document before OK. OK composes the
 * markup in the current case settings, hands it to InsertGeneratedText and then closes.
 */
#include "styles/frmStyLink.h"

#include "core/CaseHelpers.h"
#include "core/Render.h"
#include "editor/ToolbarPictures.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "styles/CommonDialogOwner.h"
#include "styles/StyleMarkup.h"

#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Twips, like the numbers given to placeTwips; tw::px turns them into pixels for the fixed size.
constexpr int kWidth = 3765;
constexpr int kHeight = 2160;

} // namespace

frmStyLink::frmStyLink(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmStyLink);
    setWindowTitle(QStringLiteral("Link Element Editor"));
    setWindowFlags(
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(tw::px(kWidth), tw::px(kHeight));

    fraHref = newFrame(this, QStringLiteral("fraHref"), QStringLiteral("HREF (Style sheet file)"));
    placeTwips(fraHref, 120, 60, 3525, 690);
    txtHref = newTextBox(fraHref, QStringLiteral("txtHref"));
    placeTwips(txtHref, 120, 285, 2895, 315);
    cmdFind = named(new QToolButton(fraHref), QStringLiteral("cmdFind"));
    cmdFind->setAutoRaise(true);
    cmdFind->setIcon(QIcon(ToolbarPictures::picture(QStringLiteral("OPEN"))));
    cmdFind->setToolTip(QStringLiteral("Browse for a style sheet"));
    placeTwips(cmdFind, 3075, 270, 345, 345);

    fraTitle = newFrame(this, QStringLiteral("fraTitle"), QStringLiteral("Title"));
    placeTwips(fraTitle, 120, 810, 3525, 690);
    txtTitle = newTextBox(fraTitle, QStringLiteral("txtTitle"));
    placeTwips(txtTitle, 120, 285, 3285, 315);

    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    placeTwips(cmdCancel, 1230, 1650, 1155, 375);
    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    placeTwips(cmdOK, 2490, 1650, 1155, 375);
    // Enter in either text box acts as OK.
    cmdOK->setDefault(true);
    fitCaption(fraHref, 16);

    connect(cmdFind, &QToolButton::clicked, this, &frmStyLink::cmdFind_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmStyLink::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmStyLink::cmdCancel_Click);
    // Without an owner the dialog is left where the window system puts it.
    if (owner)
        setWindowPlace(this, centredPlace(windowPlace(owner->window()), kWidth, kHeight), false);
}

frmStyLink::~frmStyLink() = default;

void frmStyLink::cmdFind_Click()
{
    // A local object, so it is in force while the file dialog is open and ends on either way out.
    CommonDialogOwner owner(this);
    // The rest of the shared dialog's settings stay as its last user left them.
    CMDialog1.Filter = QStringLiteral("Style Sheets - (*.css)|*.css|All Files - (*.*)|*.*");
    // Cancelling leaves the HREF box as it was, typed text included.
    if (CMDialog1.ShowOpen() != CommonDialog::Result::OK)
        return;
    // The name alone: the link is relative to the page's folder.
    txtHref->setText(CMDialog1.FileTitle);
}

// Neither box is required: an empty one is written as an empty attribute, such as title="".
void frmStyLink::cmdOK_Click()
{
    InsertGeneratedText(styleLinkMarkup(txtHref->text(), txtTitle->text(), CaseSettings::current()));
    accept();
}

// Nothing shared was set, so there is nothing to undo, and Escape can use the base class's
// reject() directly.
void frmStyLink::cmdCancel_Click()
{
    reject();
}
