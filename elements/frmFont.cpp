/*
 * Collects size, colour and face for a FONT element and wraps the active document's selection in
 * it. The colour button fills its box from the shared CMDialog1. The face button opens
 * frmFontList, which writes the chosen name into FontTextFace itself, guided by the global
 * FontListTarget. FontCmdOK_Click checks the size, builds the markup from the boxes and the
 * selection, and closes the dialog.
 */
#include "elements/frmFont.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/WindowRegistry.h"
#include "elements/QuickDialogParts.h"
#include "elements/QuickMarkup.h"
#include "elements/frmFontList.h"
#include "kit/FormNames.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"
#include "platform/editbox/RichTextBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

using namespace elements;

namespace {
constexpr int kColorDialogPresetColor = 0x1; // start from the given colour
constexpr int kRed = 255;
} // namespace

frmFont::frmFont(QWidget* owner)
    : QDialog(owner)
{
    parts::setUpDialog(this, Forms::frmFont, QStringLiteral("Quorvel Quick Font"), 4575, 2160);
    setAttribute(Qt::WA_DeleteOnClose);
    using parts::placed;

    lblSize = placed(newLabel(this, QStringLiteral("lblSize"), QStringLiteral("Size")), 150, 195, 780, 255);
    FontComboSize1 = placed(newComboBox(this, QStringLiteral("FontComboSize1")), 960, 150, 735, 315);
    FontComboSize1->addItems({ QStringLiteral("+"), QStringLiteral("-") });
    FontComboSize2 = placed(newComboBox(this, QStringLiteral("FontComboSize2")), 1755, 150, 735, 315);
    for (int n = 1; n <= 7; ++n)
        FontComboSize2->addItem(QString::number(n));
    // Both boxes start with no entry chosen and no text, so that a user who leaves them alone
    // gives no size; otherwise the first entries could pass for a choice.
    for (QComboBox* size : { FontComboSize1, FontComboSize2 }) {
        size->setCurrentIndex(-1);
        size->setEditText(QString());
    }

    lblColor
        = placed(newLabel(this, QStringLiteral("lblColor"), QStringLiteral("Color")), 150, 645, 780, 255);
    FontTextColor = placed(newTextBox(this, QStringLiteral("FontTextColor")), 960, 600, 1980, 315);
    FontToolBarColor = placed(parts::newPictureButton(this, QStringLiteral("FontToolBarColor"),
                                  QStringLiteral("COLOR"), QStringLiteral("Set Font Color")),
        2985, 593, 330, 330);

    lblFace = placed(newLabel(this, QStringLiteral("lblFace"), QStringLiteral("Face")), 150, 1095, 780, 255);
    FontTextFace = placed(newTextBox(this, QStringLiteral("FontTextFace")), 960, 1050, 1980, 315);
    FontToolBarFace = placed(parts::newPictureButton(this, QStringLiteral("FontToolBarFace"),
                                 QStringLiteral("FONTEDITOR"), QStringLiteral("Set Font Face")),
        2985, 1043, 330, 330);

    FontCmdCancel = placed(
        newButton(this, QStringLiteral("FontCmdCancel"), QStringLiteral("Cancel")), 2085, 1620, 1095, 375);
    FontCmdOK
        = placed(newButton(this, QStringLiteral("FontCmdOK"), QStringLiteral("OK")), 3300, 1620, 1095, 375);
    FontCmdOK->setDefault(true);

    connect(FontToolBarColor, &QToolButton::clicked, this, &frmFont::FontToolBarColor_ButtonClick);
    connect(FontToolBarFace, &QToolButton::clicked, this, &frmFont::FontToolBarFace_ButtonClick);
    connect(FontCmdOK, &QPushButton::clicked, this, &frmFont::FontCmdOK_Click);
    connect(FontCmdCancel, &QPushButton::clicked, this, &frmFont::FontCmdCancel_Click);
    parts::centreOnOwner(this);
}

// CMDialog1 is shared, so its fields are set anew on each call, and the dialog starts from red
// whatever FontTextColor holds.
void frmFont::FontToolBarColor_ButtonClick()
{
    CMDialog1.Flags = kColorDialogPresetColor;
    CMDialog1.Color = kRed;
    CMDialog1.Owner = this;
    const CommonDialog::Result result = CMDialog1.ShowColor();
    // Cleared at once, since the shared object outlives this window and would keep a pointer to
    // it.
    CMDialog1.Owner = nullptr;
    // Cancelling leaves the typed colour as it was.
    if (result == CommonDialog::Result::OK)
        FontTextColor->setText(htmlColorFromNumber(CMDialog1.Color));
}

void frmFont::FontToolBarFace_ButtonClick()
{
    // Has to be set before the list opens: its OK handler reads the number, and 3 leads it to
    // FontTextFace in this window. Nothing is taken from exec's result.
    FontListTarget = 3;
    QPointer<frmFontList> list = new frmFontList(this);
    list->exec();
}

void frmFont::FontCmdOK_Click()
{
    FontFields fields;
    fields.sign = FontComboSize1->currentText();
    fields.number = FontComboSize2->currentText();
    fields.color = FontTextColor->text();
    fields.face = FontTextFace->text();
    // Sign and number belong together, so one without the other is refused. The return keeps the
    // dialog open with the entries intact.
    if (fontSizeIncomplete(fields)) {
        Dialogs::MsgBox(QStringLiteral("Size entry requires both fields to be completed!"),
            Dialogs::Buttons::OK, Dialogs::Icon::None, QStringLiteral("Quorvel Font Error"), 0, this);
        return;
    }
    // The selection is fetched before InsertGeneratedText changes the document. With no active box
    // the element is built around an empty text.
    RichTextBox* box = DocumentSlot::active().box();
    InsertGeneratedText(fontMarkup(fields, box ? box->SelText() : QString(), CaseSettings::current()));
    accept();
}

void frmFont::FontCmdCancel_Click()
{
    reject();
}
