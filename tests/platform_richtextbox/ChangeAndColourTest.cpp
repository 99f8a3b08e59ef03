/*
 * Checks when the editing box reports a change and how colours follow its text. Each test loads
 * text or RTF into a fresh box, edits it through the box's own setters or through simulated input,
 * and then reads back text, colours and line states. Loading the same text in other colours must
 * only recolour the existing document, while different text rebuilds it. Positions count a line
 * break as two characters, CR and LF, so offsets on later lines are larger than those in the
 * underlying Qt document.
 */
#include "BoxFixture.h"
#include "RtfSamples.h"
#include "platform/VbColor.h"
#include "support/BoxDriver.h"

#include <QTextBlock>
#include <QTextLayout>

using namespace rtfsample;

namespace {

// A page in which every tag is blue and the text between is black, or, with
// `swapped`, tags red and text green: same text, other colours.
QString page(bool swapped)
{
    // The colour numbers are 0 black, 1 blue, 2 red and 3 green. Both variants read as <P>one</P>,
    // <B>two and three on three lines; each \par makes one break, and the raw line end before it
    // adds none.
    const QString tag = cf(swapped ? 2 : 1), text = cf(swapped ? 3 : 0);
    return document(tag + "<P>" + text + "one" + tag + "</P>" + text + "\r\n\\par " + tag + "<B>" + text
        + "two\r\n\\par three");
}

using Changes = BoxTest;

// The steps build on each other: every call works on the text and selection the one before it left
// behind.
TEST_F(Changes, FireOncePerTextChangeAndNeverForColourOnly)
{
    EXPECT_EQ(changesDuring([&] { box->setText(QStringLiteral("a\r\nb")); }), 1);
    // The same text again is no change, even when it is set as a whole.
    EXPECT_EQ(changesDuring([&] { box->setText(QStringLiteral("a\r\nb")); }), 0);
    EXPECT_EQ(changesDuring([&] { box->setTextRTF(page(false)); }), 1);
    EXPECT_EQ(changesDuring([&] { box->setTextRTF(page(true)); }), 0);
    EXPECT_EQ(changesDuring([&] {
        box->setSelStart(1);
        box->setSelLength(3);
        box->setSelColor(kRed);
    }),
        0);
    // This replaces the three characters selected above, and removing them and inserting two lines
    // still counts as one change.
    EXPECT_EQ(changesDuring([&] { box->setSelText(QStringLiteral("xy\r\nz")); }), 1);
    EXPECT_EQ(changesDuring([&] { box->setSelRTF(piece(cf(1) + "<HR>" + cf(0))); }), 1);
    // Nothing is selected and nothing is inserted, so there is no edit to report.
    EXPECT_EQ(changesDuring([&] { box->setSelText(QString()); }), 0);
    EXPECT_EQ(changesDuring([&] { box->setFontSize(14); }), 0);
    EXPECT_EQ(changesDuring([&] { box->setBackColor(0x00FFFF); }), 0);
}

TEST_F(Changes, TypingFiresOncePerKeyThatEdits)
{
    box->setText(QStringLiteral("abc"));
    BoxDriver driver(box.get());
    box->setSelStart(0);
    EXPECT_EQ(changesDuring([&] { driver.type(QStringLiteral("xy")); }), 2);
    EXPECT_EQ(changesDuring([&] { driver.key(Qt::Key_Left); }), 0);
    EXPECT_EQ(changesDuring([&] { driver.key(Qt::Key_Return); }), 1);
    // At the very start Backspace has nothing to remove, while Delete still has a character after
    // the caret.
    box->setSelStart(0);
    EXPECT_EQ(changesDuring([&] { driver.key(Qt::Key_Backspace); }), 0);
    EXPECT_EQ(changesDuring([&] { driver.key(Qt::Key_Delete); }), 1);
    // A paste of two lines is one change, not one for each line or character.
    EXPECT_EQ(changesDuring([&] { driver.paste(QStringLiteral("p\nq")); }), 1);
}

using Recolour = BoxTest;

TEST_F(Recolour, SameTextKeepsTheDocumentAndShowsTheNewColours)
{
    box->setTextRTF(page(false));
    EXPECT_EQ(box->Text(), QStringLiteral("<P>one</P>\r\n<B>two\r\nthree"));
    // Kept as a handle to compare later: a rebuilt document would have another first block, even
    // with equal text.
    const QTextBlock firstBlock = box->document()->firstBlock();
    const int blocks = box->document()->blockCount();
    EXPECT_EQ(box->ColorAt(0), kBlue);
    EXPECT_EQ(box->ColorAt(3), kBlack);

    box->setTextRTF(page(true));
    EXPECT_EQ(box->document()->firstBlock(), firstBlock); // the same block object: no rebuild
    EXPECT_EQ(box->document()->blockCount(), blocks);
    EXPECT_EQ(box->ColorAt(0), kRed);
    EXPECT_EQ(box->ColorAt(3), kGreen);
    // The first line takes positions 0 to 9 and its break 10 and 11, so <B> starts at 12 and 13 is
    // its letter.
    EXPECT_EQ(box->ColorAt(13), kRed); // "<B>" on the second line

    // What is drawn: the first line's layout formats.
    const auto formats = firstBlock.layout()->formats();
    ASSERT_FALSE(formats.isEmpty());
    EXPECT_EQ(formats.front().start, 0);
    // The first format covers just the three characters of <P>; the colour changes at "one".
    EXPECT_EQ(formats.front().length, 3);
    EXPECT_EQ(VbColor::fromQColor(formats.front().format.foreground().color()), kRed);
}

TEST_F(Recolour, DifferentTextRebuildsWithoutAnEmptyLastLine)
{
    box->setTextRTF(page(false));
    box->setTextRTF(document(cf(1) + "<HR>" + cf(0) + "x\r\n\\par y"));
    EXPECT_EQ(box->Text(), QStringLiteral("<HR>x\r\ny"));
    EXPECT_EQ(box->ColorAt(1), kBlue);
    // After a rebuild the caret stands at the start.
    EXPECT_EQ(box->SelStart(), 0);
}

TEST_F(Recolour, SelRtfKeepsEveryBreak)
{
    box->setText(QStringLiteral("ab"));
    box->setSelStart(1);
    box->setSelRTF(piece(cf(1) + "<BR>" + cf(0) + "\r\n\\par "));
    EXPECT_EQ(box->Text(), QStringLiteral("a<BR>\r\nb"));
    // The caret ends up behind the inserted piece: 1 for "a", 4 for <BR> and 2 for the break make
    // 7.
    EXPECT_EQ(box->SelStart(), 7);
    EXPECT_EQ(box->ColorAt(1), kBlue);
    EXPECT_EQ(box->ColorAt(0), kBlack);
}

TEST_F(Recolour, LineStatesSurviveRecoloursAndEditsOfOtherLines)
{
    box->setTextRTF(page(false));
    // One number per line, stored by the box for its caller.
    box->setLineStates({ 1, 2, 3 });
    box->setTextRTF(page(true));
    EXPECT_EQ(box->lineStates(), (QVector<int> { 1, 2, 3 }));

    // LineIndex gives the position where a line starts, so this puts the caret inside the second
    // line, after its first character.
    box->setSelStart(box->LineIndex(1) + 1);
    box->setSelText(QStringLiteral("more"));
    EXPECT_EQ(box->lineStates(), (QVector<int> { 1, 2, 3 }));

    // A rebuild with one line changed keeps the states of the lines around it.
    QString changed = box->Text();
    changed.replace(QStringLiteral("one"), QStringLiteral("uno"));
    box->setText(changed);
    // The first line differs and loses its state, shown as -1; the other two are recognised as
    // unchanged and keep theirs.
    EXPECT_EQ(box->lineStates(), (QVector<int> { -1, 2, 3 }));
}

TEST_F(Recolour, ColoursMoveWithEditsAndTypedTextTakesSelColor)
{
    box->setTextRTF(page(false)); // <P>one</P> / <B>two / three
    BoxDriver driver(box.get());
    box->setSelStart(0);
    // With no selection this colours no existing text, but sets the colour for what is typed next
    // at the caret.
    box->setSelColor(kGreen);
    driver.type(QStringLiteral("zz"));
    EXPECT_EQ(box->Text().left(5), QStringLiteral("zz<P>"));
    EXPECT_EQ(box->ColorAt(0), kGreen);
    EXPECT_EQ(box->ColorAt(1), kGreen);
    EXPECT_EQ(box->ColorAt(2), kBlue); // "<P>" moved along
    EXPECT_EQ(box->ColorAt(5), kBlack);

    // Splitting a line carries the tail's colours to the new line.
    box->setSelStart(5); // before "one"
    driver.key(Qt::Key_Return);
    EXPECT_EQ(box->Text(), QStringLiteral("zz<P>\r\none</P>\r\n<B>two\r\nthree"));
    // Behind zz<P> the break takes 5 and 6, so "one" is at 7 to 9 and </P> starts at 10.
    EXPECT_EQ(box->ColorAt(7), kBlack);
    EXPECT_EQ(box->ColorAt(10), kBlue);
    const QTextBlock second = box->document()->findBlockByNumber(1);
    const auto formats = second.layout()->formats();
    ASSERT_FALSE(formats.isEmpty());
    // Layout formats count from the start of their own line: "one" takes 0 to 2, so </P> starts at
    // 3.
    EXPECT_EQ(formats.back().start, 3);
    EXPECT_EQ(VbColor::fromQColor(formats.back().format.foreground().color()), kBlue);

    // Joining it again keeps the colours of both halves.
    driver.key(Qt::Key_Backspace);
    // The joined line is 12 characters long; the thirteenth shows that the next break follows
    // directly.
    EXPECT_EQ(box->Text().left(13), QStringLiteral("zz<P>one</P>\r"));
    EXPECT_EQ(box->ColorAt(2), kBlue);
    EXPECT_EQ(box->ColorAt(5), kBlack);
    EXPECT_EQ(box->ColorAt(8), kBlue);
}

// The green chosen at position 0 belongs to that caret place only. Once a click moves the caret,
// typed text takes the colour of the character before it, here the blue P.
TEST_F(Recolour, CaretMovedByTheUserTypesInTheColourBeforeIt)
{
    box->setTextRTF(page(false));
    BoxDriver driver(box.get());
    box->setSelStart(0);
    box->setSelColor(kGreen);
    driver.clickAt(2); // inside "<P>"
    driver.type(QStringLiteral("q"));
    EXPECT_EQ(box->Text().left(4), QStringLiteral("<Pq>"));
    EXPECT_EQ(box->ColorAt(2), kBlue);
    EXPECT_EQ(box->SelColor(), kBlue);
}

} // namespace

namespace {

TEST_F(Recolour, ColouredDocumentCarriesTheColoursAsCharacterFormats)
{
    box->setTextRTF(page(false));
    const auto copy = box->colouredDocument();
    EXPECT_EQ(copy->toRawText(), box->document()->toRawText());
    QTextCursor cursor(copy.get());
    // A cursor's charFormat describes the character before it, so position 1 reads the "<" and
    // position 4 the "o" of "one".
    cursor.setPosition(1); // inside "<P>"
    EXPECT_EQ(VbColor::fromQColor(cursor.charFormat().foreground().color()), kBlue);
    cursor.setPosition(4); // inside "one"
    EXPECT_EQ(VbColor::fromQColor(cursor.charFormat().foreground().color()), kBlack);
}

} // namespace

namespace {

TEST_F(Recolour, FontSetOnTheWidgetKeepsColoursAndRaisesNoChange)
{
    box->setTextRTF(page(false));
    QFont font = box->font();
    font.setPointSize(font.pointSize() + 4);
    // A new font lays the whole text out again, which must neither count as an edit nor drop the
    // colours.
    EXPECT_EQ(changesDuring([&] { box->setFont(font); }), 0);
    EXPECT_EQ(box->ColorAt(0), kBlue);
    EXPECT_EQ(box->ColorAt(3), kBlack);
}

} // namespace
