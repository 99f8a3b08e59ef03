/*
 * Takes the box's text, runs the break-carrying scan over it and, only when something was hit,
 * records the old text, rewrites the box and records the new text. With no hit it returns before
 * the history, the box or the modified mark is touched.
 */
#include "dialogs/DocumentReplace.h"

#include "core/DocumentFileInfo.h"
#include "core/DocumentSlots.h"
#include "core/Render.h"
#include "core/Rtf.h"
#include "core/Undo.h"
#include "dialogs/FindNext.h"
#include "dialogs/FindReplace.h"
#include "platform/editbox/RichTextBox.h"

#include <QTextDocument>

namespace {

// The box's change event must not take the caret of a half-done rewrite for
// the user's.
class RewriteScope {
public:
    RewriteScope() { ColoringBusy = true; }
    ~RewriteScope() { ColoringBusy = false; }
    RewriteScope(const RewriteScope&) = delete;
    RewriteScope& operator=(const RewriteScope&) = delete;
};

} // namespace

int replaceAllInDocument(int slot, const QString& find, const QString& replacement, bool matchCase)
{
    DocumentSlot document(slot);
    RichTextBox* box = document.box();
    if (!box || !document.exists())
        return 0;
    const QString before = box->Text();
    const TextFormat format = documentFileFormat(slot);
    ReplaceAllResult result
        = replaceAllOccurrences(before, format.breaks, format.commonBreak, find, replacement, matchCase);
    if (result.count == 0)
        return 0;

    // The caret must be read here, before the rewrite moves it.
    snapshotBeforeChange(slot, before, box->SelStart());
    std::optional<ColorCodingLevel> level = ColorLevel();
    // At None a document is plain text in the box's own colour.
    if (level == ColorCodingLevel::None)
        level.reset();
    {
        // Destroyed in reverse order: the redraw guard ends while ColoringBusy is still set.
        RewriteScope rewriting;
        RedrawGuard frozen(box);
        rerenderCodedText(*box, result.text, level, CurrentRtfStyle());
        // Needs the new text in the box, since the block count is that of the result.
        box->setLineStates(lineStatesFromBreaks(result.breaks, box->document()->blockCount()));
    }
    PushUndoSnapshot(slot, result.text);
    document.setModified(true);
    return result.count;
}
