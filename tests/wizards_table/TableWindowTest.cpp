/*
 * Drives the table dialog by its own controls and checks what it shows, what its options() reports
 * and when it goes away. The fixture opens a new dialog for each of its tests, finds boxes and
 * buttons by object name, and changes the grid size by clicking the arrows. Tests that must write
 * nothing put marker values in the globals WorkText and CaretBackOffset, or in the first alone,
 * and look for them afterwards. The last test uses no fixture and opens the dialog modally through
 * WindowRegistry, twice, to show that nothing is carried over.
 */
#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "kit/WindowHelpers.h"
#include "wizards/Register.h"
#include "wizards/frmTable.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class TableWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window = new frmTable;
        m_window->show();
        QApplication::setActiveWindow(m_window);
        // Focus checks need an active window, since QApplication::focusWidget() gives null without
        // one. A failed ASSERT here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    }
    // The QPointer turns null if the dialog was deleted during the test, which makes this delete
    // harmless.
    void TearDown() override { delete m_window.data(); }

    QLineEdit* box(const char* name) const { return m_window->findChild<QLineEdit*>(QLatin1String(name)); }
    // Rows and columns count from 1 here, while options().cell() counts from 0: cell(4, 3) is the
    // box behind options().cell(3, 2).
    QLineEdit* cell(int row, int column) const { return m_window->cellBox(row, column); }
    // Clicks the real arrow button, so the limits that the dialog puts on its counts are in force,
    // unlike when a count is set directly.
    void click(const char* arrows, bool up)
    {
        auto* control = m_window->findChild<UpDownArrows*>(QLatin1String(arrows));
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(up ? control->upButton() : control->downButton(), Qt::LeftButton);
    }
    // Each loop ends only when the clicks reach the target, so columns must lie within 1 to 3 and
    // rows within 1 to 10; beyond that the count stops changing and the loop would not end. Going
    // from 3 by 10 to 2 by 4 takes one click down for columns and six for rows.
    void setCounts(int columns, int rows)
    {
        while (m_window->columnCount() < columns)
            click("UpDown1", true);
        while (m_window->columnCount() > columns)
            click("UpDown1", false);
        while (m_window->rowCount() < rows)
            click("UpDown2", true);
        while (m_window->rowCount() > rows)
            click("UpDown2", false);
    }
    // "r,c" of every shown cell box, and each box's place in pixels.
    QStringList shownCells() const
    {
        QStringList shown;
        // All 30 boxes are asked, the hidden ones too, so a box that is wrongly left showing
        // appears in the list.
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 3; ++c)
                if (cell(r, c)->isVisibleTo(m_window))
                    shown << QString("%1,%2").arg(r).arg(c);
        return shown;
    }
    // Uses the same row by row order as shownCells, so the two lists can be compared directly: 2
    // by 2 gives 1,1 then 1,2 then 2,1 then 2,2.
    static QStringList expectedCells(int columns, int rows)
    {
        QStringList cells;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c)
                cells << QString("%1,%2").arg(r).arg(c);
        return cells;
    }

    QPointer<frmTable> m_window;
};

TEST_F(TableWindow, OpensWithOneCellBothCountsAtOneAndTheFocusInTheCaption)
{
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Quorvel Table Editor"));
    EXPECT_EQ(box("txtTable(0)")->text(), QStringLiteral("1"));
    EXPECT_EQ(box("txtTable(1)")->text(), QStringLiteral("1"));
    // The count boxes are disabled, so the counts cannot be typed in; the arrows change them.
    EXPECT_FALSE(box("txtTable(0)")->isEnabled());
    EXPECT_FALSE(box("txtTable(1)")->isEnabled());
    EXPECT_EQ(shownCells(), QStringList { "1,1" });
    EXPECT_EQ(cell(1, 1)->geometry(), tw::rect(0, 0, 3770, 315));
    EXPECT_EQ(QApplication::focusWidget(), box("Text1(0)"));
    EXPECT_EQ(m_window->size(), QSize(tw::px(7665), tw::px(4950)));
}

TEST_F(TableWindow, GridShowsExactlyTheCountedCellsAtTheirPlaces)
{
    struct Step {
        int columns;
        int rows;
        int width;
    };
    // The steps build on each other and go both up and down, so boxes are shown, hidden and moved
    // back. One and two columns share the width 3770, and three columns narrow each box to 2516.
    const Step steps[] = { { 2, 1, 3770 }, { 3, 1, 2516 }, { 3, 10, 2516 }, { 2, 10, 3770 }, { 1, 10, 3770 },
        { 3, 4, 2516 }, { 1, 1, 3770 } };
    for (const Step& s : steps) {
        setCounts(s.columns, s.rows);
        EXPECT_EQ(box("txtTable(0)")->text(), QString::number(s.columns));
        EXPECT_EQ(box("txtTable(1)")->text(), QString::number(s.rows));
        EXPECT_EQ(shownCells(), expectedCells(s.columns, s.rows)) << s.columns << "x" << s.rows;
        // Rows lie 300 apart but boxes are 315 high, so neighbours overlap by 15. With 3 columns,
        // cell (2, 3) starts at left 2 * 2516 = 5032 and top 300.
        for (int r = 1; r <= s.rows; ++r)
            for (int c = 1; c <= s.columns; ++c)
                EXPECT_EQ(cell(r, c)->geometry(), tw::rect((c - 1) * s.width, (r - 1) * 300, s.width, 315))
                    << "cell " << r << "," << c << " at " << s.columns << "x" << s.rows;
    }
}

TEST_F(TableWindow, ArrowsAtTheBoundsLeaveCountsAndCellsAsTheyWere)
{
    // The arrows are clicked directly because setCounts does not click at all once the count has
    // the wanted value.
    click("UpDown1", false);
    click("UpDown2", false);
    EXPECT_EQ(box("txtTable(0)")->text(), QStringLiteral("1"));
    EXPECT_EQ(box("txtTable(1)")->text(), QStringLiteral("1"));
    EXPECT_EQ(shownCells(), QStringList { "1,1" });

    setCounts(3, 10);
    click("UpDown1", true);
    click("UpDown2", true);
    EXPECT_EQ(box("txtTable(0)")->text(), QStringLiteral("3"));
    EXPECT_EQ(box("txtTable(1)")->text(), QStringLiteral("10"));
    EXPECT_EQ(shownCells().size(), 30);
}

TEST_F(TableWindow, HiddenCellsKeepTheirTextAndAreNotWritten)
{
    setCounts(3, 4);
    cell(4, 3)->setText("kept");
    cell(1, 1)->setText("first");
    EXPECT_EQ(m_window->options().cell(3, 2), QStringLiteral("kept"));

    // First the box is hidden by its row alone, then by its column alone, and options() must leave
    // it out each time.
    setCounts(3, 3);
    EXPECT_FALSE(cell(4, 3)->isVisibleTo(m_window));
    EXPECT_EQ(m_window->options().rows, 3);
    EXPECT_EQ(m_window->options().cells.size(), 3) << "the hidden row is not read";

    setCounts(2, 4);
    EXPECT_FALSE(cell(4, 3)->isVisibleTo(m_window));
    for (const QStringList& line : m_window->options().cells)
        EXPECT_EQ(line.size(), 2) << "the hidden column is not read";

    // Bringing the box back must show the old text, so hiding it may not clear it.
    setCounts(3, 4);
    EXPECT_TRUE(cell(4, 3)->isVisibleTo(m_window));
    EXPECT_EQ(cell(4, 3)->text(), QStringLiteral("kept"));
    EXPECT_EQ(m_window->options().cell(3, 2), QStringLiteral("kept"));
    EXPECT_EQ(m_window->options().cell(0, 0), QStringLiteral("first"));
}

TEST_F(TableWindow, ClearReturnsToOneEmptyCellAndEmptySettings)
{
    // The grid is opened fully before it is filled, so that Clear meets text in every box,
    // including those it is about to hide.
    setCounts(3, 10);
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 3; ++c)
            cell(r, c)->setText("x");
    box("Text1(0)")->setText("caption");
    box("txtTable(2)")->setText("1");
    box("txtTable(3)")->setText("2");
    box("txtTable(4)")->setText("3");
    // The focus is moved away from the caption, so finding it there afterwards is the work of
    // Clear.
    cell(5, 2)->setFocus();

    QTest::mouseClick(m_window->findChild<QPushButton*>("TWCmdClear"), Qt::LeftButton);

    EXPECT_EQ(shownCells(), QStringList { "1,1" });
    EXPECT_EQ(cell(1, 1)->geometry(), tw::rect(0, 0, 3770, 315));
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(cell(r, c)->text(), QString()) << r << "," << c;
    EXPECT_EQ(box("txtTable(0)")->text(), QStringLiteral("1"));
    EXPECT_EQ(box("txtTable(1)")->text(), QStringLiteral("1"));
    for (const char* name : { "Text1(0)", "txtTable(2)", "txtTable(3)", "txtTable(4)" })
        EXPECT_EQ(box(name)->text(), QString()) << name;
    EXPECT_EQ(QApplication::focusWidget(), box("Text1(0)"));
    // Growing the grid again checks that the old text does not return with the boxes.
    setCounts(3, 10);
    EXPECT_EQ(cell(10, 3)->text(), QString()) << "a cell hidden by Clear was emptied too";
}

TEST_F(TableWindow, EnterInACellBoxAndEscapeWriteNothingAndKeepTheDialog)
{
    // In a QDialog, Enter in a line edit presses the default button, and an auto-default button
    // can take on that role. Both must be off, or Enter in a cell would press a button.
    for (QPushButton* b : m_window->findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
        EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
    }
    // Marker values: had a key written a table, these globals would no longer hold them.
    WorkText = QStringLiteral("untouched");
    CaretBackOffset = 7;
    cell(1, 1)->setText("a");
    cell(1, 1)->setFocus();
    QTest::keyClick(cell(1, 1), Qt::Key_Return);
    // Enter on the number pad has its own key code, so it is tried as well as Return.
    QTest::keyClick(cell(1, 1), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(box("Text1(0)"), Qt::Key_Return);
    QTest::keyClick(cell(1, 1), Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_FALSE(m_window.isNull());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(WorkText, QStringLiteral("untouched"));
    EXPECT_EQ(CaretBackOffset, 7);
    // QDialog::Rejected is also 0, so this rules out acceptance; that the dialog is still open is
    // shown by the visibility check above.
    EXPECT_EQ(m_window->result(), 0);
}

TEST_F(TableWindow, CancelAndTheTitleBarCloseWriteNothing)
{
    WorkText = QStringLiteral("untouched");
    cell(1, 1)->setText("a");
    QTest::mouseClick(m_window->findChild<QPushButton*>("TWCmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(m_window->isVisible());
    // The dialog can still be read here because no deferred deletion has been flushed since the
    // click.
    EXPECT_EQ(m_window->result(), int(QDialog::Rejected));
    EXPECT_EQ(WorkText, QStringLiteral("untouched"));

    // The fixture's dialog is already closed, so closing by the window itself needs a second one.
    // The guard turns null once the flush has deleted it.
    auto* again = new frmTable;
    QPointer<frmTable> guard(again);
    again->show();
    again->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "closing unloads the dialog";
    EXPECT_EQ(WorkText, QStringLiteral("untouched"));
}

TEST_F(TableWindow, TabGoesThroughSettingsThenShownCellsRowByRowThenButtons)
{
    setCounts(2, 2);
    // The index in Text2 runs down the columns, ten to each: row r, column c is (c - 1) * 10 + r -
    // 1. Going row by row through 2 by 2 cells therefore visits 0, 10, 1, 11. The last entry is
    // the starting box, which closes the circle.
    const QStringList expected { "txtTable(2)", "txtTable(3)", "txtTable(4)", "Text2(0)", "Text2(10)",
        "Text2(1)", "Text2(11)", "TWCmdOK", "TWCmdCancel", "TWCmdClear", "Text1(0)" };
    box("Text1(0)")->setFocus();
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        // The key goes to whichever widget has the focus now, since each Tab moves it on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(TableWindow, FocusInASettingBoxSelectsItsWholeValue)
{
    box("txtTable(2)")->setText("12");
    box("Text1(0)")->setFocus();
    QTest::keyClick(box("Text1(0)"), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box("txtTable(2)"));
    EXPECT_EQ(box("txtTable(2)")->selectedText(), QStringLiteral("12"));
    // Typing replaces the selected "12". Without the selection the digit would be added to the old
    // value.
    QTest::keyClicks(box("txtTable(2)"), "3");
    EXPECT_EQ(box("txtTable(2)")->text(), QStringLiteral("3"));
}

} // namespace

namespace {

TEST(TableOpener, OpensAFreshModalDialogEachTimeAndUnloadsItOnLeaving)
{
    registerWizardsWindows();
    // The second round is the one that matters for freshness: it would find the extra row and the
    // text that the first round left in the dialog.
    for (int opening = 0; opening < 2; ++opening) {
        bool sawFreshDialog = false;
        bool wasModal = false;
        // WindowRegistry::open blocks while the modal dialog is up, so the checks are queued
        // beforehand. Cancel at their end is what lets open return.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<frmTable*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            wasModal = window->isModal() && WindowRegistry::isLoaded("frmTable");
            sawFreshDialog = window->rowCount() == 1 && window->cellBox(1, 1)->text().isEmpty();
            // Leave something behind that a reused dialog would show next time.
            window->rowsUp();
            window->cellBox(1, 1)->setText("left over");
            QTest::mouseClick(window->findChild<QPushButton*>("TWCmdCancel"), Qt::LeftButton);
        });
        EXPECT_TRUE(WindowRegistry::open("frmTable", WindowRegistry::ShowMode::Modal));
        // The dialog counts as loaded until its deferred deletion has run, so this flush comes
        // before the isLoaded check.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(wasModal) << "opening " << opening;
        EXPECT_TRUE(sawFreshDialog) << "opening " << opening;
        EXPECT_FALSE(WindowRegistry::isLoaded("frmTable")) << "opening " << opening;
    }
}

} // namespace
