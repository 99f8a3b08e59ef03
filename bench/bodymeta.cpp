// body-meta FILE: what an OK of the page body editor and of the meta editor
// (replace mode) costs on a page of an offscreen main window, beside one
// re-render of the same page, which they must stay close to.
#include "Bench.h"
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "editor/EditorWindow.h"
#include "editor/Startup.h"
#include "elements/frmBody.h"
#include "elements/frmMeta.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Takes the vector by value, so sorting leaves the caller's order alone. It must not be empty.
// Five times give index 5 / 2 = 2, the middle one; an even count gives the upper of the two middle
// values.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

int bodyMeta(const QStringList& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: quorvel-bench body-meta FILE\n");
        return 2;
    }
    QFile file(args.first());
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "body-meta: cannot read %s: %s\n", qPrintable(args.first()),
            qPrintable(file.errorString()));
        return 1;
    }
    const QString page = QString::fromUtf8(file.readAll());

    // Declared before the window, so the folder is removed only after the window is gone. Both
    // variables are set before anything is registered or built.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    registerCore();
    std::unique_ptr<EditorWindow> window = createEditorWindowForTest();
    for (int i = 0; i < 3; ++i)
        EditorForm->mnuOptionsColorItem[i]->setChecked(i == 2);
    window->show();
    RichTextBox* box = EditorForm->txtEdit[ActiveDocument];
    // The first render only puts the page in place; it is not timed.
    RecolorDocument(page);
    QCoreApplication::processEvents();
    bench::figure("chars", double(box->TextLength()), "chars");

    constexpr int kRuns = 5;
    std::vector<double> recolour;
    for (int run = 0; run < kRuns; ++run) {
        const double start = bench::nowMs();
        // Feeding the box its own text keeps the page the same from run to run, so the time is
        // that of a render alone, queued events included.
        RecolorDocument(box->Text());
        QCoreApplication::processEvents();
        recolour.push_back(bench::nowMs() - start);
    }

    std::vector<double> load;
    std::vector<double> body;
    for (int run = 0; run < kRuns; ++run) {
        const double opened = bench::nowMs();
        // Building the dialog is timed apart from its OK, as body_load_ms.
        auto dialog = std::make_unique<frmBody>(EditorForm);
        load.push_back(bench::nowMs() - opened);
        // Even runs set #000080 and odd runs #000000, so each OK has a different colour to write
        // from the run before.
        dialog->bdyTextClr->setText(run % 2 ? QStringLiteral("#000000") : QStringLiteral("#000080"));
        const double start = bench::nowMs();
        dialog->cmdOk_Click();
        body.push_back(bench::nowMs() - start);
    }

    // From the second run on there are META tags to remove: the block of the run before.
    std::vector<double> meta;
    for (int run = 0; run < kRuns; ++run) {
        auto dialog = std::make_unique<frmMeta>(EditorForm);
        dialog->txtAuthor->setText(QStringLiteral("Author"));
        dialog->txtKeywords->setPlainText(QStringLiteral("one, two"));
        dialog->ChkMeta->setChecked(true);
        const double start = bench::nowMs();
        dialog->cmdOK_Click();
        meta.push_back(bench::nowMs() - start);
    }
    // A missing block only warns: the figures still follow and the exit status stays 0.
    if (!box->Text().contains(QStringLiteral("<META name=\"generator\" content=\"Quorvel\">")))
        std::fprintf(stderr, "body-meta: warning: the meta block is not in the page\n");

    // The median re-render is the base of both ratios: with 20 ms here, an OK of 30 ms gives 1.5.
    const double recolourMs = median(recolour);
    bench::figure("recolour_ms", recolourMs, "ms");
    bench::figure("body_load_ms", median(load), "ms");
    bench::figure("body_ms", median(body), "ms");
    bench::figure("body_ratio", median(body) / recolourMs, "x");
    bench::figure("meta_ratio", median(meta) / recolourMs, "x");
    bench::figure("meta_ms", median(meta), "ms");
    // The window is destroyed while EditorForm still points to it; the pointer is cleared
    // afterwards so that it does not dangle.
    window.reset();
    EditorForm = nullptr;
    return 0;
}

} // namespace

QUORVEL_BENCH("body-meta",
    "FILE  an OK of the body editor and of the meta editor (replace) beside one re-render", bodyMeta);
