#include "elements/frmBody.h"

#include "core/DocumentSlots.h"
#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/StatusLine.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/ToolbarPictures.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"
#include "platform/editbox/RichTextBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int kWidth = 6600;
constexpr int kHeight = 5235;

const QString kCaption = QStringLiteral("Quorvel Body Editor");

// The colour dialog's starting colour for each picker; it never comes from
// the field. The background starts from the palette's menu colour.
int initialColour(int index)
{
    switch (index) {
    case 1:
        return int(0x80000004u);
    case 2:
        return 0;
    case 3:
        return 16711680;
    case 4:
        return 8388736;
    default:
        return 255;
    }
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The shared common dialog is owned by this window while one of its dialogs
// is up, and by whoever owned it before afterwards (this window goes soon).
class CommonDialogOwner {
public:
    explicit CommonDialogOwner(QWidget* owner)
        : m_previous(CMDialog1.Owner)
    {
        CMDialog1.Owner = owner;
    }
    ~CommonDialogOwner() { CMDialog1.Owner = m_previous; }
    CommonDialogOwner(const CommonDialogOwner&) = delete;
    CommonDialogOwner& operator=(const CommonDialogOwner&) = delete;

private:
    QWidget* m_previous;
};

} // namespace

frmBody::frmBody(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmBody);
    setWindowTitle(kCaption);
    setWindowFlags(
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(tw::px(kWidth), tw::px(kHeight));
    buildControls();
    load();
    if (owner)
        setWindowPlace(this, centredPlace(windowPlace(owner->window()), kWidth, kHeight), false);
}

void frmBody::buildControls()
{
    bdyFrame = newFrame(this, QStringLiteral("bdyFrame"), QStringLiteral("General Body options"));
    placeTwips(bdyFrame, 120, 60, 6360, 2850);

    struct Row {
        QLabel** label;
        const char* labelName;
        const char* caption;
        QLineEdit** box;
        const char* boxName;
        QToolButton** picker;
        const char* tip;
    };
    const Row rows[] = {
        { &bdyLabelImg, "bdyLabelImg", "Background Image", &bdyTextImg, "bdyTextImg", &Toolbar0,
            "Browse System For Image" },
        { &bdyLabelBkgrndClr, "bdyLabelBkgrndClr", "Background Color", &bdyTextBkgrndClr, "bdyTextBkgrndClr",
            &Toolbar1, "Set Background Color" },
        { &bdyLabelClr, "bdyLabelClr", "Text Color", &bdyTextClr, "bdyTextClr", &Toolbar2, "Set Text Color" },
        { &bdyLabelLnkClr, "bdyLabelLnkClr", "Link Color", &bdyTextLnkClr, "bdyTextLnkClr", &Toolbar3,
            "Set Link Color" },
        { &bdyLabelVisLnk, "bdyLabelVisLnk", "Visited Link Color", &bdyTextVisLnk, "bdyTextVisLnk", &Toolbar4,
            "Set Visited Link Color" },
        { &bdyLabelActLnk, "bdyLabelActLnk", "Active Link Color", &bdyTextActLnk, "bdyTextActLnk", &Toolbar5,
            "Set Active Link Color" },
    };
    const QPixmap browse = ToolbarPictures::picture(QStringLiteral("OPEN"));
    const QPixmap colour = ToolbarPictures::picture(QStringLiteral("COLOR"));
    for (int i = 0; i < 6; ++i) {
        const Row& row = rows[i];
        const int top = 330 + i * 420;
        *row.label = newLabel(bdyFrame, QLatin1String(row.labelName), QLatin1String(row.caption));
        placeTwips(*row.label, 180, top + 45, 1950, 285);
        fitCaption(*row.label, 4);
        *row.box = newTextBox(bdyFrame, QLatin1String(row.boxName));
        placeTwips(*row.box, 2190, top, 3495, 330);
        auto* picker = named(new QToolButton(bdyFrame), QStringLiteral("Toolbar%1").arg(i));
        picker->setAutoRaise(true);
        picker->setIcon(QIcon(i == 0 ? browse : colour));
        picker->setToolTip(QLatin1String(row.tip));
        picker->setFocusPolicy(Qt::TabFocus);
        placeTwips(picker, 5775, top, 360, 330);
        connect(picker, &QToolButton::clicked, this, [this, i] { Toolbar_ButtonClick(i); });
        *row.picker = picker;
    }
    // The preview follows the colours as they are typed, too.
    for (int i = 1; i < 6; ++i)
        connect(fieldBox(i), &QLineEdit::textEdited, this,
            [this, i](const QString& value) { showColour(i, value); });

    PicContainer = named(new QFrame(this), QStringLiteral("PicContainer"));
    PicContainer->setFrameShape(QFrame::Box);
    PicContainer->setAutoFillBackground(true);
    placeTwips(PicContainer, 120, 3030, 6360, 1530);
    struct Sample {
        QLabel** label;
        const char* name;
        const char* caption;
        int colour; // as designed
        bool underlined;
    };
    const Sample samples[] = {
        { &bdyLabelClr2, "bdyLabelClr2", "Text Color", 0, false },
        { &bdyLabelLnkClr2, "bdyLabelLnkClr2", "Link Color", 16711680, true },
        { &bdyLabelVisLnk2, "bdyLabelVisLnk2", "Visited Link Color", 8388736, true },
        { &bdyLabelActLnk2, "bdyLabelActLnk2", "Active Link Color", 255, true },
    };
    for (int i = 0; i < 4; ++i) {
        QLabel* sample
            = newLabel(PicContainer, QLatin1String(samples[i].name), QLatin1String(samples[i].caption));
        QFont font = sample->font();
        font.setUnderline(samples[i].underlined);
        sample->setFont(font);
        setTextColour(sample, VbColor::toQColor(samples[i].colour));
        placeTwips(sample, 180, 90 + i * 345, 2850, 300);
        fitCaption(sample, 4);
        *samples[i].label = sample;
    }
    bdyImage = newLabel(PicContainer, QStringLiteral("bdyImage"), QString());
    bdyImage->setScaledContents(true);
    placeTwips(bdyImage, 3180, 30, 3150, 1470);
    Label1 = newLabel(PicContainer, QStringLiteral("Label1"), QString());
    Label1->setAlignment(Qt::AlignCenter);
    placeTwips(Label1, 3180, 30, 3150, 1470);
    Label1->hide();
    Label1->setText(QStringLiteral("UNABLE TO DISPLAY\r\n\r\n    SELECTED IMAGE"));

    cmdOk = newButton(this, QStringLiteral("cmdOk"), QStringLiteral("OK"));
    placeTwips(cmdOk, 4080, 4680, 1155, 390);
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    placeTwips(cmdCancel, 5325, 4680, 1155, 390);
    connect(cmdOk, &QPushButton::clicked, this, &frmBody::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBody::cmdCancel_Click);
}

QLineEdit* frmBody::fieldBox(int index) const
{
    switch (index) {
    case 0:
        return bdyTextImg;
    case 1:
        return bdyTextBkgrndClr;
    case 2:
        return bdyTextClr;
    case 3:
        return bdyTextLnkClr;
    case 4:
        return bdyTextVisLnk;
    default:
        return bdyTextActLnk;
    }
}

BodyFields frmBody::fields() const
{
    return BodyFields { bdyTextImg->text(), bdyTextBkgrndClr->text(), bdyTextClr->text(),
        bdyTextLnkClr->text(), bdyTextVisLnk->text(), bdyTextActLnk->text() };
}

void frmBody::load()
{
    m_caret = LastFindCaret;
    RichTextBox* box = DocumentSlot::active().box();
    if (!box)
        return;
    const QString text = box->Text();
    if (text.isEmpty())
        return;
    const BodyTag tag = parseBodyTag(text);
    if (!tag.found())
        return;
    const BodyFields& f = tag.fields;
    const QString values[] = { f.image, f.background, f.text, f.link, f.visited, f.active };
    for (int i = 0; i < 6; ++i) {
        fieldBox(i)->setText(values[i]);
        if (i > 0 && !values[i].isEmpty())
            showColour(i, values[i]);
    }
    if (!f.image.isEmpty()) {
        const QString folder = EditorForm && EditorForm->filList ? EditorForm->filList->Path() : QString();
        const QString path = backgroundPicturePath(folder, f.image);
        if (QFileInfo(path).isFile())
            showPicture(path);
        else
            showPictureNotice();
    }
}

void frmBody::showColour(int index, const QString& value)
{
    const std::optional<QColor> colour = bodyPreviewColor(value);
    if (!colour)
        return;
    if (index == 1) {
        QPalette palette = PicContainer->palette();
        palette.setColor(QPalette::Window, *colour);
        PicContainer->setPalette(palette);
        return;
    }
    QLabel* samples[] = { bdyLabelClr2, bdyLabelLnkClr2, bdyLabelVisLnk2, bdyLabelActLnk2 };
    setTextColour(samples[qBound(2, index, 5) - 2], *colour);
}

void frmBody::showPicture(const QString& path)
{
    Label1->hide();
    // A picture that does not load leaves the preview empty.
    bdyImage->setPixmap(QPixmap(path));
}

void frmBody::showPictureNotice()
{
    bdyImage->clear();
    Label1->show();
    Label1->raise();
}

void frmBody::Toolbar_ButtonClick(int index)
{
    CommonDialogOwner owner(this);
    if (index == 0) {
        CMDialog1.Filter = QStringLiteral("Background Images - (*.jpg & *.gif & *.png)|*.jpg;*.gif;*.png");
        if (CMDialog1.ShowOpen() != CommonDialog::Result::OK)
            return;
        bdyTextImg->setText(CMDialog1.FileTitle);
        showPicture(CMDialog1.FileName);
        return;
    }
    CMDialog1.Flags = 1;
    CMDialog1.Color = initialColour(index);
    if (CMDialog1.ShowColor() != CommonDialog::Result::OK)
        return;
    const QString value = htmlColorFromNumber(CMDialog1.Color);
    fieldBox(index)->setText(value);
    showColour(index, value);
}

void frmBody::cmdOk_Click()
{
    QPointer<RichTextBox> box = DocumentSlot::active().box();
    if (!box) {
        accept();
        return;
    }
    const QString text = box->Text();
    const BodyOk ok = bodyEdits(text, fields(), m_caret, CaseSettings::current());
    if (ok.tagLeftOpen) {
        Dialogs::MsgBox(QStringLiteral("The page's BODY tag has no closing \">\", so it cannot be rewritten."
                                       "\r\n\r\nNothing was changed."),
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, kCaption, 0, this);
        return;
    }
    QPointer<frmBody> self = this;
    {
        RedrawGuard redrawOff(box);
        // Through the box's selection, so the document is marked modified;
        // the re-render's snapshot then holds the edited text.
        applyEdits(*box, ok.edits);
        box->setSelStart(ok.caret);
        UpdateLineStatus();
        const int caret = SavedCaret;
        CaretBackOffset = 0;
        RecolorDocument(applyEdits(text, ok.edits));
        QCoreApplication::processEvents();
        if (box) {
            box->setSelStart(caret - CaretBackOffset);
            UpdateLineStatus();
        }
    }
    if (self)
        accept();
}

void frmBody::cmdCancel_Click()
{
    QDialog::reject();
}

void frmBody::reject()
{
    cmdCancel_Click();
}
