// roundtrip IN OUT: a page opened through the editor's own open road into a
// document of an offscreen main window and saved through SaveDocument to OUT;
// the bytes must come back unchanged.
// open FILE: the time from the open call to the coloured document shown,
// beside the time a bare QPlainTextEdit takes to show the same text.
#include "Bench.h"
#include "EditorSession.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/OpenDocument.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/SaveDocument.h"
#include "core/Undo.h"
#include "editor/EditorWindow.h"
#include "editor/FileMenu.h"
#include "editor/Register.h"
#include "platform/TabControls.h"
#include "platform/TextFile.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

// A realistic page of about `bytes` bytes: head, styles, nested tables,
// paragraphs with attributes and entities, comments and a script.
QByteArray generatedPage(qsizetype bytes)
{
    QByteArray page
        = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
          "<title>Generated page</title>\r\n<style type=\"text/css\">\r\nbody { color: #000000; }\r\n"
          "</style>\r\n</head>\r\n<body bgcolor=\"#FFFFFF\">\r\n";
    int n = 0;
    while (page.size() < bytes) {
        const QByteArray i = QByteArray::number(n++);
        page += "<!-- section " + i
            + " -->\r\n<table border=\"1\" cellpadding=\"2\" width=\"100%\">\r\n"
              "  <tr><td class=\"cell\" align=\"left\">Row "
            + i
            + " caf\xC3\xA9 &amp; cr\xC3\xA8me</td>"
              "<td><a href=\"page"
            + i + ".html\" target=\"_blank\">link " + i
            + "</a></td></tr>\r\n"
              "</table>\r\n<p style=\"margin: 0\">Some text with <b>bold</b>, <i>italic</i> and "
              "<font face=\"Arial\" size=\"2\">a font</font>.</p>\r\n";
        if (n % 50 == 0)
            page += "<script language=\"JavaScript\">\r\n  var x = " + i
                + "; if (x < 3) { x++; }\r\n</script>\r\n";
    }
    return page + "</body>\r\n</html>\r\n";
}

using Session = bench::EditorSession;

// Lets the box lay out and paint what it shows.
void settle(QPlainTextEdit* box)
{
    QCoreApplication::processEvents();
    box->viewport()->repaint();
    (void)box->verticalScrollBar()->maximum();
}

double openTimed(const QString& path)
{
    const double start = bench::nowMs();
    OpenDocumentDirect(path, path, QFileInfo(path).fileName());
    settle(EditorForm->txtEdit[ActiveDocument]);
    return bench::nowMs() - start;
}

QString ensureInput(const QStringList& args, int index, QTemporaryDir& scratch, qsizetype bytes)
{
    if (args.size() > index)
        return args[index];
    const QString path = scratch.filePath(QStringLiteral("generated.html"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(generatedPage(bytes));
    std::printf(
        "# no file given: generated %s (%lld bytes)\n", qPrintable(path), (long long)QFileInfo(path).size());
    return path;
}

int roundtrip(const QStringList& args)
{
    QTemporaryDir scratch;
    const QString in = ensureInput(args, 0, scratch, 1 << 20);
    const QString out = args.size() > 1 ? args[1] : scratch.filePath(QStringLiteral("out.html"));
    QByteArray original;
    if (FileResult read = readFileBytes(in, &original); !read) {
        std::fprintf(stderr, "roundtrip: %s\n", qPrintable(read.error));
        return 1;
    }
    Session session;
    const double openMs = openTimed(in);
    if (!samePath(EditorForm->tabCaption[ActiveDocument]->Tag(), in)) {
        std::fprintf(stderr, "roundtrip: %s did not open\n", qPrintable(in));
        return 1;
    }
    // Save writes to the document's own path: point the tab at OUT first.
    QFile::remove(out);
    EditorForm->tabCaption[ActiveDocument]->setTag(out);
    const double start = bench::nowMs();
    const SaveOutcome saved = SaveDocument();
    const double saveMs = bench::nowMs() - start;
    if (saved != SaveOutcome::Saved) {
        std::fprintf(stderr, "roundtrip: the save to %s failed\n", qPrintable(out));
        return 1;
    }
    QByteArray written;
    readFileBytes(out, &written);
    bench::figure("bytes", double(original.size()), "B");
    bench::figure("open_ms", openMs, "ms");
    bench::figure("save_ms", saveMs, "ms");
    bench::figure("identical", written == original ? 1 : 0, "bool");
    bench::figure("open_ms", openMs, "ms");
    return written == original ? 0 : 2;
}

int open(const QStringList& args)
{
    QTemporaryDir scratch;
    const QString path = ensureInput(args, 0, scratch, 10 << 20);
    DecodedText decoded;
    {
        QByteArray bytes;
        if (FileResult read = readFileBytes(path, &bytes); !read) {
            std::fprintf(stderr, "open: %s\n", qPrintable(read.error));
            return 1;
        }
        decoded = decodeText(bytes);
    }
    // The peer: a bare plain-text editor shown with the same text.
    double plainMs = 0;
    {
        QPlainTextEdit peer;
        peer.resize(800, 600);
        peer.show();
        QCoreApplication::processEvents();
        const double start = bench::nowMs();
        peer.setPlainText(decoded.text);
        settle(&peer);
        plainMs = bench::nowMs() - start;
    }
    Session session;
    const double openMs = openTimed(path);
    bench::figure("bytes", double(QFileInfo(path).size()), "B");
    bench::figure("plain_text_edit_ms", plainMs, "ms");
    bench::figure("ratio_to_plain", plainMs > 0 ? openMs / plainMs : 0, "x");
    bench::figure("open_ms", openMs, "ms");
    return 0;
}

} // namespace

QUORVEL_BENCH("roundtrip", "[IN [OUT]]  open IN in the editor, save it to OUT, compare the bytes", roundtrip);
QUORVEL_BENCH("open", "[FILE]  time from the open call to the coloured document shown", open);
