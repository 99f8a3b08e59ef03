// style-add FILE: what an Add of the style sheet editor costs on a large page
// of an offscreen main window, beside one re-render of the same page, which
// it must stay close to (the Add re-renders once, whatever it writes).
#include "Bench.h"
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "editor/EditorWindow.h"
#include "platform/editbox/RichTextBox.h"
#include "styles/Register.h"
#include "styles/frmStyles.h"
#include "testkit/EditorTestWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Takes its vector by value, so sorting leaves the caller's run order alone. The vector must not
// be empty; with 11 times the result is index 5, the sixth smallest.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

int styleAdd(const QStringList& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: quorvel-bench style-add FILE\n");
        return 2;
    }
    QString page;
    if (!bench::readPage(args.first(), page))
        return 1;

    // Both variables are set before anything is registered or built, so settings looked up through
    // them land in a folder that is deleted on return. Being declared before the window, the
    // folder also outlives it.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    registerCore();
    registerStylesWindows();
    std::unique_ptr<EditorWindow> window = createEditorWindowForTest();
    // Checks item 2 alone, the full colour level, before the page is first rendered.
    for (int i = 0; i < 3; ++i)
        EditorForm->mnuOptionsColorItem[i]->setChecked(i == 2);
    window->show();
    RichTextBox* box = EditorForm->txtEdit[ActiveDocument];
    RecolorDocument(page);
    QCoreApplication::processEvents();
    bench::figure("chars", double(box->TextLength()), "chars");

    constexpr int kRuns = 11;
    std::vector<double> recolour;
    for (int run = 0; run < kRuns; ++run) {
        const double start = bench::nowMs();
        // The clock covers reading the text back, rendering it and the events this queues, the
        // same event handling the Add loop below is charged for.
        RecolorDocument(box->Text());
        QCoreApplication::processEvents();
        recolour.push_back(bench::nowMs() - start);
    }

    // Stacked declarations in the middle of the page, as a user adds them.
    auto styles = std::make_unique<frmStyles>(EditorForm);
    styles->chkFontFamily->click();
    styles->txtFontFirst->setText(QStringLiteral("Arial"));
    styles->chkFontWt->click();
    styles->cboFontWt->setEditText(QStringLiteral("700"));
    std::vector<double> add;
    for (int run = 0; run < kRuns; ++run) {
        // The caret goes back to the middle before the clock starts, worked out afresh from the
        // current length.
        box->setSelStart(box->TextLength() / 2);
        const double start = bench::nowMs();
        styles->cmdAdd_Click();
        QCoreApplication::processEvents();
        add.push_back(bench::nowMs() - start);
    }
    // A miss only warns: the figures are still printed and the exit code stays 0.
    if (!box->Text().contains(QStringLiteral("font-weight: 700;")))
        std::fprintf(stderr, "style-add: warning: the declarations are not in the page\n");

    const double recolourMs = median(recolour);
    bench::figure("recolour_ms", recolourMs, "ms");
    // An Add of 44 ms beside a re-render of 40 ms gives 1.1.
    bench::figure("add_ratio", median(add) / recolourMs, "x");
    bench::figure("add_ms", median(add), "ms");
    // The style window was built on the main window, so it goes first; the global is cleared last
    // so that it does not dangle.
    styles.reset();
    window.reset();
    EditorForm = nullptr;
    return 0;
}

} // namespace

QUORVEL_BENCH("style-add", "FILE  an Add of the style sheet editor beside one re-render", styleAdd);
