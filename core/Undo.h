#pragma once
// The undo history: for each document slot, whole-text snapshots taken when
// a piece of editing is finished, with the caret of each.
//
// Level 0 of a slot is the text as opened or last saved; snapshots stack
// from level 1 up. An empty text marks an empty level. The depth
// (highest level) is one value for all slots: it starts at 10 and only grows,
// keeping every entry. The tables grow with the slot numbers they are
// written with, so no slot number overflows them; reading outside what was
// written gives an empty entry.
//
// Every level reads back as its whole text, but a snapshot is stored as the
// change against the next non-empty level above it (common start and end
// kept by reference), with a whole copy kept at regular intervals so that no
// read rebuilds more than a few levels. A long history of a large page thus
// costs little more than the page and the edits themselves.
#include <QString>
class RichTextBox;
#include <cstddef>
#include <vector>

class UndoHistory {
public:
    static constexpr int kInitialDepth = 10;
    // At most this many change records are chained before a whole copy.
    static constexpr int kChainLimit = 32;

    int depth() const { return m_depth; }

    // The snapshot at a level; "" for an empty level.
    QString text(int slot, int level) const;
    // Whether a level holds no snapshot; never rebuilds a text.
    bool isEmpty(int slot, int level) const;
    // Whether the snapshot at a level ("" for an empty one) is `text`; reads
    // the stored pieces where they lie, never rebuilding the level.
    bool equals(int slot, int level, QStringView text) const;
    void setText(int slot, int level, const QString& text);

    // Where `level` holds `whole` itself (that very buffer) as a whole copy,
    // stores it instead as the change against level `above`, whose text will
    // keep `whole`'s first `prefix` and last `suffix` characters, so that the
    // history holds the buffer no more. False, with nothing changed, where a
    // whole copy has to stay (the base, a long chain, a large change).
    bool releaseWhole(
        int slot, int level, const QString& whole, qsizetype prefix, qsizetype suffix, int above);
    // Level `above` gets the text that releaseWhole promised.
    void completeRelease(int slot, int above, const QString& text);
    // Level `level` is the whole `text` again (its text did not change).
    void restoreWhole(int slot, int level, const QString& text);

    // Caret position as decimal text: "" when never written, "0" when cleared.
    QString caret(int slot, int level) const;
    void setCaret(int slot, int level, const QString& caret);

    // Empties one level (text "", caret "0").
    void clearLevel(int slot, int level);
    // Empties every level of the slot, as when its document is removed.
    void clearSlot(int slot);
    // One more level for every slot; all entries are kept.
    void growDepth() { ++m_depth; }
    // Empty tables for every slot, at the given depth.
    void recreate(int depth = kInitialDepth);

    // Characters held for one slot's snapshots (whole copies and change
    // records together): what the history costs beyond the tables.
    qsizetype storedChars(int slot) const;
    // How many of the slot's levels 1 up hold a snapshot.
    int snapshotCount(int slot) const;

private:
    struct Entry {
        bool present = false;
        // -1: `data` is the whole text. Otherwise the text is the first
        // `prefix` characters of level `ref`, then `data`, then its last
        // `suffix` characters.
        int ref = -1;
        qsizetype prefix = 0;
        qsizetype suffix = 0;
        QString data;
        QString caret;
    };
    using Levels = std::vector<Entry>;

    // The entry to write, growing the tables; nullptr for a negative slot or
    // a level outside 0..depth.
    Entry* writable(int slot, int level);
    const Entry* find(int slot, int level) const;
    QString rebuild(const Levels& levels, int level) const;
    qsizetype lengthOf(const Levels& levels, int level) const;
    // How many change records lie chained below `level` (up to the limit).
    static int chainedBelow(const Levels& levels, int level);
    // Whether the level's text from `offset` on begins with `piece`.
    bool rangeEquals(const Levels& levels, int level, qsizetype offset, QStringView piece) const;
    // Levels below `level` whose records lean on it are made whole copies;
    // their numbers are returned for re-encoding once `level` has changed.
    std::vector<int> detachDependants(int slot, int level);
    // Stores `text` at `level` as a change against the next non-empty level
    // above, or whole when that would not pay or would chain too far.
    void encode(int slot, int level, const QString& text);
    void forgetCache(int slot, int level) const;

    std::vector<Levels> m_slots;
    int m_depth = kInitialDepth;
    // The last text rebuilt or stored, so that a snapshot's neighbour is
    // not rebuilt again for the next one.
    mutable int m_cacheSlot = -1;
    mutable int m_cacheLevel = -1;
    mutable QString m_cacheText;
};

// The history of all slots, the level the last snapshot or Undo worked on,
// and the slot the history follows.
extern UndoHistory UndoTables;
extern int UndoLevel;
extern int UndoDocument;

inline int UndoDepth()
{
    return UndoTables.depth();
}

// Stores `text` as the newest snapshot of `slot`: UndoDocument = slot, the
// text goes into the lowest empty level from 1 up and UndoLevel = that level
// (depth + 1 when every level is taken, and nothing is stored). A text equal
// to the newest level (level 0 included) is not stored again: UndoLevel is
// then that level, so an Undo never steps onto a copy of what it shows. A
// snapshot on level 10 or higher makes the history one level deeper.
// Returns UndoLevel.
int PushUndoSnapshot(int slot, const QString& text);
// The same with the text of `box`, the slot's box. A large page costs no copy
// of its text: the level below keeps only what the edit since the box's text
// was last read replaced, and the box then updates its text in place.
void PushUndoSnapshot(int slot, RichTextBox& box);
// The same for the active document's box; nothing happens without one.
void PushUndoSnapshot();
// The active document's text before a change the command is about to make
// (cut, paste, insertion), with the caret it has now, so that Undo returns
// to it.
void PushUndoSnapshotBeforeChange();

// Edit > Undo: the newest snapshots of UndoDocument equal to the text on
// screen are dropped and the one below them is shown in the active box,
// with the caret it had and the view where it was; it stays the newest
// level, so edits made now stack on it. Level 0 (the text as opened or
// saved) is never dropped. There is no redo.
void UndoLastEdit();

// Fresh tables with level 0 of the active document's history = its text,
// caret 0 (the end of the main window's load).
void ResetUndoTables();

// Whether an Undo of the slot would change `current` (its text now).
bool CanUndo(int slot, const QString& current);
// The Undo controls enabled exactly when an Undo of the active document
// would change its text.
void RefreshUndoEnabled();
// The same with the active document's text already read.
void RefreshUndoEnabled(const QString& current);

// New tables at the initial depth for every slot; each open document's
// history starts from its text as it stands, caret 0.
void RestartUndoHistories();
