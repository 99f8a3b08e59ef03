// Case conversion of a whole page: the three scans alone, and Convert Both
// through the editor (scan, re-render with caret and view put back, modified
// mark) on an offscreen main window.
#include "Bench.h"
#include "core/CaseConversion.h"
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "editor/EditorWindow.h"
#include "editor/Register.h"
#include "editor/TagSettingsMenu.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// About `bytes` of hand-written-looking markup in upper case: nested tables,
// attributes quoted and not, comments, entities, non-ASCII text and scripts.
QString generatedPage(qsizetype bytes)
{
    QString page
        = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<HTML>\r\n"
                         "<HEAD>\r\n<TITLE>Generated page</TITLE>\r\n<STYLE TYPE=\"text/css\">\r\n"
                         "BODY { color: #000000; }\r\n</STYLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n");
    int n = 0;
    // The size is checked before a section is added, so the page runs past the wanted size by up
    // to one section and the closing tags. It counts UTF-16 units, so an accented letter counts as
    // one.
    while (page.size() < bytes) {
        const QString i = QString::number(n++);
        page += QStringLiteral("<!-- section ") + i
            + QStringLiteral(" <B>old</B> -->\r\n<TABLE BORDER=1 CELLPADDING=\"2\" WIDTH=\"100%\">\r\n"
                             "  <TR><TD CLASS=\"cell\" ALIGN=left NOWRAP>Row ")
            + i + QStringLiteral(" café &amp; crème Straße</TD><TD><A HREF=\"page ") + i
            + QStringLiteral(".html\" TARGET=_blank>link ") + i
            + QStringLiteral(
                "</A></TD></TR>\r\n</TABLE>\r\n<P STYLE=\"margin: 0\">Some text with <B>bold</B>, "
                "<I>italic</I> and <FONT FACE=\"Arial\" SIZE=\"2\">a font</FONT>.</P>\r\n");
        // n has already moved on while i holds the section's own number: the first script follows
        // section 49, when n is 50, and then one comes every 50 sections.
        if (n % 50 == 0)
            page += QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">\r\n  var x = ") + i
                + QStringLiteral("; if (x > 3) { x++; }\r\n</SCRIPT>\r\n");
    }
    return page + QStringLiteral("</BODY>\r\n</HTML>\r\n");
}

// Best of five, so that a cold cache does not decide the figure.
double bestOf(
    QString (*convert)(const QString&, const CaseSettings&), const QString& text, const CaseSettings& s)
{
    // Starts above any real time, so the first run always replaces it.
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        const double start = bench::nowMs();
        const QString out = convert(text, s);
        best = std::min(best, bench::nowMs() - start);
        // A case change must keep the length of the text. A difference is reported on stderr but
        // does not stop the run or spoil the figure.
        if (out.size() != text.size())
            std::fprintf(stderr, "length changed\n");
    }
    return best;
}

// Returns the milliseconds of one ConvertTagCase on a shown window. Unlike the scans this is a
// single run, not the best of five.
double throughTheEditor(const QString& text)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    registerCore();
    registerEditor();
    std::unique_ptr<EditorWindow> window = createEditorWindowForTest();
    for (int i = 0; i < 3; ++i)
        EditorForm->mnuOptionsColorItem[i]->setChecked(i == 2);
    window->show();
    // RecolorDocument without an argument takes its page from WorkText, so the text is assigned
    // before each call.
    WorkText = text;
    RecolorDocument();
    QCoreApplication::processEvents();
    {
        // Rendering the same text a second time gives the cost of a re-render without any
        // conversion, a base to hold the editor's conversion time against.
        const double again = bench::nowMs();
        WorkText = text;
        RecolorDocument();
        bench::figure("editor_rerender_same_text_ms", bench::nowMs() - again, "ms");
    }
    // These globals ask for the same conversion as toLower in caseBench, so the editor's figure
    // and the scans' figures describe the same work.
    ElementsUpper = false;
    AttributesLower = true;
    const double start = bench::nowMs();
    ConvertTagCase();
    const double elapsed = bench::nowMs() - start;
    // The window is destroyed before the local home, whose folder its paths lie in.
    window.reset();
    EditorForm = nullptr;
    return elapsed;
}

int caseBench(const QStringList& args)
{
    // The file is optional: without one the page is generated at 1024 * 1024 = 1,048,576
    // characters or a little more.
    if (args.size() > 1) {
        std::fprintf(stderr, "usage: quorvel-bench case [FILE]\n");
        return 2;
    }
    QString text;
    if (args.isEmpty())
        text = generatedPage(1024 * 1024);
    else if (!bench::readPage(args[0], text))
        return 1;
    const CaseSettings toLower { false, true };
    bench::figure("chars", double(text.size()), "chars");
    bench::figure("elements_ms", bestOf(&convertedElementCase, text, toLower), "ms");
    bench::figure("attributes_ms", bestOf(&convertedAttributeCase, text, toLower), "ms");
    // Measured before the editor run but printed after it, because the headline figure comes last.
    const double bothMs = bestOf(&convertedTagCase, text, toLower);
    bench::figure("editor_convert_both_ms", throughTheEditor(text), "ms");
    bench::figure("convert_both_ms", bothMs, "ms");
    return 0;
}

} // namespace

QUORVEL_BENCH("case",
    "[FILE]  element and attribute case conversion of a page (a generated 1 MB page without FILE)",
    caseBench);
