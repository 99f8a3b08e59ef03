// spell FILE: the spell check of a whole page without the dialog: the
// dictionary's load, the page's words and how many are unknown, and the
// check itself (headline), every word judged once.
//
// all-docs FILE N: N copies of a page open in tabs; the colour level changed
// from None to Full over all of them, then the editor font (headline).
#include "Bench.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "editor/EditorWindow.h"
#include "editor/Register.h"
#include "platform/spell/SpellChecker.h"
#include "platform/spell/SpellDictionary.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QApplication>
#include <cstdio>

namespace {

int spell(const QStringList& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: spell FILE\n");
        return 2;
    }
    QString page;
    if (!bench::readPage(args[0], page))
        return 1;
    SpellDictionary dictionary(SpellDictionary::defaultPaths());
    double start = bench::nowMs();
    if (!dictionary.load()) {
        std::fprintf(stderr, "spell: %s\n", qPrintable(dictionary.error()));
        return 1;
    }
    bench::figure("load_ms", bench::nowMs() - start, "ms");
    SpellChecker checker;
    checker.setDictionary(&dictionary);
    checker.StringMode = true;
    checker.Interactive = false;
    checker.Text = page;
    start = bench::nowMs();
    checker.Check();
    const double checked = bench::nowMs() - start;
    bench::figure("words", checker.WordCount, "words");
    bench::figure("unknown", checker.UnknownCount, "words");
    bench::figure("check_ms", checked, "ms");
    return 0;
}

int allDocs(const QStringList& args)
{
    if (args.size() != 2 || args[1].toInt() < 1) {
        std::fprintf(stderr, "usage: all-docs FILE N\n");
        return 2;
    }
    QString page;
    if (!bench::readPage(args[0], page))
        return 1;
    const int copies = std::min(args[1].toInt(), kMaxTabBoxes - 1);
    registerCore();
    registerEditor();
    auto window = createEditorWindowForTest();
    if (!window) {
        std::fprintf(stderr, "all-docs: no main window\n");
        return 1;
    }
    for (int i = 0; i < 3; ++i)
        window->mnuOptionsColorItem[i]->setChecked(i == 0);
    for (int i = 0; i < copies; ++i) {
        if (i > 0 && !NewDocument())
            break;
        WorkText = page;
        RenderNone();
        setDocumentModified(ActiveDocument, false);
    }
    QApplication::processEvents();

    double start = bench::nowMs();
    window->mnuOptionsColorItem_Click(2);
    bench::figure("level_ms", bench::nowMs() - start, "ms");
    start = bench::nowMs();
    window->mnuOptionsFontItem_Click(2);
    bench::figure("font_ms", bench::nowMs() - start, "ms");
    window.reset();
    EditorForm = nullptr;
    return 0;
}

} // namespace

QUORVEL_BENCH("spell", "spell FILE", spell);
QUORVEL_BENCH("all-docs", "all-docs FILE N", allDocs);
