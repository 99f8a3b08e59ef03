/*
 * Keeps each document's text snapshots in numbered levels and steps back through them. A push
 * fills the lowest empty level, normally with a whole copy, and the level under it shrinks to its
 * difference from the new one. Records therefore lean upwards, and a level must not change or
 * vanish before those leaning on it are made whole. Undo drops the levels equal to the screen and
 * shows the next one through WorkText and the recolouring. UndoDocument and UndoLevel name the
 * slot and level last worked on.
 */
#include "core/Undo.h"

#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/StatusLine.h"
#include "platform/CommonEnds.h"
#include "platform/editbox/RichTextBox.h"

#include <algorithm>
#include <exception>

UndoHistory UndoTables;
int UndoLevel = 0;
int UndoDocument = 0;

namespace {

// A change record smaller than this share of the text is worth keeping as one.
constexpr qsizetype kWorthwhileShare = 2;

} // namespace

const UndoHistory::Entry* UndoHistory::find(int slot, int level) const
{
    if (slot < 0 || level < 0 || size_t(slot) >= m_slots.size())
        return nullptr;
    const auto& levels = m_slots[size_t(slot)];
    if (size_t(level) >= levels.size())
        return nullptr;
    return &levels[size_t(level)];
}

// Growing either vector can move the entries, so a pointer from here holds only until the tables
// grow again.
UndoHistory::Entry* UndoHistory::writable(int slot, int level)
{
    if (slot < 0 || level < 0 || level > m_depth)
        return nullptr;
    if (size_t(slot) >= m_slots.size())
        m_slots.resize(size_t(slot) + 1);
    auto& levels = m_slots[size_t(slot)];
    if (size_t(level) >= levels.size())
        levels.resize(size_t(level) + 1);
    return &levels[size_t(level)];
}

void UndoHistory::forgetCache(int slot, int level) const
{
    if (m_cacheSlot == slot && (level < 0 || m_cacheLevel == level)) {
        m_cacheSlot = m_cacheLevel = -1;
        m_cacheText = QString();
    }
}

QString UndoHistory::rebuild(const Levels& levels, int level) const
{
    const Entry& entry = levels[size_t(level)];
    if (!entry.present)
        return QString();
    if (entry.ref < 0)
        return entry.data;
    // A reference points to a higher level, so the recursion ends at a whole copy. With base
    // "abcdef", prefix 2, data "X" and suffix 3 the result is "ab" + "X" + "def" = "abXdef".
    const QString base = rebuild(levels, entry.ref);
    QString whole;
    whole.reserve(entry.prefix + entry.data.size() + entry.suffix);
    whole.append(QStringView(base).left(entry.prefix));
    whole.append(entry.data);
    whole.append(QStringView(base).right(entry.suffix));
    return whole;
}

QString UndoHistory::text(int slot, int level) const
{
    const Entry* entry = find(slot, level);
    if (!entry || !entry->present)
        return QString();
    if (entry->ref < 0)
        return entry->data;
    if (m_cacheSlot == slot && m_cacheLevel == level)
        return m_cacheText;
    QString whole = rebuild(m_slots[size_t(slot)], level);
    m_cacheSlot = slot;
    m_cacheLevel = level;
    m_cacheText = whole;
    return whole;
}

bool UndoHistory::isEmpty(int slot, int level) const
{
    const Entry* entry = find(slot, level);
    return !entry || !entry->present;
}

int UndoHistory::chainedBelow(const Levels& levels, int level)
{
    int chained = 0;
    // Empty levels are skipped and a whole copy ends the count: with level 1 whole and 2 and 3
    // records, level 4 has 2 chained below it. Level 0 is left out because encode keeps it whole.
    for (int below = level - 1; below >= 1 && chained < kChainLimit; --below) {
        const Entry& lower = levels[size_t(below)];
        if (!lower.present)
            continue;
        if (lower.ref < 0)
            break;
        ++chained;
    }
    return chained;
}

qsizetype UndoHistory::lengthOf(const Levels& levels, int level) const
{
    const Entry& entry = levels[size_t(level)];
    if (!entry.present)
        return 0;
    return entry.ref < 0 ? entry.data.size() : entry.prefix + entry.data.size() + entry.suffix;
}

bool UndoHistory::rangeEquals(const Levels& levels, int level, qsizetype offset, QStringView piece) const
{
    if (piece.isEmpty())
        return true;
    const Entry& entry = levels[size_t(level)];
    if (!entry.present)
        return false;
    if (entry.ref < 0)
        return offset + piece.size() <= entry.data.size()
            && CommonEnds::same(QStringView(entry.data).sliced(offset, piece.size()), piece);
    // The record's text is the base's head, its own middle and the base's
    // tail: each part of `piece` is held against the part it falls in.
    const qsizetype middleEnd = entry.prefix + entry.data.size();
    if (offset < entry.prefix) {
        const qsizetype n = std::min(piece.size(), entry.prefix - offset);
        if (!rangeEquals(levels, entry.ref, offset, piece.first(n)))
            return false;
        piece = piece.sliced(n);
        offset += n;
    }
    if (!piece.isEmpty() && offset < middleEnd) {
        const qsizetype n = std::min(piece.size(), middleEnd - offset);
        if (!CommonEnds::same(QStringView(entry.data).sliced(offset - entry.prefix, n), piece.first(n)))
            return false;
        piece = piece.sliced(n);
        offset += n;
    }
    if (piece.isEmpty())
        return true;
    // Turns a position in the record's tail into one in the base. Base "abcdef" with prefix 2,
    // data "XY" and suffix 3 reads "abXYdef": middleEnd is 4 and baseTail 3, so position 5 maps to
    // 3 + 1 = 4, the "e" in both.
    const qsizetype baseTail = lengthOf(levels, entry.ref) - entry.suffix;
    return offset + piece.size() <= middleEnd + entry.suffix
        && rangeEquals(levels, entry.ref, baseTail + (offset - middleEnd), piece);
}

bool UndoHistory::equals(int slot, int level, QStringView text) const
{
    const Entry* entry = find(slot, level);
    if (!entry || !entry->present)
        return text.isEmpty();
    if (m_cacheSlot == slot && m_cacheLevel == level)
        return CommonEnds::same(m_cacheText, text);
    const Levels& levels = m_slots[size_t(slot)];
    // The lengths must agree first, because rangeEquals only tests whether the level continues
    // with the piece; a mere beginning of the level's text would pass.
    return lengthOf(levels, level) == text.size() && rangeEquals(levels, level, 0, text);
}

std::vector<int> UndoHistory::detachDependants(int slot, int level)
{
    std::vector<int> detached;
    if (slot < 0 || size_t(slot) >= m_slots.size())
        return detached;
    Levels& levels = m_slots[size_t(slot)];
    for (int below = std::min<int>(level, int(levels.size())) - 1; below >= 0; --below) {
        Entry& entry = levels[size_t(below)];
        if (!entry.present || entry.ref != level)
            continue;
        // Has to run while `level` still holds its old text and before ref is reset, since text()
        // rebuilds through both.
        entry.data = text(slot, below);
        entry.ref = -1;
        entry.prefix = entry.suffix = 0;
        detached.push_back(below);
    }
    return detached;
}

void UndoHistory::encode(int slot, int level, const QString& whole)
{
    Levels& levels = m_slots[size_t(slot)];
    Entry& entry = levels[size_t(level)];
    entry.present = true;
    // The entry starts as a valid whole copy, so each early return below can simply leave it that
    // way.
    entry.ref = -1;
    entry.prefix = entry.suffix = 0;
    entry.data = whole;
    // Level 0 is the base the user can always return to: kept whole.
    if (level == 0)
        return;
    int above = level + 1;
    while (size_t(above) < levels.size() && !levels[size_t(above)].present)
        ++above;
    if (size_t(above) >= levels.size())
        return;
    // Records below chain through this one: keep a whole copy every so often.
    if (chainedBelow(levels, level) + 1 >= kChainLimit)
        return;
    const QString base = text(slot, above);
    const QStringView a(whole), b(base);
    const qsizetype shorter = std::min(a.size(), b.size());
    const qsizetype prefix = CommonEnds::prefix(a, b);
    // The limit keeps the two ends from overlapping. For "aa" against "aaa" the prefix is 2, which
    // leaves 2 - 2 = 0 for the suffix; counting the suffix freely would give 2 as well and a
    // middle of -2.
    const qsizetype suffix = CommonEnds::suffix(a, b, shorter - prefix);
    const qsizetype middle = a.size() - prefix - suffix;
    // For a text of 100 characters a middle of 50 is stored as a record, one of 51 leaves the
    // whole copy.
    if (middle * kWorthwhileShare > a.size())
        return;
    entry.ref = above;
    entry.prefix = prefix;
    entry.suffix = suffix;
    entry.data = a.mid(prefix, middle).toString();
}

void UndoHistory::setText(int slot, int level, const QString& text)
{
    Entry* target = writable(slot, level);
    if (!target)
        return;
    if (text.isEmpty()) {
        // clearLevel sets the caret to "0", so the old one is carried across; storing a text never
        // changes a level's caret.
        const QString caret = target->caret;
        clearLevel(slot, level);
        setCaret(slot, level, caret);
        return;
    }
    // The order matters: the levels leaning on this one become whole while its old text can still
    // be read, then the new text is stored and cached, and only then are they encoded again.
    const std::vector<int> detached = detachDependants(slot, level);
    forgetCache(slot, level);
    encode(slot, level, text);
    m_cacheSlot = slot;
    m_cacheLevel = level;
    m_cacheText = text;
    for (int below : detached)
        encode(slot, below, this->text(slot, below));
    // The whole copy just under a new snapshot can now lean on it.
    Levels& levels = m_slots[size_t(slot)];
    // This is where an ordinary push saves space: level 4 arrives whole, and level 3, whole until
    // now, becomes a record against it. Only the nearest non-empty level is looked at, and level 0
    // is never reached.
    for (int below = level - 1; below >= 1; --below) {
        Entry& lower = levels[size_t(below)];
        if (!lower.present)
            continue;
        if (lower.ref < 0)
            encode(slot, below, QString(lower.data));
        break;
    }
}

bool UndoHistory::releaseWhole(
    int slot, int level, const QString& whole, qsizetype prefix, qsizetype suffix, int above)
{
    if (level < 1 || above <= level || above > m_depth || slot < 0 || size_t(slot) >= m_slots.size())
        return false;
    Levels& levels = m_slots[size_t(slot)];
    if (size_t(level) >= levels.size())
        return false;
    Entry& entry = levels[size_t(level)];
    // Compares buffer addresses, not contents. An equal text in another buffer is refused, because
    // giving that one up would not free the buffer of `whole`.
    if (!entry.present || entry.ref >= 0 || entry.data.size() != whole.size()
        || entry.data.constData() != whole.constData())
        return false;
    for (int between = level + 1; between < above && size_t(between) < levels.size(); ++between)
        if (levels[size_t(between)].present)
            return false;
    const qsizetype middle = whole.size() - prefix - suffix;
    if (prefix < 0 || suffix < 0 || middle < 0 || middle * kWorthwhileShare > whole.size())
        return false;
    if (chainedBelow(levels, level) + 1 >= kChainLimit)
        return false;
    // From here until completeRelease or restoreWhole the record leans on a level that does not
    // hold its text yet, so one of the two must follow before this level is read. The cache goes
    // because it may share the buffer.
    forgetCache(slot, -1);
    entry.ref = above;
    entry.prefix = prefix;
    entry.suffix = suffix;
    entry.data = whole.mid(prefix, middle);
    return true;
}

void UndoHistory::completeRelease(int slot, int above, const QString& text)
{
    Entry* entry = writable(slot, above);
    if (!entry)
        return;
    *entry = Entry { true, -1, 0, 0, text, entry->caret };
    m_cacheSlot = slot;
    m_cacheLevel = above;
    m_cacheText = text;
}

void UndoHistory::restoreWhole(int slot, int level, const QString& text)
{
    Entry* entry = writable(slot, level);
    if (!entry)
        return;
    forgetCache(slot, -1);
    entry->ref = -1;
    entry->prefix = entry->suffix = 0;
    entry->data = text;
}

QString UndoHistory::caret(int slot, int level) const
{
    const Entry* entry = find(slot, level);
    return entry ? entry->caret : QString();
}

void UndoHistory::setCaret(int slot, int level, const QString& caret)
{
    if (Entry* entry = writable(slot, level))
        entry->caret = caret;
}

void UndoHistory::clearLevel(int slot, int level)
{
    if (!writable(slot, level))
        return;
    // As in setText, dependants are made whole before the text goes; afterwards they are encoded
    // against the next non-empty level further up.
    const std::vector<int> detached = detachDependants(slot, level);
    forgetCache(slot, level);
    Entry& entry = m_slots[size_t(slot)][size_t(level)];
    entry = Entry {};
    entry.caret = QStringLiteral("0");
    for (int below : detached)
        encode(slot, below, text(slot, below));
}

void UndoHistory::clearSlot(int slot)
{
    // Asking for the deepest level makes every level of the slot exist, so all of them end with
    // caret "0". Nothing needs detaching, as no record survives.
    if (!writable(slot, m_depth))
        return;
    forgetCache(slot, -1);
    for (Entry& entry : m_slots[size_t(slot)]) {
        entry = Entry {};
        entry.caret = QStringLiteral("0");
    }
}

void UndoHistory::recreate(int depth)
{
    m_slots.clear();
    m_depth = depth;
    // The cache is keyed by slot and level alone, so a text kept from the old tables could answer
    // for a new record.
    m_cacheSlot = m_cacheLevel = -1;
    m_cacheText = QString();
}

qsizetype UndoHistory::storedChars(int slot) const
{
    if (slot < 0 || size_t(slot) >= m_slots.size())
        return 0;
    qsizetype total = 0;
    for (const Entry& entry : m_slots[size_t(slot)])
        total += entry.present ? entry.data.size() : 0;
    return total;
}

int UndoHistory::snapshotCount(int slot) const
{
    int count = 0;
    for (int level = 1; level <= m_depth; ++level)
        count += isEmpty(slot, level) ? 0 : 1;
    return count;
}

namespace {

// The highest level of the slot holding a snapshot; 0 when only the base
// (which may be the empty text of a new document) is left.
int newestLevel(int slot)
{
    for (int level = UndoTables.depth(); level > 0; --level)
        if (!UndoTables.isEmpty(slot, level))
            return level;
    return 0;
}

// Where the next snapshot of the slot goes: the lowest empty level from 1
// up, depth + 1 when every level is taken.
int lowestEmptyLevel(int slot)
{
    int level = 1;
    while (level <= UndoTables.depth() && !UndoTables.isEmpty(slot, level))
        ++level;
    return level;
}

// The snapshot just stored at `level` is the newest; one on level 10 or
// higher makes the history one level deeper.
int tookLevel(int slot, int level)
{
    UndoDocument = slot;
    UndoLevel = level;
    // Starting from depth 10, a snapshot on level 10 raises it to 11 and one on 11 to 12, so the
    // next push finds a free level.
    if (UndoLevel >= UndoHistory::kInitialDepth)
        UndoTables.growDepth();
    return UndoLevel;
}

RichTextBox* slotBox(int slot)
{
    return Shell && slot > 0 ? Shell->txtEdit[slot] : nullptr;
}

} // namespace

int PushUndoSnapshot(int slot, const QString& text)
{
    UndoDocument = slot;
    const int newest = newestLevel(slot);
    // An empty level 0 compares as "", so pushing the text of a still empty new document stores
    // nothing.
    if (UndoTables.equals(slot, newest, text)) {
        UndoLevel = newest;
        return UndoLevel;
    }
    const int target = lowestEmptyLevel(slot);
    UndoTables.setText(slot, target, text);
    return tookLevel(slot, target);
}

void PushUndoSnapshot(int slot, RichTextBox& box)
{
    qsizetype prefix = 0, suffix = 0;
    const int newest = newestLevel(slot);
    const int target = lowestEmptyLevel(slot);
    // A target above the newest level means there is no gap among the snapshots; with a gap, the
    // plain push at the end does the work.
    if (target > newest && target <= UndoTables.depth() && box.textEditSinceLastRead(prefix, suffix)) {
        // The newest level is the box's last text: it becomes the change
        // the edit made, and the box's text is then the one copy there is.
        const QString& last = box.lastText();
        // Copied out before box.Text() is called, because `last` refers to the box's own text,
        // which that call may bring up to date.
        const QString oldMiddle = last.mid(prefix, last.size() - prefix - suffix);
        if (UndoTables.releaseWhole(slot, newest, last, prefix, suffix, target)) {
            const QString text = box.Text();
            // The ends are common to both texts, so the middles alone decide. If "c" was replaced
            // by "c", nothing changed: the released level gets its whole text back and no new
            // level is taken.
            if (QStringView(text).sliced(prefix, text.size() - prefix - suffix) == oldMiddle) {
                UndoTables.restoreWhole(slot, newest, text);
                UndoDocument = slot;
                UndoLevel = newest;
                return;
            }
            UndoTables.completeRelease(slot, target, text);
            tookLevel(slot, target);
            return;
        }
    }
    PushUndoSnapshot(slot, box.Text());
}

void PushUndoSnapshot()
{
    if (RichTextBox* box = activeDocumentBox())
        PushUndoSnapshot(ActiveDocument, *box);
}

void PushUndoSnapshotBeforeChange()
{
    RichTextBox* box = activeDocumentBox();
    if (!box)
        return;
    PushUndoSnapshot(ActiveDocument, *box);
    // The push has just set UndoDocument and UndoLevel, even when it found an equal text and
    // stored nothing, so an existing level also gets the present caret.
    UndoTables.setCaret(UndoDocument, UndoLevel, QString::number(box->SelStart()));
}

bool CanUndo(int slot, const QString& current)
{
    for (int level = newestLevel(slot); level >= 0; --level)
        if (!UndoTables.isEmpty(slot, level) || level == 0)
            if (!UndoTables.equals(slot, level, current))
                return true;
    return false;
}

void RefreshUndoEnabled()
{
    if (!Shell)
        return;
    RichTextBox* box = activeDocumentBox();
    Shell->setUndoEnabled(box && ActiveDocument > 0 && CanUndo(ActiveDocument, box->Text()));
}

void RefreshUndoEnabled(const QString& current)
{
    if (!Shell)
        return;
    Shell->setUndoEnabled(activeDocumentBox() && ActiveDocument > 0 && CanUndo(ActiveDocument, current));
}

void RestartUndoHistories()
{
    UndoTables.recreate(UndoHistory::kInitialDepth);
    UndoLevel = 0;
    UndoDocument = ActiveDocument;
    if (!Shell)
        return;
    for (int slot : Shell->txtEdit.indices()) {
        RichTextBox* box = slotBox(slot);
        if (!box)
            continue;
        UndoTables.setText(slot, 0, box->Text());
        UndoTables.setCaret(slot, 0, QStringLiteral("0"));
    }
}

namespace {

void focusAndRefresh(RichTextBox& box)
{
    box.SetFocus();
    box.Refresh();
}

void undoSteps(RichTextBox& box)
{
    const int slot = UndoDocument;
    const QString current = box.Text();
    // Snapshots equal to the screen are the edit's own end: stepping past
    // them is what makes the Undo visible.
    int restore = newestLevel(slot);
    // With levels "a", "ab", "abc" and "abc" on screen, level 2 is dropped and level 1 is shown
    // but kept. The next Undo finds "ab" on screen, drops level 1 and shows the base "a"; a third
    // one drops nothing.
    while (restore > 0 && UndoTables.equals(slot, restore, current)) {
        UndoTables.clearLevel(slot, restore);
        restore = newestLevel(slot);
    }
    UndoLevel = restore;
    const QString text = UndoTables.text(slot, restore);
    // The loop stops above level 0 only at a differing text, so equality here means that the base
    // is already on screen.
    if (text == current) {
        Shell->setUndoEnabled(false);
        focusAndRefresh(box);
        return;
    }
    // Brings FirstVisibleLine up to date before the text changes; the local copy keeps the view
    // even if the global is written meanwhile.
    UpdateLineStatus();
    const int view = FirstVisibleLine;
    // The text to show is handed over in this global, while the one being replaced goes to
    // RecolorDocumentFrom as its argument.
    WorkText = text;
    // A caret that was never written is "", which toInt turns into 0, the start of the text.
    const int caret = UndoTables.caret(slot, restore).toInt();
    {
        RedrawGuard frozen(&box);
        RecolorDocumentFrom(current);
        RecolorPending = false;
        box.setSelStart(caret);
        scrollToFirstVisibleLine(box, view - 1);
    }
    box.Refresh();
    UpdateLineStatus();
    Shell->setUndoEnabled(CanUndo(slot, text));
    // Back at the base the history is over; nothing is left to hand on.
    if (restore == 0)
        WorkText.clear();
    focusAndRefresh(box);
}

} // namespace

void UndoLastEdit()
{
    RichTextBox* box = activeDocumentBox();
    if (!box || !Shell)
        return;
    // A failing step ends the command; what was done so far stays.
    try {
        undoSteps(*box);
    } catch (const std::exception&) {
    }
}

void ResetUndoTables()
{
    RestartUndoHistories();
}
