/*
 * Runs the modeless form editor: six frames of inputs lie over a tab strip whose own pages are
 * empty, and one frame is shown at a time. The shown frame, not the strip, decides which tab
 * counts. Adding gathers the inputs of all frames into a FormInputs value, has formElementMarkup
 * build the text for the current tab and inserts it into the document. Option button ids double as
 * enum values, so captions, ids and enums must keep one order. Each way of closing runs through
 * closeEvent, which stores the window's place once.
 */
#include "wizards/frmForms.h"

#include "core/CaseHelpers.h"
#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

// Both caption arrays follow the order of FormTab, because a frame's index is cast straight to
// that enum.
const char* const kTabCaptions[6] = { "Form", "Radio/Check", "List", "Text Box/Area", "Button", "Hidden" };
const char* const kFrameCaptions[6] = { "Form Element", "Radio Button / Check Box Elements", "List Elements",
    "Text Box/Area Elements", "Button Elements", "Hidden Elements" };
const char* const kAlignEntries[]
    = { "top", "middle", "bottom", "right", "left", "texttop", "baseline", "absmiddle", "absbottom" };

// The frames are small for the desktop's font: rows sit close together.
constexpr int kSpacing = 3;

// Built on the first call, not at program start, where the order in which globals of different
// files are initialised is not fixed.
const QString& topKey()
{
    static const QString key = Forms::frmForms + QStringLiteral("Top");
    return key;
}
const QString& leftKey()
{
    static const QString key = Forms::frmForms + QStringLiteral("Left");
    return key;
}

// A stored place that is no number counts as none stored.
std::optional<int> storedTwips(const QString& key)
{
    // An empty result makes placeOnLoad fall back to the centred position for that coordinate
    // alone.
    return vbCLng(configValue(key));
}

void tighten(QLayout* layout)
{
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(kSpacing);
}

// A frame of option buttons that form one control array, the first chosen,
// laid out in rows of `across` options.
template <std::size_t N>
QGroupBox* optionFrame(QWidget* parent, const QString& frameName, const QString& caption,
    const QString& array, const std::array<const char*, N>& captions, int across,
    std::array<QRadioButton*, N>& options, QButtonGroup*& group)
{
    // The id of each button is its array index, which inputs() casts to an enum, so the captions
    // must stand in enum order. N is deduced from captions and options alike, so arrays of
    // different length do not compile.
    QGroupBox* frame = newFrame(parent, frameName, caption);
    auto* layout = new QGridLayout(frame);
    tighten(layout);
    layout->setHorizontalSpacing(8);
    // Owned by the frame, so the group lives as long as its buttons.
    group = new QButtonGroup(frame);
    group->setExclusive(true);
    for (std::size_t i = 0; i < N; ++i) {
        options[i] = newControl<QRadioButton>(frame, array, int(i));
        options[i]->setText(QLatin1String(captions[i]));
        // Fills row by row: with two across, option 3 lands in row 1, column 1.
        layout->addWidget(options[i], int(i) / across, int(i) % across);
        group->addButton(options[i], int(i));
    }
    // Happens before the constructor connects the groups, so no reaction runs from here.
    options[0]->setChecked(true);
    return frame;
}

QLabel* labelFor(QWidget* parent, const QString& name, const char* caption)
{
    QLabel* label = newLabel(parent, name, QLatin1String(caption));
    // Keeps the label from growing beyond its text, which leaves spare width to the box.
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return label;
}

// A row of a grid: the label in `column`, the box beside it over `span` columns.
QLineEdit* gridRow(QGridLayout* grid, int row, int column, int span, const QString& labelName,
    const char* caption, const QString& boxName, QLabel** labelOut = nullptr)
{
    // The grid must already be installed on its widget, as newGrid does; otherwise there is no
    // parent to build the label and box in.
    QWidget* parent = grid->parentWidget();
    QLabel* label = labelFor(parent, labelName, caption);
    QLineEdit* box = newTextBox(parent, boxName);
    // The buddy is the box that receives the focus when a shortcut in the label is used.
    label->setBuddy(box);
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1, 1, span);
    // Only callers that later enable or disable the label ask for it.
    if (labelOut)
        *labelOut = label;
    return box;
}

QGridLayout* newGrid(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(kSpacing);
    return grid;
}

// A plain container for a part of a frame's layout.
QWidget* panel(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    return widget;
}

} // namespace

// Builds all controls first, then connects them, then places the window and sets the first state.
// The connections need the groups and buttons that the build methods create.
frmForms::frmForms(QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(Forms::frmForms);
    setWindowTitle(QStringLiteral("Quorvel Form Editor"));
    setModal(false);
    // Closing destroys the window, so a new one starts with empty inputs; only its place lives on,
    // in the settings.
    setAttribute(Qt::WA_DeleteOnClose);

    TabStrip = newControl<QTabWidget>(this, QStringLiteral("TabStrip"));
    TabStrip->setFocusPolicy(Qt::TabFocus);
    // The pages only give the strip its tabs. The frames are children of the dialog, so changing
    // the tab does not switch them by itself.
    for (const char* caption : kTabCaptions)
        TabStrip->addTab(new QWidget, QLatin1String(caption));
    for (int i = 0; i < 6; ++i) {
        fraForm[i] = newFrame(this, QStringLiteral("fraForm"), QLatin1String(kFrameCaptions[i]));
        fraForm[i]->setObjectName(indexedName(QStringLiteral("fraForm"), i));
    }
    buildFormFrame(fraForm[0]);
    buildChoiceFrame(fraForm[1]);
    buildListFrame(fraForm[2]);
    buildTextFrame(fraForm[3]);
    buildButtonFrame(fraForm[4]);
    buildHiddenFrame(fraForm[5]);
    buildButtons();

    // Connected after the tabs are added, since adding the first one already changes the current
    // index.
    connect(TabStrip, &QTabWidget::currentChanged, this, &frmForms::TabStrip_Click);
    // A change of option toggles two buttons, one off and one on; acting on the second alone runs
    // the reaction once.
    connect(m_formAction, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            optFormAction_Click();
    });
    connect(m_textType, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            optTextType_Click();
    });
    connect(m_butType, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            optButType_Click();
    });
    connect(cmdListAdd, &QPushButton::clicked, this, &frmForms::cmdListAdd_Click);
    // Enter in the value box adds the value, so several can be typed in a row without the mouse.
    connect(txtListValue, &QLineEdit::returnPressed, this, &frmForms::cmdListAdd_Click);
    connect(cmdListRemove, &QPushButton::clicked, this, &frmForms::cmdListRemove_Click);
    connect(cmdClearCurr, &QPushButton::clicked, this, &frmForms::cmdClearCurr_Click);
    connect(cmdClearAll, &QPushButton::clicked, this, &frmForms::cmdClearAll_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmForms::cmdCancel_Click);
    connect(cmdAddClose, &QPushButton::clicked, this, &frmForms::cmdAddClose_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmForms::cmdAdd_Click);

    // Load.
    placeOnLoad();
    // The frames overlap the strip and one another, so each is raised above the strip and hidden.
    // The explicit hide also sets the state that currentTab reads.
    for (QGroupBox* frame : fraForm) {
        tw::move(frame, kFrameLeft, kFrameTop);
        frame->raise();
        frame->hide();
    }
    fraForm[0]->show();
    // The first options were checked before the connections existed, so the three reactions are
    // run by hand to set the label text and the enabled states.
    optFormAction_Click();
    optTextType_Click();
    optButType_Click();
}

// ---- building ----

void frmForms::buildFormFrame(QGroupBox* frame)
{
    auto* column = new QVBoxLayout(frame);
    tighten(column);
    auto* choices = new QHBoxLayout;
    choices->setSpacing(6);
    // The ids follow FormElementInputs: 0 is Post, 1 is Get, and likewise for encoding and action.
    choices->addWidget(optionFrame(frame, QStringLiteral("fraFormMethod"), QStringLiteral("Method"),
        QStringLiteral("optFormMethod"), std::array { "Post Method", "Get Method" }, 1, optFormMethod,
        m_formMethod));
    choices->addWidget(optionFrame(frame, QStringLiteral("fraFormEncode"), QStringLiteral("Encode"),
        QStringLiteral("optFormEncode"), std::array { "URL", "Plain Text", "Multi-part" }, 1, optFormEncode,
        m_formEncode));
    choices->addWidget(optionFrame(frame, QStringLiteral("fraFormAction"), QStringLiteral("Action Type"),
        QStringLiteral("optFormAction"), std::array { "CGI Script", "Mailto" }, 1, optFormAction,
        m_formAction));
    choices->addStretch();
    column->addLayout(choices);

    auto* address = new QHBoxLayout;
    address->setSpacing(4);
    lblFormAction
        = newLabel(frame, QStringLiteral("lblFormAction"), QStringLiteral("Script Location (full path):"));
    txtFormAddress = newTextBox(frame, QStringLiteral("txtFormAddress"));
    lblFormAction->setBuddy(txtFormAddress);
    address->addWidget(lblFormAction);
    // The stretch factor gives the address box all the width its label leaves. The label changes
    // its text with the action type.
    address->addWidget(txtFormAddress, 1);
    column->addLayout(address);
    // Takes up the spare height, so the rows stay together at the top.
    column->addStretch();
}

void frmForms::buildChoiceFrame(QGroupBox* frame)
{
    auto* column = new QVBoxLayout(frame);
    tighten(column);
    auto* choices = new QHBoxLayout;
    choices->setSpacing(6);
    choices->addWidget(optionFrame(frame, QStringLiteral("fraInputType"),
        QStringLiteral("Input Selection Type"), QStringLiteral("optInputType"),
        std::array { "Radio Button", "Check Box" }, 2, optInputType, m_inputType));
    choices->addWidget(optionFrame(frame, QStringLiteral("fraInputDesc"),
        QStringLiteral("Description Location"), QStringLiteral("optInputDesc"),
        std::array { "Before Tag", "After Tag" }, 2, optInputDesc, m_inputDesc));
    choices->addStretch();
    column->addLayout(choices);

    QWidget* boxes = panel(frame);
    QGridLayout* grid = newGrid(boxes);
    // Spans two columns, while the name and value boxes span one; that leaves column 2 of row 1
    // free for the check box.
    txtInputDesc = gridRow(
        grid, 0, 0, 2, QStringLiteral("lblInputDesc"), "Description Text:", QStringLiteral("txtInputDesc"));
    txtInputName = gridRow(
        grid, 1, 0, 1, QStringLiteral("lblInputName"), "Input Name:", QStringLiteral("txtInputName"));
    txtInputValue = gridRow(
        grid, 2, 0, 1, QStringLiteral("lblInputValue"), "Input Value:", QStringLiteral("txtInputValue"));
    chkMark = newControl<QCheckBox>(boxes, QStringLiteral("chkMark"));
    chkMark->setText(QStringLiteral("Checked"));
    grid->addWidget(chkMark, 1, 2);
    grid->setColumnStretch(1, 1);
    column->addWidget(boxes);
    column->addStretch();
}

void frmForms::buildListFrame(QGroupBox* frame)
{
    auto* row = new QHBoxLayout(frame);
    tighten(row);
    row->setSpacing(6);
    auto* choices = new QVBoxLayout;
    choices->setSpacing(kSpacing);
    choices->addWidget(optionFrame(frame, QStringLiteral("fraListType"),
        QStringLiteral("List Selection Type"), QStringLiteral("optListType"),
        std::array { "Single Select", "Multiple Select" }, 1, optListType, m_listType));
    choices->addWidget(optionFrame(frame, QStringLiteral("fraListDesc"),
        QStringLiteral("Description Location"), QStringLiteral("optListDesc"),
        std::array { "Before Tag", "After Tag" }, 1, optListDesc, m_listDesc));
    choices->addStretch();
    row->addLayout(choices);

    auto* column = new QVBoxLayout;
    column->setSpacing(kSpacing);
    QWidget* boxes = panel(frame);
    QGridLayout* grid = newGrid(boxes);
    txtListDesc = gridRow(
        grid, 0, 0, 1, QStringLiteral("lblListDesc"), "Description Text:", QStringLiteral("txtListDesc"));
    txtListName
        = gridRow(grid, 1, 0, 1, QStringLiteral("lblListName"), "List Name:", QStringLiteral("txtListName"));
    column->addWidget(boxes);

    QGroupBox* build = newFrame(frame, QStringLiteral("fraListBuild"), QStringLiteral("List Build"));
    QGridLayout* inner = newGrid(build);
    inner->setContentsMargins(6, 2, 6, 2);
    // The value box covers columns 1 and 2, the list stands in column 3 beside both the value and
    // button rows, and the check box runs below across all four.
    txtListValue = gridRow(
        inner, 0, 0, 2, QStringLiteral("lblListValue"), "List Value:", QStringLiteral("txtListValue"));
    cmdListAdd = newButton(build, QStringLiteral("cmdListAdd"), QStringLiteral("Add Value"));
    cmdListRemove = newButton(build, QStringLiteral("cmdListRemove"), QStringLiteral("Remove Value"));
    // The list is narrow so that both captions keep their full width.
    for (QPushButton* b : { cmdListAdd, cmdListRemove })
        b->setMinimumWidth(b->sizeHint().width());
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(cmdListAdd);
    buttons->addWidget(cmdListRemove);
    buttons->addStretch();
    inner->addLayout(buttons, 1, 0, 1, 3);
    lstListBuild = newControl<QListWidget>(build, QStringLiteral("lstListBuild"));
    // At most one entry can be highlighted, which is why FormInputs needs just one index for it.
    lstListBuild->setSelectionMode(QAbstractItemView::SingleSelection);
    lstListBuild->setFixedWidth(tw::px(1350));
    inner->addWidget(lstListBuild, 0, 3, 2, 1);
    chkListSelected = newControl<QCheckBox>(build, QStringLiteral("chkListSelected"));
    chkListSelected->setText(QStringLiteral("Mark highlighted item \"selected\" on Add"));
    inner->addWidget(chkListSelected, 2, 0, 1, 4);
    inner->setColumnStretch(1, 1);
    column->addWidget(build, 1);
    row->addLayout(column, 1);
}

void frmForms::buildTextFrame(QGroupBox* frame)
{
    auto* column = new QVBoxLayout(frame);
    tighten(column);
    auto* choices = new QHBoxLayout;
    choices->setSpacing(6);
    choices->addWidget(optionFrame(frame, QStringLiteral("fraTextType"), QStringLiteral("Text Box Type"),
        QStringLiteral("optTextType"), std::array { "Text Box", "Text Area", "Password", "File" }, 2,
        optTextType, m_textType));
    choices->addWidget(optionFrame(frame, QStringLiteral("fraTextDesc"),
        QStringLiteral("Description Location"), QStringLiteral("optTextDesc"),
        std::array { "Before Tag", "After Tag" }, 1, optTextDesc, m_textDesc));
    choices->addStretch();
    column->addLayout(choices);

    QWidget* boxes = panel(frame);
    QGridLayout* grid = newGrid(boxes);
    txtTextDesc = gridRow(
        grid, 0, 0, 1, QStringLiteral("lblTextDesc"), "Description Text:", QStringLiteral("txtTextDesc"));
    txtTextName = gridRow(
        grid, 1, 0, 1, QStringLiteral("lblTextName"), "Text Box Name:", QStringLiteral("txtTextName"));
    txtTextValue = gridRow(
        grid, 2, 0, 1, QStringLiteral("lblTextValue"), "Text Box Value:", QStringLiteral("txtTextValue"));
    // Columns work in pairs of label and box: 0 and 1, 2 and 3, 4 and 5. The accept box spans 3,
    // so it covers columns 3 to 5 below the small boxes.
    txtTextMax = gridRow(
        grid, 0, 2, 1, QStringLiteral("lblTextMax"), "Maxlength:", QStringLiteral("txtTextMax"), &lblTextMax);
    txtTextSize = gridRow(
        grid, 0, 4, 1, QStringLiteral("lblTextSize"), "Size:", QStringLiteral("txtTextSize"), &lblTextSize);
    txtTextRows = gridRow(
        grid, 1, 2, 1, QStringLiteral("lblTextRows"), "Rows:", QStringLiteral("txtTextRows"), &lblTextRows);
    txtTextCols = gridRow(
        grid, 1, 4, 1, QStringLiteral("lblTextCols"), "Cols:", QStringLiteral("txtTextCols"), &lblTextCols);
    txtTextAccept = gridRow(grid, 2, 2, 3, QStringLiteral("lblTextAccept"),
        "Accept:", QStringLiteral("txtTextAccept"), &lblTextAccept);
    for (QLineEdit* small : { txtTextMax, txtTextSize, txtTextRows, txtTextCols })
        small->setFixedWidth(tw::px(675));
    // Only the wide boxes on the left grow; the four small ones have a fixed width.
    grid->setColumnStretch(1, 1);
    column->addWidget(boxes);
    column->addStretch();
}

void frmForms::buildButtonFrame(QGroupBox* frame)
{
    auto* row = new QHBoxLayout(frame);
    tighten(row);
    row->setSpacing(6);
    auto* choices = new QVBoxLayout;
    choices->addWidget(optionFrame(frame, QStringLiteral("fraButType"), QStringLiteral("Button Type"),
        QStringLiteral("optButType"), std::array { "Submit Button", "Reset Button", "Graphical Button" }, 1,
        optButType, m_butType));
    choices->addStretch();
    row->addLayout(choices);

    auto* column = new QVBoxLayout;
    QWidget* boxes = panel(frame);
    QGridLayout* grid = newGrid(boxes);
    txtButValue = gridRow(
        grid, 0, 0, 1, QStringLiteral("lblButValue"), "Button Value:", QStringLiteral("txtButValue"));
    // The image label is kept because it is enabled and disabled together with its box.
    txtButImageUrl = gridRow(grid, 1, 0, 1, QStringLiteral("lblButImageUrl"),
        "Image URL:", QStringLiteral("txtButImageUrl"), &lblButImageUrl);
    lblButImageAlign = labelFor(boxes, QStringLiteral("lblButImageAlign"), "Image Align:");
    cboButImageAlign = newControl<QComboBox>(boxes, QStringLiteral("cboButImageAlign"));
    for (const char* entry : kAlignEntries)
        cboButImageAlign->addItem(QLatin1String(entry));
    // A combo box that gets items chooses the first; a fresh window has none chosen.
    cboButImageAlign->setCurrentIndex(-1);
    lblButImageAlign->setBuddy(cboButImageAlign);
    grid->addWidget(lblButImageAlign, 2, 0);
    grid->addWidget(cboButImageAlign, 2, 1, Qt::AlignLeft);
    cboButImageAlign->setMinimumWidth(tw::px(1800));
    grid->setColumnStretch(1, 1);
    column->addWidget(boxes);
    column->addStretch();
    row->addLayout(column, 1);
}

void frmForms::buildHiddenFrame(QGroupBox* frame)
{
    auto* column = new QVBoxLayout(frame);
    tighten(column);
    QWidget* boxes = panel(frame);
    QGridLayout* grid = newGrid(boxes);
    txtHidName
        = gridRow(grid, 0, 0, 1, QStringLiteral("lblHidName"), "Hidden Name:", QStringLiteral("txtHidName"));
    txtHidValue = gridRow(
        grid, 1, 0, 1, QStringLiteral("lblHidValue"), "Hidden Value:", QStringLiteral("txtHidValue"));
    column->addWidget(boxes);
    column->addStretch();
}

void frmForms::buildButtons()
{
    // None of them is pressed by Enter: Enter in the list value box adds a
    // value and must write nothing into the document.
    cmdClearCurr = newButton(this, QStringLiteral("cmdClearCurr"), QStringLiteral("Clear Current"));
    cmdClearAll = newButton(this, QStringLiteral("cmdClearAll"), QStringLiteral("Clear All"));
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Close"));
    cmdAddClose = newButton(this, QStringLiteral("cmdAddClose"), QStringLiteral("Add and Close"));
    cmdAdd = newButton(this, QStringLiteral("cmdAdd"), QStringLiteral("Add to Document"));
}

// Places everything in twips from the bottom up: the button row first, then the strip in the
// height left above it, then the frames inside the strip. It reads the buttons' size hints, so
// they must exist already.
void frmForms::layOut(int innerHeight)
{
    const std::array<QPushButton*, 5> buttons { cmdClearCurr, cmdClearAll, cmdCancel, cmdAddClose, cmdAdd };
    int buttonHeight = 375;
    int widths = 0;
    std::array<int, 5> width {};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A button is at least 1215 wide and grows when its caption needs more; the tallest one
        // sets the height of the whole row.
        width[i] = std::max(1215, tw::fromPx(buttons[i]->sizeHint().width()));
        widths += width[i];
        buttonHeight = std::max(buttonHeight, tw::fromPx(buttons[i]->sizeHint().height()));
    }
    const int buttonTop = innerHeight - 75 - buttonHeight;
    // The window's width less a margin of 60 on each side.
    const int room = kDesignedWidth - 120;
    // The desktop's font can make the row wider than the window: the captions then shrink.
    if (widths > room - 4 * 30) {
        // Reserves four gaps of 30 and shares the rest equally. A room of 6000 gives (6000 - 120)
        // / 5 = 1176 for each button, 5880 together, and so a gap of 30.
        const int each = (room - 4 * 30) / 5;
        width.fill(each);
        widths = each * 5;
    }
    // The check above guarantees at least 30 here, so the buttons cannot overlap. A room of 7275
    // with five buttons of 1215 would give 300.
    const int gap = (room - widths) / 4;
    int left = 60;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        tw::place(buttons[i], left, buttonTop, width[i], buttonHeight);
        fitCaption(buttons[i], 8);
        left += width[i] + gap;
    }

    tw::place(TabStrip, 60, 60, kDesignedWidth - 120, buttonTop - 60 - 60);
    // Read back from the strip, so the strip must be placed first. The frames end 60 above its
    // lower edge.
    const int frameHeight = tw::top(TabStrip) + tw::height(TabStrip) - 60 - kFrameTop;
    for (QGroupBox* frame : fraForm)
        tw::place(frame, kFrameLeft, kFrameTop, kDesignedWidth - 2 * kFrameLeft, frameHeight);
}

// ---- place ----

void frmForms::placeOnLoad()
{
    // The parent may be a widget inside a window, so its top-level window is used; without a
    // parent there is no owner.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    // The owner's screen comes first, then the primary one; with neither, 1024 by 768 is assumed
    // so that the sums below still work.
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QSize screenPx = screen ? screen->geometry().size() : QSize(1024, 768);
    const int screenWidth = tw::fromPx(screenPx.width());
    const int screenHeight = tw::fromPx(screenPx.height());

    // Title bar and borders are not known before the window is shown; the
    // main window's are the best guess, as the same window manager draws both.
    QSize decoration(0, 0);
    // Without an owner the whole screen stands in for it, so the window is centred there.
    WindowPlace ownerPlace { 0, 0, screenWidth, screenHeight };
    if (owner) {
        const QRect frame = owner->frameGeometry();
        // A hidden owner may have no measured frame yet, so its decoration counts as zero.
        if (owner->isVisible())
            decoration = frame.size() - owner->size();
        ownerPlace = WindowPlace { tw::fromPx(frame.x()), tw::fromPx(frame.y()), tw::fromPx(frame.width()),
            tw::fromPx(frame.height()) };
    }
    // Holds a negative difference at zero, so the decoration can never make the window smaller
    // than designed.
    const int decorationWidth = tw::fromPx(std::max(0, decoration.width()));
    const int decorationHeight = tw::fromPx(std::max(0, decoration.height()));

    // Centring and clamping use the designed size, before the height is cut.
    const int outerWidth = kDesignedWidth + decorationWidth;
    const int outerHeight = kDesignedHeight + decorationHeight;
    const WindowPlace centred = centredPlace(ownerPlace, outerWidth, outerHeight);
    WindowPlace place;
    // Top and left fall back separately: a stored top with no stored left gives the stored top and
    // a centred left.
    place.top = storedTwips(topKey()).value_or(centred.top);
    place.left = storedTwips(leftKey()).value_or(centred.left);
    place.width = outerWidth;
    place.height = outerHeight;
    // Also applies to stored values, which may come from a larger screen than the present one.
    place = pullOntoScreen(place, screenWidth, screenHeight);

    // The title bar and borders are taken off, so the outer height comes to kOuterHeight, whatever
    // their size.
    const int innerHeight = kOuterHeight - decorationHeight;
    setFixedSize(tw::px(kDesignedWidth), tw::px(innerHeight));
    layOut(innerHeight);
    // Comes last, when the fixed size is already in force.
    setWindowPlace(this, place, false);
}

// Must run while the window still has its position, before the close goes through.
void frmForms::storePlace()
{
    // A further close event must not write the place again.
    if (m_placeStored)
        return;
    m_placeStored = true;
    const WindowPlace place = windowPlace(this);
    SettingsStore::Batch batch;
    saveConfig(topKey(), QString::number(place.top));
    saveConfig(leftKey(), QString::number(place.left));
}

// ---- reactions ----

int frmForms::currentTab() const
{
    for (int i = 0; i < int(fraForm.size()); ++i)
        if (!fraForm[i]->isHidden())
            return i;
    return 0;
}

// Hides all six before showing one, so two frames never overlap in view. An index of -1, which
// means no current tab, leaves them all hidden.
void frmForms::TabStrip_Click()
{
    for (QGroupBox* frame : fraForm)
        frame->hide();
    const int index = TabStrip->currentIndex();
    if (index >= 0 && index < int(fraForm.size()))
        fraForm[index]->show();
}

void frmForms::optFormAction_Click()
{
    // Option 1 is Mailto; the same box then holds a mail address in place of a script path.
    lblFormAction->setText(optFormAction[1]->isChecked() ? QStringLiteral("E-mail address:")
                                                         : QStringLiteral("Script Location (full path):"));
}

void frmForms::optTextType_Click()
{
    // The ids are 0 text box, 1 text area, 2 password and 3 file.
    const int type = m_textType->checkedId();
    const bool area = type == 1;
    // Size and maximum length apply to all types but the area, rows and columns to the area alone,
    // and accept to files alone. Disabled boxes keep their text, so switching the type back and
    // forth loses nothing.
    for (QWidget* w : std::initializer_list<QWidget*> { lblTextMax, txtTextMax, lblTextSize, txtTextSize })
        w->setEnabled(!area);
    for (QWidget* w : std::initializer_list<QWidget*> { lblTextRows, txtTextRows, lblTextCols, txtTextCols })
        w->setEnabled(area);
    lblTextAccept->setEnabled(type == 3);
    txtTextAccept->setEnabled(type == 3);
}

// The image address and alignment belong to the graphical button, id 2; for the other types their
// contents stay but cannot be edited.
void frmForms::optButType_Click()
{
    const bool graphical = m_butType->checkedId() == 2;
    for (QWidget* w : std::initializer_list<QWidget*> {
             lblButImageUrl, txtButImageUrl, lblButImageAlign, cboButImageAlign })
        w->setEnabled(graphical);
}

namespace {

// The entry that shows highlighted, or -1.
int highlightedRow(const QListWidget* list)
{
    // Qt tracks the current row and the selection separately, so a row can be current without
    // being selected. Such a row counts as none, because the user sees no highlight.
    const int row = list->currentRow();
    if (row < 0 || !list->item(row)->isSelected())
        return -1;
    return row;
}

} // namespace

void frmForms::cmdListAdd_Click()
{
    // An empty text adds nothing, but a single blank is a value, and a value already in the list
    // is added again.
    if (!txtListValue->text().isEmpty()) {
        lstListBuild->addItem(txtListValue->text());
        // The newest entry becomes the highlighted one, and therefore the one marked selected if
        // that box is ticked and nothing else is picked.
        lstListBuild->setCurrentRow(lstListBuild->count() - 1);
    }
    txtListValue->clear();
    // Runs even when nothing was added, so typing can go on at once.
    txtListValue->setFocus(Qt::OtherFocusReason);
}

void frmForms::cmdListRemove_Click()
{
    const int row = highlightedRow(lstListBuild);
    if (row < 0)
        return;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete lstListBuild->takeItem(row);
    // Highlights the last entry whichever one was removed, so repeated clicks go on to empty the
    // list from its end.
    if (lstListBuild->count() > 0)
        lstListBuild->setCurrentRow(lstListBuild->count() - 1);
}

// Resets what was typed in one frame. The option buttons keep their choice, and so does the
// Checked box; a number outside 0 to 5 does nothing.
void frmForms::clearFrame(int frame)
{
    switch (frame) {
    case 0:
        txtFormAddress->clear();
        break;
    case 1:
        for (QLineEdit* box : { txtInputDesc, txtInputName, txtInputValue })
            box->clear();
        break;
    case 2:
        for (QLineEdit* box : { txtListDesc, txtListName, txtListValue })
            box->clear();
        // Removes and deletes all items, after which highlightedRow gives -1.
        lstListBuild->clear();
        chkListSelected->setChecked(false);
        break;
    case 3:
        for (QLineEdit* box : { txtTextDesc, txtTextName, txtTextValue, txtTextMax, txtTextSize, txtTextRows,
                 txtTextCols, txtTextAccept })
            box->clear();
        break;
    case 4:
        txtButValue->clear();
        txtButImageUrl->clear();
        // Chooses "top", so alignChosen is true after clearing, unlike in a fresh window.
        cboButImageAlign->setCurrentIndex(0);
        break;
    case 5:
        txtHidName->clear();
        txtHidValue->clear();
        break;
    default:
        break;
    }
}

void frmForms::cmdClearCurr_Click()
{
    clearFrame(currentTab());
}

void frmForms::cmdClearAll_Click()
{
    // Reaches the hidden frames too; which tab is shown does not change.
    for (int frame = 0; frame < int(fraForm.size()); ++frame)
        clearFrame(frame);
}

// Takes a snapshot of every frame, shown or not, and leaves the choice of what matters to
// formElementMarkup. It changes no control.
FormInputs frmForms::inputs() const
{
    const auto place = [](const QButtonGroup* group) {
        // Id 1 is "After Tag"; id 0, or no checked button at all, means before.
        return group->checkedId() == 1 ? DescriptionPlace::AfterTag : DescriptionPlace::BeforeTag;
    };
    FormInputs in;
    // checkedId is -1 when nothing is checked, and the maximum turns that into the first enum
    // value. Id 2 in the encoding group, for instance, becomes MultiPart.
    in.form.method = FormElementInputs::Method(std::max(0, m_formMethod->checkedId()));
    in.form.encoding = FormElementInputs::Encoding(std::max(0, m_formEncode->checkedId()));
    in.form.action = FormElementInputs::Action(std::max(0, m_formAction->checkedId()));
    in.form.address = txtFormAddress->text();

    in.choice.type = ChoiceInputs::Type(std::max(0, m_inputType->checkedId()));
    in.choice.place = place(m_inputDesc);
    in.choice.description = txtInputDesc->text();
    in.choice.name = txtInputName->text();
    in.choice.value = txtInputValue->text();
    in.choice.checked = chkMark->isChecked();

    in.list.multiple = m_listType->checkedId() == 1;
    in.list.place = place(m_listDesc);
    in.list.description = txtListDesc->text();
    in.list.name = txtListName->text();
    // Entries are copied in list order and none is skipped, so the highlighted row can serve
    // directly as an index into them.
    for (int i = 0; i < lstListBuild->count(); ++i)
        in.list.entries << lstListBuild->item(i)->text();
    // Passed on even when the box for marking is not ticked; markSelected decides whether it has
    // an effect.
    in.list.highlighted = highlightedRow(lstListBuild);
    in.list.markSelected = chkListSelected->isChecked();

    in.text.type = TextInputs::Type(std::max(0, m_textType->checkedId()));
    in.text.place = place(m_textDesc);
    in.text.description = txtTextDesc->text();
    in.text.name = txtTextName->text();
    in.text.value = txtTextValue->text();
    in.text.maxLength = txtTextMax->text();
    in.text.size = txtTextSize->text();
    in.text.rows = txtTextRows->text();
    in.text.cols = txtTextCols->text();
    in.text.accept = txtTextAccept->text();

    in.button.type = ButtonInputs::Type(std::max(0, m_butType->checkedId()));
    in.button.value = txtButValue->text();
    in.button.imageUrl = txtButImageUrl->text();
    // Kept apart from the text, so that having no choice is told by the index and not by an empty
    // string.
    in.button.alignChosen = cboButImageAlign->currentIndex() >= 0;
    in.button.align = cboButImageAlign->currentText();

    in.hidden.name = txtHidName->text();
    in.hidden.value = txtHidValue->text();
    return in;
}

// Writes the current tab's element into the document and leaves the window open for the next one.
void frmForms::cmdAdd_Click()
{
    // Read once, so the markup and the reset below refer to the same tab.
    const auto tab = FormTab(currentTab());
    InsertGeneratedText(formElementMarkup(tab, inputs(), CaseSettings::current(), IndentString));
    // The next choice starts unchecked, since a group of radio buttons can have only one checked.
    // The other inputs stay for reuse.
    if (tab == FormTab::RadioCheck)
        chkMark->setChecked(false);
}

void frmForms::cmdAddClose_Click()
{
    // The element is added first, while the window and its inputs still exist; closing leads to
    // their deletion.
    cmdAdd_Click();
    cmdCancel_Click();
}

void frmForms::cmdCancel_Click()
{
    // Goes through close() so that closeEvent runs and stores the place; merely hiding the dialog
    // would skip that.
    close();
}

// Escape reaches a QDialog as reject(). Routing it through the Close button's path gives it the
// same ending.
void frmForms::reject()
{
    cmdCancel_Click();
}

void frmForms::closeEvent(QCloseEvent* event)
{
    // Not the dialog's own handling: that would reject, and rejecting closes.
    storePlace();
    // Accepting lets the close go ahead, and the delete-on-close attribute then disposes of the
    // window.
    event->accept();
}
