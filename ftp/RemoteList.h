#pragma once
// The remote list: one model of remote entries shown either as a list of
// names (view 2) or as a report with the columns "Name", "Size", "Date" and
// "Attributes" (view 3). Both views share the model and the selection.
#include "ftp/ListingParser.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <QWidget>
#include <vector>

class QAbstractItemView;
class QItemSelectionModel;
class QListView;
class QStackedLayout;
class QTreeView;

namespace ftp {
// The small icon of an entry kind (1 to 15).
QIcon kindIcon(RemoteKind kind);
} // namespace ftp

class RemoteListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum { KindRole = Qt::UserRole + 1 };
    static constexpr int kColumns = 4;

    explicit RemoteListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text of a cell as shown: the name; the size (files only); the date
    // (files only); the attributes (files and folders).
    QString cellText(int row, int column) const;
    const ftp::RemoteEntry& entry(int row) const { return m_entries[row]; }
    const QList<ftp::RemoteEntry>& entries() const { return m_entries; }

    void setEntries(QList<ftp::RemoteEntry> entries);
    void append(const ftp::RemoteEntry& entry);
    void clear();

private:
    QList<ftp::RemoteEntry> m_entries;
};

class RemoteListView : public QWidget {
    Q_OBJECT
public:
    enum { ListView = 2, ReportView = 3 };

    explicit RemoteListView(QWidget* parent = nullptr);

    int View() const { return m_view; }
    // 2 list, 3 report; any other number changes nothing.
    void setView(int view);

    int count() const { return m_model->rowCount(); }
    void clear();
    void setEntries(QList<ftp::RemoteEntry> entries) { m_model->setEntries(std::move(entries)); }
    const ftp::RemoteEntry& entry(int row) const { return m_model->entry(row); }
    QString cellText(int row, int column) const { return m_model->cellText(row, column); }

    // The selected rows in order; the row of the current item (-1 for none).
    QList<int> selectedRows() const;
    int currentRow() const;
    void selectRow(int row);
    void clearSelection();

    RemoteListModel* model() const { return m_model; }
    QListView* listView() const { return m_list; }
    QTreeView* reportView() const { return m_report; }
    // The view shown now.
    QAbstractItemView* shownView() const;

    // Each column of the report as wide as the wider of its header and its
    // widest entry, every row counted; only the widest texts are measured.
    void autoSizeColumns();

signals:
    void entryClicked(int row);
    void entryDoubleClicked(int row);
    // A press of any mouse button, on an entry (row) or on nothing (-1).
    void pressed(Qt::MouseButton button, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RemoteListModel* m_model = nullptr;
    QItemSelectionModel* m_selection = nullptr;
    QStackedLayout* m_stack = nullptr;
    QListView* m_list = nullptr;
    QTreeView* m_report = nullptr;
    int m_view = ReportView;
    // Character advances of the report's font, filled as characters come.
    std::vector<qint16> m_advance;
    QFont m_advanceFont;
};

// The busy animation over the remote list: our own spinner, drawn in code.
class BusyAnimation : public QWidget {
    Q_OBJECT
public:
    explicit BusyAnimation(QWidget* parent = nullptr);
    void play();
    void stop();
    bool isPlaying() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class QTimer* m_timer = nullptr;
    int m_step = 0;
};
