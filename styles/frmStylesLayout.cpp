// The controls of the style sheet editor and where they stand. Each property
// frame is laid out in rows of one pitch; the designed frame held seven rows,
// the desktop's font needs an eighth (see kFrameHeight).
#include "kit/Controls.h"
#include "kit/WindowHelpers.h"
#include "styles/StyleValues.h"
#include "styles/frmStyles.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {

// Creates the child widgets of the style sheet editor, places them, and fills the combo boxes.
// buildWindow runs first: it works from top to bottom, taking the start of each band from the real
// height of the one above, and hands each of the six property frames to its own build method.
// Those methods place controls by row number through the small helpers below and store the
// pointers in the window's members. fillLists goes through the same members, so it can run only
// once buildWindow has set them. Positions inside a frame are in twips, while the vertical
// stacking of the bands is worked out in pixels, because it depends on the font.
constexpr int kClientWidth = 7410;
constexpr int kFrameLeft = 105;
constexpr int kFrameWidth = 7200;
// The designed 2610 twips plus one row.
constexpr int kFrameHeight = 2955;
constexpr int kButtonWidth = 1410;
constexpr int kButtonHeight = 375;

// Rows inside a frame: the first below the frame's caption, one pitch apart.
constexpr int kFirstRow = 255;
// A row is 300 high in a pitch of 330, which leaves 30 twips between neighbours. Row 7 starts at
// 255 + 7 * 330 = 2565 and ends at 2865, inside the frame's 2955 but beyond the designed 2610.
constexpr int kPitch = 330;
constexpr int kRowHeight = 300;
// A number box and its arrows take 510 + 240 = 750 twips together. The unit labels and the
// position columns are placed from that sum.
constexpr int kNumberWidth = 510;
constexpr int kArrowsWidth = 240;

// Rows count from 0 and are measured from the top of the control's own parent, so a frame nested
// in another starts again at row 0.
int rowTop(int row)
{
    return kFirstRow + row * kPitch;
}

// Returns the control with its own type, so that creating, placing and storing it fit in one
// expression.
template <typename T> T* put(T* control, int left, int row, int width)
{
    placeTwips(control, left, rowTop(row), width, kRowHeight);
    return control;
}

QCheckBox* newCheck(QWidget* parent, const QString& name, const char* caption)
{
    return named(new QCheckBox(QLatin1String(caption), parent), name);
}

QRadioButton* newOption(QWidget* parent, const QString& name, const char* caption)
{
    // Radio buttons with the same parent exclude each other by default. Indent and Line Height
    // both stand directly in the Appearance frame, so without the call below, checking "Number"
    // for the line height would clear "Length" for the indent.
    auto* option = named(new QRadioButton(QLatin1String(caption), parent), name);
    // The window's button groups keep each group exclusive, not the parent.
    option->setAutoExclusive(false);
    return option;
}

// A numeric box with its arrows right beside it.
QLineEdit* newNumber(QWidget* parent, const QString& name, int left, int row, UpDownArrows** arrows,
    const QString& arrowsName, int maximum = 999)
{
    // The box is the return value and the arrows come back through the pointer, which must not be
    // null. Both are children of the same parent, with the arrows starting where the box ends.
    QLineEdit* box = put(newTextBox(parent, name), left, row, kNumberWidth);
    auto* updn = named(new UpDownArrows(parent), arrowsName);
    placeTwips(updn, left + kNumberWidth, rowTop(row), kArrowsWidth, kRowHeight);
    updn->setBuddy(box);
    // The range runs from 0 to the given maximum, which is 999 unless the caller narrows it, as
    // the line number (100) and the word and letter spacing (48) do.
    updn->setRange(0, maximum);
    *arrows = updn;
    return box;
}

QLabel* newUnit(QWidget* parent, const QString& name, const char* unit, int left, int row)
{
    return put(newLabel(parent, name, QLatin1String(unit)), left, row, 330);
}

QComboBox* newList(QWidget* parent, const QString& name, int left, int row, int width)
{
    return put(newComboBox(parent, name), left, row, width);
}

} // namespace

// The order of the steps matters: the strip's height fixes where the frames start, the frames fix
// the options frame, that fixes the panel's bottom, and the panel fixes the buttons and the
// window's height. The captions are fitted last, when the controls exist and have their widths.
void frmStyles::buildWindow()
{
    TabStrip = named(new QTabBar(this), QStringLiteral("TabStrip"));
    TabStrip->setDrawBase(false);
    TabStrip->setExpanding(false);
    // The rows stand in the order of the fraStyle frames, so a tab's index is also the index of
    // its frame. The key is stored as tab data and gives code a name for the tab that does not
    // depend on the caption.
    const struct {
        const char* caption;
        const char* key;
        const char* tip;
    } tabs[Css::kTabCount] = {
        { "Fonts", "fonts", "Font Properties" },
        { "Appearance", "appear", "Appearance and Alignment Properties" },
        { "Margin/Sizes", "margin", "Margin and Size Properties" },
        { "Padding", "padding", "Padding properties" },
        { "Borders", "border", "Border Properties" },
        { "Color/Bkgrnd", "color", "Color and Background Properties" },
    };
    for (const auto& tab : tabs) {
        const int index = TabStrip->addTab(QLatin1String(tab.caption));
        TabStrip->setTabData(index, QLatin1String(tab.key));
        TabStrip->setTabToolTip(index, QLatin1String(tab.tip));
    }
    // Six tabs in the designed width: the desktop's font steps down if needed.
    TabStrip->setFont(fittedFont(TabStrip->font(), [this](const QFont& font) {
        // The size hint follows the strip's current font, so a candidate has to be set on the
        // strip before it can be measured. The limit of 7320 is the width the strip is given
        // below.
        TabStrip->setFont(font);
        return TabStrip->sizeHint().width() <= tw::px(7320);
    }));
    // Without scroll buttons there is no way to scroll to a tab beyond the edge, which is why the
    // font is fitted to the width first.
    TabStrip->setUsesScrollButtons(false);
    // The frames stand on the strip's panel, below the tabs whatever height
    // the font gives them.
    const int tabsHeight = std::max(tw::px(330), TabStrip->sizeHint().height());
    TabStrip->setGeometry(tw::px(45), tw::px(15), tw::px(7320), tabsHeight);
    // The panel starts on the strip's last pixel row, so the two overlap by one pixel and no gap
    // shows between them.
    const int panelTop = tw::px(15) + tabsHeight - 1;
    // The frames keep their designed top of 345 twips unless the tabs are taller, and then stand
    // four pixels below the panel's upper edge.
    const int framesTop = std::max(tw::px(345), panelTop + 4);

    picStrip = named(new QFrame(this), QStringLiteral("picStrip"));
    picStrip->setFrameShape(QFrame::StyledPanel);
    // The panel is created after the strip and would be stacked above it. Lowering it keeps the
    // tabs in front where the two overlap.
    picStrip->lower();

    const char* captions[Css::kTabCount]
        = { "Fonts", "Appearance", "Margin/Sizes", "Padding", "Borders", "Colors and Backgrounds" };
    for (int i = 0; i < Css::kTabCount; ++i) {
        // The six frames get the same place and size, so they lie on top of one another. The name
        // is set a second time to give it the index.
        fraStyle[size_t(i)] = named(newFrame(this, QStringLiteral("fraStyle"), QLatin1String(captions[i])),
            QStringLiteral("fraStyle"), i);
        placeTwips(fraStyle[size_t(i)], kFrameLeft, 0, kFrameWidth, kFrameHeight);
        fraStyle[size_t(i)]->move(tw::px(kFrameLeft), framesTop);
    }
    // The indexes repeat the order of the captions above, so a page that moves must move in the
    // tabs, the captions and these calls together.
    buildFonts(fraStyle[0]);
    buildAppearance(fraStyle[1]);
    buildMargins(fraStyle[2]);
    buildPaddings(fraStyle[3]);
    buildBorders(fraStyle[4]);
    buildColours(fraStyle[5]);

    // From here down the vertical positions are in pixels. placeTwips gets a top of 0 only to set
    // left and size, and the move that follows supplies the real top.
    const int optionsTop = framesTop + tw::px(kFrameHeight) + 4;
    fraStyCode = newFrame(this, QStringLiteral("fraStyCode"), QStringLiteral("Style Code Insertion Options"));
    placeTwips(fraStyCode, kFrameLeft, 0, kFrameWidth, 600);
    fraStyCode->move(tw::px(kFrameLeft), optionsTop);
    // Index 0 is inline and index 1 is stacked. The three controls share row 0, which ends at 255
    // + 300 = 555 in a frame 600 high.
    optStyCode[0]
        = put(newOption(fraStyCode, indexedName(QStringLiteral("optStyCode"), 0), "Inline Input Values"), 180,
            0, 2250);
    optStyCode[1]
        = put(newOption(fraStyCode, indexedName(QStringLiteral("optStyCode"), 1), "Stack Input Values"), 2520,
            0, 2250);
    chkStyCode
        = put(newCheck(fraStyCode, QStringLiteral("chkStyCode"), "Indent Stacked Values"), 4860, 0, 2250);
    // The starting choice is stacked values with indenting.
    optStyCode[1]->setChecked(true);
    chkStyCode->setChecked(true);

    // QRect::bottom() is the last pixel row inside the frame, so the value is right only after the
    // frame has been moved. The panel can get its height only now, although it was created first.
    const int panelBottom = fraStyCode->geometry().bottom() + 6;
    picStrip->setGeometry(tw::px(45), panelTop, tw::px(7320), panelBottom - panelTop);

    const int buttonsTop = panelBottom + 8;
    // Holds the address of the window's pointer, so the loop can store the new button in the right
    // member.
    struct Button {
        QPushButton** button;
        const char* name;
        const char* caption;
    };
    const Button buttons[] = {
        { &cmdClearCurr, "cmdClearCurr", "Clear Current" },
        { &cmdClearAll, "cmdClearAll", "Clear All" },
        { &cmdCancel, "cmdCancel", "Close" },
        { &cmdAddClose, "cmdAddClose", "Add and Close" },
        { &cmdAdd, "cmdAdd", "Add to Document" },
    };
    // Five buttons take 7050 of the 7200 twips, and the remaining 150 over four gaps give 37 by
    // integer division. The last button therefore ends at 7303, two twips short of the frames'
    // right edge at 7305.
    const int gap = (kFrameWidth - 5 * kButtonWidth) / 4;
    for (int i = 0; i < 5; ++i) {
        QPushButton* button
            = newButton(this, QLatin1String(buttons[i].name), QLatin1String(buttons[i].caption));
        placeTwips(button, kFrameLeft + i * (kButtonWidth + gap), 0, kButtonWidth, kButtonHeight);
        // Keeps the x that came from twips and replaces only the top, which is a pixel value.
        button->move(button->x(), buttonsTop);
        // Enter in a box presses nothing here.
        button->setDefault(false);
        *buttons[i].button = button;
    }
    // The width is the designed one, but the height follows from the stacking above, so a taller
    // tab font makes a taller window.
    setFixedSize(tw::px(kClientWidth), buttonsTop + tw::px(kButtonHeight) + 8);

    // Captions keep their designed room; the font steps down where the
    // desktop's font is too wide for it.
    for (QAbstractButton* control : findChildren<QAbstractButton*>()) {
        // findChildren searches the whole tree, so controls in nested frames are reached too.
        // Buttons of other kinds, such as those a tab bar creates for itself, are left alone.
        if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))
            fitCaption(control, 24);
        else if (qobject_cast<QPushButton*>(control))
            fitCaption(control, 8);
    }
    for (QLabel* label : findChildren<QLabel*>())
        fitCaption(label, 2);
}

// Family choices stand on the left and size choices on the right. A left position of 360 instead
// of 120 marks a choice that belongs to the check box above it.
void frmStyles::buildFonts(QGroupBox* f)
{
    chkFontFamily = put(newCheck(f, QStringLiteral("chkFontFamily"), "Font Family"), 120, 0, 1800);
    chkFontFirst = put(newCheck(f, QStringLiteral("chkFontFirst"), "1st Choice"), 360, 1, 1650);
    txtFontFirst = put(newTextBox(f, QStringLiteral("txtFontFirst")), 2040, 1, 1110);
    // The button ends at 3180 + 870 = 4050, the same right edge as the generic list (2040 + 2010)
    // and the "Other" frame (120 + 3930).
    cmdFontFirst
        = put(newButton(f, QStringLiteral("cmdFontFirst"), QStringLiteral("Browse...")), 3180, 1, 870);
    chkFontSecond = put(newCheck(f, QStringLiteral("chkFontSecond"), "2nd Choice"), 360, 2, 1650);
    txtFontSecond = put(newTextBox(f, QStringLiteral("txtFontSecond")), 2040, 2, 1110);
    cmdFontSecond
        = put(newButton(f, QStringLiteral("cmdFontSecond"), QStringLiteral("Browse...")), 3180, 2, 870);
    chkFontGeneric = put(newCheck(f, QStringLiteral("chkFontGeneric"), "Generic Choice"), 360, 3, 1650);
    cboFontGeneric = newList(f, QStringLiteral("cboFontGeneric"), 2040, 3, 2010);

    chkFontSize = put(newCheck(f, QStringLiteral("chkFontSize"), "Font Size"), 4260, 0, 1800);
    optFontAbs = put(newOption(f, QStringLiteral("optFontAbs"), "Absolute"), 4500, 1, 1200);
    cboFontAbs = newList(f, QStringLiteral("cboFontAbs"), 5730, 1, 1350);
    optFontRel = put(newOption(f, QStringLiteral("optFontRel"), "Relative"), 4500, 2, 1200);
    cboFontRel = newList(f, QStringLiteral("cboFontRel"), 5730, 2, 1350);
    optFontLeng = put(newOption(f, QStringLiteral("optFontLeng"), "Length"), 4500, 3, 1200);
    txtFontLeng = newNumber(
        f, QStringLiteral("txtFontLeng"), 5730, 3, &updnTxtFontLeng, QStringLiteral("updnTxtFontLeng"));
    // Stands 45 twips beyond the arrows: 5730 + 510 + 240 + 45 = 6525.
    lblFontLeng = newUnit(f, QStringLiteral("lblFontLeng"), "PX", 5730 + kNumberWidth + kArrowsWidth + 45, 3);
    optFontPerc = put(newOption(f, QStringLiteral("optFontPerc"), "Percent"), 4500, 4, 1200);
    txtFontPerc = newNumber(
        f, QStringLiteral("txtFontPerc"), 5730, 4, &updnTxtFontPerc, QStringLiteral("updnTxtFontPerc"));
    // The percentage starts at 100, while the other number boxes get no text here.
    txtFontPerc->setText(QStringLiteral("100"));
    optFontAbs->setChecked(true);

    fraFontOther = newFrame(f, QStringLiteral("fraFontOther"), QStringLiteral("Other"));
    // The top is 1575 - 30 = 1545 and the height 2955 - 60 - 1545 = 1350, so the frame ends 60
    // twips above the bottom of its parent. It follows kFrameHeight, and its three rows need 1215.
    placeTwips(fraFontOther, 120, rowTop(4) - 30, 3930, kFrameHeight - 60 - (rowTop(4) - 30));
    chkFontStyle = put(newCheck(fraFontOther, QStringLiteral("chkFontStyle"), "Style"), 120, 0, 1200);
    cboFontStyle = newList(fraFontOther, QStringLiteral("cboFontStyle"), 1350, 0, 2430);
    chkFontWt = put(newCheck(fraFontOther, QStringLiteral("chkFontWt"), "Weight"), 120, 1, 1200);
    cboFontWt = newList(fraFontOther, QStringLiteral("cboFontWt"), 1350, 1, 2430);
    chkFontVar = put(newCheck(fraFontOther, QStringLiteral("chkFontVar"), "Variant"), 120, 2, 1200);
    cboFontVar = newList(fraFontOther, QStringLiteral("cboFontVar"), 1350, 2, 2430);
}

void frmStyles::buildAppearance(QGroupBox* f)
{
    constexpr int options = 1650;
    constexpr int boxes = 2730;
    // Works out to 2730 + 510 + 240 + 45 = 3525. With a label width of 330 the units end at 3855,
    // just clear of the alignment frame at 3960.
    constexpr int units = boxes + kNumberWidth + kArrowsWidth + 45;
    chkIndent = put(newCheck(f, QStringLiteral("chkIndent"), "Indent"), 120, 0, 1500);
    optIndLeng = put(newOption(f, QStringLiteral("optIndLeng"), "Length"), options, 0, 1050);
    txtIndLeng
        = newNumber(f, QStringLiteral("txtIndLeng"), boxes, 0, &updnIndLeng, QStringLiteral("updnIndLeng"));
    lblIndLeng = newUnit(f, QStringLiteral("lblIndLeng"), "PX", units, 0);
    optIndPerc = put(newOption(f, QStringLiteral("optIndPerc"), "Percent"), options, 1, 1050);
    txtIndPerc
        = newNumber(f, QStringLiteral("txtIndPerc"), boxes, 1, &updnIndPerc, QStringLiteral("updnIndPerc"));
    // One choice is checked for the indent and another for the line height further down. Both sets
    // share this parent and can stay checked side by side only because newOption turns automatic
    // exclusion off.
    optIndLeng->setChecked(true);

    chkLineHgt = put(newCheck(f, QStringLiteral("chkLineHgt"), "Line Height"), 120, 2, 1500);
    optLineNum = put(newOption(f, QStringLiteral("optLineNum"), "Number"), options, 2, 1050);
    txtLineNum = newNumber(
        f, QStringLiteral("txtLineNum"), boxes, 2, &updnLineNum, QStringLiteral("updnLineNum"), 100);
    optLineLeng = put(newOption(f, QStringLiteral("optLineLeng"), "Length"), options, 3, 1050);
    txtLineLeng = newNumber(
        f, QStringLiteral("txtLineLeng"), boxes, 3, &updnLineLeng, QStringLiteral("updnLineLeng"));
    lblLineLeng = newUnit(f, QStringLiteral("lblLineLeng"), "PX", units, 3);
    optLinePerc = put(newOption(f, QStringLiteral("optLinePerc"), "Percent"), options, 4, 1050);
    txtLinePerc = newNumber(
        f, QStringLiteral("txtLinePerc"), boxes, 4, &updnLinePerc, QStringLiteral("updnLinePerc"));
    optLineNum->setChecked(true);

    chkWdSpc = put(newCheck(f, QStringLiteral("chkWdSpc"), "Word Spacing"), 120, 5, 2400);
    // The spacing boxes count in points up to 48, unlike the pixel lengths above.
    txtWdSpc
        = newNumber(f, QStringLiteral("txtWdSpc"), boxes, 5, &updnWdSpc, QStringLiteral("updnWdSpc"), 48);
    lblWdSpc = newUnit(f, QStringLiteral("lblWdSpc"), "PT", units, 5);
    chkLtrSpc = put(newCheck(f, QStringLiteral("chkLtrSpc"), "Letter Spacing"), 120, 6, 2400);
    txtLtrSpc
        = newNumber(f, QStringLiteral("txtLtrSpc"), boxes, 6, &updnLtrSpc, QStringLiteral("updnLtrSpc"), 48);
    lblLtrSpc = newUnit(f, QStringLiteral("lblLtrSpc"), "PT", units, 6);

    fraAlign = newFrame(f, QStringLiteral("fraAlign"), QStringLiteral("Alignment"));
    // The frame runs from 165 to 165 + 1605 = 1770. Row 5 starts at 1905, so Decoration and the
    // rows after it fit underneath in the same column.
    placeTwips(fraAlign, 3960, kFirstRow - 90, 3120, kFirstRow + 4 * kPitch + 30);
    chkAliHor = put(newCheck(fraAlign, QStringLiteral("chkAliHor"), "Horizontal"), 120, 0, 1350);
    cboAliHor = newList(fraAlign, QStringLiteral("cboAliHor"), 1500, 0, 1500);
    chkAliVert = put(newCheck(fraAlign, QStringLiteral("chkAliVert"), "Vertical"), 120, 1, 1350);
    optAliVertVal = put(newOption(fraAlign, QStringLiteral("optAliVertVal"), "Value"), 360, 2, 1110);
    cboAliVertVal = newList(fraAlign, QStringLiteral("cboAliVertVal"), 1500, 2, 1500);
    optAliVertPerc = put(newOption(fraAlign, QStringLiteral("optAliVertPerc"), "Percent"), 360, 3, 1110);
    txtAliVertPerc = newNumber(fraAlign, QStringLiteral("txtAliVertPerc"), 1500, 3, &updnAliVertPerc,
        QStringLiteral("updnAliVertPerc"));
    optAliVertVal->setChecked(true);

    chkDecor = put(newCheck(f, QStringLiteral("chkDecor"), "Decoration"), 4080, 5, 1410);
    cboDecor = newList(f, QStringLiteral("cboDecor"), 5460, 5, 1500);
    chkTrans = put(newCheck(f, QStringLiteral("chkTrans"), "Transform"), 4080, 6, 1410);
    cboTrans = newList(f, QStringLiteral("cboTrans"), 5460, 6, 1500);
    // Float and Clear use row 7, the one the designed frame height had no room for.
    chkFloat = put(newCheck(f, QStringLiteral("chkFloat"), "Float"), 120, 7, 1500);
    cboFloat = newList(f, QStringLiteral("cboFloat"), boxes, 7, 1110);
    chkClear = put(newCheck(f, QStringLiteral("chkClear"), "Clear"), 4080, 7, 1410);
    cboClear = newList(f, QStringLiteral("cboClear"), 5460, 7, 1500);
}

namespace {

// One row of a margin or padding side: its check box, Length with box,
// arrows and "PX", Percent with box and arrows.
struct SideRow {
    // The members are references to the window's own pointers, so an assignment through them fills
    // the window's arrays, even though buildSide takes the struct as const. The callers fill it by
    // position, so the order of the fields must match theirs.
    QCheckBox*& check;
    QRadioButton*& length;
    QLineEdit*& lengthBox;
    UpDownArrows*& lengthArrows;
    QLabel*& unit;
    QRadioButton*& percent;
    QLineEdit*& percentBox;
    UpDownArrows*& percentArrows;
};

void buildSide(QWidget* f, const SideRow& r, const QString& prefix, int index, const char* caption, int row)
{
    // The array names: chkMarg(i), optMargLeng(i), txtMargLeng(i), updnMargLeng(i), lblMargLeng(i), ...
    const auto name = [&](const char* kind, const char* part) {
        // With the prefix "Marg", the kind "txt" and the part "Leng" give the base name
        // txtMargLeng, to which the index is added. An empty part gives the check box its name.
        return indexedName(QLatin1String(kind) + prefix + QLatin1String(part), index);
    };
    r.check = put(newCheck(f, name("chk", ""), caption), 120, row, 1200);
    r.length = put(newOption(f, name("opt", "Leng"), "Length"), 1440, row, 1050);
    // The address of a reference is the address of what it refers to, so newNumber writes the
    // arrows straight into the window's array.
    r.lengthBox = newNumber(f, name("txt", "Leng"), 2520, row, &r.lengthArrows, name("updn", "Leng"));
    // The unit runs from 3315 to 3645 and leaves room before Percent at 3780.
    r.unit = newUnit(f, name("lbl", "Leng"), "PX", 2520 + kNumberWidth + kArrowsWidth + 45, row);
    r.percent = put(newOption(f, name("opt", "Perc"), "Percent"), 3780, row, 1110);
    r.percentBox = newNumber(f, name("txt", "Perc"), 4920, row, &r.percentArrows, name("updn", "Perc"));
    // Each side starts with Length checked. The rows share one parent, so this too relies on
    // automatic exclusion being off.
    r.length->setChecked(true);
}

} // namespace

void frmStyles::buildMargins(QGroupBox* f)
{
    // Height and Width are entries 4 and 5 of the margin arrays, so code that means only the four
    // margins must stop at index 3.
    const char* captions[] = { "Top", "Right", "Bottom", "Left", "Height", "Width" };
    // Top to Left, the shorthand under them, then Height and Width apart.
    const int rows[] = { 0, 1, 2, 3, 6, 7 };
    // The limit has to match both local tables and the window's margin arrays. Only the row
    // differs from the index: entry 4 goes to row 6 and entry 5 to row 7.
    for (size_t i = 0; i < 6; ++i)
        buildSide(f,
            SideRow { chkMarg[i], optMargLeng[i], txtMargLeng[i], updnMargLeng[i], lblMargLeng[i],
                optMargPerc[i], txtMargPerc[i], updnMargPerc[i] },
            QStringLiteral("Marg"), int(i), captions[i], rows[i]);
    chkAllMarg
        = put(newCheck(f, QStringLiteral("chkAllMarg"), "Use Top setting for all margins"), 360, 4, 4500);
}

void frmStyles::buildPaddings(QGroupBox* f)
{
    const char* captions[] = { "Top", "Right", "Bottom", "Left" };
    // The four paddings have no extra entries, so the index serves as the row, and row 4 is free
    // for the shared setting.
    for (size_t i = 0; i < 4; ++i)
        buildSide(f,
            SideRow { chkPad[i], optPadLeng[i], txtPadLeng[i], updnPadLeng[i], lblPadLeng[i], optPadPerc[i],
                txtPadPerc[i], updnPadPerc[i] },
            QStringLiteral("Pad"), int(i), captions[i], int(i));
    chkAllPad
        = put(newCheck(f, QStringLiteral("chkAllPad"), "Use Top setting for all paddings"), 360, 4, 4500);
}

void frmStyles::buildBorders(QGroupBox* f)
{
    const char* captions[] = { "Top", "Right", "Bottom", "Left" };
    for (size_t i = 0; i < 4; ++i) {
        const int index = int(i);
        // Top and Right side by side, Bottom and Left under them.
        const int left = (i % 2) ? 3660 : 120;
        // A side takes three rows, so the lower pair starts at row 3. Index 3 (Left) gives column
        // 3660 and row 3, and its last row is 5.
        const int row = (i / 2) ? 3 : 0;
        const auto name = [&](const char* base) { return indexedName(QLatin1String(base), index); };
        chkBor[i] = put(newCheck(f, name("chkBor"), captions[i]), left, row, 960);
        optBorVal[i] = put(newOption(f, name("optBorVal"), "Value"), left + 990, row, 1065);
        cboBorVal[i] = newList(f, name("cboBorVal"), left + 2070, row, 1260);
        optBorLeng[i] = put(newOption(f, name("optBorLeng"), "Length"), left + 990, row + 1, 1065);
        txtBorLeng[i]
            = newNumber(f, name("txtBorLeng"), left + 2070, row + 1, &updnBorLeng[i], name("updnBorLeng"));
        lblBorLeng[i]
            = newUnit(f, name("lblBorLeng"), "PX", left + 2070 + kNumberWidth + kArrowsWidth + 45, row + 1);
        lblBorClr[i] = put(newLabel(f, name("lblBorClr"), QStringLiteral("Color")), left + 30, row + 2, 600);
        txtBorClr[i] = put(newTextBox(f, name("txtBorClr")), left + 630, row + 2, 780);
        // The last row is packed edge to edge: the colour box ends at 1410, the button at 1710,
        // the style label runs from 1740 to 2310 and the list to 3330. The value list ends at 3330
        // as well, so a left block stops at 3450, before the right one at 3660.
        cmdBorClr[i]
            = put(newButton(f, name("cmdBorClr"), QStringLiteral("..."), QStringLiteral("Pick a colour")),
                left + 1410, row + 2, 300);
        lblBorSty[i]
            = put(newLabel(f, name("lblBorSty"), QStringLiteral("Style")), left + 1740, row + 2, 570);
        cboBorSty[i] = newList(f, name("cboBorSty"), left + 2310, row + 2, 1020);
        optBorVal[i]->setChecked(true);
    }
    chkAllBor
        = put(newCheck(f, QStringLiteral("chkAllBor"), "Use Top settings for all borders"), 120, 7, 4500);
}

void frmStyles::buildColours(QGroupBox* f)
{
    const char* captions[] = { "Foreground", "Background" };
    for (size_t i = 0; i < 2; ++i) {
        const int index = int(i);
        // Each colour needs two rows, so the foreground takes rows 0 and 1 and the background rows
        // 2 and 3.
        const int row = 2 * index;
        const auto name = [&](const char* base) { return indexedName(QLatin1String(base), index); };
        chkClr[i] = put(newCheck(f, name("chkClr"), captions[i]), 120, row, 1500);
        optClrVal[i] = put(newOption(f, name("optClrVal"), "Value"), 1620, row, 1080);
        cboClrVal[i] = newList(f, name("cboClrVal"), 2700, row, 1080);
        optClrCust[i] = put(newOption(f, name("optClrCust"), "Custom"), 1620, row + 1, 1080);
        txtClrCust[i] = put(newTextBox(f, name("txtClrCust")), 2700, row + 1, 780);
        cmdClrCust[i]
            = put(newButton(f, name("cmdClrCust"), QStringLiteral("..."), QStringLiteral("Pick a colour")),
                3480, row + 1, 300);
        optClrVal[i]->setChecked(true);
    }
    txtClrPreview = newTextBox(f, QStringLiteral("txtClrPreview"), QStringLiteral("Preview Text"));
    // Placed directly, because it is three pitches high and put() gives a single row. It runs from
    // 1635 to 2625 and ends at 3780 on the right, level with the colour controls.
    placeTwips(txtClrPreview, 120, rowTop(4) + 60, 3660, 3 * kPitch);
    txtClrPreview->setAlignment(Qt::AlignCenter);
    txtClrPreview->setFont(QFont(QStringLiteral("Arial"), 14));
    // The QFont constructor takes whole points only, so the fraction is set on a copy, which is
    // then given back to the box.
    QFont preview = txtClrPreview->font();
    preview.setPointSizeF(14.25);
    txtClrPreview->setFont(preview);

    fraBkgImg = newFrame(f, QStringLiteral("fraBkgImg"), QStringLiteral("Background Image Properties"));
    // The frame ends at 165 + 1275 = 1440, above row 4 at 1575, where the positioning controls
    // start outside it.
    placeTwips(fraBkgImg, 3900, kFirstRow - 90, 3180, kFirstRow + 3 * kPitch + 30);
    const char* bkg[] = { "Image", "Attach", "Repeat" };
    for (size_t i = 0; i < 3; ++i)
        chkBkg[i] = put(
            newCheck(fraBkgImg, indexedName(QStringLiteral("chkBkg"), int(i)), bkg[i]), 120, int(i), 1110);
    txtBkgImg = put(newTextBox(fraBkgImg, QStringLiteral("txtBkgImg")), 1260, 0, 1500);
    cmdFindImg = put(newButton(fraBkgImg, QStringLiteral("cmdFindImg"), QStringLiteral("..."),
                         QStringLiteral("Browse for an image")),
        2760, 0, 300);
    cboBkgAtt = newList(fraBkgImg, QStringLiteral("cboBkgAtt"), 1260, 1, 1800);
    cboBkgRep = newList(fraBkgImg, QStringLiteral("cboBkgRep"), 1260, 2, 1800);

    // Left edges of the X and Y columns. They are 750 apart, exactly the width of a number box
    // with its arrows, so a wider box would run into the next column.
    constexpr int columns[] = { 5250, 6000 };
    // The fourth check box continues the chkBkg array but is a child of the outer frame, so its
    // row counts from there.
    chkBkg[3] = put(newCheck(f, indexedName(QStringLiteral("chkBkg"), 3), "Positioning"), 3900, 4, 1470);
    for (size_t i = 0; i < 2; ++i)
        lblBkgPos[i] = put(newLabel(f, indexedName(QStringLiteral("lblBkgPos"), int(i)),
                               i ? QStringLiteral("Y Pos") : QStringLiteral("X Pos")),
            columns[i], 4, 750);
    const char* positions[] = { "Length", "Percent", "Value" };
    // Length, Percent and Value take rows 5, 6 and 7, and the boxes below use the same rows.
    for (size_t i = 0; i < 3; ++i)
        optBkgPos[i] = put(newOption(f, indexedName(QStringLiteral("optBkgPos"), int(i)), positions[i]), 4140,
            5 + int(i), 1200);
    for (size_t i = 0; i < 2; ++i) {
        const int index = int(i);
        txtBkgLeng[i] = newNumber(f, indexedName(QStringLiteral("txtBkgLeng"), index), columns[i], 5,
            &updnBkgLeng[i], indexedName(QStringLiteral("updnBkgLeng"), index));
        txtBkgPerc[i] = newNumber(f, indexedName(QStringLiteral("txtBkgPerc"), index), columns[i], 6,
            &updnBkgPerc[i], indexedName(QStringLiteral("updnBkgPerc"), index));
    }
    // One unit label serves both lengths. It stands after the Y box and ends at 6780 + 330 = 7110,
    // inside the 7200 of the frame.
    lblBkgLeng
        = newUnit(f, QStringLiteral("lblBkgLeng"), "PX", columns[1] + kNumberWidth + kArrowsWidth + 30, 5);
    // A single list covers both directions and spans the two columns.
    cboBkgVal = newList(f, QStringLiteral("cboBkgVal"), columns[0], 7, 1800);
    optBkgPos[0]->setChecked(true);
}

// Needs the combo boxes from buildWindow. It adds to what a box already holds, so a second call
// would list the values twice.
void frmStyles::fillLists()
{
    // The values are looked up by the name of the control, without an index. Adding items to an
    // empty combo box selects the first one, so the selection has to be cleared after the items
    // are in, not before.
    const auto fill = [](QComboBox* box, const char* list) {
        box->addItems(styleValues(QLatin1String(list)));
        // The lists start with no value shown.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    };
    fill(cboFontAbs, "cboFontAbs");
    fill(cboFontRel, "cboFontRel");
    fill(cboFontGeneric, "cboFontGeneric");
    fill(cboFontStyle, "cboFontStyle");
    fill(cboFontWt, "cboFontWt");
    fill(cboFontVar, "cboFontVar");
    fill(cboAliHor, "cboAliHor");
    fill(cboAliVertVal, "cboAliVertVal");
    fill(cboDecor, "cboDecor");
    fill(cboTrans, "cboTrans");
    fill(cboFloat, "cboFloat");
    fill(cboClear, "cboClear");
    // The four sides share one list of widths and one of styles.
    for (size_t i = 0; i < 4; ++i) {
        fill(cboBorVal[i], "cboBorVal");
        fill(cboBorSty[i], "cboBorSty");
    }
    for (size_t i = 0; i < 2; ++i)
        fill(cboClrVal[i], "cboClrVal");
    fill(cboBkgAtt, "cboBkgAtt");
    fill(cboBkgRep, "cboBkgRep");
    fill(cboBkgVal, "cboBkgVal");
}
