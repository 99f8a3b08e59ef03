// browse FILE: the Browse tab of the window with the pane over a page, in
// temporary-copy mode with a stand-in view (the copy written each time).
// settings-ok FILE N: N copies of the page open at Full colour coding, a new
// comment colour picked in the settings dialog and OK: every document
// re-rendered with its caret kept.
#include "editor/Preview.h"

#include "Bench.h"
#include "EditorSession.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/Register.h"
#include "editor/frmEditor.h"
#include "editor/frmSettings.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct Session : bench::EditorSession {
    explicit Session(bool withPane)
        : EditorSession(withPane)
    {
        window->filList->setPath(home.path());
    }
    // This body runs before the base class is torn down, so the copies are deleted while the
    // session's window and folder still exist.
    ~Session() { Preview::deleteAllCopies(); }
};

void showPage(const QString& text)
{
    // WorkText has to be filled first, because RecolorDocument is called without a text of its
    // own. The modified mark is cleared after the re-colour, so the loaded page counts as
    // unchanged, and pending events are run here to keep them out of a caller's timing.
    WorkText = text;
    RecolorDocument();
    setDocumentModified(ActiveDocument, false);
    QCoreApplication::processEvents();
}

int browse(const QStringList& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: quorvel-bench browse FILE\n");
        return 2;
    }
    QString text;
    if (!bench::readPage(args[0], text))
        return 1;
    Session s(true);
    // The cast is unchecked and relies on the session having been made with the pane, hence the
    // true above.
    auto* pane = static_cast<frmEditor*>(s.window.get());
    showPage(text);
    frmSettings::holder()->Check1[7]->setChecked(true);
    double copyMs = 0;
    // Larger than a real timing, so the first run replaces it.
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        const double start = bench::nowMs();
        if (!Preview::writeTemporaryCopy()) {
            std::fprintf(stderr, "the copy could not be written\n");
            return 1;
        }
        // Overwritten each time round, so copy_ms below is the fifth run's time while copy_best_ms
        // is the least of the five.
        copyMs = bench::nowMs() - start;
        best = std::min(best, copyMs);
        const double switchStart = bench::nowMs();
        pane->TabStrip->setSelectedItem(2);
        const double browseMs = bench::nowMs() - switchStart;
        // Going back to the first tab makes the next selection of tab 2 a real change again; this
        // step is not timed.
        pane->TabStrip->setSelectedItem(1);
        // Only the first switch is reported, the one made before the Browse tab has been opened in
        // this session.
        if (run == 0)
            bench::figure("browse_ms", browseMs, "ms");
    }
    bench::figure("copy_best_ms", best, "ms");
    bench::figure("copy_ms", copyMs, "ms");
    return 0;
}

int settingsOk(const QStringList& args)
{
    bool ok = false;
    // With the wrong number of arguments ok stays false, and toInt clears it for text such as
    // "3x". The count must be at least 1, as it divides the total below.
    const int count = args.size() == 2 ? args[1].toInt(&ok) : 0;
    if (!ok || count < 1) {
        std::fprintf(stderr, "usage: quorvel-bench settings-ok FILE N\n");
        return 2;
    }
    QString text;
    if (!bench::readPage(args[0], text))
        return 1;
    Session s(false);
    showPage(text);
    // The session's first document already holds the page, so the loop starts at 1: N = 3 opens
    // two more.
    for (int i = 1; i < count; ++i) {
        NewDocument();
        showPage(text);
    }
    // Each slot above 0 gets its caret moved away from the start, so that keeping it is part of
    // the work measured.
    for (int slot : s.window->txtEdit.indices())
        if (slot > 0)
            s.window->txtEdit[slot]->setSelStart(1000);
    frmSettings* dialog = frmSettings::holder();
    // Picked before the clock starts, so only the OK click is timed.
    dialog->pickColour(0, 255);
    const double start = bench::nowMs();
    dialog->cmdOK_Click();
    const double okMs = bench::nowMs() - start;
    QCoreApplication::processEvents();
    // The total shared out evenly: 200 ms over 4 documents gives 50.
    bench::figure("per_doc_ms", okMs / count, "ms");
    bench::figure("ok_ms", okMs, "ms");
    return 0;
}

QUORVEL_BENCH("browse", "FILE", browse);
QUORVEL_BENCH("settings-ok", "FILE N", settingsOk);

} // namespace
