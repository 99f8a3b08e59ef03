/*
 * Shows the entries of a remote folder and draws the spinner that lies over them. RemoteListModel
 * holds the entries and turns them into texts and icons; RemoteListView puts that one model behind
 * a name list and a report and passes mouse input on as signals carrying row numbers. New entries
 * go through the model, which tells both views; autoSizeColumns() measures the rows present when
 * it is called, so it belongs after them. BusyAnimation shares no state with the list and runs on
 * its own timer.
 */
#include "ftp/RemoteList.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <array>

namespace ftp {

namespace {

// A page with a coloured band and a letter: one look per kind of file.
QIcon pageIcon(const QColor& band, QChar letter)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    // The one-pixel pen widens the rectangle, so the outline covers x 2 to 13 and y 0 to 15, the
    // full height of the picture. The band, x 3 to 12 and y 9 to 14, fits just inside it.
    p.drawRect(2, 0, 11, 15);
    p.fillRect(3, 9, 10, 6, band);
    QFont font = p.font();
    // Sized in pixels, not points, so the letter keeps to the six-pixel band whatever the screen's
    // resolution.
    font.setPixelSize(7);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(3, 9, 10, 6), Qt::AlignCenter, QString(letter));
    return QIcon(picture);
}

} // namespace

// Builds an icon at the first request for its kind and answers later ones from the cache, which
// matters because data() asks again whenever a row is painted. It needs a running QApplication,
// for the style and for the pixmaps.
QIcon kindIcon(RemoteKind kind)
{
    // Kept for the life of the process and never destroyed: pictures must
    // not outlive the application object at exit.
    static auto* icons = new std::array<QIcon, 16>;
    // The clamp keeps the index inside the array of 16; kinds start at 1, so slot 0 stays empty.
    const int k = std::clamp(int(kind), 1, 15);
    if (!(*icons)[size_t(k)].isNull())
        return (*icons)[size_t(k)];
    // The style is asked once per kind: a later change of style does not reach icons already
    // cached.
    QStyle* style = QApplication::style();
    QIcon icon;
    switch (kind) {
    case RemoteKind::Folder:
        icon = style->standardIcon(QStyle::SP_DirIcon);
        break;
    case RemoteKind::Link:
        icon = style->standardIcon(QStyle::SP_DirLinkIcon);
        break;
    case RemoteKind::ParentEntry:
        icon = style->standardIcon(QStyle::SP_FileDialogToParent);
        break;
    case RemoteKind::HelpFile:
        icon = pageIcon(QColor(200, 160, 0), u'?');
        break;
    case RemoteKind::Database:
        icon = pageIcon(QColor(150, 40, 40), u'D');
        break;
    case RemoteKind::Spreadsheet:
        icon = pageIcon(QColor(30, 120, 60), u'X');
        break;
    case RemoteKind::Sound:
        icon = pageIcon(QColor(140, 60, 160), u'S');
        break;
    case RemoteKind::Document:
        icon = pageIcon(QColor(40, 80, 170), u'W');
        break;
    case RemoteKind::WebPage:
        icon = pageIcon(QColor(220, 110, 20), u'H');
        break;
    case RemoteKind::Archive:
        icon = pageIcon(QColor(110, 90, 60), u'Z');
        break;
    case RemoteKind::Text:
        icon = pageIcon(QColor(120, 120, 120), u'T');
        break;
    case RemoteKind::Picture:
        icon = pageIcon(QColor(20, 140, 160), u'P');
        break;
    case RemoteKind::Script:
        icon = pageIcon(QColor(180, 150, 20), u'J');
        break;
    case RemoteKind::StyleSheet:
        icon = pageIcon(QColor(20, 100, 200), u'C');
        break;
    // OtherFile lands here, with the style's plain file icon.
    default:
        icon = style->standardIcon(QStyle::SP_FileIcon);
        break;
    }
    (*icons)[size_t(k)] = icon;
    return icon;
}

} // namespace ftp

// ---------------------------------------------------------------------------

RemoteListModel::RemoteListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int RemoteListModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows; views rely on this.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int RemoteListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

// The single source of cell texts: data() displays them and autoSizeColumns() measures them, so
// widths and contents cannot drift apart. A row or column out of range gives an empty text.
QString RemoteListModel::cellText(int row, int column) const
{
    if (row < 0 || row >= m_entries.size())
        return QString();
    const ftp::RemoteEntry& e = m_entries[row];
    const bool file = e.kind != ftp::RemoteKind::Folder && e.kind != ftp::RemoteKind::Link
        && e.kind != ftp::RemoteKind::ParentEntry;
    switch (column) {
    case 0:
        return e.name;
    case 1:
        // An unknown size (-1) shows as blank, while an empty file shows "0".
        return file && e.size >= 0 ? QString::number(e.size) : QString();
    case 2:
        return file ? e.dateText : QString();
    case 3:
        // Links and the parent entry leave this column blank even when the entry carries
        // attributes.
        return file || e.kind == ftp::RemoteKind::Folder ? e.attributes : QString();
    default:
        return QString();
    }
}

QVariant RemoteListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::DecorationRole:
        if (index.column() == 0)
            return ftp::kindIcon(m_entries[index.row()].kind);
        return QVariant();
    case Qt::TextAlignmentRole:
        if (index.column() == 1)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    case KindRole:
        return int(m_entries[index.row()].kind);
    default:
        return QVariant();
    }
}

QVariant RemoteListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    // Sized by kColumns, so the names, columnCount() and the cases in cellText() have to change
    // together.
    static const char* const names[kColumns] = { "Name", "Size", "Date", "Attributes" };
    return section >= 0 && section < kColumns ? QString::fromLatin1(names[section]) : QVariant();
}

// Replaces everything through a model reset, which also drops the selection and the current item
// and makes earlier indexes invalid.
void RemoteListModel::setEntries(QList<ftp::RemoteEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

void RemoteListModel::append(const ftp::RemoteEntry& entry)
{
    // The new row's number is the old count and is both first and last of the inserted range: with
    // 5 entries, row 5. Unlike a reset, this keeps the selection.
    const int row = int(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(entry);
    endInsertRows();
}

void RemoteListModel::clear()
{
    setEntries({});
}

// ---------------------------------------------------------------------------

RemoteListView::RemoteListView(QWidget* parent)
    : QWidget(parent)
    , m_model(new RemoteListModel(this))
{
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    m_report = new QTreeView(this);
    m_report->setObjectName(QStringLiteral("ListView1Report"));
    m_report->setRootIsDecorated(false);
    m_report->setItemsExpandable(false);
    m_report->setUniformRowHeights(true);
    m_report->setAllColumnsShowFocus(true);
    m_report->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_report->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With stretching on, the last column would fill the remaining space and ignore the width
    // autoSizeColumns() gives it.
    m_report->header()->setStretchLastSection(false);
    m_report->header()->setSectionsMovable(false);
    m_report->setModel(m_model);
    // Fetched after setModel(), because that call gives the view a new selection model.
    m_selection = m_report->selectionModel();

    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("ListView1List"));
    m_list->setViewMode(QListView::ListMode);
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setModel(m_model);
    // setSelectionModel() does not delete the model it replaces, so the list's own one is
    // remembered first and deleted once it is out of use.
    QItemSelectionModel* own = m_list->selectionModel();
    m_list->setSelectionModel(m_selection);
    delete own;

    m_stack->addWidget(m_list);
    m_stack->addWidget(m_report);
    m_stack->setCurrentWidget(m_report);

    for (QAbstractItemView* view :
        { static_cast<QAbstractItemView*>(m_list), static_cast<QAbstractItemView*>(m_report) }) {
        connect(view, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { emit entryClicked(i.row()); });
        connect(view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit entryDoubleClicked(i.row()); });
        // Mouse events of a scrolling view arrive at its viewport, so a filter on the view itself
        // would miss them.
        view->viewport()->installEventFilter(this);
    }
}

void RemoteListView::setView(int view)
{
    if (view != ListView && view != ReportView)
        return;
    // m_view and the stack's page change together; shownView() and the callers of View() go by the
    // number.
    m_view = view;
    m_stack->setCurrentWidget(view == ListView ? static_cast<QWidget*>(m_list) : m_report);
}

QAbstractItemView* RemoteListView::shownView() const
{
    return m_view == ListView ? static_cast<QAbstractItemView*>(m_list) : m_report;
}

void RemoteListView::clear()
{
    m_model->clear();
}

QList<int> RemoteListView::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_selection->selectedRows(0))
        rows << index.row();
    // The selection model returns rows in the order of its ranges, not of the list, hence the
    // sort.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int RemoteListView::currentRow() const
{
    const QModelIndex current = m_selection->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void RemoteListView::selectRow(int row)
{
    if (row < 0 || row >= count())
        return;
    // Rows extends the selection over all four columns; selectedRows() counts a row only when
    // every column of it is selected.
    m_selection->setCurrentIndex(
        m_model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void RemoteListView::clearSelection()
{
    // clear() drops the current item as well, so currentRow() is -1 afterwards.
    m_selection->clear();
}

// Reports presses before the view has handled them: a receiver of pressed() still finds the old
// selection. The event is passed on, so the view then selects as usual.
bool RemoteListView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QAbstractItemView* view = watched == m_list->viewport()
            ? static_cast<QAbstractItemView*>(m_list)
            : static_cast<QAbstractItemView*>(m_report);
        const QModelIndex at = view->indexAt(mouse->position().toPoint());
        emit pressed(mouse->button(), at.isValid() ? at.row() : -1);
    }
    return QWidget::eventFilter(watched, event);
}

void RemoteListView::autoSizeColumns()
{
    // Qt's own fitting measures the first thousand rows only, and measuring
    // every row costs far too long for a big folder: each text's width is
    // summed from cached character advances, and the delegate measures only
    // the few widest of each column.
    const QFont font = m_report->font();
    // One slot for each of the 65536 UTF-16 units, -1 meaning not measured yet. Another font makes
    // every stored advance wrong, so the table starts anew.
    if (m_advance.empty() || !(font == m_advanceFont)) {
        m_advance.assign(0x10000, qint16(-1));
        m_advanceFont = font;
    }
    const QFontMetrics metrics(font);
    // A quick estimate without kerning, good enough to rank the texts; the delegate gives the
    // final width.
    auto width = [&](const QString& text) {
        int sum = 0;
        for (QChar c : text) {
            qint16& a = m_advance[c.unicode()];
            // Capped at 32767 so that the value fits the qint16 slot and cannot turn into the "not
            // measured" mark.
            if (a < 0)
                a = qint16(std::min(metrics.horizontalAdvance(c), 32767));
            sum += a;
        }
        return sum;
    };

    QStyleOptionViewItem option;
    option.initFrom(m_report);
    option.font = font;
    option.fontMetrics = metrics;
    const int iconExtent = m_report->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_report);
    option.decorationSize
        = m_report->iconSize().isValid() ? m_report->iconSize() : QSize(iconExtent, iconExtent);
    option.widget = m_report;

    const int rows = count();
    constexpr int kMeasured = 3;
    for (int column = 0; column < RemoteListModel::kColumns; ++column) {
        // The best three as width and row, widest first, so back() is the one to beat. With widths
        // 50, 40, 30 a text of 45 replaces the 30 and the sort gives 50, 45, 40.
        std::array<std::pair<int, int>, kMeasured> widest {};
        widest.fill({ -1, -1 });
        for (int row = 0; row < rows; ++row) {
            const int w = width(m_model->cellText(row, column));
            if (w <= widest.back().first)
                continue;
            widest.back() = { w, row };
            std::sort(
                widest.begin(), widest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        }
        // The header's width is the lower limit and the whole result when there are no rows.
        int fitted = m_report->header()->sectionSizeHint(column);
        for (const auto& [w, row] : widest) {
            if (row < 0)
                continue;
            const QModelIndex index = m_model->index(row, column);
            // The delegate adds margins and, in column 0, the icon, which the summed advances
            // leave out.
            fitted = std::max(fitted, m_report->itemDelegateForIndex(index)->sizeHint(option, index).width());
        }
        m_report->setColumnWidth(column, fitted);
    }
}

// ---------------------------------------------------------------------------

BusyAnimation::BusyAnimation(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    // Lets clicks pass through to the list beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(48, 48);
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // Twelve steps of 80 ms make one turn in 960 ms.
        m_step = (m_step + 1) % 12;
        update();
    });
}

void BusyAnimation::play()
{
    m_timer->start();
    show();
}

void BusyAnimation::stop()
{
    // Stops the movement only; the widget stays visible until the caller hides it.
    m_timer->stop();
}

bool BusyAnimation::isPlaying() const
{
    return m_timer->isActive();
}

void BusyAnimation::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        // Steps since dot i was the leading one; adding 12 keeps the result from going negative.
        // With m_step 2, dot 11 has age (2 - 11 + 12) % 12 = 3.
        const int age = (m_step - i + 12) % 12;
        QColor dot(40, 90, 170);
        // Fades from 255 for the leading dot to 255 - 11 * 18 = 57 for the oldest, so no dot
        // vanishes.
        dot.setAlpha(255 - age * 18);
        p.setBrush(dot);
        p.drawEllipse(QPointF(0, -16), 3.2, 3.2);
        // Each dot is drawn at the same point above the centre; turning the painter by 30 degrees
        // twelve times closes the circle.
        p.rotate(30);
    }
}
