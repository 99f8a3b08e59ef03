// The quick table picker: sizes shown by pointing, a click writing the table.
#include "PagesFixture.h"
#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "kit/WindowHelpers.h"
#include "platform/editbox/RichTextBox.h"
#include "wizards/frmQTable.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

namespace {

// Expected markup is written here with bare line feeds, while the box reports CR LF. Pass in only
// text with bare line feeds: one that already held CR LF would come out as CR CR LF.
QString boxText(QString lf)
{
    return lf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

// A real pointer move: the event goes to the window and reaches the square
// only because the square tracks the mouse.
void pointAt(QWidget* square)
{
    // The event is sent to the top-level window's native handle, so the window has to be shown
    // already, and the point inside the square must first be mapped to window coordinates.
    QWidget* window = square->window();
    QTest::mouseMove(window->windowHandle(), square->mapTo(window, QPoint(5, 5)));
    QApplication::processEvents();
}

// The drive step runs inside the picker's modal loop, and openFromToolbar comes back once that
// loop has ended. Checks on the document therefore stand after the call, and checks on labels and
// squares inside the lambda.
class QuickTable : public PagesFixture {
protected:
    void openFromToolbar(const std::function<void(frmQTable*)>& drive)
    {
        EXPECT_TRUE(whileOpen<frmQTable>([this] { clickToolbar(4, QStringLiteral("Quick Table")); }, drive));
    }
};

TEST_F(QuickTable, OpensAsAnUntitledToolWindowWithFiftyWhiteSquaresAndEmptyLabels)
{
    openFromToolbar([](frmQTable* w) {
        EXPECT_TRUE(w->windowTitle().isEmpty());
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::Tool));
        EXPECT_EQ(w->size(), QSize(tw::px(1560), tw::px(4185)));
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 5; ++c) {
                QFrame* square = w->squareAt(r, c);
                ASSERT_NE(square, nullptr) << r << "," << c;
                // The squares are 285 wide on a step of 300, which leaves a gap of 15. Row 3,
                // column 2 starts at left 30 + 300 = 330 and top 270 + 600 = 870.
                EXPECT_EQ(square->geometry(), tw::rect(30 + (c - 1) * 300, 270 + (r - 1) * 300, 285, 285));
                EXPECT_EQ(square->palette().color(QPalette::Window), QColor(Qt::white));
            }
        EXPECT_TRUE(w->labRows->text().isEmpty());
        EXPECT_TRUE(w->labCols->text().isEmpty());
        EXPECT_TRUE(w->labRows->font().bold());
        const QPoint centre = w->geometry().center();
        // Halving odd sizes can move a centre by one pixel each way, so a distance of up to 2
        // still counts as centred.
        EXPECT_LE((centre - EditorForm->geometry().center()).manhattanLength(), 2) << "centred on its owner";
    });
}

TEST_F(QuickTable, PointingShowsTheSizeAndTheClickWritesThatTable)
{
    load(QStringLiteral("ab"), 1);
    openFromToolbar([](frmQTable* w) {
        pointAt(w->squareAt(3, 2));
        EXPECT_EQ(w->labRows->text(), QStringLiteral("3"));
        EXPECT_EQ(w->labCols->text(), QStringLiteral("2"));
        // A second square shows that the labels follow the pointer and are not just filled once.
        pointAt(w->squareAt(7, 4));
        EXPECT_EQ(w->labRows->text(), QStringLiteral("7"));
        EXPECT_EQ(w->labCols->text(), QStringLiteral("4"));
        QTest::mouseClick(w->squareAt(7, 4), Qt::LeftButton, {}, QPoint(5, 5));
    });
    QString table = QStringLiteral("<TABLE>\n");
    for (int r = 0; r < 7; ++r)
        table += QStringLiteral("<TR>\n") + QStringLiteral("\t<TD></TD>\n").repeated(4)
            + QStringLiteral("</TR>\n");
    table += QStringLiteral("</TABLE>\n");
    EXPECT_EQ(box()->Text(), QStringLiteral("a") + boxText(table) + QStringLiteral("b"));
    // The 1 is the "a" before the table. The table is measured in its CR LF form because the box
    // counts both characters of a break.
    EXPECT_EQ(box()->SelStart(), 1 + boxText(table).size()) << "the caret stays behind the table";
    EXPECT_TRUE(modified());
    // whileOpen has already flushed the deferred deletions when it returns, so the registry is
    // asked after the window is really gone.
    EXPECT_TRUE(WindowRegistry::find(QStringLiteral("frmQTable")) == nullptr)
        << "the click unloads the picker";
}

TEST_F(QuickTable, AClickWithNoMoveBeforeItWritesTheClickedSquaresTable)
{
    struct Case {
        int row, column;
        bool upper;
        QString expected;
    } const cases[] = {
        { 1, 1, true, "<TABLE>\n<TR>\n\t<TD></TD>\n</TR>\n</TABLE>\n" },
        { 1, 1, false, "<table>\n<tr>\n\t<td></td>\n</tr>\n</table>\n" },
        { 2, 3, true,
            "<TABLE>\n<TR>\n\t<TD></TD>\n\t<TD></TD>\n\t<TD></TD>\n</TR>\n"
            "<TR>\n\t<TD></TD>\n\t<TD></TD>\n\t<TD></TD>\n</TR>\n</TABLE>\n" },
    };
    for (const Case& c : cases) {
        ElementsUpper = c.upper;
        // Each case starts from an empty document, so the whole text of the box can be compared
        // with the expected table.
        load(QString(), 0);
        QString shownRows;
        openFromToolbar([&](frmQTable* w) {
            // mouseClick sends no move: the labels are still empty here.
            QTest::mouseClick(w->squareAt(c.row, c.column), Qt::LeftButton, {}, QPoint(3, 3));
            // The label is copied out while the window still exists; after openFromToolbar returns
            // the pointer is no longer valid.
            shownRows = w->labRows->text();
        });
        EXPECT_EQ(shownRows, QString::number(c.row));
        EXPECT_EQ(box()->Text(), boxText(c.expected)) << c.row << "," << c.column;
    }

    load(QString(), 0);
    ElementsUpper = true;
    openFromToolbar([](frmQTable* w) { QTest::mouseClick(w->squareAt(10, 5), Qt::LeftButton); });
    // Each of the 10 rows takes 7 lines (start tag, 5 cells, end tag), which makes 70, and the two
    // table tags bring it to 72.
    EXPECT_EQ(box()->Text().count(QStringLiteral("\r\n")), 72);
    EXPECT_EQ(box()->Text().count(QStringLiteral("<TD></TD>")), 50);
}

TEST_F(QuickTable, ClosingWithoutAClickWritesNothing)
{
    load(QStringLiteral("keep"), 2);
    openFromToolbar([](frmQTable* w) {
        pointAt(w->squareAt(4, 4));
        w->close();
    });
    // The first opening left the labels on 4 and 4, so a reused window would show them here.
    openFromToolbar([](frmQTable* w) {
        EXPECT_TRUE(w->labRows->text().isEmpty()) << "each opening starts with empty labels";
        // Should the key leave the window up, whileOpen closes it, so the call returns either way.
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_EQ(box()->Text(), QStringLiteral("keep"));
    EXPECT_EQ(box()->SelStart(), 2);
    EXPECT_FALSE(modified());
}

} // namespace
