// Files opened through File > Open and written back through File > Save keep
// every byte: the encoding and mark, every line's own break, bytes that are
// not UTF-8, NULs, and the presence or absence of a final break.
#include "FilesTest.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "editor/EditorWindow.h"
#include "platform/StatusBar.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"

namespace {

struct Sample {
    const char* name;
    QByteArray bytes;
};

QByteArray bigMixedPage()
{
    QByteArray page = "<html>\r\n<body>\n";
    for (int i = 0; i < 2000; ++i) {
        page += "<p class=\"x\">Line " + QByteArray::number(i) + " caf\xC3\xA9 &amp; more</p>";
        page += (i % 3 == 0) ? "\r\n" : (i % 3 == 1) ? "\n" : "\r";
    }
    return page + "</body></html>";
}

// The NUL entry passes an explicit length, because construction from a plain char pointer would
// stop at the first NUL. Bytes outside ASCII are written as escapes, so the source file's own
// encoding plays no part.
const Sample kCorpus[] = {
    { "empty file", QByteArray() },
    { "UTF-8 without mark, LF", "<p>h\xC3\xA9llo \xE2\x82\xAC</p>\n<br>\n" },
    { "UTF-8 with mark, CR LF", "\xEF\xBB\xBF<p>\xC3\xBC</p>\r\n<hr>\r\n" },
    { "mark alone", "\xEF\xBB\xBF" },
    { "invalid UTF-8 read as windows-1252", "caf\xE9 \xC3( \xFF\xFE end\n" },
    { "windows-1252 with its five undefined bytes", "\x80\x81\x8D\x8F\x90\x9D\x9F \xA0\xE9\r\n" },
    { "NUL bytes", QByteArray("a\0b\r\n\0\0c\n", 10) },
    { "lone CR breaks", "one\rtwo\rthree\r" },
    { "mixed breaks", "a\r\nb\nc\rd\n\re\r\n" },
    { "no final break", "<p>last line</p>" },
    { "only breaks", "\n\n\r\n\r\r\n\n" },
    { "CR before CR LF", "a\r\r\nb" },
    { "no-break spaces and tabs", "\xC2\xA0\tx\xC2\xA0\n\t\t<p>\n" },
    { "large page with mixed breaks", bigMixedPage() },
};

class RoundTrip : public FilesTest { };

TEST_F(RoundTrip, OpenAndSaveKeepEveryCorpusFileByteForByte)
{
    int n = 0;
    for (const Sample& sample : kCorpus) {
        SCOPED_TRACE(sample.name);
        const QString file = writeFile(QStringLiteral("sample%1.htm").arg(n++), sample.bytes);
        openThroughMenu(file);
        // The rest of the round saves and closes the active document, so a file that failed to
        // open must stop the test here.
        ASSERT_EQ(activeTag(), file);
        EXPECT_FALSE(isDocumentModified(ActiveDocument));
        clickFile(5);
        EXPECT_EQ(readBytes(file), sample.bytes);
        EXPECT_FALSE(isDocumentModified(ActiveDocument));
        // Saving again does not grow or change the file.
        clickFile(5);
        EXPECT_EQ(readBytes(file), sample.bytes);
        clickFile(9);
    }
}

TEST_F(RoundTrip, SaveAsWritesTheSameBytesUnderTheNewName)
{
    const QByteArray bytes = "\xEF\xBB\xBFr\xC3\xA9sum\xC3\xA9\r\nx\ny\r";
    const QString from = writeFile(QStringLiteral("from.htm"), bytes);
    openThroughMenu(from);
    const QString to = path(QStringLiteral("to.htm"));
    dialogs.answerFile(to);
    clickFile(6);
    EXPECT_EQ(readBytes(to), bytes);
    EXPECT_EQ(activeTag(), to);
    // The tag holds the full path, the caption just the file name.
    EXPECT_EQ(activeLabel()->Caption(), QStringLiteral("to.htm"));
    EXPECT_EQ(readBytes(from), bytes);
}

TEST_F(RoundTrip, NewLinesTakeTheDocumentsMostCommonBreak)
{
    const QString file = writeFile(QStringLiteral("lf.htm"), "a\nb\nc\r\n");
    openThroughMenu(file);
    // Two LF breaks outnumber one CR LF, so the typed CR LF is written as LF, while the CR LF
    // already after c stays.
    typeAtEnd(QStringLiteral("new\r\nlast"));
    clickFile(5);
    EXPECT_EQ(readBytes(file), QByteArray("a\nb\nc\r\nnew\nlast"));
}

TEST_F(RoundTrip, EditsKeepTheBreaksOfTheLinesAround)
{
    const QString file = writeFile(QStringLiteral("mixed.htm"), "one\r\ntwo\nthree\rfour");
    openThroughMenu(file);
    RichTextBox* box = activeBox();
    // Replace "two" by "TWO" inside its line.
    box->setSelStart(5);
    // CR LF counts as two positions, so "two" starts at 5; a length of 3 stops short of its LF,
    // which therefore survives the replacement.
    box->setSelLength(3);
    box->setSelText(QStringLiteral("TWO"));
    setDocumentModified(ActiveDocument, true);
    clickFile(5);
    EXPECT_EQ(readBytes(file), QByteArray("one\r\nTWO\nthree\rfour"));
}

TEST_F(RoundTrip, CharactersAnEightBitFileCannotHoldAreWrittenAsReferences)
{
    // A lone E9 is not valid UTF-8, so the file is read as windows-1252 and must be written back
    // in it. The euro sign becomes byte 80; U+4E2D has no byte there and becomes its decimal
    // reference, 20013. The status panel therefore counts one character.
    const QString file = writeFile(QStringLiteral("latin.htm"), "caf\xE9\n");
    openThroughMenu(file);
    typeAtEnd(QString::fromUtf8("\xE2\x82\xAC\xE4\xB8\xAD"));
    clickFile(5);
    // The euro sign exists in windows-1252; the CJK character does not.
    EXPECT_EQ(readBytes(file), QByteArray("caf\xE9\n\x80&#20013;"));
    EXPECT_TRUE(EditorForm->StatusBar1->Panels(2).Text().contains(QStringLiteral("1 character that")));
}

TEST_F(RoundTrip, NewDocumentsAreWrittenAsUtf8WithLineFeeds)
{
    activeBox()->setText(QString::fromUtf8("<p>\xC3\xA9</p>\r\n<p>2</p>"));
    setDocumentModified(ActiveDocument, true);
    const QString file = path(QStringLiteral("new.html"));
    dialogs.answerFile(file);
    // Save on a document without a path goes through the file dialog. The CR LF set in the box is
    // written as LF, and no byte order mark is added.
    clickFile(5);
    EXPECT_EQ(readBytes(file), QByteArray("<p>\xC3\xA9</p>\n<p>2</p>"));
    EXPECT_EQ(activeTag(), file);
    EXPECT_EQ(activeLabel()->Caption(), QStringLiteral("new.html"));
    EXPECT_FALSE(isDocumentModified(ActiveDocument));
}

} // namespace
