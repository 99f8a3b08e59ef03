// print FILE OUT.pdf: a large page printed from the main window's editing
// box to a PDF file, coloured at the Full level: the page count, what the
// first and the last page cost to draw (a page must not cost more the
// further it lies in the text), and the whole job (headline).
// toolbar FILE: every writing button of the markup toolbars clicked in the
// middle of a large page, as the user clicks them: the median and the worst
// click (headline), and the colour value of the colour editor, which
// re-renders the whole page. The clicks start once the window has settled and
// the page's displayed lines are counted, which the program does while idle
// (idle_line_count_ms); clicks over 30 ms are named.
#include "core/Print.h"

#include "Bench.h"
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "editor/EditorWindow.h"
#include "editor/MarkupToolbars.h"
#include "editor/Register.h"
#include "editor/Toolbars.h"
#include "platform/Dialogs.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrinter>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The colour editor's dialog answered at once; nothing else is asked.
class AnsweringDialogs : public Dialogs::Provider {
public:
    AnsweringDialogs() { Dialogs::setProvider(this); }
    ~AnsweringDialogs() override { Dialogs::setProvider(nullptr); }
    AnsweringDialogs(const AnsweringDialogs&) = delete;
    AnsweringDialogs& operator=(const AnsweringDialogs&) = delete;
    Dialogs::Answer messageBox(const Dialogs::MessageBoxRequest& request) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return Dialogs::Answer::OK;
    }
    Dialogs::FileDialogResult fileDialog(const Dialogs::FileDialogRequest&) override { return {}; }
    std::optional<QColor> colorDialog(const QColor&, QWidget*) override { return QColor(0x12, 0x34, 0x56); }
    std::optional<QFont> fontDialog(const Dialogs::FontRequest&) override { return std::nullopt; }
    bool printDialog(QWidget*) override { return false; }
    std::optional<QString> folderDialog(const Dialogs::FolderRequest&) override { return std::nullopt; }
};

// The main window with the page in its fresh document at the Full level.
std::unique_ptr<EditorWindow> windowWithPage(const QString& page)
{
    registerCore();
    registerEditor();
    auto window = createEditorWindowForTest();
    if (!window)
        return window;
    for (int i = 0; i < 3; ++i)
        window->mnuOptionsColorItem[i]->setChecked(i == 2);
    window->resize(1000, 700);
    window->show();
    // The window takes its real size, as it has long before the user clicks.
    QCoreApplication::processEvents();
    RecolorDocument(page);
    UndoTables.recreate();
    UndoTables.setText(ActiveDocument, 0, window->txtEdit[ActiveDocument]->Text());
    // Its scroll bar shows and the page is painted before anyone clicks.
    QCoreApplication::processEvents();
    return window;
}

int print(const QStringList& args)
{
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: quorvel-bench print FILE OUT.pdf\n");
        return 2;
    }
    QString page;
    if (!bench::readPage(args[0], page))
        return 1;
    AnsweringDialogs dialogs;
    auto window = windowWithPage(page);
    if (!window)
        return 1;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(args[1]);
    PrintTimes times;
    const double start = bench::nowMs();
    const bool printed
        = PrintRichText(*window->txtEdit[ActiveDocument], 1444, 1144, 1444, 1444, printer, &times);
    const double total = bench::nowMs() - start;
    if (!printed || times.pageMs.empty())
        return 1;
    bench::figure("pages", double(times.pageMs.size()), "pages");
    bench::figure("layout_ms", times.layoutMs, "ms");
    bench::figure("first_page_ms", times.pageMs.front(), "ms");
    bench::figure("last_page_ms", times.pageMs.back(), "ms");
    bench::figure("print_ms", total, "ms");
    return 0;
}

int toolbar(const QStringList& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: quorvel-bench toolbar FILE\n");
        return 2;
    }
    QString page;
    if (!bench::readPage(args[0], page))
        return 1;
    AnsweringDialogs dialogs;
    auto window = windowWithPage(page);
    if (!window)
        return 1;
    // The displayed lines are counted while the program waits for the user;
    // the clicks come after that, as they would after a look at the page.
    RichTextBox* box = window->txtEdit[ActiveDocument];
    const double counting = bench::nowMs();
    while (!box->linesCounted() && bench::nowMs() - counting < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    bench::figure("idle_line_count_ms", bench::nowMs() - counting, "ms");
    const int middle = int(box->Text().size() / 2);
    std::vector<double> clicks;
    double slowest = 0;
    QString slowestButton;
    for (int toolbar = 2; toolbar <= 10; ++toolbar)
        for (const Toolbars::Button& button : Toolbars::buttons(toolbar)) {
            if (button.key.isEmpty() || !markupButton(toolbar, button.key))
                continue;
            for (int i = 0; i < 20; ++i) {
                box = window->txtEdit[ActiveDocument];
                box->setSelStart(middle);
                box->setSelLength(0);
                const double start = bench::nowMs();
                MarkupToolbars::buttonClick(toolbar, button.key);
                clicks.push_back(bench::nowMs() - start);
                if (clicks.back() > 30)
                    std::fprintf(stderr, "over 30 ms: toolbar %d \"%s\" (click %d) %.1f ms\n", toolbar,
                        qPrintable(button.key), i + 1, clicks.back());
                if (clicks.back() > slowest) {
                    slowest = clicks.back();
                    slowestButton
                        = QStringLiteral("%1 \"%2\" (click %3)").arg(toolbar).arg(button.key).arg(i + 1);
                }
            }
        }
    if (clicks.empty())
        return 1;
    window->txtEdit[ActiveDocument]->setSelStart(middle);
    const double start = bench::nowMs();
    MarkupToolbars::buttonClick(3, QStringLiteral("Color Editor"));
    const double colour = bench::nowMs() - start;
    std::sort(clicks.begin(), clicks.end());
    bench::figure("clicks", double(clicks.size()), "clicks");
    bench::figure("click_ms_median", clicks[clicks.size() / 2], "ms");
    bench::figure("color_editor_ms", colour, "ms");
    std::fprintf(stderr, "slowest click: toolbar %s\n", qPrintable(slowestButton));
    bench::figure("clicks_over_30ms",
        double(std::count_if(clicks.begin(), clicks.end(), [](double ms) { return ms > 30; })), "clicks");
    bench::figure("click_ms_max", clicks.back(), "ms");
    return 0;
}

QUORVEL_BENCH("print", "FILE OUT.pdf  (FILE coloured and printed to a PDF file)", print);
QUORVEL_BENCH(
    "toolbar", "FILE  (each writing markup button clicked 20 times in the middle of FILE)", toolbar);

} // namespace
