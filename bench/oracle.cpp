// recolour-oracle FILE [STEPS] [minimal|full] [START] [CHECK_EVERY]: the long
// run of the re-colour check. Random edits on a real page, each followed by the
// re-colour of a line change or by an Undo, as the editor makes them; every
// CHECK_EVERY steps (and after the last) the box's text and the colour of every
// character must equal a whole-document render of the same text. Prints the
// random start and the first differing position when they do not, and exits 1.
#include "Bench.h"
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "editor/EditorWindow.h"
#include "editor/Register.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"
#include "testkit/RandomEdits.h"

#include <QApplication>
#include <QRandomGenerator>
#include <cstdio>

namespace {

// Empty when the box matches a whole render of its text.
QString difference(RichTextBox& box, ColorCodingLevel level)
{
    RichTextBox reference;
    const QString shown = box.Text();
    setCodedText(reference, shown, level, CurrentRtfStyle());
    if (shown != reference.Text())
        return QStringLiteral("the texts differ");
    for (int i = 0; i < shown.size(); ++i) {
        if (box.ColorAt(i) != reference.ColorAt(i))
            return QStringLiteral("colour differs first at position %1 of %2 (%3 against %4)")
                .arg(i)
                .arg(shown.size())
                .arg(box.ColorAt(i))
                .arg(reference.ColorAt(i));
    }
    return {};
}

int run(const QStringList& args)
{
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: recolour-oracle FILE [STEPS] [minimal|full] [START] [CHECK_EVERY]\n");
        return 2;
    }
    QString page;
    if (!bench::readPage(args[0], page))
        return 1;
    const int steps = args.size() > 1 ? std::max(1, args[1].toInt()) : 2000;
    const ColorCodingLevel level
        = args.value(2) == QLatin1String("minimal") ? ColorCodingLevel::Minimal : ColorCodingLevel::Full;
    const quint32 start = args.size() > 3 ? args[3].toUInt() : QRandomGenerator::global()->generate();
    const int checkEvery = args.size() > 4 ? std::max(1, args[4].toInt()) : 25;
    std::fprintf(stderr, "recolour-oracle: random start %u\n", start);

    registerCore();
    registerEditor();
    auto window = createEditorWindowForTest();
    if (!window) {
        std::fprintf(stderr, "recolour-oracle: no main window\n");
        return 1;
    }
    for (int i = 0; i < 3; ++i)
        window->mnuOptionsColorItem[i]->setChecked(i == int(level));
    RichTextBox* box = window->txtEdit[ActiveDocument];
    RecolorDocument(page);
    WorkText.clear();
    RestartUndoHistories();
    QApplication::processEvents();

    QRandomGenerator random(start);
    double editMs = 0;
    int failures = 0;
    for (int step = 1; step <= steps && failures == 0; ++step) {
        const double began = bench::nowMs();
        const int edits = 1 + int(random.bounded(3));
        for (int i = 0; i < edits; ++i)
            randomRecolourEdit(*box, random, 200);
        if (random.bounded(5) == 0)
            UndoLastEdit();
        else
            RecolorEditsKeepingView();
        editMs += bench::nowMs() - began;
        if (step % checkEvery == 0 || step == steps) {
            const QString found = difference(*box, level);
            if (!found.isEmpty()) {
                std::fprintf(stderr, "recolour-oracle: random start %u, step %d: %s\n", start, step,
                    qPrintable(found));
                ++failures;
            }
        }
    }
    bench::figure("page_chars", box->TextLength(), "chars");
    bench::figure("step_ms", editMs / steps, "ms");
    bench::figure("differences", failures, "runs");
    window.reset();
    EditorForm = nullptr;
    return failures == 0 ? 0 : 1;
}

} // namespace

QUORVEL_BENCH("recolour-oracle",
    "FILE [STEPS] [minimal|full] [START] [CHECK_EVERY]  random edits, each re-coloured or undone, checked "
    "against "
    "whole renders",
    run);
