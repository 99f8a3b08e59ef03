/*
 * Shows the program's options on four stacked pages and applies them when OK is pressed. The
 * constructor builds the pages with their default choices, connects the controls and then lets
 * load() put stored values over the defaults. OK writes the controls to the store, copies them
 * into the globals that the rest of the program reads, and re-renders the open documents. One
 * instance at a time is kept in current(); done() discards it, so each opening starts again from
 * load().
 */
#include "editor/frmSettings.h"

#include "core/DocumentSlots.h"
#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Rtf.h"
#include "core/Settings.h"
#include "core/StatusLine.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/Preview.h"
#include "editor/frmBrowse.h"
#include "editor/frmEditor.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/SettingsStore.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <cmath>

namespace {

constexpr int kWidth = 6350;
constexpr int kHeight = 4650;

// The spelling written to the store. cmdOK_Click() compares a value it reads back with kTrue
// exactly, while storedBoolean() ignores case.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

QString booleanText(bool on)
{
    return on ? kTrue : kFalse;
}

// Sets an option button as the stored value says. Unlike a click, a "False"
// leaves the group without a selection when it was the selected one.
void setOption(QRadioButton* option, bool on)
{
    // Missing buttons are passed over.
    if (!option)
        return;
    if (on) {
        option->setChecked(true);
        return;
    }
    // Qt does not let the checked button of an exclusive group be unchecked, so the group rule is
    // lifted for the moment of the change.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

// The object name made from name and index is also the key under which the choice is stored, so
// changing either one loses the user's stored setting.
QRadioButton* newOption(
    QWidget* parent, const QString& name, int index, const QString& caption, int left, int top, int width)
{
    auto* option = named(new QRadioButton(caption, parent), name, index);
    placeTwips(option, left, top, width, 285);
    fitCaption(option);
    return option;
}

// Only a label that does not wrap is fitted to its place; a wrapping one uses the given height for
// its further lines.
QLabel* placedLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
    int height, bool wrap = false)
{
    QLabel* label = newLabel(parent, name, text);
    placeTwips(label, left, top, width, height);
    label->setWordWrap(wrap);
    if (!wrap)
        fitCaption(label);
    return label;
}

QGroupBox* placedFrame(
    QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height)
{
    QGroupBox* frame = newFrame(parent, name, caption);
    placeTwips(frame, left, top, width, height);
    return frame;
}

void paintBack(QWidget* widget, int number)
{
    widget->setStyleSheet(QStringLiteral("background-color: %1;").arg(htmlColorFromNumber(number)));
}

void paintText(QLabel* label, int number)
{
    if (label)
        label->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(htmlColorFromNumber(number)));
}

// The in-memory colours by row.
QString* colourGlobal(int row)
{
    // The row order is shared by these globals, the rows in buildColours(), the cases in
    // setColour(), defaultColours() and the stored keys color0 to color5. Changing it in one place
    // mixes up the colours.
    static QString* const globals[6]
        = { &CommentColor, &AttributeColor, &TagColor, &ValueColor, &TextColor, &EditorBackColor };
    return row >= 0 && row < 6 ? globals[row] : nullptr;
}

// The colour buttons' picture: a small palette of four colours.
QIcon paletteIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor colours[] = { QColor(0xd0, 0x20, 0x20), QColor(0x20, 0x90, 0x30), QColor(0x20, 0x40, 0xd0),
        QColor(0xe0, 0xc0, 0x20) };
    // The tiles are 6 pixels wide and 7 apart: i = 0 lands at (1, 1), 1 at (8, 1), 2 at (1, 8) and
    // 3 at (8, 8).
    for (int i = 0; i < 4; ++i)
        p.fillRect(1 + (i % 2) * 7, 1 + (i / 2) * 7, 6, 6, colours[i]);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(0, 0, 14, 14);
    return QIcon(pixmap);
}

// The QPointer turns null by itself when the dialog is destroyed, so a stale pointer is never
// handed out.
QPointer<frmSettings>& current()
{
    static QPointer<frmSettings> instance;
    return instance;
}

} // namespace

QString indentUnitFor(bool tabChosen, const QString& countText)
{
    if (tabChosen)
        return QStringLiteral("\t");
    bool ok = false;
    const double number = countText.trimmed().toDouble(&ok);
    // The number is bounded before it becomes an int, so a huge value cannot overflow. "4.7" gives
    // 4 blanks, "5000" is cut to 1000 here and to 100 below, and "0", "-3" or text that is no
    // number ends up as one blank. The unit is thus never empty.
    int count = ok && std::isfinite(number) ? int(std::floor(qBound(-1.0, number, 1000.0))) : 0;
    if (count < 1)
        count = 1;
    return QString(qMin(count, 100), QLatin1Char(' '));
}

// Reads the words in any case and also numbers: "true" and "-1" give true, "0" gives false.
// Anything else, such as "?" or an empty value, gives no answer, so that the caller can keep its
// default.
std::optional<bool> storedBoolean(const QString& value)
{
    const QString v = value.trimmed();
    if (v.compare(kTrue, Qt::CaseInsensitive) == 0)
        return true;
    if (v.compare(kFalse, Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = v.toDouble(&ok);
    if (ok)
        return number != 0;
    return std::nullopt;
}

const std::array<int, 6>& defaultColours()
{
    // Colour numbers with blue in the high byte and red in the low one: 16711680 is 0xFF0000 and
    // shows as "#0000FF". The order is that of the colour rows.
    static const std::array<int, 6> colours = { 8421504, 2231735, 16711680, 32768, 0, 16777215 };
    return colours;
}

frmSettings::frmSettings(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmSettings);
    setWindowTitle(QStringLiteral("Quorvel Settings"));
    setWindowFlags(
        Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(tw::px(kWidth), tw::px(kHeight));

    tabSettings
        = named(new TabStripControl({ QStringLiteral("General"), QStringLiteral("Browser Settings"),
                                        QStringLiteral("Color Settings"), QStringLiteral("Editor Format") },
                    this),
            QStringLiteral("tabSettings"));
    placeTwips(tabSettings, 60, 60, 6165, 3705);
    // The pages are children of the dialog, not of the tab strip. Made after it, they lie above
    // it, and all share one place.
    for (int k = 0; k < 4; ++k) {
        auto* page = named(new QFrame(this), QStringLiteral("Settings"), k);
        placeTwips(page, 120, 390, 6045, 3315);
        Settings.insert(k, page);
    }
    // The pages come before the connections below, which use the controls made here.
    buildGeneral(Settings[0]);
    buildBrowser(Settings[1]);
    buildColours(Settings[2]);
    buildFormat(Settings[3]);

    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    placeTwips(cmdCancel, 3600, 3840, 1215, 375);
    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    placeTwips(cmdOK, 4950, 3840, 1215, 375);

    connect(tabSettings, &TabStripControl::Click, this, &frmSettings::tabSettings_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOK, &QPushButton::clicked, this, &frmSettings::cmdOK_Click);
    connect(cmdFind, &QPushButton::clicked, this, &frmSettings::cmdFind_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmSettings::cmdDelete_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmSettings::cmdReset_Click);
    for (int i = 0; i < 5; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, &frmSettings::refreshEnabling);
    for (int i = 0; i < 2; ++i)
        connect(Option2[i], &QRadioButton::clicked, this, &frmSettings::refreshEnabling);
    // The three path boxes share one place, so choosing a slot just brings its box to the front.
    for (int i = 0; i < 3; ++i)
        connect(Option4[i], &QRadioButton::clicked, this, [this, i] { txtBrowser[i]->raise(); });

    // The option buttons are connected through clicked, which setChecked() does not emit. Loading
    // therefore triggers none of those handlers, and load() calls refreshEnabling() itself.
    load();
    if (owner)
        setWindowPlace(this, centredPlace(windowPlace(owner->window()), kWidth, kHeight), false);
}

frmSettings::~frmSettings() = default;

void frmSettings::buildGeneral(QFrame* page)
{
    QLabel* title = placedLabel(page, QStringLiteral("lblBrowserTitle"),
        QStringLiteral("Internal Browser Availability"), 240, 120, 5500, 360);
    QFont big = title->font();
    big.setPointSize(12);
    big.setBold(true);
    title->setFont(big);
    fitCaption(title);
    placedLabel(page, QStringLiteral("lblBrowserNote"),
        QStringLiteral("( Requires the built-in web engine )"), 240, 540, 5500, 255);
    Option3.insert(
        0, newOption(page, QStringLiteral("Option3"), 0, QStringLiteral("Auto-detect"), 480, 870, 3000));
    Option3.insert(
        1, newOption(page, QStringLiteral("Option3"), 1, QStringLiteral("Disabled"), 480, 1200, 3000));
    placedLabel(page, QStringLiteral("lblRestart"),
        QStringLiteral("Changes to the above option require that you exit Quorvel and restart the program."),
        240, 1560, 5600, 480, true);
    auto* line = named(new QFrame(page), QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    placeTwips(line, 120, 2220, 5800, 30);
    // The index 7 is part of the stored key "Check1(7)" and so must stay, although this array
    // holds no other box.
    auto* check = named(
        new QCheckBox(QStringLiteral("Don't show Browser Image Message"), page), QStringLiteral("Check1"), 7);
    placeTwips(check, 240, 2460, 5500, 285);
    fitCaption(check);
    Check1.insert(7, check);
    // The default for when nothing is stored; load() may replace it.
    Option3[0]->setChecked(true);
}

void frmSettings::buildBrowser(QFrame* page)
{
    QGroupBox* browse = placedFrame(
        page, QStringLiteral("fraBrowse"), QStringLiteral("When Browsing Documents"), 60, 75, 5925, 1080);
    // The indexes do not follow the order on screen: 1 stands above 0. Storage and browseMode() go
    // by index, so a button can be moved but not renumbered.
    Option1.insert(1,
        newOption(browse, QStringLiteral("Option1"), 1,
            QStringLiteral("Automatically save changes to current document"), 180, 225, 5600));
    Option1.insert(0,
        newOption(browse, QStringLiteral("Option1"), 0,
            QStringLiteral("Prompt to save changes to the current document"), 180, 495, 5600));
    Option1.insert(2,
        newOption(browse, QStringLiteral("Option1"), 2,
            QStringLiteral("Browse using a temporary copy (no need to save)"), 180, 765, 5600));
    Option1[2]->setChecked(true);

    // Qt makes option buttons exclusive within one parent. The separate frame therefore splits
    // Option1 into two independent choices, 0 to 2 and 3 to 4.
    QGroupBox* images = placedFrame(page, QStringLiteral("fraImages"),
        QStringLiteral("Image Browse Display Location"), 60, 1200, 5925, 780);
    Option1.insert(3,
        newOption(images, QStringLiteral("Option1"), 3,
            QStringLiteral("Images displayed as dictated by html document"), 180, 225, 5600));
    Option1.insert(4,
        newOption(images, QStringLiteral("Option1"), 4,
            QStringLiteral("Images displayed only if located in program file listing"), 180, 480, 5600));
    Option1[3]->setChecked(true);

    QGroupBox* path = placedFrame(
        page, QStringLiteral("fraPath"), QStringLiteral("External Browser Path"), 60, 2025, 5925, 1275);
    lblInstruction = placedLabel(path, QStringLiteral("lblInstruction"),
        QStringLiteral("When viewing documents, add path to the external browser below "
                       "(i.e. /usr/bin/my-browser):"),
        120, 225, 5700, 420, true);
    // The boxes lie on top of each other, while the buttons beneath stand side by side at 180, 780
    // and 1380 twips. Box i belongs to button i, whose caption is i + 1.
    for (int i = 0; i < 3; ++i) {
        QLineEdit* box = newTextBox(path, QStringLiteral("txtBrowser(%1)").arg(i));
        placeTwips(box, 120, 675, 4150, 315);
        txtBrowser.insert(i, box);
        Option4.insert(i,
            newOption(path, QStringLiteral("Option4"), i, QString::number(i + 1), 180 + i * 600, 1005, 540));
    }
    Option4[0]->setChecked(true);
    cmdFind = newButton(path, QStringLiteral("cmdFind"), QStringLiteral("Find"));
    placeTwips(cmdFind, 4350, 660, 720, 345);
    cmdDelete = newButton(path, QStringLiteral("cmdDelete"), QStringLiteral("Delete"));
    placeTwips(cmdDelete, 5115, 660, 720, 345);
}

void frmSettings::buildColours(QFrame* page)
{
    struct Row {
        const char* label;
        const char* key;
    };
    static const Row rows[6] = {
        { "Comment", "comment" },
        { "Attributes", "attributes" },
        { "(min color) Elements ", "tags" },
        { "Attribute Values", "values" },
        { "Editor Text", "text" },
        { "Background ", "background" },
    };
    for (int row = 0; row < 6; ++row) {
        const int top = 120 + row * 480;
        placedLabel(page, indexedName(QStringLiteral("lblColor"), row), QString::fromLatin1(rows[row].label),
            120, top + 45, 1800, 255);
        QLineEdit* box = newTextBox(page, indexedName(QStringLiteral("txtColor"), row));
        // The box only displays a colour. It takes neither typing nor focus, and the value changes
        // through the button beside it or Reset.
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        placeTwips(box, 1950, top, 900, 315);
        txtColor.insert(row, box);
        auto* bar = named(new QToolBar(page), QStringLiteral("ToolBarColor"), row);
        bar->setMovable(false);
        bar->setIconSize(QSize(16, 16));
        bar->setStyleSheet(QStringLiteral("QToolBar { border: 0; padding: 0; spacing: 0; }"));
        auto* button = new QAction(paletteIcon(), QStringLiteral("Choose"), bar);
        button->setObjectName(QString::fromLatin1(rows[row].key));
        button->setData(QString::fromLatin1(rows[row].key));
        button->setToolTip(QStringLiteral("Choose the colour"));
        bar->addAction(button);
        placeTwips(bar, 2910, top - 30, 510, 375);
        ToolBarColor.insert(row, bar);
        // The row is captured by value, so each button keeps its own number after the loop has
        // moved on.
        connect(button, &QAction::triggered, this, [this, row] { ToolBarColor_ButtonClick(row); });
    }

    PicContainer = named(new QFrame(page), QStringLiteral("PicContainer"));
    PicContainer->setFrameShape(QFrame::Box);
    placeTwips(PicContainer, 3540, 120, 2385, 2280);
    // Makes one sample line inside PicContainer. setColour() later gives each sample the colour of
    // its row, over the background set on the container.
    const auto sample = [this](const char* name, const char* text, int top) {
        QLabel* label = newLabel(PicContainer, QString::fromLatin1(name), QString::fromLatin1(text));
        // Several samples look like HTML. Without plain text Qt could render the tags instead of
        // showing them.
        label->setTextFormat(Qt::PlainText);
        QFont font(QStringLiteral("Courier New"));
        font.setPointSize(9);
        label->setFont(font);
        placeTwips(label, 90, top, 2220, 300);
        fitCaption(label, 2);
        return label;
    };
    labComColor = sample("labComColor", "<!-- comment -->", 150);
    labHrefColor = sample("labHrefColor", "HREF=    SRC=   TARGET=", 570);
    labTagColor = sample("labTagColor", "<HTML><BODY><B><TD> ", 990);
    labStrColor = sample("labStrColor", "\"http://www.example.com/\"", 1410);
    labText = sample("labText", "Quorvel HTML Editor", 1830);

    placedLabel(page, QStringLiteral("lblDefault"), QStringLiteral("Default Color"), 3540, 2610, 1290, 255);
    cmdReset = newButton(page, QStringLiteral("cmdReset"), QStringLiteral("Reset"));
    placeTwips(cmdReset, 4890, 2550, 1035, 375);
}

void frmSettings::buildFormat(QFrame* page)
{
    QGroupBox* frame
        = placedFrame(page, QStringLiteral("fraTab"), QStringLiteral("Tab Settings"), 60, 75, 5925, 3000);
    placedLabel(frame, QStringLiteral("lblMethod"),
        QStringLiteral("Select the Tab method for indenting in the Edit window:"), 240, 330, 5500, 255);
    Option2.insert(0,
        newOption(
            frame, QStringLiteral("Option2"), 0, QStringLiteral("Tab (distance is fixed)"), 480, 720, 4000));
    Option2.insert(1,
        newOption(frame, QStringLiteral("Option2"), 1, QStringLiteral("Space (distance is variable)"), 480,
            1065, 4000));
    Option2[0]->setChecked(true);
    Label6 = placedLabel(frame, QStringLiteral("Label6"),
        QStringLiteral("Select the number of spaces to use for each tab click"), 480, 1590, 3500, 480, true);
    txtSpace = newTextBox(frame, QStringLiteral("txtSpace"), QStringLiteral("1"));
    // The count changes only through the arrows, which limits typing errors to none. Their range
    // starts at 0, which indentUnitFor() turns into one blank.
    txtSpace->setReadOnly(true);
    txtSpace->setAlignment(Qt::AlignRight);
    placeTwips(txtSpace, 4140, 1650, 600, 315);
    updnSpace = named(new UpDownArrows(frame), QStringLiteral("updnSpace"));
    updnSpace->setRange(0, 30);
    updnSpace->setBuddy(txtSpace);
    placeTwips(updnSpace, 4740, 1650, 240, 315);
}

// ---- the holder ----

frmSettings* frmSettings::holder()
{
    // A dialog that is still loaded is reused with whatever its controls show; load() runs only
    // for a new one.
    if (current())
        return current();
    auto* dialog = new frmSettings(ownerWindow());
    current() = dialog;
    WindowRegistry::loaded(dialog);
    return dialog;
}

void frmSettings::showModal()
{
    // done() schedules the dialog for deletion while exec() is still running, so it is held by a
    // pointer that notices its end.
    QPointer<frmSettings> dialog = holder();
    dialog->setModal(true);
    dialog->exec();
}

void frmSettings::done(int result)
{
    // The base class ends the modal loop first. Clearing the object name then hides the closing
    // window from lookups by name, and deleteLater() puts off the deletion until no method of the
    // dialog is running any more.
    QDialog::done(result);
    // Closing in any way discards the instance: the next use loads from the store.
    if (current() == this)
        current() = nullptr;
    setObjectName(QString());
    deleteLater();
}

// Falls back to the temporary copy when neither of the first two is checked, which also covers a
// group left without a selection by setOption().
frmSettings::BrowseMode frmSettings::browseMode() const
{
    if (Option1[0]->isChecked())
        return BrowseMode::Prompt;
    if (Option1[1]->isChecked())
        return BrowseMode::AutoSave;
    return BrowseMode::TemporaryCopy;
}

bool frmSettings::imagesFromFilePane() const
{
    return Option1[4]->isChecked();
}

bool frmSettings::imageMessageOff() const
{
    return Check1[7]->isChecked();
}

// ---- load ----

void frmSettings::load()
{
    // The stored keys are txtBrowser0 to txtBrowser2, without the brackets used in the object
    // names.
    for (int i = 0; i < 3; ++i)
        txtBrowser[i]->setText(configValue(QStringLiteral("txtBrowser%1").arg(i)));
    txtBrowser[0]->raise();
    // An absent or unreadable value converts to 0 and leaves the box unchecked.
    Check1[7]->setChecked(configValue(QStringLiteral("Check1(7)")).trimmed().toDouble() != 0);

    struct Stored {
        ControlArray<QRadioButton>* array;
        int index;
    };
    // Option1(2) is saved but not read: buildBrowser() has checked it, and it stays so unless 0 or
    // 1 is stored as "True". For the stored pair Option2(0) = "False" and Option2(1) = "True", the
    // first step clears the default and the second selects Space.
    const Stored order[] = { { &Option1, 0 }, { &Option1, 1 }, { &Option3, 0 }, { &Option3, 1 },
        { &Option2, 0 }, { &Option2, 1 }, { &Option1, 3 }, { &Option1, 4 } };
    for (const Stored& s : order) {
        QRadioButton* option = (*s.array)[s.index];
        // The "?" for a missing key yields no boolean, so the button keeps the state it was built
        // with.
        if (const auto value = storedBoolean(configValue(option->objectName(), QStringLiteral("?"))))
            setOption(option, *value);
    }
    // Without a stored choice the indent unit is built from the count (one
    // blank), so the dialog shows Space rather than a Tab it would not give.
    const QString absent = QStringLiteral("\x01");
    // Both keys must be missing. A single stored one, even "False", counts as a choice and has
    // been applied above.
    if (configValue(QStringLiteral("Option2(0)"), absent) == absent
        && configValue(QStringLiteral("Option2(1)"), absent) == absent)
        Option2[1]->setChecked(true);
    const QString space = configValue(QStringLiteral("Space"));
    txtSpace->setText(space.isEmpty() ? QStringLiteral("1") : space);

    showPage(0);

    // The colours come from the globals in memory, not from the store.
    for (int row = 0; row < 6; ++row)
        setColour(row, VbColor::numberFromText(*colourGlobal(row)));
    refreshEnabling();
}

// The image choice is closed while automatic saving is selected, and the blank count while Tab is.
// Both tests ask for the one button that closes the group, so with no selection the controls stay
// open.
void frmSettings::refreshEnabling()
{
    const bool images = !Option1[1]->isChecked();
    Option1[3]->setEnabled(images);
    Option1[4]->setEnabled(images);
    const bool count = !Option2[0]->isChecked();
    Label6->setEnabled(count);
    txtSpace->setEnabled(count);
    updnSpace->setEnabled(count);
}

void frmSettings::tabSettings_Click()
{
    // The strip counts its tabs from 1 and the pages count from 0: the third tab shows page 2.
    showPage(tabSettings->SelectedItem() - 1);
}

void frmSettings::showPage(int k)
{
    // The pages lie on top of each other; only the one in front is shown.
    for (int i = 0; i < 4; ++i)
        if (QFrame* page = Settings[i])
            page->setVisible(i == k);
    if (QFrame* page = Settings[k])
        page->raise();
}

int frmSettings::selectedSlot() const
{
    for (int i = 0; i < 3; ++i)
        if (Option4[i]->isChecked())
            return i;
    // Slot 0 answers for a group without a selection, so the callers always get a valid index.
    return 0;
}

void frmSettings::cmdFind_Click()
{
    // Makes this dialog, not the main window, the owner of the file dialog.
    CMDialog1.Owner = this;
    // Programs here carry no common extension: any file may be one.
    CMDialog1.Filter = QStringLiteral("All Files (*.*)|*.*");
    CMDialog1.FilterIndex = 1;
    if (CMDialog1.ShowOpen() != CommonDialog::Result::OK)
        return;
    const QString chosen = CMDialog1.FileName;
    // Checked before the box is touched, so a refused file leaves the earlier path in place.
    if (!Launcher::isExecutableFile(chosen)) {
        Dialogs::MsgBox(QStringLiteral("\"%1\" is not a program that can be run.").arg(chosen),
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
        return;
    }
    txtBrowser[selectedSlot()]->setText(chosen);
}

void frmSettings::cmdDelete_Click()
{
    // Empties the box only. The store and the browser window follow on OK, where an empty path
    // disables that slot's button.
    txtBrowser[selectedSlot()]->clear();
}

// ---- colours ----

int frmSettings::colourOf(int row) const
{
    // The BackColor property holds the row's real value; the style sheet merely shows it. OK saves
    // what is read here, and a row without a box counts as 0.
    QLineEdit* box = txtColor[row];
    return box ? box->property("BackColor").toInt() : 0;
}

void frmSettings::setColour(int row, int number)
{
    QLineEdit* box = txtColor[row];
    if (!box)
        return;
    // Property and paint are set together, so that what is shown is also what colourOf() returns.
    box->setProperty("BackColor", number);
    paintBack(box, number);
    switch (row) {
    case 0:
        paintText(labComColor, number);
        break;
    case 1:
        paintText(labHrefColor, number);
        break;
    case 2:
        paintText(labTagColor, number);
        break;
    case 3:
        paintText(labStrColor, number);
        break;
    case 4:
        paintText(labText, number);
        break;
    case 5:
        // The rule names the container itself. A bare background colour would pass on to the
        // sample labels inside it, which are frames to Qt as well.
        PicContainer->setStyleSheet(
            QStringLiteral("QFrame#PicContainer { background-color: %1; }").arg(htmlColorFromNumber(number)));
        break;
    }
}

void frmSettings::ToolBarColor_ButtonClick(int row)
{
    if (row < 0 || row > 5)
        return;
    CMDialog1.Owner = this;
    CMDialog1.Flags = 1;
    if (CMDialog1.ShowColor() != CommonDialog::Result::OK)
        return;
    // A cancelled dialog has returned above, so only a confirmed colour reaches the row.
    pickColour(row, CMDialog1.Color);
}

void frmSettings::pickColour(int row, int number)
{
    if (row < 0 || row > 5)
        return;
    // The number goes into the row and, as decimal text, into the global: 255 is kept as "255",
    // which load() turns back with VbColor::numberFromText().
    setColour(row, number);
    *colourGlobal(row) = QString::number(number);
}

void frmSettings::cmdReset_Click()
{
    // Only the rows and samples get the defaults here; OK copies them into the globals and the
    // store.
    for (int row = 0; row < 6; ++row)
        setColour(row, defaultColours()[size_t(row)]);
    BuildColorTable();
    cmdOK->setFocus();
}

// ---- OK ----

void frmSettings::rerenderDocuments()
{
    EditorWindow* w = EditorForm;
    if (!w)
        return;
    UpdateLineStatus();
    // Level and style are taken once for all documents. cmdOK_Click() must have updated the
    // colours by then, or the documents are rendered with the earlier ones.
    const std::optional<ColorCodingLevel> level = ColorLevel();
    const RtfStyle style = CurrentRtfStyle();
    for (int slot : w->tabCaption.indices()) {
        // Slot 0 is the template, not a document.
        if (slot == 0)
            continue;
        RichTextBox* box = w->txtEdit[slot];
        if (!box)
            continue;
        // New colours are no edit, so each document's mark is read before the re-render and put
        // back after it.
        const bool modified = isDocumentModified(slot);
        // The flag covers just this render and must be cleared again before the next step.
        ColoringBusy = true;
        rerenderCodedText(*box, box->Text(), level, style);
        ColoringBusy = false;
        setDocumentModified(slot, modified);
    }
}

void frmSettings::cmdOK_Click()
{
    // Steps below reach into other windows and may end up closing this dialog. The guard shows
    // whether it still exists before its members are used again.
    QPointer<frmSettings> guard = this;
    const int remembered = ActiveDocument;
    {
        // The batch ends with this block, before Option2(0) is read back from the store further
        // down.
        SettingsStore::Batch batch;
        for (int i = 0; i < 3; ++i)
            saveConfig(QStringLiteral("txtBrowser%1").arg(i), txtBrowser[i]->text());
        saveConfig(
            QStringLiteral("Check1(7)"), Check1[7]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        const QRadioButton* options[]
            = { Option3[0], Option3[1], Option1[0], Option1[1], Option1[2], Option2[0], Option2[1] };
        for (const QRadioButton* option : options)
            saveConfig(option->objectName(), booleanText(option->isChecked()));
        saveConfig(QStringLiteral("Space"), txtSpace->text());
        saveConfig(Option1[3]->objectName(), booleanText(Option1[3]->isChecked()));
        saveConfig(Option1[4]->objectName(), booleanText(Option1[4]->isChecked()));
        // Saved from the rows rather than the globals, which differ from them after a Reset.
        for (int row = 0; row < 6; ++row)
            saveConfig(QStringLiteral("color%1").arg(row), QString::number(colourOf(row)));
    }

    BrowserPath1 = txtBrowser[0]->text();
    BrowserPath2 = txtBrowser[1]->text();
    BrowserPath3 = txtBrowser[2]->text();
    // If no browser window is loaded, instance() builds a hidden one first, so this call needs no
    // check.
    frmBrowse::instance()->refreshButtons();

    EditorWindow* w = EditorForm;
    // Only the variant with the browser pane passes the cast; a missing main window gives null as
    // well. Item 1 is the Edit tab, so the user returns to the text, which is then re-rendered.
    if (auto* pane = qobject_cast<frmEditor*>(w)) {
        pane->TabStrip->setSelectedItem(1);
        if (!guard)
            return;
        w->picTabContainer[0]->raise();
        for (QWidget* c : std::initializer_list<QWidget*> { w->cboPat, w->dirList, w->drvList, w->filList })
            if (c)
                c->setEnabled(true);
    }

    // The globals are filled before the colour table is rebuilt and before anything is rendered.
    for (int row = 0; row < 6; ++row)
        *colourGlobal(row) = QString::number(colourOf(row));
    BuildColorTable();

    // Reads the value just stored. With "False" there and "4" in the box the unit is four blanks;
    // with "True" it is one tab and the count is ignored.
    IndentString = indentUnitFor(configValue(QStringLiteral("Option2(0)")) == kTrue, txtSpace->text());

    if (w) {
        const int back = VbColor::numberFromText(EditorBackColor);
        RichTextBox* templateBox = w->txtEdit[0];
        // The template box stands for the rest: if it already has the background, no box is
        // repainted.
        if (templateBox && templateBox->BackColor() != back)
            for (int i : w->txtEdit.indices())
                if (RichTextBox* box = w->txtEdit[i])
                    box->setBackColor(back);
        rerenderDocuments();
        // The document that was active at the start becomes active again if its tab still exists;
        // otherwise the current one stays. ActivateDocument() then runs for whichever it is.
        if (w->picTabBox.exists(remembered))
            ActiveDocument = remembered;
        ActivateDocument();
        Preview::EnableEditingUI();
    }
    // Accepting comes last, because it leads to done(), which gives up the instance.
    if (guard)
        accept();
}
