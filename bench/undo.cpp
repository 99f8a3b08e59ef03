// undo FILE [LINE_CHANGES] [none|minimal|full]: typing and line changes in a
// large page through the main window's editing box, as the user makes them.
// Shows what a key press costs (no re-render, no whole-text copy), what the
// re-render at a line change costs, and how much the undo history holding
// a snapshot for every line change adds to the process (headline).
#include "core/Undo.h"

#include "Bench.h"
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/StatusLine.h"
#include "editor/EditEvents.h"
#include "editor/EditorWindow.h"
#include "editor/Register.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <cstdio>

namespace {

void press(RichTextBox* box, Qt::Key key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &up);
}

int run(const QStringList& args)
{
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: undo FILE [LINE_CHANGES] [none|minimal|full]\n");
        return 2;
    }
    QString page;
    if (!bench::readPage(args[0], page))
        return 1;
    if (page.isEmpty()) {
        std::fprintf(stderr, "undo: %s is empty\n", qPrintable(args[0]));
        return 1;
    }
    const int changes = args.size() > 1 ? std::max(1, args[1].toInt()) : 500;
    const QString levelName = args.size() > 2 ? args[2] : QStringLiteral("full");
    const int level = levelName == QLatin1String("none") ? 0 : levelName == QLatin1String("minimal") ? 1 : 2;

    registerCore();
    registerEditor();
    auto window = createEditorWindowForTest();
    if (!window) {
        std::fprintf(stderr, "undo: no main window\n");
        return 1;
    }
    for (int i = 0; i < 3; ++i)
        window->mnuOptionsColorItem[i]->setChecked(i == level);
    RichTextBox* box = window->txtEdit[ActiveDocument];
    box->setRightMargin(1000000);
    WorkText = page;
    RecolorDocument();
    WorkText.clear();
    UndoTables.recreate();
    UndoTables.setText(ActiveDocument, 0, box->Text());
    UndoLevel = 0;
    QApplication::processEvents();
    const int lines = box->LineCount();
    bench::figure("page_chars", double(box->TextLength()), "chars");
    bench::figure("page_lines", lines, "lines");

    // Typing within one line.
    box->setSelStart(box->LineIndex(lines / 2));
    RecolorPending = false;
    UpdateLineStatus();
    EditEvents::KeyDownLine = box->LineFromChar(-1) + 1;
    EditEvents::resetRenderCount();
    const int keys = 300;
    double start = bench::nowMs();
    for (int i = 0; i < keys; ++i)
        press(box, Qt::Key_A, QStringLiteral("a"));
    const double typing = bench::nowMs() - start;
    bench::figure("keypress_ms", typing / keys, "ms");
    bench::figure("renders_while_typing", EditEvents::renderCount(), "renders");

    const double before = bench::residentMb();
    const qsizetype storedBefore = UndoTables.storedChars(ActiveDocument);
    double changeTotal = 0, jumpTotal = 0;
    for (int i = 0; i < changes; ++i) {
        const int line = int((qint64(i) * 7919) % std::max(1, box->LineCount()));
        // The caret goes elsewhere and a key is typed there, and the user
        // sees that before the Enter: what the Enter costs is its own.
        start = bench::nowMs();
        box->setSelStart(box->LineIndex(line));
        press(box, Qt::Key_B, QStringLiteral("b"));
        QApplication::processEvents();
        jumpTotal += bench::nowMs() - start;
        start = bench::nowMs();
        press(box, Qt::Key_Return, QStringLiteral("\r"));
        changeTotal += bench::nowMs() - start;
    }
    QApplication::processEvents();
    const double after = bench::residentMb();
    bench::figure("jump_and_key_ms", jumpTotal / changes, "ms");
    bench::figure("line_change_ms", changeTotal / changes, "ms");
    bench::figure("renders", EditEvents::renderCount(), "renders");
    bench::figure("snapshots", UndoTables.snapshotCount(ActiveDocument), "levels");
    bench::figure("undo_depth", UndoDepth(), "levels");
    bench::figure("history_chars", double(UndoTables.storedChars(ActiveDocument) - storedBefore), "chars");

    // The parts of a line change: the text read once, a snapshot, the render.
    const int parts = 10;
    start = bench::nowMs();
    for (int i = 0; i < parts; ++i)
        WorkText = box->Text();
    bench::figure("text_read_ms", (bench::nowMs() - start) / parts, "ms");
    QString next = WorkText;
    start = bench::nowMs();
    for (int i = 0; i < parts; ++i) {
        next.insert(next.size() / 2, QLatin1Char('s'));
        PushUndoSnapshot(ActiveDocument, next);
    }
    bench::figure("snapshot_ms", (bench::nowMs() - start) / parts, "ms");
    start = bench::nowMs();
    for (int i = 0; i < parts; ++i)
        RecolorEditsKeepingView();
    bench::figure("rerender_ms", (bench::nowMs() - start) / parts, "ms");
    // A line change with nothing typed before it: the key's own cost.
    start = bench::nowMs();
    for (int i = 0; i < parts; ++i)
        press(box, Qt::Key_Return, QStringLiteral("\r"));
    bench::figure("enter_without_render_ms", (bench::nowMs() - start) / parts, "ms");

    start = bench::nowMs();
    window->mnuEditItem_Click(0);
    bench::figure("undo_ms", bench::nowMs() - start, "ms");
    bench::figure("rss_growth_mb", after - before, "MB");
    window.reset();
    EditorForm = nullptr;
    return 0;
}

} // namespace

QUORVEL_BENCH("undo",
    "undo FILE [LINE_CHANGES] [none|minimal|full]: typing, line changes and the undo history's memory", run);
