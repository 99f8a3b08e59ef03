#include "elements/frmFont.h"

#include "core/Globals.h"
#include "core/Render.h"
#include "core/WindowRegistry.h"
#include "elements/QuickDialogParts.h"
#include "elements/QuickMarkup.h"
#include "elements/frmFontList.h"
#include "kit/WindowHelpers.h"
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
    parts::setUpDialog(this, QStringLiteral("frmFont"), QStringLiteral("Quorvel Quick Font"), 4575, 2160);
    setAttribute(Qt::WA_DeleteOnClose);

    lblSize = parts::label(this, QStringLiteral("lblSize"), QStringLiteral("Size"), 150, 195, 780);
    FontComboSize1 = parts::editableCombo(
        this, QStringLiteral("FontComboSize1"), { QStringLiteral("+"), QStringLiteral("-") }, 960, 150, 735);
    QStringList numbers;
    for (int n = 1; n <= 7; ++n)
        numbers += QString::number(n);
    FontComboSize2 = parts::editableCombo(this, QStringLiteral("FontComboSize2"), numbers, 1755, 150, 735);

    lblColor = parts::label(this, QStringLiteral("lblColor"), QStringLiteral("Color"), 150, 645, 780);
    FontTextColor = parts::lineEdit(this, QStringLiteral("FontTextColor"), 960, 600, 1980);
    FontToolBarColor = parts::pictureButton(this, QStringLiteral("FontToolBarColor"), QStringLiteral("COLOR"),
        QStringLiteral("Set Font Color"), 2985, 593);

    lblFace = parts::label(this, QStringLiteral("lblFace"), QStringLiteral("Face"), 150, 1095, 780);
    FontTextFace = parts::lineEdit(this, QStringLiteral("FontTextFace"), 960, 1050, 1980);
    FontToolBarFace = parts::pictureButton(this, QStringLiteral("FontToolBarFace"),
        QStringLiteral("FONTEDITOR"), QStringLiteral("Set Font Face"), 2985, 1043);

    FontCmdCancel
        = parts::button(this, QStringLiteral("FontCmdCancel"), QStringLiteral("Cancel"), 2085, 1620);
    FontCmdOK = parts::button(this, QStringLiteral("FontCmdOK"), QStringLiteral("OK"), 3300, 1620);
    FontCmdOK->setDefault(true);

    connect(FontToolBarColor, &QToolButton::clicked, this, &frmFont::FontToolBarColor_ButtonClick);
    connect(FontToolBarFace, &QToolButton::clicked, this, &frmFont::FontToolBarFace_ButtonClick);
    connect(FontCmdOK, &QPushButton::clicked, this, &frmFont::FontCmdOK_Click);
    connect(FontCmdCancel, &QPushButton::clicked, this, &frmFont::FontCmdCancel_Click);
    parts::centreOnOwner(this);
}

void frmFont::FontToolBarColor_ButtonClick()
{
    CMDialog1.Flags = kColorDialogPresetColor;
    CMDialog1.Color = kRed;
    CMDialog1.Owner = this;
    const CommonDialog::Result result = CMDialog1.ShowColor();
    CMDialog1.Owner = nullptr;
    if (result == CommonDialog::Result::OK)
        FontTextColor->setText(htmlColorFromNumber(CMDialog1.Color));
}

void frmFont::FontToolBarFace_ButtonClick()
{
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
    if (fontSizeIncomplete(fields)) {
        Dialogs::MsgBox(QStringLiteral("Size entry requires both fields to be completed!"),
            Dialogs::Buttons::OK, Dialogs::Icon::None, QStringLiteral("Quorvel Font Error"), 0, this);
        return;
    }
    RichTextBox* box = activeDocumentBox();
    InsertGeneratedText(fontMarkup(fields, box ? box->SelText() : QString(), CaseSettings::current()));
    accept();
}

void frmFont::FontCmdCancel_Click()
{
    reject();
}
