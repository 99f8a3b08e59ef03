// tabs N FILE [none|minimal|full]: N copies of a page (2 to 109, each under its own
// path) opened at once through File > Open in a shown main window, then tab
// switches made by clicking tabs of the strip. Shows what opening them all
// costs, what one switch costs until the shown box has painted, and how much
// each open tab adds to the process (headline). Every tab is checked after
// the switches: text, colours, caret and first visible line as they were.
#include "Bench.h"
#include "core/Globals.h"
#include "core/Register.h"
#include "editor/EditorWindow.h"
#include "editor/Register.h"
#include "platform/Dialogs.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

namespace {

// Time the main thread spent working, whatever else the machine runs.
double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The Open dialog returns the copies; any message is answered at once.
class Answering final : public Dialogs::Provider {
public:
    Dialogs::Answer messageBox(const Dialogs::MessageBoxRequest& request) override
    {
        std::fprintf(stderr, "tabs: message: %s\n", qPrintable(request.text));
        ++messages;
        return Dialogs::Answer::OK;
    }
    Dialogs::FileDialogResult fileDialog(const Dialogs::FileDialogRequest&) override
    {
        Dialogs::FileDialogResult result;
        result.cancelled = false;
        result.paths = paths;
        return result;
    }
    std::optional<QColor> colorDialog(const QColor&, QWidget*) override { return std::nullopt; }
    std::optional<QFont> fontDialog(const Dialogs::FontRequest&) override { return std::nullopt; }
    bool printDialog(QWidget*) override { return false; }
    std::optional<QString> folderDialog(const Dialogs::FolderRequest&) override { return std::nullopt; }
    QStringList paths;
    int messages = 0;
};

// Notes when a box's viewport has painted.
class PaintWatch final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

void click(QWidget* tab)
{
    const QPointF at(4, 4);
    QMouseEvent press(
        QEvent::MouseButtonPress, at, tab->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tab, &press);
    QMouseEvent release(
        QEvent::MouseButtonRelease, at, tab->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(tab, &release);
}

// What a user sees of a tab, to compare after the switches.
struct Seen {
    QString text;
    std::vector<int> colours; // at every 61st position
    int caret = 0;
    int firstLine = 0;
    int modifiedColour = 0;
};

Seen seen(EditorWindow& w, int slot)
{
    RichTextBox* box = w.txtEdit[slot];
    Seen s;
    s.text = box->Text();
    for (int p = 0; p < s.text.size(); p += 61)
        s.colours.push_back(box->ColorAt(p));
    s.caret = box->SelStart();
    s.firstLine = box->GetFirstVisibleLine();
    s.modifiedColour = w.tabCaption[slot]->ForeColor();
    return s;
}

bool sameSeen(const Seen& a, const Seen& b)
{
    return a.text == b.text && a.colours == b.colours && a.caret == b.caret && a.firstLine == b.firstLine
        && a.modifiedColour == b.modifiedColour;
}

int run(const QStringList& args)
{
    if (args.size() < 2 || args[0].toInt() < 2) {
        std::fprintf(stderr, "usage: tabs N FILE [none|minimal|full]  (N from 2, at most 109)\n");
        return 2;
    }
    const int count = std::min(args[0].toInt(), 109);
    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tabs: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QByteArray bytes = source.readAll();
    const QString levelName = args.size() > 2 ? args[2] : QStringLiteral("full");
    const int level = levelName == QLatin1String("none") ? 0 : levelName == QLatin1String("minimal") ? 1 : 2;

    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    Answering answers;
    const QString suffix
        = QFileInfo(args[1]).suffix().isEmpty() ? QStringLiteral("html") : QFileInfo(args[1]).suffix();
    QDir().mkpath(home.filePath(QStringLiteral("pages")));
    for (int i = 1; i <= count; ++i) {
        const QString path
            = home.filePath(QStringLiteral("pages/page%1.%2").arg(i, 3, 10, QLatin1Char('0')).arg(suffix));
        QFile copy(path);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "tabs: cannot write %s\n", qPrintable(path));
            return 1;
        }
        answers.paths << path;
    }
    Dialogs::setProvider(&answers);
    struct Restore {
        ~Restore() { Dialogs::setProvider(nullptr); }
    } restore;

    registerCore();
    registerEditor();
    std::unique_ptr<EditorWindow> window = createEditorWindowForTest();
    if (!window) {
        std::fprintf(stderr, "tabs: no main window\n");
        return 1;
    }
    EditorWindow& w = *window;
    for (int i = 0; i < 3; ++i)
        w.mnuOptionsColorItem[i]->setChecked(i == level);
    w.resize(1024, 768);
    w.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const double emptyMb = bench::residentMb();

    double start = bench::nowMs();
    const double startCpu = threadCpuMs();
    w.mnuFileItem[1]->trigger();
    QApplication::processEvents();
    const double openMs = bench::nowMs() - start;
    const double openCpuMs = threadCpuMs() - startCpu;
    const double openedMb = bench::residentMb();
    const int opened = w.txtEdit.count() - 1;
    if (opened != count || answers.messages != 0) {
        std::fprintf(stderr, "tabs: %d of %d opened\n", opened, count);
        return 1;
    }

    // Every tab gets its own caret and view, set while it is shown.
    std::vector<int> docs = w.txtEdit.indices();
    docs.erase(std::remove(docs.begin(), docs.end(), 0), docs.end());
    std::map<int, Seen> before;
    for (size_t k = 0; k < docs.size(); ++k) {
        const int slot = docs[k];
        click(w.picTabBox[slot]);
        QApplication::processEvents();
        RichTextBox* box = w.txtEdit[slot];
        const int lines = box->LineCount();
        box->setSelStart(box->LineIndex(int((k * 7919) % std::max(1, lines))));
        box->ensureCursorVisible();
        box->LineScroll(int(k % 5));
        QApplication::processEvents();
        before[slot] = seen(w, slot);
    }

    // Switches between tabs far apart and near, each until the box painted.
    PaintWatch watch;
    std::vector<double> times;
    const int switches = std::max(200, 2 * count);
    for (int i = 0; i < switches; ++i) {
        int target = docs[(size_t(i) * 37 + 11) % docs.size()];
        if (target == ActiveDocument)
            target = docs[(size_t(i) * 37 + 12) % docs.size()];
        if (target == ActiveDocument)
            continue;
        RichTextBox* box = w.txtEdit[target];
        watch.painted = false;
        box->viewport()->installEventFilter(&watch);
        start = bench::nowMs();
        click(w.picTabBox[target]);
        const double limit = start + 2000;
        while (!watch.painted && bench::nowMs() < limit)
            QApplication::processEvents();
        times.push_back(bench::nowMs() - start);
        box->viewport()->removeEventFilter(&watch);
        if (!watch.painted || ActiveDocument != target) {
            std::fprintf(stderr, "tabs: tab %d was not shown\n", target);
            return 1;
        }
    }

    for (const int slot : docs) {
        click(w.picTabBox[slot]);
        QApplication::processEvents();
        if (!sameSeen(before[slot], seen(w, slot))) {
            std::fprintf(stderr, "tabs: tab %d differs after switching back\n", slot);
            return 1;
        }
    }

    // Every tab shown and laid out whole (its line count was asked for), as
    // a user who worked in each leaves them.
    const double visitedMb = bench::residentMb();

    std::sort(times.begin(), times.end());
    bench::figure("tabs", opened, "tabs");
    bench::figure("open_all_ms", openMs, "ms");
    bench::figure("open_all_cpu_ms", openCpuMs, "ms");
    bench::figure("switch_ms", times[times.size() / 2], "ms");
    bench::figure("switch_max_ms", times.back(), "ms");
    bench::figure("rss_empty_mb", emptyMb, "MB");
    bench::figure("rss_visited_per_tab_mb", (visitedMb - emptyMb) / count, "MB");
    bench::figure("rss_per_tab_mb", (openedMb - emptyMb) / count, "MB");
    window.reset();
    EditorForm = nullptr;
    return 0;
}

} // namespace

QUORVEL_BENCH("tabs", "N FILE [none|minimal|full]  open N copies of FILE in tabs, switch between them", run);
