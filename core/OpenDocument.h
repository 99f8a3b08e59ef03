#pragma once
// Bringing files from disk into document slots: the reading, the choice of
// the slot (a new one, the reused first "Untitled" one, or an untitled copy
// when the file is open already), the open queue lstGroup1 through which
// several files open one after the other, and the two callers that name a
// file directly (the command line and the file pane).
//
// The decisions and texts are plain functions, so they are tested without a
// window; the operations act on EditorForm and ActiveDocument.
#include "platform/TextFile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

// ---- texts ----
QString tabLimitMessage();
QString openFailureMessage(const QString& path);
QString alreadyOpenMessage(const QString& path);

// The filter of the Open dialog (the Save As dialog adds "All Files").
QString openDialogFilter();
// Several files, explorer style, long names.
inline constexpr int kOpenDialogFlags = 0x280200;

// ---- decisions ----
// Whether two paths name the same file: the same canonical path when both
// exist, else the same cleaned absolute path. Tags that are not paths
// ("Untitled") only equal themselves.
bool samePath(const QString& a, const QString& b);
// The first slot whose tag names `path`, or 0. `tags` pairs slot and tag in
// ascending slot order.
int findOpenSlot(const std::vector<std::pair<int, QString>>& tags, const QString& path);

enum class SlotChoice { ReuseActive, NewSlot };
// The empty first "Untitled" document is reused when it is active; every
// other case makes a new slot. Its modified flag is not looked at.
SlotChoice chooseSlot(int activeDocument, bool activeBoxEmpty, const QString& activeCaption);

// The queue's entries for the paths a dialog returned: cleaned (no "//"),
// without duplicates, in ascending order without regard to case.
QStringList openQueueEntries(const QStringList& chosenPaths);
// Where `entry` goes in a queue kept in that order.
int openQueuePosition(const QStringList& queue, const QString& entry);

// ---- the open queue of the main window ----
// The entry being opened.
extern int OpenQueueIndex;
// Empties lstGroup1.
void clearOpenQueue();
// Adds a path in its sorted place unless that exact entry is there already.
void addToOpenQueue(const QString& path);
QStringList openQueue();

// ---- operations ----
enum class OpenOutcome {
    NotOpened, // limit, read failure, or the open tab was brought forward instead
    OwnName, // a slot received the file under its own name
    UntitledCopy, // a slot received an untitled copy of a file that is open already
};

// Opens the path at OpenQueueIndex of the queue: reads it into WorkText and
// prepares the slot (tag, caption, undo base, file format) but leaves the
// text to the caller, which places it with placeOpenedText.
OpenOutcome OpenDocument(const QString& path);
// Puts WorkText into the active box at the menu's colour level (or with
// `render`, as the group open renders at a fixed level), with each line's
// break and the modified flag of the outcome, and makes the text the undo
// base with a fresh history.
void placeOpenedText(OpenOutcome outcome);
void placeOpenedText(OpenOutcome outcome, const std::function<void()>& render);

// Opens one file named by the command line or the file pane and places its
// text; `tag` becomes the tab's path, `caption` its shown name.
OpenOutcome OpenDocumentDirect(const QString& path, const QString& tag, const QString& caption);

// File > Open: the Open dialog (several files), then every chosen file in
// the queue's order.
void OpenFilesDialog();
// Opens every entry of the queue in order with OpenDocument; `place` puts the
// text of each that filled a slot (callers differ in how they render).
void openQueuedFiles(const std::function<void(OpenOutcome)>& place);

// Drops the format read for a slot whose text was never placed.
void forgetPendingOpen(int slot);
