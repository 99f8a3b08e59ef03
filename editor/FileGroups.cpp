/*
 * Keeps named groups of files in the settings store and runs the left pane's page that lists,
 * opens and deletes them. A group has two parts: an entry of -1 under its name in the index
 * section, and a section of its own whose keys are file paths. Selecting a row refills the shared
 * open queue with that group's files, and opening works through that queue. Saving and deleting
 * return a SettingsResult and leave any message to their caller.
 */
#include "editor/FileGroups.h"

#include "core/CoreHooks.h"
#include "core/Globals.h"
#include "core/OpenDocument.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "kit/FormNames.h"
#include "platform/Dialogs.h"
#include "platform/VbNumbers.h"

#include <QListWidget>
#include <QPushButton>

// Tells the group window why it was opened: 1 from New Group, 0 from Edit Group.
int NewGroupMode = 0;

namespace FileGroups {

namespace {

// After a failed read the user sees the error, and the caller still gets whatever pairs came back.
SettingPairs readSection(const QString& application, const QString& section)
{
    const SettingPairsResult read = SettingsStore::defaultStore().allValues(application, section);
    if (!read.ok)
        Dialogs::MsgBox(QStringLiteral("GetAllSettingsErr:") + read.error);
    return read.pairs;
}

QString selectedGroup(const EditorWindow& w)
{
    const QListWidgetItem* item = w.lstGroup->currentItem();
    return item ? item->text() : QString();
}

void queueSelected(EditorWindow& w)
{
    // Cleared even when no row is selected, so files of an earlier group do not stay queued.
    clearOpenQueue();
    const QString name = selectedGroup(w);
    if (!name.isEmpty())
        QueueGroupFiles(kApplication, name);
}

void setGroupButtons(EditorWindow& w)
{
    const bool any = w.lstGroup->count() > 0;
    w.cmdNew->setEnabled(true);
    for (QPushButton* b : { w.cmdEdit, w.cmdOpen, w.cmdDelete })
        b->setEnabled(any);
}

void openGroupWindow(int mode)
{
    NewGroupMode = mode;
    WindowRegistry::open(Forms::frmGroup, WindowRegistry::ShowMode::Modal);
}

} // namespace

// Expects a list already sorted without regard to case. Equal texts are kept, the new one last:
// adding "Beta" to "Alpha", "beta", "Gamma" puts it in row 2.
void insertSorted(QListWidget* list, const QString& text)
{
    int row = list->count();
    for (int i = 0; i < list->count(); ++i)
        if (QString::compare(text, list->item(i)->text(), Qt::CaseInsensitive) < 0) {
            row = i;
            break;
        }
    list->insertItem(row, text);
}

// The -1 is the mark saveGroup writes; entries with another value are not taken as groups.
QStringList groupNames(const QString& application, const QString& section)
{
    QStringList names;
    for (const auto& [key, value] : readSection(application, section))
        if (vbVal(value) == -1)
            names << key;
    return names;
}

// The paths come in the order the store returns them, not by the position held in each value.
QStringList groupFiles(const QString& application, const QString& section)
{
    QStringList files;
    for (const auto& [key, value] : readSection(application, section))
        if (!value.isEmpty())
            files << key;
    return files;
}

// Adds to the rows already there; reloadGroupList clears the list first.
void LoadGroupNames(QListWidget* list, const QString& application, const QString& section)
{
    for (const QString& name : groupNames(application, section))
        insertSorted(list, name);
}

void LoadGroupFiles(QListWidget* list, const QString& application, const QString& section)
{
    for (const QString& file : groupFiles(application, section))
        insertSorted(list, file);
}

void QueueGroupFiles(const QString& application, const QString& section)
{
    for (const QString& file : groupFiles(application, section))
        addToOpenQueue(file);
}

// Returns the reason for refusal, or an empty string. A group's files are stored in a section
// bearing its name, so one named like the index would mix its files with the list of groups.
QString refusedGroupName(const QString& name)
{
    if (name.compare(kIndexSection, Qt::CaseInsensitive) == 0)
        return QStringLiteral("\"%1\" is the name of the list of groups and cannot name a group. "
                              "Please choose another name.")
            .arg(name);
    if (name.contains(QLatin1Char('\\')))
        return QStringLiteral("A group's name cannot hold a backslash (\\). Please choose another name.");
    return {};
}

// An exact duplicate is not reported, only one such as "Page.htm" against "page.htm".
QString caseClashMessage(const QStringList& entries, const QString& path)
{
    for (const QString& entry : entries)
        if (entry != path && entry.compare(path, Qt::CaseInsensitive) == 0)
            return QStringLiteral("%1\ndiffers from %2 only in the case of its letters; a group cannot hold "
                                  "both. It was not added.")
                .arg(path, entry);
    return {};
}

SettingsResult saveGroup(const QString& name, const QStringList& files, bool editing)
{
    SettingsStore& store = SettingsStore::defaultStore();
    SettingsStore::Batch batch(store);
    SettingsResult result;
    // Remembers the first failure; the later steps still run.
    const auto keep = [&result](const SettingsResult& r) {
        if (result && !r)
            result = r;
    };
    // Without this, files taken out of the group would survive as old keys.
    if (editing)
        keep(store.removeSection(kApplication, name));
    if (!name.isEmpty())
        keep(store.setValue(kApplication, kIndexSection, name, QStringLiteral("-1")));
    // The value is the position in the list, and skipped blanks leave gaps: a, blank, b stores 0
    // for a and 2 for b.
    for (int i = 0; i < files.size(); ++i)
        if (!files[i].isEmpty())
            keep(store.setValue(kApplication, name, files[i], QString::number(i)));
    keep(batch.commit());
    return result;
}

SettingsResult deleteGroup(const QString& name)
{
    SettingsStore& store = SettingsStore::defaultStore();
    SettingsStore::Batch batch(store);
    SettingsResult result = store.removeSection(kApplication, name);
    const SettingsResult index = store.removeValue(kApplication, kIndexSection, name);
    const SettingsResult written = batch.commit();
    // The first failure is reported, in the order section, index entry, commit.
    if (result && !index)
        result = index;
    if (result && !written)
        result = written;
    return result;
}

void reloadGroupList(EditorWindow& w)
{
    w.lstGroup->clear();
    LoadGroupNames(w.lstGroup, kApplication, kIndexSection);
    if (w.lstGroup->count() > 0) {
        w.lstGroup->setCurrentRow(0);
        queueSelected(w);
    }
    setGroupButtons(w);
}

void openSelectedGroup(EditorWindow& w)
{
    // A call arriving while files are still being opened returns at once, so the queue in use is
    // not refilled.
    static bool opening = false;
    if (opening)
        return;
    opening = true;
    queueSelected(w);
    openQueuedFiles([](OpenOutcome outcome) { placeOpenedText(outcome); });
    opening = false;
}

void deleteSelectedGroup(EditorWindow& w)
{
    const QString name = selectedGroup(w);
    if (name.isEmpty())
        return;
    if (Dialogs::MsgBox(QStringLiteral("Do you really want to delete group \"%1\"").arg(name),
            Dialogs::Buttons::YesNo, Dialogs::Icon::None, QString(), 1)
        != Dialogs::Answer::Yes)
        return;
    const int row = w.lstGroup->currentRow();
    if (const SettingsResult r = deleteGroup(name); !r) {
        Dialogs::MsgBox(r.error, Dialogs::Buttons::OK, Dialogs::Icon::Exclamation);
        return;
    }
    // takeItem passes ownership to the caller, hence the delete. The row goes only after the store
    // has dropped the group.
    delete w.lstGroup->takeItem(row);
    setGroupButtons(w);
    if (w.lstGroup->count() > 0) {
        // Selects the row above: after row 3, row 2; after row 0, the new row 0.
        w.lstGroup->setCurrentRow(row > 0 ? row - 1 : 0);
        queueSelected(w);
    }
}

void connectPane(EditorWindow& w)
{
    EditorWindow* window = &w;
    // Also covers a click on the current row, which changes no row and so sends no
    // currentRowChanged.
    QObject::connect(w.lstGroup, &QListWidget::itemClicked, &w, [window] { queueSelected(*window); });
    // Selecting an entry from code queues its files as a click does.
    QObject::connect(w.lstGroup, &QListWidget::currentRowChanged, &w, [window] { queueSelected(*window); });
    QObject::connect(
        w.lstGroup, &QListWidget::itemDoubleClicked, &w, [window] { openSelectedGroup(*window); });
    QObject::connect(w.cmdOpen, &QPushButton::clicked, &w, [window] { openSelectedGroup(*window); });
    QObject::connect(w.cmdDelete, &QPushButton::clicked, &w, [window] { deleteSelectedGroup(*window); });
    QObject::connect(w.cmdNew, &QPushButton::clicked, &w, [] { openGroupWindow(1); });
    QObject::connect(w.cmdEdit, &QPushButton::clicked, &w, [window] {
        if (window->lstGroup->currentItem())
            openGroupWindow(0);
    });
}

void registerHooks()
{
    // EditorForm is read at each call, so the hook serves the current window and does nothing
    // without one.
    coreHooks().LoadGroupNames = [] {
        if (EditorWindow* w = EditorForm)
            LoadGroupNames(w->lstGroup, kApplication, kIndexSection);
    };
}

} // namespace FileGroups
