#include "core/Undo.h"

#include "core/CoreHooks.h"
#include "core/EditorWindow.h"
#include "core/Globals.h"
#include "platform/RichTextBox.h"

UndoHistory UndoTables;
int UndoLevel = 0;
int UndoDocument = 0;

const UndoHistory::Entry* UndoHistory::find(int slot, int level) const
{
    if (slot < 0 || level < 0 || size_t(slot) >= m_slots.size())
        return nullptr;
    const auto& levels = m_slots[size_t(slot)];
    if (size_t(level) >= levels.size())
        return nullptr;
    return &levels[size_t(level)];
}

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

QString UndoHistory::text(int slot, int level) const
{
    const Entry* entry = find(slot, level);
    return entry ? entry->text : QString();
}

void UndoHistory::setText(int slot, int level, const QString& text)
{
    if (Entry* entry = writable(slot, level))
        entry->text = text;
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
    if (Entry* entry = writable(slot, level))
        *entry = Entry { QString(), QStringLiteral("0") };
}

void UndoHistory::clearSlot(int slot)
{
    for (int level = 0; level <= m_depth; ++level)
        clearLevel(slot, level);
}

void UndoHistory::recreate(int depth)
{
    m_slots.clear();
    m_depth = depth;
}

int PushUndoSnapshot(int slot, const QString& text)
{
    UndoDocument = slot;
    UndoLevel = UndoTables.depth() + 1;
    for (int level = 1; level <= UndoTables.depth(); ++level) {
        if (UndoTables.isEmpty(slot, level)) {
            UndoTables.setText(slot, level, text);
            UndoLevel = level;
            break;
        }
    }
    if (UndoLevel >= UndoHistory::kInitialDepth)
        UndoTables.growDepth();
    return UndoLevel;
}

void PushUndoSnapshot()
{
    if (!EditorForm)
        return;
    if (RichTextBox* box = EditorForm->txtEdit[ActiveDocument])
        PushUndoSnapshot(ActiveDocument, box->Text());
}

void registerUndoHooks()
{
    CoreHooks& hooks = coreHooks();
    hooks.CreateUndoTables = [] { UndoTables.recreate(); };
    hooks.ResetUndoTables = [] {
        UndoTables.recreate();
        UndoDocument = ActiveDocument;
        UndoLevel = 0;
        if (EditorForm) {
            if (RichTextBox* box = EditorForm->txtEdit[ActiveDocument])
                UndoTables.setText(ActiveDocument, 0, box->Text());
        }
        UndoTables.setCaret(ActiveDocument, 0, QStringLiteral("0"));
    };
    hooks.SetUndoDocument = [](int slot) { UndoDocument = slot; };
    hooks.HasUndoText
        = [](int slot, int level) { return !UndoTables.isEmpty(slot, level < 0 ? UndoLevel : level); };
    hooks.ClearUndoHistory = [](int slot) { UndoTables.clearSlot(slot); };
}
