// file-list [DIR]: the file pane listing a folder of many files (10,000
// generated when no folder is given): a full listing, the timer's refresh of
// a folder that changed a moment ago, and of one that has not changed.
// group-open FILE N: a group of N copies of a page opened from the group
// page, against one plain open of the same page.
#include "Bench.h"
#include "EditorSession.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/OpenDocument.h"
#include "core/Register.h"
#include "editor/EditorWindow.h"
#include "editor/FileGroups.h"
#include "editor/PaneLists.h"
#include "editor/Register.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <sys/time.h>

namespace {

using Session = bench::EditorSession;

// The folder's time a minute back, as a folder nobody touched lately has.
void settleFolderTime(const QString& folder)
{
    // utimes takes the access time first and the modification time second; both get the same
    // value, 60 seconds before now.
    struct timeval times[2];
    gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= 60;
    times[1] = times[0];
    utimes(QFile::encodeName(folder).constData(), times);
}

// Measures on the given folder or on a generated one. It creates and removes a file there and
// moves the folder's time back, so a given folder must be writable.
int fileList(const QStringList& args)
{
    QTemporaryDir scratch;
    QString folder = args.value(0);
    if (folder.isEmpty()) {
        folder = scratch.path();
        const char* kinds[]
            = { ".htm", ".html", ".css", ".txt", ".gif", ".jpg", ".png", ".js", ".bak", ".asp" };
        // The number is padded to five digits and the ending cycles through ten kinds:
        // page00000.htm, page00001.html and so on, 1,000 files of each kind.
        for (int i = 0; i < 10000; ++i) {
            QFile f(QDir(folder).filePath(QStringLiteral("page%1%2")
                                              .arg(i, 5, 10, QLatin1Char('0'))
                                              .arg(QLatin1String(kinds[i % 10]))));
            if (!f.open(QIODevice::WriteOnly))
                return 1;
        }
        std::printf("# no folder given: generated 10000 files in %s\n", qPrintable(folder));
    }
    // Created after scratch, so the window is gone before the generated folder is deleted.
    Session session;
    FileListBox* list = session.window->filList;
    list->setPath(folder);
    double listMs = 0;
    for (int run = 0; run < 5; ++run) {
        const double start = bench::nowMs();
        list->Refresh();
        // Each run overwrites the last, so the figure is the fifth listing, when the folder has
        // been read several times already.
        listMs = bench::nowMs() - start;
    }
    // Just changed: the folder is listed again and compared.
    QFile touch(QDir(folder).filePath(QStringLiteral(".touched")));
    // Creating an entry gives the folder a new modification time, which is the change the timed
    // refresh has to notice.
    touch.open(QIODevice::WriteOnly);
    touch.close();
    double start = bench::nowMs();
    list->refreshIfChanged();
    const double freshMs = bench::nowMs() - start;
    touch.remove();
    settleFolderTime(folder);
    // Removing the file changed the folder again. This untimed refresh takes in that state and the
    // older time, so that the hundred calls below meet a folder with nothing new.
    list->refreshIfChanged();
    start = bench::nowMs();
    for (int run = 0; run < 100; ++run)
        list->refreshIfChanged();
    // One unchanged refresh is short, so the mean of 100 is taken: 5 ms for the loop gives 0.05
    // ms.
    const double refreshMs = (bench::nowMs() - start) / 100;
    bench::figure("files", list->count(), "files");
    bench::figure("refresh_changed_ms", freshMs, "ms");
    bench::figure("refresh_ms", refreshMs, "ms");
    bench::figure("list_ms", listMs, "ms");
    return 0;
}

int groupOpen(const QStringList& args)
{
    if (args.size() < 2) {
        std::fprintf(stderr, "group-open FILE N\n");
        return 2;
    }
    // toInt gives 0 for text that is not a number, which the range check then turns away.
    const int n = args[1].toInt();
    if (n < 1 || n > 100) {
        std::fprintf(stderr, "group-open: N from 1 to 100\n");
        return 2;
    }
    QTemporaryDir scratch;
    QStringList copies;
    for (int i = 0; i < n; ++i) {
        const QString copy = scratch.filePath(QStringLiteral("copy%1.html").arg(i, 3, 10, QLatin1Char('0')));
        if (!QFile::copy(args[0], copy)) {
            std::fprintf(stderr, "group-open: cannot copy %s\n", qPrintable(args[0]));
            return 1;
        }
        copies << copy;
    }
    // The plain open has a copy of its own, so the file it opens is not a member of the group
    // opened later.
    const QString single = scratch.filePath(QStringLiteral("single.html"));
    QFile::copy(args[0], single);
    Session session;
    EditorWindow& w = *session.window;
    // Must come after the session is built, since that is what points the settings and data paths
    // at the temporary home.
    if (!FileGroups::saveGroup(QStringLiteral("bench"), copies, false))
        return 1;
    // Brings the group just saved into the window's list before openSelectedGroup is called.
    FileGroups::reloadGroupList(w);

    double start = bench::nowMs();
    OpenDocumentDirect(single, single, QStringLiteral("single.html"));
    // Events are processed inside the timed span, so work the open has queued counts as well; the
    // group is timed the same way.
    QCoreApplication::processEvents();
    const double openMs = bench::nowMs() - start;

    start = bench::nowMs();
    FileGroups::openSelectedGroup(w);
    QCoreApplication::processEvents();
    const double totalMs = bench::nowMs() - start;
    bench::figure("documents", documentCount(), "documents");
    bench::figure("open_ms", openMs, "ms");
    bench::figure("group_ms", totalMs, "ms");
    // Compares one file's share of the group with the plain open: 10 files in 500 ms against 40 ms
    // give 500 / 10 / 40 = 1.25. An open time of 0 gives 0 instead of a division by zero.
    bench::figure("ratio_to_open", openMs > 0 ? totalMs / n / openMs : 0, "x");
    bench::figure("per_file_ms", totalMs / n, "ms");
    return 0;
}

} // namespace

QUORVEL_BENCH("file-list", "[DIR]  list a folder of many files in the file pane and refresh it", fileList);
QUORVEL_BENCH("group-open", "FILE N  open a group of N copies of FILE, against one plain open", groupOpen);
