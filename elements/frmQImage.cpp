#include "elements/frmQImage.h"

#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "elements/ImagePreviewLayout.h"
#include "elements/QuickDialogParts.h"
#include "elements/QuickMarkup.h"
#include "kit/FormNames.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

using namespace elements;

namespace {

constexpr int kDialogHeight = 5070;
constexpr int kPreviewLeft = 4635; // inside fraContents, past the fields
constexpr int kPreviewTop = 240;
constexpr int kExplorerFlag = 524288;

const QString kErrorTitle = QStringLiteral("Quorvel Image Error");

QString optionKey(int index)
{
    return QStringLiteral("optImage(%1)").arg(index);
}

QString folderOfFilePane()
{
    return EditorForm && EditorForm->dirList ? EditorForm->dirList->Path() : QString();
}

} // namespace

frmQImage::frmQImage(QWidget* owner)
    : QDialog(owner)
{
    parts::setUpDialog(this, Forms::frmQImage, QStringLiteral("Quorvel Quick Image"),
        kFrameNarrow + kDialogMargin, kDialogHeight);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();

    // The stored source form; an unreadable one gives the design's first form.
    int chosen = 0;
    for (int i = 0; i < 3; ++i)
        if (GetSetting(kSettingsApp, kConfigSection, optionKey(i))
                .compare(QLatin1String("True"), Qt::CaseInsensitive)
            == 0) {
            chosen = i;
            break;
        }
    optImage[chosen]->setChecked(true);
    optImage_Click();
    // An empty stored folder reads as the default, as every setting does.
    const QString relative = configValue(QStringLiteral("txtRelPath"));
    txtRelPath->setText(relative.isEmpty() ? QStringLiteral("images") : relative);
    connect(txtRelPath, &QLineEdit::textChanged, this, [](const QString& text) {
        SaveSettingValue(kConfigSection, kSettingsApp, QStringLiteral("txtRelPath"), text);
    });
    setDialogWidth(kFrameNarrow, kFrameNarrow + kDialogMargin);
    parts::centreOnScreen(this);
}

void frmQImage::buildControls()
{
    using parts::placed;
    fraContents
        = placed(newFrame(this, QStringLiteral("fraContents"), QString()), 90, 60, kFrameNarrow, 4425);
    QWidget* f = fraContents;
    auto label = [f](QLabel*& label, const char* name, const char* caption, int left, int top, int width) {
        label = placed(newLabel(f, QLatin1String(name), QLatin1String(caption)), left, top, width, 255);
    };
    auto box = [f](QLineEdit*& box, const char* name, int left, int top, int width) {
        box = placed(newTextBox(f, QLatin1String(name)), left, top, width, 315);
    };
    label(lblSource, "lblSource", "Image Name:", 120, 270, 1400);
    box(txtSource, "txtSource", 1560, 240, 2580);
    cmdFindImg = placed(parts::newPictureButton(f, QStringLiteral("cmdFindImg"), QStringLiteral("OPEN"),
                            QStringLiteral("Select Image")),
        4185, 233, 330, 330);
    label(lblPath, "lblPath", "Local Path/Image Name:", 120, 660, 4400);
    box(txtPath, "txtPath", 120, 915, 4425);
    const QString captions[3] = { QStringLiteral("Use Name Only"), QStringLiteral("Use Local Path/Name"),
        QStringLiteral("Use Relative Path/Name  (i.e. IMG SRC=\"images/img.gif\")") };
    for (int i = 0; i < 3; ++i) {
        optImage[i] = placed(named(new QRadioButton(captions[i], f), QStringLiteral("optImage"), i), 120,
            1320 + i * 270, 4425, 255);
        connect(optImage[i], &QRadioButton::clicked, this, &frmQImage::optImage_Click);
    }
    label(lblRelPath, "lblRelPath", "Relative Path", 120, 2220, 1400);
    box(txtRelPath, "txtRelPath", 1560, 2190, 2985);
    label(lblAltText, "lblAltText", "Alt Text", 120, 2640, 1400);
    box(txtAltText, "txtAltText", 1560, 2610, 2985);

    label(lblWidth, "lblWidth", "Width", 120, 3060, 720);
    box(txtWidth, "txtWidth", 870, 3030, 660);
    label(lblHeight, "lblHeight", "Height", 1620, 3060, 720);
    box(txtHeight, "txtHeight", 2370, 3030, 660);
    label(lblBorder, "lblBorder", "Border", 3120, 3060, 660);
    cmbBorder = placed(newComboBox(f, QStringLiteral("cmbBorder")), 3780, 3030, 765, 315);
    for (int n = 0; n <= 20; ++n)
        cmbBorder->addItem(QString::number(n));
    cmbBorder->setCurrentIndex(-1);
    cmbBorder->setEditText(QStringLiteral("0"));

    label(lblHSpace, "lblHSpace", "HSpace", 120, 3480, 720);
    box(txtHSpace, "txtHSpace", 870, 3450, 660);
    label(lblVSpace, "lblVSpace", "VSpace", 1620, 3480, 720);
    box(txtVSpace, "txtVSpace", 2370, 3450, 660);
    chkIsmap = placed(
        named(new QCheckBox(QStringLiteral("ISMAP"), f), QStringLiteral("chkIsmap")), 3120, 3480, 1425, 255);

    label(lblUseMap, "lblUseMap", "Use Map", 120, 3900, 720);
    box(txtUseMap, "txtUseMap", 870, 3870, 1500);
    label(lblAlign, "lblAlign", "Align", 2460, 3900, 600);
    cmbAlign = placed(newControl<QComboBox>(f, QStringLiteral("cmbAlign")), 3060, 3870, 1485, 315);
    cmbAlign->addItems({ QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom"),
        QStringLiteral("right"), QStringLiteral("left"), QStringLiteral("texttop"),
        QStringLiteral("baseline"), QStringLiteral("absmiddle"), QStringLiteral("absbottom") });
    cmbAlign->setCurrentIndex(-1);

    picPreview = new QWidget(f);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    placeTwips(picPreview, kPreviewLeft, kPreviewTop, kPreviewWidth, kPreviewHeight);
    imgPreview = new QLabel(picPreview);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    imgPreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hsbPreview = new QScrollBar(Qt::Horizontal, picPreview);
    hsbPreview->setObjectName(QStringLiteral("hsbPreview"));
    vsbPreview = new QScrollBar(Qt::Vertical, picPreview);
    vsbPreview->setObjectName(QStringLiteral("vsbPreview"));
    fraDummy = new QWidget(picPreview);
    fraDummy->setObjectName(QStringLiteral("fraDummy"));
    fraDummy->setAutoFillBackground(true);
    placeTwips(fraDummy, kPreviewWidth - kBarThickness, kPreviewHeight - kBarThickness, kBarThickness,
        kBarThickness);
    hsbPreview->hide();
    vsbPreview->hide();
    fraDummy->hide();
    // valueChanged follows the thumb while it is dragged, as both the
    // bar's change and scroll did.
    connect(hsbPreview, &QScrollBar::valueChanged, this, &frmQImage::scrollPreview);
    connect(vsbPreview, &QScrollBar::valueChanged, this, &frmQImage::scrollPreview);

    cmdClear
        = placed(newButton(this, QStringLiteral("cmdClear"), QStringLiteral("Clear")), 120, 4575, 1095, 375);
    cmdCancel = placed(
        newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel")), 2355, 4575, 1095, 375);
    cmdOK = placed(newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK")), 3570, 4575, 1095, 375);
    cmdOK->setDefault(true);

    connect(cmdFindImg, &QToolButton::clicked, this, &frmQImage::cmdFindImg_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmQImage::cmdClear_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmQImage::cmdCancel_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmQImage::cmdOK_Click);
}

void frmQImage::storeOptions()
{
    SettingsStore::Batch batch;
    for (int i = 0; i < 3; ++i)
        SaveSettingValue(kConfigSection, kSettingsApp, optionKey(i),
            optImage[i]->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

void frmQImage::optImage_Click()
{
    storeOptions();
    const bool relative = optImage[2]->isChecked();
    txtRelPath->setEnabled(relative);
    lblRelPath->setEnabled(relative);
}

void frmQImage::setDialogWidth(int frameWidth, int dialogWidth)
{
    tw::setWidth(fraContents, frameWidth);
    setFixedSize(tw::px(dialogWidth), tw::px(kDialogHeight));
}

bool frmQImage::loadPicture(const QString& path)
{
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull()) {
        // A picture beyond Qt's allocation limit fails here too, with its reason.
        Dialogs::MsgBox(QStringLiteral("The picture \"%1\" could not be loaded: %2.")
                            .arg(QFileInfo(path).fileName(), reader.errorString()),
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, kErrorTitle, 0, this);
        return false;
    }
    m_picture = std::move(picture);
    imgPreview->setPixmap(QPixmap::fromImage(m_picture));
    imgPreview->resize(m_picture.size());
    txtSource->setText(QFileInfo(path).fileName());
    txtPath->setText(path);
    txtWidth->setText(QString::number(m_picture.width()));
    txtHeight->setText(QString::number(m_picture.height()));
    txtAltText->setFocus(Qt::OtherFocusReason);
    LayoutImagePreview();
    return true;
}

bool frmQImage::showForPicture(const QString& path)
{
    return loadPicture(path);
}

void frmQImage::cmdFindImg_Click()
{
    CMDialog1.Flags = kExplorerFlag;
    CMDialog1.Filter = QStringLiteral("Background Images - (*.jpg & *.gif & *.png)|*.jpg;*.gif;*.png");
    CMDialog1.InitDir = folderOfFilePane();
    CMDialog1.FileName.clear();
    CMDialog1.Owner = this;
    const CommonDialog::Result result = CMDialog1.ShowOpen();
    CMDialog1.Owner = nullptr;
    if (result != CommonDialog::Result::OK)
        return;
    if (!loadPicture(CMDialog1.FileName))
        return;
    if (const QScreen* screen = this->screen()) {
        const int screenWidth = tw::fromPx(screen->availableGeometry().width());
        tw::setLeft(
            this, tw::fromPx(screen->availableGeometry().left()) + screenWidth / 2 - tw::width(this) / 2);
    }
}

void frmQImage::applyLayout(const ImagePreviewLayout& l)
{
    hsbPreview->blockSignals(true);
    vsbPreview->blockSignals(true);
    hsbPreview->setValue(0);
    vsbPreview->setValue(0);
    imgPreview->move(0, 0);
    imgPreview->resize(imgPreview->width(), tw::px(l.imageHeight));
    tw::place(picPreview, kPreviewLeft, kPreviewTop, l.previewWidth, l.previewHeight);
    tw::place(hsbPreview, l.horizontal.left, l.horizontal.top, l.horizontal.length, kBarThickness);
    tw::place(vsbPreview, l.vertical.left, l.vertical.top, kBarThickness, l.vertical.length);
    for (auto [bar, place] :
        { std::pair { hsbPreview, l.horizontal }, std::pair { vsbPreview, l.vertical } }) {
        bar->setRange(0, std::max(0, place.maximum));
        bar->setPageStep(std::max(1, place.largeStep));
        bar->setSingleStep(std::max(1, place.smallStep));
        bar->setVisible(place.visible);
        bar->raise();
    }
    fraDummy->setVisible(l.cornerShown);
    fraDummy->raise();
    hsbPreview->blockSignals(false);
    vsbPreview->blockSignals(false);
    setDialogWidth(l.frameWidth, l.dialogWidth);
}

void frmQImage::LayoutImagePreview()
{
    if (m_picture.isNull())
        return;
    applyLayout(layoutImagePreview(measuredTwips(m_picture.width()), measuredTwips(m_picture.height())));
}

void frmQImage::scrollPreview()
{
    imgPreview->move(-tw::px(hsbPreview->value()), -tw::px(vsbPreview->value()));
}

void frmQImage::cmdClear_Click()
{
    for (QLineEdit* box :
        { txtSource, txtPath, txtAltText, txtUseMap, txtWidth, txtHeight, txtHSpace, txtVSpace, txtRelPath })
        box->clear();
    chkIsmap->setChecked(false);
    fraDummy->hide();
    hsbPreview->hide();
    vsbPreview->hide();
    setDialogWidth(kFrameNarrow, kFrameNarrow + kDialogMargin);
}

void frmQImage::cmdOK_Click()
{
    if (txtSource->text().isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Please select an image to insert."), Dialogs::Buttons::OK,
            Dialogs::Icon::Exclamation, kErrorTitle, 0, this);
        return;
    }
    ImageFields f;
    f.source = optImage[1]->isChecked() ? ImageSource::LocalPath
        : optImage[2]->isChecked()      ? ImageSource::RelativePath
                                        : ImageSource::NameOnly;
    f.name = txtSource->text();
    f.localPath = txtPath->text();
    f.relativePath = txtRelPath->text();
    f.width = txtWidth->text();
    f.height = txtHeight->text();
    f.hspace = txtHSpace->text();
    f.vspace = txtVSpace->text();
    f.border = cmbBorder->currentText();
    f.align = cmbAlign->currentIndex() >= 0 ? cmbAlign->currentText() : QString();
    f.alt = txtAltText->text();
    f.useMap = txtUseMap->text();
    f.isMap = chkIsmap->isChecked();
    const GeneratedText element = imageMarkup(f, CaseSettings::current());
    if (Tag == QLatin1String("Anchor"))
        emit imageForLink(element.text);
    else
        InsertGeneratedText(element);
    accept();
}

void frmQImage::cmdCancel_Click()
{
    reject();
}
