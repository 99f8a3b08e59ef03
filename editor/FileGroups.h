#pragma once
// File groups: named lists of document paths in the settings store, under
// application "Quorvel 2.x\Groups". Section "Group List" names the groups
// (value "-1"); each group's own section holds its files as keys, with their
// place in the list as values. The group page of the file pane lists the
// groups, queues a group's files on a click and opens them on a double click
// or Open Group.
#include "platform/SettingsStore.h"

#include <QString>
#include <QStringList>

class EditorWindow;
class QListWidget;

// 1 when the group window was opened by New Group, 0 by Edit Group.
extern int NewGroupMode;

namespace FileGroups {

inline const QString kApplication = QStringLiteral("Quorvel 2.x\\Groups");
inline const QString kIndexSection = QStringLiteral("Group List");

// Adds `text` at its place in a list kept in ascending order without regard
// to case (an equal entry stays before it).
void insertSorted(QListWidget* list, const QString& text);

// The keys of a section whose value reads as -1 (LoadGroupNames) or is not
// empty (LoadGroupFiles, QueueGroupFiles), in the store's order. A store that
// cannot be read shows "GetAllSettingsErr:" with the reason.
QStringList groupNames(const QString& application, const QString& section);
QStringList groupFiles(const QString& application, const QString& section);
void LoadGroupNames(QListWidget* list, const QString& application, const QString& section);
void LoadGroupFiles(QListWidget* list, const QString& application, const QString& section);
// Into the open queue of the main window.
void QueueGroupFiles(const QString& application, const QString& section);

// Why a name cannot be a group's (the index section's name in any case, or a
// "\", which would address another section); empty when it can.
QString refusedGroupName(const QString& name);
// Why `path` cannot join a list that holds `entries`: it differs from one of
// them only by the case of its letters, and the store, which compares keys
// without case, would keep only one. Empty when it can (also when it is
// there exactly, which adds nothing).
QString caseClashMessage(const QStringList& entries, const QString& path);

// Writes a group in one store write: when editing, the old file list goes
// first; then the name into the index and each file with its place.
SettingsResult saveGroup(const QString& name, const QStringList& files, bool editing);
// Removes the group's files and its index entry in one write.
SettingsResult deleteGroup(const QString& name);

// The group page: list clicks, the four buttons.
void connectPane(EditorWindow& w);
// Empties lstGroup and fills it again from the store; selects the first
// entry (queuing its files) and sets the buttons.
void reloadGroupList(EditorWindow& w);
// Opens every file of the selected group, in the queue's order. A second
// call while a group opens is ignored.
void openSelectedGroup(EditorWindow& w);
// Asks, then deletes the selected group.
void deleteSelectedGroup(EditorWindow& w);
// Plugs the group names into the main window's load.
void registerHooks();

} // namespace FileGroups
