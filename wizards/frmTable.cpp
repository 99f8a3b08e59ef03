#include "wizards/frmTable.h"

#include "core/CaseHelpers.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/WindowRegistry.h"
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

QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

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
    setObjectName(QStringLiteral("frmTable"));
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
    m_settingsPanel->raise();
    layoutGrid();
    WindowRegistry::loaded(this);
}

void frmTable::buildSettingsPanel()
{
    m_settingsPanel = new QFrame(this);
    m_settingsPanel->setObjectName(indexed("TWFrame", 0));
    m_settingsPanel->setFrameShape(QFrame::NoFrame);
    placeTwips(m_settingsPanel, 0, 0, kClientWidth, kGridTop - 60);

    const int line1 = 180;
    const int line2 = 660;
    label(m_settingsPanel, QStringLiteral("Caption"), 120, line1, 690);
    m_caption = new QLineEdit(m_settingsPanel);
    m_caption->setObjectName(indexed("Text1", 0));
    placeTwips(m_caption, 840, line1, 6720, kBoxHeight);

    for (int i = 0; i < int(m_txtTable.size()); ++i) {
        m_txtTable[i] = new QLineEdit(m_settingsPanel);
        m_txtTable[i]->setObjectName(indexed("txtTable", i));
        m_txtTable[i]->installEventFilter(this);
    }
    for (QLineEdit* count : { m_txtTable[0], m_txtTable[1] }) {
        count->setText(QStringLiteral("1"));
        count->setEnabled(false);
        count->setAlignment(Qt::AlignCenter);
    }

    m_columnArrows = new UpDownArrows(m_settingsPanel);
    m_columnArrows->setObjectName(QStringLiteral("UpDown1"));
    m_rowArrows = new UpDownArrows(m_settingsPanel);
    m_rowArrows->setObjectName(QStringLiteral("UpDown2"));
    connect(m_columnArrows, &UpDownArrows::upClicked, this, &frmTable::columnsUp);
    connect(m_columnArrows, &UpDownArrows::downClicked, this, &frmTable::columnsDown);
    connect(m_rowArrows, &UpDownArrows::upClicked, this, &frmTable::rowsUp);
    connect(m_rowArrows, &UpDownArrows::downClicked, this, &frmTable::rowsDown);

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
    const Item items[] = { { QStringLiteral("Columns"), m_txtTable[0], m_columnArrows },
        { QStringLiteral("Rows"), m_txtTable[1], m_rowArrows },
        { QStringLiteral("Border Width"), m_txtTable[2], nullptr },
        { QStringLiteral("Cellpadding"), m_txtTable[3], nullptr },
        { QStringLiteral("Cellspacing"), m_txtTable[4], nullptr } };
    const int boxWidth = 375;
    const int arrowsWidth = 240;
    const int labelGap = 60;
    const int itemGap = 150;
    QFont font = m_settingsPanel->font();
    auto lineWidth = [&](const QFontMetrics& metrics) {
        int width = 120;
        for (const Item& item : items)
            width += tw::fromPx(metrics.horizontalAdvance(item.label)) + labelGap + boxWidth
                + (item.arrows ? arrowsWidth : 0) + itemGap;
        return width;
    };
    while (lineWidth(QFontMetrics(font)) > kClientWidth && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    for (QWidget* w : m_settingsPanel->findChildren<QWidget*>())
        w->setFont(font);
    const QFontMetrics metrics(font);

    int left = 120;
    for (const Item& item : items) {
        const int labelWidth = tw::fromPx(metrics.horizontalAdvance(item.label)) + 30;
        QLabel* l = label(m_settingsPanel, item.label, left, top, labelWidth);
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
    m_gridFrame = new QFrame(this);
    m_gridFrame->setObjectName(QStringLiteral("TWPicture"));
    m_gridFrame->setFrameShape(QFrame::StyledPanel);
    m_gridFrame->setFrameShadow(QFrame::Sunken);
    m_gridFrame->setAutoFillBackground(true);
    QPalette white = m_gridFrame->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_gridFrame->setPalette(white);
    placeTwips(m_gridFrame, 30, kGridTop, kGridFrameWidth, kClientHeight - kGridBelow);

    m_grid = new QWidget(m_gridFrame);
    m_grid->setObjectName(QStringLiteral("Picture1"));
    m_grid->setGeometry(m_gridFrame->frameWidth(), m_gridFrame->frameWidth(), tw::px(8000), tw::px(4000));

    for (int i = 0; i < int(m_cells.size()); ++i) {
        m_cells[i] = new QLineEdit(m_grid);
        m_cells[i]->setObjectName(indexed("Text2", i));
        m_cells[i]->hide();
    }
}

void frmTable::buildButtons()
{
    const int top = 4380;
    m_clear = new QPushButton(QStringLiteral("Clear"), this);
    m_clear->setObjectName(QStringLiteral("TWCmdClear"));
    placeTwips(m_clear, 120, top, kButtonWidth, kButtonHeight);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("TWCmdCancel"));
    placeTwips(m_cancel, kClientWidth - 120 - 2 * kButtonWidth - 120, top, kButtonWidth, kButtonHeight);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("TWCmdOK"));
    placeTwips(m_ok, kClientWidth - 120 - kButtonWidth, top, kButtonWidth, kButtonHeight);
    // A focused push button in a dialog becomes the default one; none may be.
    for (QPushButton* b : { m_ok, m_cancel, m_clear }) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(m_ok, &QPushButton::clicked, this, &frmTable::TWCmdOK_Click);
    connect(m_cancel, &QPushButton::clicked, this, &frmTable::TWCmdCancel_Click);
    connect(m_clear, &QPushButton::clicked, this, &frmTable::TWCmdClear_Click);
}

void frmTable::setTabOrderChain()
{
    QList<QWidget*> chain { m_caption, m_txtTable[2], m_txtTable[3], m_txtTable[4] };
    for (int r = 1; r <= kMaxRows; ++r)
        for (int c = 1; c <= kMaxColumns; ++c)
            chain << cellBox(r, c);
    chain << m_ok << m_cancel << m_clear;
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // Hidden and disabled boxes drop out of the Tab order by themselves; the
    // arrows and the count boxes never take the focus.
    m_txtTable[0]->setFocusPolicy(Qt::NoFocus);
    m_txtTable[1]->setFocusPolicy(Qt::NoFocus);
}

QLineEdit* frmTable::cellBox(int row, int column) const
{
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        return nullptr;
    return m_cells[(column - 1) * kMaxRows + (row - 1)];
}

int frmTable::columnCount() const
{
    return qBound(1, vbValInt(m_txtTable[0]->text()), kMaxColumns);
}

int frmTable::rowCount() const
{
    return qBound(1, vbValInt(m_txtTable[1]->text()), kMaxRows);
}

TableOptions frmTable::options() const
{
    TableOptions o;
    o.columns = columnCount();
    o.rows = rowCount();
    o.caption = m_caption->text();
    o.border = m_txtTable[2]->text();
    o.cellPadding = m_txtTable[3]->text();
    o.cellSpacing = m_txtTable[4]->text();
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
    m_txtTable[0]->setText(QString::number(columns));
    m_txtTable[1]->setText(QString::number(rows));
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
    for (QLineEdit* box : m_cells)
        box->clear();
    setCounts(1, 1);
    for (int i = 2; i < int(m_txtTable.size()); ++i)
        m_txtTable[i]->clear();
    m_caption->clear();
    m_caption->setFocus(Qt::OtherFocusReason);
}

void frmTable::TWCmdOK_Click()
{
    const GeneratedMarkup markup = tableMarkup(options(), CaseSettings::current());
    WorkText = markup.text;
    // Right after the first cell's start tag, so typing fills the first cell.
    CaretBackOffset = markup.caretBackOffset;
    InsertGeneratedText();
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
        m_caption->setFocus(Qt::OtherFocusReason);
    }
}

void frmTable::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The ten rows need 3015 twips inside the frame's border; the designed
    // height is a little short of that and would clip the last row.
    const int border = m_gridFrame->frameWidth();
    const int needed = tw::px((kMaxRows - 1) * kRowPitch + kBoxHeight) + 2 * border;
    const int frameHeight = qMax(tw::px(tw::fromPx(height()) - kGridBelow), needed);
    m_gridFrame->setGeometry(tw::px(30), tw::px(kGridTop), tw::px(kGridFrameWidth), frameHeight);
    m_grid->setGeometry(border, border, tw::px(8000), tw::px(4000));
}

bool frmTable::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (QLineEdit* box : m_txtTable)
            if (watched == box)
                box->selectAll();
    }
    return QDialog::eventFilter(watched, event);
}
