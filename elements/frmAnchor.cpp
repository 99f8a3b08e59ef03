/*
 * Gathers an address, target, name and description for a link, has linkMarkup build the element
 * and inserts it when OK is clicked. The address can be typed, picked as a file or read from an
 * Internet shortcut. The path of a picked file is kept in m_pickedPath beside the text box, so
 * that the two path options can switch the box between file name and full path. Text that no
 * longer matches the pick is treated as typed and left alone.
 */
#include "elements/frmAnchor.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "elements/QuickDialogParts.h"
#include "elements/QuickMarkup.h"
#include "elements/frmQImage.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"
#include "platform/editbox/RichTextBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace elements;

namespace {

constexpr int kExplorerLongNames = 2621440;
// A shortcut file is a few lines; anything larger is not one.
constexpr qint64 kShortcutLimit = 64 * 1024;

QString optionKey(int index)
{
    return QStringLiteral("optHREFPath(%1)").arg(index);
}

QString trueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Any other text, an empty one included, gives nothing, so the caller can tell an unusable setting
// from False.
std::optional<bool> truthValue(const QString& text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

} // namespace

frmAnchor::frmAnchor(QWidget* owner)
    : QDialog(owner)
{
    parts::setUpDialog(this, Forms::frmAnchor, QStringLiteral("Quorvel Quick Link"), 5430, 4290);
    // The dialog deletes itself once closed, so it has to be created on the heap and not used
    // after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    using parts::placed;

    lblHREF = placed(newLabel(this, QStringLiteral("lblHREF"), QStringLiteral("HREF")), 150, 195, 900, 255);
    txtHREF = placed(newTextBox(this, QStringLiteral("txtHREF")), 1080, 150, 3300, 315);
    AnchorToolBar = newControl<QWidget>(this, QStringLiteral("AnchorToolBar"));
    placeTwips(AnchorToolBar, 4440, 143, 720, 330);
    SysFile = placed(parts::newPictureButton(AnchorToolBar, QStringLiteral("SysFile"), QStringLiteral("OPEN"),
                         QStringLiteral("Select File")),
        0, 0, 330, 330);
    // The position counts from the left edge of AnchorToolBar, not of the dialog: 4440 plus 360
    // puts this button at 4800 twips.
    FavFile = placed(parts::newPictureButton(AnchorToolBar, QStringLiteral("FavFile"),
                         QStringLiteral("BROWSE"), QStringLiteral("Select from MSIE Favorites")),
        360, 0, 330, 330);

    lblOptions
        = placed(newLabel(this, QStringLiteral("lblOptions"), QStringLiteral("Selected File Options:")), 150,
            600, 4800, 255);
    const QString options[2]
        = { QStringLiteral("Use File Name (Default)"), QStringLiteral("Use File Name/Local Path") };
    // Both buttons share the dialog as parent, which makes them exclude each other without a
    // button group.
    for (int i = 0; i < 2; ++i)
        optHREFPath[i] = placed(named(new QRadioButton(options[i], this), QStringLiteral("optHREFPath"), i),
            360, 855 + i * 270, 4800, 255);

    lblTarget
        = placed(newLabel(this, QStringLiteral("lblTarget"), QStringLiteral("Target")), 150, 1545, 900, 255);
    cboTarget = placed(newComboBox(this, QStringLiteral("cboTarget")), 1080, 1500, 1800, 315);
    cboTarget->addItems({ QStringLiteral("_blank"), QStringLiteral("_self"), QStringLiteral("_parent"),
        QStringLiteral("_top") });
    // Adding items to an empty combo box selects the first one. Without this reset, a link would
    // get the target "_blank" unasked.
    cboTarget->setCurrentIndex(-1);
    cboTarget->setEditText(QString());
    lblName = placed(newLabel(this, QStringLiteral("lblName"), QStringLiteral("Name")), 150, 1965, 900, 255);
    txtName = placed(newTextBox(this, QStringLiteral("txtName")), 1080, 1920, 3300, 315);
    lblDesc = placed(
        newLabel(this, QStringLiteral("lblDesc"), QStringLiteral("Description/Image")), 150, 2370, 3000, 255);
    txtDesc = placed(parts::newMultiLineBox(this, QStringLiteral("txtDesc")), 150, 2625, 4650, 960);
    cmdAddImg = placed(parts::newPictureButton(this, QStringLiteral("cmdAddImg"), QStringLiteral("IMAGE"),
                           QStringLiteral("Quick Image")),
        4860, 2625, 420, 420);

    cmdClear
        = placed(newButton(this, QStringLiteral("cmdClear"), QStringLiteral("Clear")), 150, 3750, 1095, 375);
    cmdCancel = placed(
        newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel")), 2940, 3750, 1095, 375);
    cmdOK = placed(newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK")), 4185, 3750, 1095, 375);
    cmdOK->setDefault(true);

    connect(SysFile, &QToolButton::clicked, this,
        [this] { AnchorToolBar_ButtonClick(QStringLiteral("SysFile")); });
    connect(FavFile, &QToolButton::clicked, this,
        [this] { AnchorToolBar_ButtonClick(QStringLiteral("FavFile")); });
    // clicked, not toggled: only a user's click may warn or refill.
    connect(optHREFPath[0], &QRadioButton::clicked, this, [this] { optHREFPath_Click(0); });
    connect(optHREFPath[1], &QRadioButton::clicked, this, [this] { optHREFPath_Click(1); });
    connect(cmdAddImg, &QToolButton::clicked, this, &frmAnchor::cmdAddImg_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmAnchor::cmdClear_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAnchor::cmdCancel_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAnchor::cmdOK_Click);

    CMDialog1.FileName.clear();
    // The text selected in the active document becomes the description, so a selected phrase can
    // be turned into a link. Without an active box the field stays empty.
    if (RichTextBox* box = DocumentSlot::active().box())
        setMultiLineText(txtDesc, box->SelText());
    const auto first = truthValue(GetSetting(kSettingsApp, kConfigSection, optionKey(0)));
    const auto second = truthValue(GetSetting(kSettingsApp, kConfigSection, optionKey(1)));
    // Only the pair False, True selects the full path. Missing, unreadable or contradictory
    // values, such as True with True, fall back to the file name.
    const bool localPath = first && second && !*first && *second;
    // setChecked does not emit clicked, so restoring the full path option shows no warning.
    optHREFPath[localPath ? 1 : 0]->setChecked(true);
    // Saving right away replaces a missing or contradictory pair with a proper one.
    storeOptions();
    parts::centreOnOwner(this);
}

// Writes both options as "True" or "False". As the buttons exclude each other, choosing the second
// gives False for index 0 and True for index 1.
void frmAnchor::storeOptions()
{
    SettingsStore::Batch batch;
    for (int i = 0; i < 2; ++i)
        SaveSettingValue(kConfigSection, kSettingsApp, optionKey(i), trueFalse(optHREFPath[i]->isChecked()));
}

// The pick in the form the options ask for: "/home/u/a.html" gives "a.html" with the first option
// and the whole path with the second. Without a pick it is empty.
QString frmAnchor::pickedText() const
{
    if (m_pickedPath.isEmpty())
        return QString();
    return optHREFPath[1]->isChecked() ? m_pickedPath : QFileInfo(m_pickedPath).fileName();
}

void frmAnchor::AnchorToolBar_ButtonClick(const QString& key)
{
    CMDialog1.Flags = kExplorerLongNames;
    if (key == QLatin1String("SysFile"))
        pickFile();
    else if (key == QLatin1String("FavFile"))
        pickShortcut();
}

void frmAnchor::pickFile()
{
    CMDialog1.Filter = QStringLiteral("Web Files - (*.html & *.htm)|*.html;*.htm|All Files - (*.*)|*.*");
    CMDialog1.Owner = this;
    const CommonDialog::Result result = CMDialog1.ShowOpen();
    // The owner is taken back before the result is looked at, so a cancelled dialog does not leave
    // it set either.
    CMDialog1.Owner = nullptr;
    if (result != CommonDialog::Result::OK)
        return;
    // The full path is kept even when the box shows just the file name; otherwise the second
    // option could not bring it back.
    m_pickedPath = CMDialog1.FileName;
    txtHREF->setText(pickedText());
}

// Fills the address and the description from a shortcut file. A file that cannot be opened, is too
// large or holds no address leaves both fields and the earlier pick as they were.
void frmAnchor::pickShortcut()
{
    CMDialog1.Filter = QStringLiteral("Internet Shortcut|*.url");
    CMDialog1.InitDir = QDir::homePath();
    CMDialog1.Owner = this;
    const CommonDialog::Result result = CMDialog1.ShowOpen();
    CMDialog1.Owner = nullptr;
    if (result != CommonDialog::Result::OK)
        return;
    const QString path = CMDialog1.FileName;
    QFile file(path);
    // The size is checked before readAll, so a large file is never loaded into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kShortcutLimit)
        return;
    const auto address = shortcutAddress(QString::fromLocal8Bit(file.readAll()));
    file.close();
    if (!address)
        return;
    txtHREF->setText(*address);
    QString title = QFileInfo(path).fileName();
    // Drops the four characters of ".url", so "News.url" gives the description "News".
    title.chop(4);
    setMultiLineText(txtDesc, title);
    // The address is a web address, not a picked local file.
    m_pickedPath.clear();
    CMDialog1.FileName.clear();
    // The start folder was moved to the home folder for this pick; it now goes back to the folder
    // shown in the editor's file list.
    if (EditorForm && EditorForm->dirList)
        CMDialog1.InitDir = EditorForm->dirList->Path();
}

// Runs after the button has changed, in three steps: warn if needed, compare the box with the
// pick, then save and refill.
void frmAnchor::optHREFPath_Click(int index)
{
    // The buttons already show the new choice here, so the earlier one has to come from the
    // setting.
    const bool wasFileName = GetSetting(kSettingsApp, kConfigSection, optionKey(0))
                                 .compare(QLatin1String("True"), Qt::CaseInsensitive)
        == 0;
    if (index == 1 && wasFileName) {
        Dialogs::MsgBox(
            QStringLiteral("This option allows the HREF link to be inserted into the current document\r\n"
                           "with a full local path.  This will not work correctly if your documents "
                           "will\r\nbe stored on and retrieved from a remote Web Server.\r\n"),
            Dialogs::Buttons::OK, Dialogs::Icon::Information, QStringLiteral("Quorvel File Path Warning"), 0,
            this);
    }
    // What the box shows before the switch decides whether it still holds the pick.
    const QString shown = txtHREF->text();
    // Either form of the pick counts, as the box may hold the name or the path. With
    // "/home/u/a.html" picked, "a.html" matches, but "a.html#top" is the user's own text and is
    // not overwritten.
    const bool showsPick
        = !m_pickedPath.isEmpty() && (shown == m_pickedPath || shown == QFileInfo(m_pickedPath).fileName());
    storeOptions();
    // An emptied box stays empty when the option changes.
    if (!shown.isEmpty() && showsPick)
        txtHREF->setText(pickedText());
}

void frmAnchor::cmdAddImg_Click()
{
    QPointer<frmQImage> image = new frmQImage(this);
    image->Tag = QStringLiteral("Anchor");
    // The finished image element arrives through this signal while exec runs, and it replaces the
    // whole description. The connection must therefore be made before exec.
    connect(image, &frmQImage::imageForLink, this,
        [this](const QString& element) { setMultiLineText(txtDesc, element); });
    image->exec();
}

// Empties the fields but keeps the path option and the picked path. Typing that exact path again
// makes it count as the pick once more.
void frmAnchor::cmdClear_Click()
{
    txtHREF->clear();
    cboTarget->setEditText(QString());
    txtName->clear();
    txtDesc->clear();
}

void frmAnchor::cmdOK_Click()
{
    LinkFields fields;
    fields.href = txtHREF->text();
    // The file address form is used only while the box still holds the full picked path. An edited
    // path or a typed web address is written as it stands.
    fields.hrefIsLocalFile
        = optHREFPath[1]->isChecked() && !m_pickedPath.isEmpty() && fields.href == m_pickedPath;
    fields.target = cboTarget->currentText();
    fields.name = txtName->text();
    fields.description = multiLineText(txtDesc);
    // The element is inserted before accept closes the dialog and with that leads to its deletion.
    InsertGeneratedText(linkMarkup(fields, CaseSettings::current()));
    accept();
}

void frmAnchor::cmdCancel_Click()
{
    reject();
}
