#include "wizards/frmTable.h"

#include "core/CaseHelpers.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Designed sizes, in twips.
constexpr int kClientWidth = 7665;
constexpr int kClientHeight = 4950;
constexpr int kGridTop = 1200;
constexpr int kGridFrameWidth = 7605;
constexpr int kGridBelow = 1960; // client height less this is the grid frame's height
constexpr int kWideCell = 3770; // one or two columns
constexpr int kNarrowCell = 2516; // three columns
constexpr int kRowPitch = 300;
constexpr int kBoxHeight = 315;
constexpr int kButtonWidth = 1035;
constexpr int kButtonHeight = 375;

// The labels of the window are never named: nothing refers to them.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeTwips(l, left, top, width, kBoxHeight);
    return l;
}

} // namespace

frmTable::frmTable(QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(Forms::frmTable);
    setWindowTitle(QStringLiteral("Quorvel Table Editor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(tw::px(kClientWidth), tw::px(kClientHeight));

    buildSettingsPanel();
    buildGrid();
    buildButtons();
    setTabOrderChain();

    // Load: the settings panel in front, the grid panel in the frame's corner,
    // only the first cell shown, both counts at their designed "1".
    TWFrame[0]->raise();
    layoutGrid();
}

void frmTable::buildSettingsPanel()
{
    TWFrame[0] = newControl<QFrame>(this, QStringLiteral("TWFrame"), 0);
    TWFrame[0]->setFrameShape(QFrame::NoFrame);
    placeTwips(TWFrame[0], 0, 0, kClientWidth, kGridTop - 60);

    const int line1 = 180;
    const int line2 = 660;
    label(TWFrame[0], QStringLiteral("Caption"), 120, line1, 690);
    Text1[0] = newControl<QLineEdit>(TWFrame[0], QStringLiteral("Text1"), 0);
    placeTwips(Text1[0], 840, line1, 6720, kBoxHeight);

    for (int i = 0; i < int(txtTable.size()); ++i) {
        txtTable[i] = newControl<QLineEdit>(TWFrame[0], QStringLiteral("txtTable"), i);
        txtTable[i]->installEventFilter(this);
    }
    for (QLineEdit* count : { txtTable[0], txtTable[1] }) {
        count->setText(QStringLiteral("1"));
        count->setEnabled(false);
        count->setAlignment(Qt::AlignCenter);
    }

    UpDown1 = newControl<UpDownArrows>(TWFrame[0], QStringLiteral("UpDown1"));
    UpDown2 = newControl<UpDownArrows>(TWFrame[0], QStringLiteral("UpDown2"));
    connect(UpDown1, &UpDownArrows::upClicked, this, &frmTable::columnsUp);
    connect(UpDown1, &UpDownArrows::downClicked, this, &frmTable::columnsDown);
    connect(UpDown2, &UpDownArrows::upClicked, this, &frmTable::rowsUp);
    connect(UpDown2, &UpDownArrows::downClicked, this, &frmTable::rowsDown);

    layoutSettingsLine(line2);
}

void frmTable::layoutSettingsLine(int top)
{
    // The designed widths were for a narrower system font than ours: the line
    // flows from the left with each label as wide as its text, and the panel's
    // font steps down until the line fits the window.
    struct Item {
        QString label;
        QWidget* box;
        QWidget* arrows;
    };
    const Item items[] = { { QStringLiteral("Columns"), txtTable[0], UpDown1 },
        { QStringLiteral("Rows"), txtTable[1], UpDown2 },
        { QStringLiteral("Border Width"), txtTable[2], nullptr },
        { QStringLiteral("Cellpadding"), txtTable[3], nullptr },
        { QStringLiteral("Cellspacing"), txtTable[4], nullptr } };
    const int boxWidth = 375;
    const int arrowsWidth = 240;
    const int labelGap = 60;
    const int itemGap = 150;
    auto lineWidth = [&](const QFontMetrics& metrics) {
        int width = 120;
        for (const Item& item : items)
            width += tw::fromPx(metrics.horizontalAdvance(item.label)) + labelGap + boxWidth
                + (item.arrows ? arrowsWidth : 0) + itemGap;
        return width;
    };
    const QFont font = fittedFont(
        TWFrame[0]->font(), [&](const QFont& f) { return lineWidth(QFontMetrics(f)) <= kClientWidth; });
    for (QWidget* w : TWFrame[0]->findChildren<QWidget*>())
        w->setFont(font);
    const QFontMetrics metrics(font);

    int left = 120;
    for (const Item& item : items) {
        const int labelWidth = tw::fromPx(metrics.horizontalAdvance(item.label)) + 30;
        QLabel* l = label(TWFrame[0], item.label, left, top, labelWidth);
        l->setFont(font);
        left += labelWidth + labelGap - 30;
        placeTwips(item.box, left, top, boxWidth, kBoxHeight);
        left += boxWidth;
        if (item.arrows) {
            placeTwips(item.arrows, left, top, arrowsWidth, kBoxHeight);
            left += arrowsWidth;
        }
        left += itemGap;
    }
}

void frmTable::buildGrid()
{
    TWPicture = newControl<QFrame>(this, QStringLiteral("TWPicture"));
    TWPicture->setFrameShape(QFrame::StyledPanel);
    TWPicture->setFrameShadow(QFrame::Sunken);
    TWPicture->setAutoFillBackground(true);
    QPalette white = TWPicture->palette();
    white.setColor(QPalette::Window, Qt::white);
    TWPicture->setPalette(white);
    placeTwips(TWPicture, 30, kGridTop, kGridFrameWidth, kClientHeight - kGridBelow);

    Picture1 = newControl<QWidget>(TWPicture, QStringLiteral("Picture1"));
    Picture1->setGeometry(TWPicture->frameWidth(), TWPicture->frameWidth(), tw::px(8000), tw::px(4000));

    for (int i = 0; i < int(Text2.size()); ++i) {
        Text2[i] = newControl<QLineEdit>(Picture1, QStringLiteral("Text2"), i);
        Text2[i]->hide();
    }
}

void frmTable::buildButtons()
{
    const int top = 4380;
    TWCmdClear = newButton(this, QStringLiteral("TWCmdClear"), QStringLiteral("Clear"));
    placeTwips(TWCmdClear, 120, top, kButtonWidth, kButtonHeight);
    TWCmdCancel = newButton(this, QStringLiteral("TWCmdCancel"), QStringLiteral("Cancel"));
    placeTwips(TWCmdCancel, kClientWidth - 120 - 2 * kButtonWidth - 120, top, kButtonWidth, kButtonHeight);
    TWCmdOK = newButton(this, QStringLiteral("TWCmdOK"), QStringLiteral("OK"));
    placeTwips(TWCmdOK, kClientWidth - 120 - kButtonWidth, top, kButtonWidth, kButtonHeight);
    // A focused push button in a dialog becomes the default one; none may be.
    for (QPushButton* b : { TWCmdOK, TWCmdCancel, TWCmdClear }) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(TWCmdOK, &QPushButton::clicked, this, &frmTable::TWCmdOK_Click);
    connect(TWCmdCancel, &QPushButton::clicked, this, &frmTable::TWCmdCancel_Click);
    connect(TWCmdClear, &QPushButton::clicked, this, &frmTable::TWCmdClear_Click);
}

void frmTable::setTabOrderChain()
{
    QList<QWidget*> chain { Text1[0], txtTable[2], txtTable[3], txtTable[4] };
    for (int r = 1; r <= kMaxRows; ++r)
        for (int c = 1; c <= kMaxColumns; ++c)
            chain << cellBox(r, c);
    chain << TWCmdOK << TWCmdCancel << TWCmdClear;
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // Hidden and disabled boxes drop out of the Tab order by themselves; the
    // arrows and the count boxes never take the focus.
    txtTable[0]->setFocusPolicy(Qt::NoFocus);
    txtTable[1]->setFocusPolicy(Qt::NoFocus);
}

QLineEdit* frmTable::cellBox(int row, int column) const
{
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        return nullptr;
    return Text2[(column - 1) * kMaxRows + (row - 1)];
}

int frmTable::columnCount() const
{
    return qBound(1, vbValInt(txtTable[0]->text()), kMaxColumns);
}

int frmTable::rowCount() const
{
    return qBound(1, vbValInt(txtTable[1]->text()), kMaxRows);
}

TableOptions frmTable::options() const
{
    TableOptions o;
    o.columns = columnCount();
    o.rows = rowCount();
    o.caption = Text1[0]->text();
    o.border = txtTable[2]->text();
    o.cellPadding = txtTable[3]->text();
    o.cellSpacing = txtTable[4]->text();
    o.indent = IndentString;
    for (int r = 1; r <= o.rows; ++r) {
        QStringList line;
        for (int c = 1; c <= o.columns; ++c)
            line << cellBox(r, c)->text();
        o.cells << line;
    }
    return o;
}

void frmTable::layoutGrid()
{
    const int columns = columnCount();
    const int rows = rowCount();
    const int width = columns == 3 ? kNarrowCell : kWideCell;
    for (int c = 1; c <= kMaxColumns; ++c)
        for (int r = 1; r <= kMaxRows; ++r) {
            QLineEdit* box = cellBox(r, c);
            const bool shown = c <= columns && r <= rows;
            if (shown)
                placeTwips(box, (c - 1) * width, (r - 1) * kRowPitch, width, kBoxHeight);
            box->setVisible(shown);
        }
}

void frmTable::setCounts(int columns, int rows)
{
    txtTable[0]->setText(QString::number(columns));
    txtTable[1]->setText(QString::number(rows));
    layoutGrid();
}

void frmTable::columnsUp()
{
    setCounts(qMin(columnCount() + 1, kMaxColumns), rowCount());
}

void frmTable::columnsDown()
{
    setCounts(qMax(columnCount() - 1, 1), rowCount());
}

void frmTable::rowsUp()
{
    setCounts(columnCount(), qMin(rowCount() + 1, kMaxRows));
}

void frmTable::rowsDown()
{
    setCounts(columnCount(), qMax(rowCount() - 1, 1));
}

void frmTable::TWCmdClear_Click()
{
    for (QLineEdit* box : Text2)
        box->clear();
    setCounts(1, 1);
    for (int i = 2; i < int(txtTable.size()); ++i)
        txtTable[i]->clear();
    Text1[0]->clear();
    Text1[0]->setFocus(Qt::OtherFocusReason);
}

void frmTable::TWCmdOK_Click()
{
    // The caret ends right after the first cell's start tag, so typing fills the first cell.
    InsertGeneratedText(tableMarkup(options(), CaseSettings::current()));
    accept();
}

void frmTable::TWCmdCancel_Click()
{
    reject();
}

void frmTable::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A focused button still answers Enter, as buttons do everywhere else;
        // from a box, Enter writes nothing.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmTable::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        Text1[0]->setFocus(Qt::OtherFocusReason);
    }
}

void frmTable::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The ten rows need 3015 twips inside the frame's border; the designed
    // height is a little short of that and would clip the last row.
    const int border = TWPicture->frameWidth();
    const int needed = tw::px((kMaxRows - 1) * kRowPitch + kBoxHeight) + 2 * border;
    const int frameHeight = qMax(tw::px(tw::fromPx(height()) - kGridBelow), needed);
    TWPicture->setGeometry(tw::px(30), tw::px(kGridTop), tw::px(kGridFrameWidth), frameHeight);
    Picture1->setGeometry(border, border, tw::px(8000), tw::px(4000));
}

bool frmTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (QLineEdit* box : txtTable)
            if (watched == box)
                box->selectAll();
    }
    return QDialog::eventFilter(watched, event);
}
