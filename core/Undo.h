#pragma once
// The undo history: for each document slot, whole-text snapshots taken when
// a piece of editing is finished, with the caret of each.
//
// Level 0 of a slot is the text as opened or last saved; snapshots fill the
// lowest empty level from 1 up. An empty text marks an empty level. The depth
// (highest level) is one value for all slots: it starts at 10 and only grows,
// keeping every entry. The tables grow with the slot numbers they are
// written with, so no slot number overflows them; reading outside what was
// written gives an empty entry.
#include <QString>
#include <vector>

class UndoHistory {
public:
    static constexpr int kInitialDepth = 10;

    int depth() const { return m_depth; }

    // The snapshot at a level; "" for an empty level.
    QString text(int slot, int level) const;
    bool isEmpty(int slot, int level) const { return text(slot, level).isEmpty(); }
    void setText(int slot, int level, const QString& text);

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

private:
    struct Entry {
        QString text;
        QString caret;
    };
    // The entry to write, growing the tables; nullptr for a negative slot or
    // a level outside 0..depth.
    Entry* writable(int slot, int level);
    const Entry* find(int slot, int level) const;

    std::vector<std::vector<Entry>> m_slots;
    int m_depth = kInitialDepth;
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
// (depth + 1 when every level is taken, and nothing is stored). A snapshot on
// level 10 or higher makes the history one level deeper. Returns UndoLevel.
int PushUndoSnapshot(int slot, const QString& text);
// The same for the active document's box; nothing happens without one.
void PushUndoSnapshot();

// Plugs the history into the main window's load and its document slots.
void registerUndoHooks();
