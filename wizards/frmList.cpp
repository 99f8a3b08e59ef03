/*
 * Builds a modal dialog for typing list items and, on OK, turns its controls into markup that is
 * inserted in the document. The text of the disabled count field is the one store of the item
 * count: the arrows rewrite it through setCount, which shows or hides the boxes, and options reads
 * it back. Scrolling runs through the bar alone, since its value change moves the panel, so the
 * arrows, Clear and Tab focus set only the bar. The constructor builds all controls first and then
 * runs Clear to reach the starting state.
 */
#include "wizards/frmList.h"

#include "core/CaseHelpers.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

namespace {

// Designed sizes and places, in twips.
constexpr int kScreenLeft = 2445;
constexpr int kScreenTop = 2175;
constexpr int kClientWidth = 6600;
constexpr int kClientHeight = 4995;
constexpr int kWindowWidth = 6225; // ListPicture1, the visible part of the panel
constexpr int kWindowHeight = 3015;
constexpr int kPanelWidth = 6200;
// Must hold all twenty boxes: the last one spans 5690 to 6005.
constexpr int kPanelHeight = 8000;
constexpr int kBoxPitch = 300;
constexpr int kBoxHeight = 315;
// With 3015 in view, the lowest position shows the panel down to 6615, which is past the end of
// the last box at 6005.
constexpr int kScrollMaximum = 3600;
// From ten items on, each count puts the last box at the same place in the
// window: the value for ten, and what every further item adds.
constexpr int kScrollAtTen = 400;
// Equal to kBoxPitch, so one more item moves the panel by exactly one box. The two must change
// together.
constexpr int kScrollPerItem = 300;
constexpr int kButtonWidth = 1035;
constexpr int kButtonHeight = 375;

QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

frmList::frmList(QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(Forms::frmList);
    setWindowTitle(QStringLiteral("Quorvel List Editor"));
    // Closing deletes the dialog, so it has to be created with new, and its pointer is dead once
    // accept or reject has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    // A fixed place on the screen, whatever the owner's.
    setGeometry(tw::px(kScreenLeft), tw::px(kScreenTop), tw::px(kClientWidth), tw::px(kClientHeight));
    setFixedSize(tw::px(kClientWidth), tw::px(kClientHeight));

    // Clear, below, touches the boxes, the bar, the count field, the option buttons and the
    // combos, so all of them must exist before it runs.
    buildItems();
    buildCount();
    buildStyle();
    buildButtons();

    // Load.
    ListCmdClear_Click();
    VScroll1->hide();
    Combo1->setEnabled(true);
    Combo2->setEnabled(false);
    // Clear leaves the chosen entries of both combos alone; only here are they set to the first
    // one.
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
}

void frmList::buildItems()
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("ListFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    tw::place(frame, 120, 60, kWindowWidth + 135, kWindowHeight + 180);
    ListFrame = frame;

    ListPicture1 = new QWidget(frame);
    ListPicture1->setObjectName(QStringLiteral("ListPicture1"));
    ListPicture1->setAutoFillBackground(true);
    QPalette white = ListPicture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    ListPicture1->setPalette(white);
    tw::place(ListPicture1, 60, 90, kWindowWidth, kWindowHeight);

    Picture1 = new QWidget(ListPicture1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    tw::place(Picture1, 0, 0, kPanelWidth, kPanelHeight);
    // Every box overlaps its neighbours by 15 twips and starts 30 left of the
    // panel, so their borders merge into one column of lines.
    for (int i = 0; i < kMaxItems; ++i) {
        txtList[i] = new QLineEdit(Picture1);
        txtList[i]->setObjectName(indexed("txtList", i));
        tw::place(txtList[i], -30, boxTop(i), kWindowWidth, kBoxHeight);
        // The filter is what lets Tab focus in a box reach bringIntoView.
        txtList[i]->installEventFilter(this);
    }

    // The bar is a child of the window, not of the moving panel, so it stays in place while the
    // boxes scroll beneath it.
    VScroll1 = new QScrollBar(Qt::Vertical, ListPicture1);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setRange(0, kScrollMaximum);
    VScroll1->setSingleStep(150);
    VScroll1->setPageStep(1000);
    VScroll1->setFocusPolicy(Qt::NoFocus);
    tw::place(VScroll1, 5940, 30, 225, 2955);
    VScroll1->raise();
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmList::scrollTo);
}

void frmList::buildCount()
{
    ListFrameRows = new QGroupBox(QStringLiteral("Rows"), this);
    ListFrameRows->setObjectName(QStringLiteral("ListFrameRows"));
    tw::place(ListFrameRows, 120, 3330, 1380, 1035);
    txtRow = new QLineEdit(QStringLiteral("1"), ListFrameRows);
    txtRow->setObjectName(QStringLiteral("txtRow"));
    txtRow->setAlignment(Qt::AlignCenter);
    // The arrows alone change the count.
    txtRow->setEnabled(false);
    tw::place(txtRow, 240, 450, 615, 345);
    UpDnRow = new UpDownArrows(ListFrameRows);
    UpDnRow->setObjectName(QStringLiteral("UpDnRow"));
    tw::place(UpDnRow, 855, 450, 255, 345);
    connect(UpDnRow, &UpDownArrows::upClicked, this, &frmList::countUp);
    connect(UpDnRow, &UpDownArrows::downClicked, this, &frmList::countDown);
}

void frmList::buildStyle()
{
    ListFrameStyle = new QGroupBox(QStringLiteral("List Style"), this);
    ListFrameStyle->setObjectName(QStringLiteral("ListFrameStyle"));
    tw::place(ListFrameStyle, 1620, 3330, kClientWidth - 1620 - 120, 1035);

    ListOptOrder = new QRadioButton(QStringLiteral("Ordered"), ListFrameStyle);
    ListOptOrder->setObjectName(QStringLiteral("ListOptOrder"));
    ListOptUnorder = new QRadioButton(QStringLiteral("Unordered"), ListFrameStyle);
    ListOptUnorder->setObjectName(QStringLiteral("ListOptUnorder"));
    Combo1 = new QComboBox(ListFrameStyle);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (const ListTypeEntry& e : numberingEntries())
        Combo1->addItem(QLatin1String(e.entry));
    Combo2 = new QComboBox(ListFrameStyle);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (const ListTypeEntry& e : bulletEntries())
        Combo2->addItem(QLatin1String(e.entry));

    const QFontMetrics metrics(ListOptUnorder->font());
    // The combos start to the right of the option text as measured in the current font. If the
    // text is 900 twips wide, the option takes 1320, the combos start at 1530 and, in a group 4860
    // wide, are 3180 wide.
    const int optionWidth = tw::fromPx(metrics.horizontalAdvance(ListOptUnorder->text())) + 420;
    const int comboLeft = 150 + optionWidth + 60;
    const int comboWidth = tw::width(ListFrameStyle) - comboLeft - 150;
    tw::place(ListOptOrder, 150, 300, optionWidth, 315);
    tw::place(Combo1, comboLeft, 285, comboWidth, 345);
    tw::place(ListOptUnorder, 150, 660, optionWidth, 315);
    tw::place(Combo2, comboLeft, 645, comboWidth, 345);

    // One connection is enough: option buttons with the same parent exclude each other, so
    // choosing either one toggles this one.
    connect(ListOptOrder, &QRadioButton::toggled, this, &frmList::kindChosen);
}

void frmList::buildButtons()
{
    auto button = [this](const char* name, const QString& caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // A focused push button in a dialog becomes the default one; none may be.
        b->setAutoDefault(false);
        b->setDefault(false);
        tw::place(b, left, 4485, kButtonWidth, kButtonHeight);
        return b;
    };
    ListCmdClear = button("ListCmdClear", QStringLiteral("Clear"), 120);
    // Placed from the right edge: Cancel spans 4290 to 5325 and OK 5445 to 6480, which leaves 120
    // between them and 120 at the border.
    ListCmdCancel = button("ListCmdCancel", QStringLiteral("Cancel"), kClientWidth - 240 - 2 * kButtonWidth);
    ListCmdOK = button("ListCmdOK", QStringLiteral("OK"), kClientWidth - 120 - kButtonWidth);
    connect(ListCmdOK, &QPushButton::clicked, this, &frmList::ListCmdOK_Click);
    connect(ListCmdCancel, &QPushButton::clicked, this, &frmList::ListCmdCancel_Click);
    connect(ListCmdClear, &QPushButton::clicked, this, &frmList::ListCmdClear_Click);
}

int frmList::boxTop(int index)
{
    return -10 + kBoxPitch * index;
}

int frmList::itemCount() const
{
    // The clamp keeps the result a valid bound for txtList whatever the field holds.
    return qBound(1, vbValInt(txtRow->text()), kMaxItems);
}

void frmList::setCount(int count)
{
    // Hidden boxes are not cleared, so raising the count again brings their text back.
    txtRow->setText(QString::number(count));
    for (int i = 0; i < kMaxItems; ++i)
        txtList[i]->setVisible(i < count);
}

void frmList::countUp()
{
    const int count = qMin(itemCount() + 1, kMaxItems);
    setCount(count);
    // The bar appears on the step from nine to ten. At 400 the tenth box, with its top at 2690,
    // stands at 2290 in the window, and fifteen items give 1900 and the same 2290.
    if (count == 10) {
        VScroll1->show();
        VScroll1->setValue(kScrollAtTen);
    } else if (count > 10 && count < kMaxItems) {
        // Twenty is left out, so the bar stays where it is. Coming from nineteen at 3100, the
        // window covers 3100 to 6115, which already includes the last box.
        VScroll1->setValue(kScrollAtTen + kScrollPerItem * (count - 10));
    }
}

void frmList::countDown()
{
    const int count = qMax(itemCount() - 1, 1);
    setCount(count);
    // Nine boxes end at 2705 and fit the window of 3015, so the bar goes and the panel must return
    // to the top, as the user could no longer scroll it back.
    if (count == 9) {
        VScroll1->hide();
        VScroll1->setValue(0);
    } else if (count >= 10 && count < kMaxItems) {
        VScroll1->setValue(kScrollAtTen + kScrollPerItem * (count - 10));
    }
}

void frmList::scrollTo(int value)
{
    // The position is kept in twips and converted afresh on each move, so pixel rounding does not
    // add up.
    m_panelTop = -value;
    Picture1->move(0, tw::px(m_panelTop));
}

void frmList::bringIntoView(const QLineEdit* box)
{
    // Tab can reach a box scrolled out of the window; the bar follows it.
    if (!VScroll1->isVisibleTo(this))
        return;
    // The search gives kMaxItems when the widget is not one of the boxes.
    const int index = int(std::find(txtList.begin(), txtList.end(), box) - txtList.begin());
    if (index >= kMaxItems)
        return;
    const int top = boxTop(index);
    const int value = VScroll1->value();
    // Moves just far enough to show the whole box. Box 12 spans 3590 to 3905, so from value 0 the
    // bar goes to 890. Box 0 has its top at -10, hence the lower limit of 0.
    if (top < value)
        VScroll1->setValue(qMax(0, top));
    else if (top + kBoxHeight > value + kWindowHeight)
        VScroll1->setValue(qMin(kScrollMaximum, top + kBoxHeight - kWindowHeight));
}

void frmList::kindChosen()
{
    const bool ordered = ListOptOrder->isChecked();
    Combo1->setEnabled(ordered);
    Combo2->setEnabled(!ordered);
}

ListOptions frmList::options() const
{
    ListOptions o;
    o.ordered = ListOptOrder->isChecked();
    // The lookup goes by the displayed text, so it must use the same table that filled the combo.
    o.typeValue = o.ordered ? listTypeValue(numberingEntries(), Combo1->currentText())
                            : listTypeValue(bulletEntries(), Combo2->currentText());
    const int count = itemCount();
    // Empty boxes within the count are passed on as empty items.
    for (int i = 0; i < count; ++i)
        o.items << txtList[i]->text();
    return o;
}

void frmList::ListCmdOK_Click()
{
    // The controls are read and the text is inserted before accept, which closes and so deletes
    // the dialog.
    InsertGeneratedText(listMarkup(options(), CaseSettings::current(), IndentString));
    accept();
}

void frmList::ListCmdCancel_Click()
{
    reject();
}

void frmList::ListCmdClear_Click()
{
    setCount(1);
    ListOptOrder->setChecked(true);
    // Called directly because setChecked emits toggled only on a change; with the option already
    // checked, the combos would not be set.
    kindChosen();
    for (QLineEdit* box : txtList)
        box->clear();
    // With one box left the panel goes back to the top, else that box could
    // stand above the window until the user scrolled back.
    VScroll1->hide();
    VScroll1->setValue(0);
    // This focus reason is not a Tab one, so eventFilter does not scroll for it.
    txtList[0]->setFocus(Qt::OtherFocusReason);
}

bool frmList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Only Tab moves the bar: the window coming back to the front, or a
        // click into a box that shows, leaves the scrolled place alone.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                bringIntoView(box);
    }
    // The event is passed on, so the box still handles its focus as usual.
    return QDialog::eventFilter(watched, event);
}
