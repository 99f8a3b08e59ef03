// find FILE WORD: every Find of WORD through a 1 MB page opened in an
// offscreen main window, case-blind, then one case-blind Replace All of it
// through the dialog (scan, one change, re-render, view put back).
// replace-files DIR FIND REPLACE: Replace All in every file of DIR on disk,
// as the advanced dialog's run does for files not open in the editor.
#include "Bench.h"
#include "core/Globals.h"
#include "core/OpenDocument.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "dialogs/FindNext.h"
#include "dialogs/FindReplace.h"
#include "dialogs/ReplaceInFiles.h"
#include "dialogs/frmFind.h"
#include "editor/EditorWindow.h"
#include "editor/Startup.h"
#include "platform/Dialogs.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Every report is answered at once, so nothing waits for a user.
class Answering final : public Dialogs::Provider {
public:
    // Counts the reports as well as answering them; findBench watches the count to learn that a
    // search has ended.
    Dialogs::Answer messageBox(const Dialogs::MessageBoxRequest&) override
    {
        ++reports;
        return Dialogs::Answer::OK;
    }
    // The remaining dialogs return empty results or false, so none of them can hold up a run.
    Dialogs::FileDialogResult fileDialog(const Dialogs::FileDialogRequest&) override { return {}; }
    std::optional<QColor> colorDialog(const QColor&, QWidget*) override { return std::nullopt; }
    std::optional<QFont> fontDialog(const Dialogs::FontRequest&) override { return std::nullopt; }
    bool printDialog(QWidget*) override { return false; }
    std::optional<QString> folderDialog(const Dialogs::FolderRequest&) override { return std::nullopt; }
    int reports = 0;
};

int findBench(const QStringList& args)
{
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: quorvel-bench find FILE WORD\n");
        return 2;
    }
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    Answering answers;
    // The provider is a local object, handed over by address before the window is built. It has to
    // be taken out again before this function returns, or the pointer would outlive it.
    Dialogs::setProvider(&answers);
    registerCore();
    std::unique_ptr<EditorWindow> window = createEditorWindowForTest();
    for (int i = 0; i < 3; ++i)
        EditorForm->mnuOptionsColorItem[i]->setChecked(i == 2);
    window->show();
    OpenDocumentDirect(args[0], args[0], QFileInfo(args[0]).fileName());
    QCoreApplication::processEvents();
    RichTextBox* box = EditorForm->txtEdit[ActiveDocument];

    // FindNext takes its word and options from these globals. NewSearch and the caret at 0 make
    // the first call begin at the top of the page.
    FindText = args[1];
    MatchCase = 0;
    NewSearch = true;
    box->setSelStart(0);
    std::vector<double> times;
    // The loop's only way out is a message box raised during FindNext. That last call is timed
    // too: a word with three hits gives four times.
    for (;;) {
        const int reportsBefore = answers.reports;
        const double start = bench::nowMs();
        FindNext();
        times.push_back(bench::nowMs() - start);
        if (answers.reports != reportsBefore)
            break;
    }
    // After sorting, the middle index is the median and the last element the maximum. There is at
    // least one time, because the loop records before it tests.
    std::sort(times.begin(), times.end());
    double total = 0;
    for (double t : times)
        total += t;
    bench::figure("finds", double(times.size()), "count");
    bench::figure("find_median_ms", times[times.size() / 2], "ms");
    bench::figure("find_max_ms", times.back(), "ms");
    bench::figure("find_ms", total / double(times.size()), "ms");

    auto* find = new frmFind(EditorForm);
    find->txtFind->setText(args[1]);
    // The replacement is the word in upper case, so table becomes TABLE and the change can be seen
    // although the search ignores case.
    find->txtReplace->setText(args[1].toUpper());
    // The finds have moved the caret, so it goes back to the start before the replacement.
    box->setSelStart(0);
    const double start = bench::nowMs();
    find->cmdReplaceAll_Click();
    QCoreApplication::processEvents();
    const double replaceMs = bench::nowMs() - start;
    // The last Find only brought the closing report, so it is not a hit.
    bench::figure("hits", double(times.size() - 1), "count");
    bench::figure("replace_all_ms", replaceMs, "ms");
    // The dialog was built on EditorForm, so it is deleted while that window still exists.
    delete find;
    window.reset();
    EditorForm = nullptr;
    Dialogs::setProvider(nullptr);
    return 0;
}

// Rewrites the files in place, so a second run over the same folder meets text already replaced.
// Use a copy to repeat a measurement.
int replaceFilesBench(const QStringList& args)
{
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: quorvel-bench replace-files DIR FIND REPLACE\n");
        return 2;
    }
    // Only files directly in the folder are listed, sorted by name; subfolders are not entered.
    const QFileInfoList files = QDir(args[0]).entryInfoList(QDir::Files, QDir::Name);
    qint64 bytes = 0;
    int replaced = 0;
    const double start = bench::nowMs();
    for (const QFileInfo& file : files) {
        // The size is added before the file is replaced, so mib describes the input and not the
        // result.
        bytes += file.size();
        const FileReplaceOutcome outcome = replaceInFile(file.filePath(), args[1], args[2], false);
        replaced += outcome.count;
        // A file that cannot be read or written is named by its error on stderr and the run goes
        // on; the exit status stays 0.
        if (outcome.status == FileReplaceOutcome::Status::ReadFailed
            || outcome.status == FileReplaceOutcome::Status::WriteFailed)
            std::fprintf(stderr, "%s\n", qPrintable(outcome.error));
    }
    const double runMs = bench::nowMs() - start;
    bench::figure("files", double(files.size()), "count");
    bench::figure("mib", double(bytes) / (1024.0 * 1024.0), "MiB");
    bench::figure("replaced", double(replaced), "count");
    bench::figure("run_ms", runMs, "ms");
    return 0;
}

} // namespace

QUORVEL_BENCH("find", "FILE WORD  every case-blind Find of WORD in FILE, then one Replace All", findBench);
QUORVEL_BENCH(
    "replace-files", "DIR FIND REPLACE  Replace All in every file of DIR on disk", replaceFilesBench);
