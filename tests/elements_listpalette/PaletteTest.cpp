// The characters palette: its table, and the window against a real document
// of an offscreen main window.
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "elements/CharacterCells.h"
#include "elements/CharacterPalette.h"
#include "elements/Register.h"
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using elements::specialCharacter;
using elements::specialCharacters;

TEST(SpecialCharacterTable, NinetyDistinctCellsNumberedAsThePaletteNumbersThem)
{
    // A repeated value collapses inside its set, so in a table of 90 cells a single duplicate
    // would bring a size down to 89.
    QSet<QString> entities;
    QSet<int> indices;
    for (const auto& cell : specialCharacters()) {
        EXPECT_FALSE(cell.shown.isEmpty()) << cell.index;
        EXPECT_TRUE(cell.entity.startsWith(QLatin1Char('&')) && cell.entity.endsWith(QLatin1Char(';')))
            << qPrintable(cell.entity);
        entities.insert(cell.entity);
        indices.insert(cell.index);
    }
    EXPECT_EQ(entities.size(), 90);
    EXPECT_EQ(indices.size(), 90);
    // Ninety distinct indices with 0 and 89 present and -1 and 90 absent fix the ends of the
    // range. The position checks below fix the order.
    EXPECT_TRUE(indices.contains(0) && indices.contains(89));
    EXPECT_FALSE(indices.contains(90) || indices.contains(-1));
    // Row by row from the top left, but the last row runs 89, 88, 87, 86, 84, 85.
    const int lastRow[] = { 89, 88, 87, 86, 84, 85 };
    // Rows hold six cells, so the first 84 fill fourteen rows in which table position and index
    // agree.
    for (int i = 0; i < 84; ++i)
        EXPECT_EQ(specialCharacters()[size_t(i)].index, i);
    // Table position 84 + c holds lastRow[c]: position 84 carries index 89, and position 88
    // carries index 84.
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(specialCharacters()[size_t(84 + c)].index, lastRow[c]);
    // The lookup goes by index, not by table position. Position 89 holds index 85, so plain array
    // access would return the wrong cell here.
    EXPECT_EQ(specialCharacter(89)->entity, QStringLiteral("&iquest;"));
    EXPECT_EQ(specialCharacter(84)->entity, QStringLiteral("&sect;"));
    // An index past the end gives a null pointer, so a caller has to check before it dereferences.
    EXPECT_EQ(specialCharacter(90), nullptr);

    // The text shown and the reference written are separate values. The cases include cells where
    // they differ, such as "sp" for &nbsp; and "tm" for &#153;.
    struct Case {
        int index;
        QString shown;
        const char* entity;
    };
    const Case cases[] = {
        { 0, QStringLiteral("\u00C1"), "&Aacute;" },
        { 72, QStringLiteral("<"), "&lt;" },
        { 73, QStringLiteral(">"), "&gt;" },
        { 74, QStringLiteral("&"), "&amp;" },
        { 75, QStringLiteral("\""), "&quot;" },
        { 76, QStringLiteral("-"), "&shy;" }, // a soft hyphen would not show
        { 77, QStringLiteral("sp"), "&nbsp;" },
        { 80, QStringLiteral("tm"), "&#153;" },
        { 59, QStringLiteral("\u00F0"), "&eth;" },
    };
    for (const Case& c : cases) {
        // ASSERT ends the test here, because the next lines dereference the result.
        ASSERT_NE(specialCharacter(c.index), nullptr);
        EXPECT_EQ(specialCharacter(c.index)->shown, c.shown) << c.index;
        EXPECT_EQ(specialCharacter(c.index)->entity, QLatin1String(c.entity)) << c.index;
    }
}

// Fixture that opens the palette the way the View menu does and keeps a guarded pointer to it. The
// cell() helper goes through that pointer, so a test calls open() first.
class Palette : public EditorFixture {
protected:
    void SetUp() override
    {
        registerElementsWindows();
        // A place left by an earlier run would move the window. With both keys gone a test starts
        // from the centred place, which the round trip test uses as its reference.
        DeleteSetting(kSettingsApp, kConfigSection, QStringLiteral("frmSpecCharTop"));
        DeleteSetting(kSettingsApp, kConfigSection, QStringLiteral("frmSpecCharLeft"));
        EditorFixture::SetUp();
    }
    void TearDown() override
    {
        // The pointer is null if the test already closed the palette, and deleting null does
        // nothing. An open palette is a child of the main window, so it goes before the base
        // fixture is torn down.
        delete palette.data();
        EditorFixture::TearDown();
    }
    frmSpecChar* open()
    {
        // Menu index 10 opens the palette. The registry then hands the window back by its form
        // name, as the menu handler returns nothing used here.
        EditorForm->mnuViewItem_Click(10);
        palette = qobject_cast<frmSpecChar*>(WindowRegistry::find(QStringLiteral("frmSpecChar")));
        EXPECT_NE(palette.data(), nullptr);
        return palette;
    }
    // The argument is the cell's own index, not its place on screen: cell(89) is the first cell of
    // the last row.
    QWidget* cell(int index) const { return palette->txtChar[size_t(index)]; }
    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // The pointer over a cell, as the window system reports it.
    static void hover(QWidget* widget)
    {
        const QPointF at = widget->rect().center();
        // Qt passes on a move with no button held just to widgets that track the mouse.
        // sendEvent() delivers it before returning, so a test can check the colours at once.
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(widget, &move);
    }
    static QColor back(const QWidget* w) { return w->palette().color(QPalette::Window); }
    static QColor fore(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
    static QString stored(const char* key)
    {
        // The default marks an absent key, which an empty result could not tell apart from a key
        // stored with an empty value.
        return GetSetting(kSettingsApp, kConfigSection, QLatin1String(key), QStringLiteral("<missing>"));
    }

    // A QPointer turns null when its window is destroyed, which lets the tests detect that closing
    // really unloads the palette.
    QPointer<frmSpecChar> palette;
};

TEST_F(Palette, OpensModelessWithTheGridOfCells)
{
    open();
    EXPECT_FALSE(palette->isModal());
    EXPECT_EQ(palette->windowTitle(), QStringLiteral("Characters"));
    EXPECT_EQ(palette->parentWidget(), EditorForm);
    EXPECT_FALSE(palette->txtCharInsert->isVisible());
    for (int i = 0; i < frmSpecChar::kCells; ++i) {
        ASSERT_NE(palette->txtChar[size_t(i)], nullptr) << i;
        EXPECT_EQ(cell(i)->objectName(), QStringLiteral("txtChar(%1)").arg(i));
        // NoFocus means a click on a cell does not take the keyboard focus.
        EXPECT_EQ(cell(i)->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(cell(i)->cursor().shape(), Qt::ArrowCursor);
        // Without tracking, Qt reports moves just while a button is down, and the hover highlight
        // would not follow the pointer.
        EXPECT_TRUE(cell(i)->hasMouseTracking());
        EXPECT_EQ(back(cell(i)), Qt::white);
        EXPECT_EQ(fore(cell(i)), Qt::black);
    }
    // 285 twips apart, the last row in its own order.
    EXPECT_EQ(cell(0)->geometry(), tw::rect(0, 0, 300, 300));
    // Cell 7 is column 1 of row 1, since 7 = 6 + 1. Cells are 300 twips wide but 285 apart, so
    // neighbours overlap by 15.
    EXPECT_EQ(cell(7)->pos(), QPoint(tw::px(285), tw::px(285)));
    // Index 89 sits in column 0 of the last row, where index 84 would be in plain order. Indices
    // 84 and 85 take columns 4 and 5.
    EXPECT_EQ(cell(89)->pos(), QPoint(0, tw::px(14 * 285)));
    EXPECT_EQ(cell(84)->pos(), QPoint(tw::px(4 * 285), tw::px(14 * 285)));
    EXPECT_EQ(cell(85)->pos(), QPoint(tw::px(5 * 285), tw::px(14 * 285)));

    EditorForm->mnuViewItem_Click(10);
    EXPECT_EQ(WindowRegistry::find(QStringLiteral("frmSpecChar")), palette.data()) << "opened once";
}

TEST_F(Palette, ClickShowsTheCellEnlargedAndItsClicksInsertTheReference)
{
    // The selection starts at 2 and is 4 long, which is "word".
    load(QStringLiteral("a word b"), 2, 4);
    open();
    palette->show();
    click(cell(74)); // "&"
    ASSERT_TRUE(palette->txtCharInsert->isVisible());
    EXPECT_EQ(palette->txtCharInsert->text(), QStringLiteral("&"));
    // The enlarged cell is placed in the coordinates picContainer uses, hence the sum of the
    // container's and the cell's offsets, plus 20 twips each way.
    EXPECT_EQ(palette->txtCharInsert->pos(),
        palette->picContainer->pos() + cell(74)->pos() + QPoint(tw::px(20), tw::px(20)));
    EXPECT_EQ(palette->txtCharInsert->size(), QSize(tw::px(560), tw::px(560)));
    EXPECT_EQ(back(palette->txtCharInsert), VbColor::toQColor(8388608));
    EXPECT_EQ(box->Text(), QStringLiteral("a word b")) << "a cell alone inserts nothing";

    click(palette->txtCharInsert);
    EXPECT_EQ(box->Text(), QStringLiteral("a &amp; b")) << "the selection is replaced";
    click(palette->txtCharInsert);
    EXPECT_EQ(box->Text(), QStringLiteral("a &amp;&amp; b"));
    // The caret ends after both references: 2 characters of "a " plus 5 and 5 for the two &amp;
    // make 12.
    EXPECT_EQ(box->SelStart(), 12);
    EXPECT_TRUE(palette->txtCharInsert->isVisible()) << "the enlarged cell stays";
    EXPECT_EQ(box->window()->focusWidget(), box) << "the focus goes back to the document";
    // An insertion marks the document modified, yet it takes no snapshot and leaves undo disabled.
    EXPECT_TRUE(modified());
    EXPECT_EQ(snapshots(), 0) << "no snapshot of its own";
    EXPECT_FALSE(undoEnabled());

    // The soft hyphen cell shows a hyphen and still writes its own reference.
    click(cell(76));
    click(palette->txtCharInsert);
    // There is one enlarged cell for the whole grid. Clicking another cell changes what it
    // inserts, and the text goes on from the caret.
    click(cell(80));
    click(palette->txtCharInsert);
    EXPECT_EQ(box->Text(), QStringLiteral("a &amp;&amp;&shy;&#153; b"));
}

TEST_F(Palette, HoverMovesTheHighlightAndHidesTheEnlargedCell)
{
    open();
    palette->show();
    // The enlarged cell has to be up first, or the hover would have nothing to hide.
    click(cell(10));
    ASSERT_TRUE(palette->txtCharInsert->isVisible());
    hover(cell(3));
    EXPECT_FALSE(palette->txtCharInsert->isVisible());
    EXPECT_EQ(back(cell(3)), VbColor::toQColor(8388608));
    EXPECT_EQ(fore(cell(3)), Qt::white);
    hover(cell(88));
    EXPECT_EQ(back(cell(88)), VbColor::toQColor(8388608));
    EXPECT_EQ(fore(cell(88)), Qt::white);
    // Cell 3 was highlighted a moment ago, so this loop also proves that moving on restores the
    // cell left behind.
    for (int i = 0; i < frmSpecChar::kCells; ++i)
        if (i != 88) {
            EXPECT_EQ(back(cell(i)), Qt::white) << i;
            EXPECT_EQ(fore(cell(i)), Qt::black) << i;
        }
    // A click on the form itself hides the enlarged cell.
    click(cell(5));
    ASSERT_TRUE(palette->txtCharInsert->isVisible());
    QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_FALSE(palette->txtCharInsert->isVisible());
}

TEST_F(Palette, InsertionGoesToTheDocumentActiveNow)
{
    load(QStringLiteral("first"), 5);
    RichTextBox* first = box;
    open();
    palette->show();
    click(cell(77)); // "sp"
    // The cell was picked while the first document was active. The new one becomes active before
    // the insertion, so a palette that held on to the earlier document would write into "first".
    ASSERT_TRUE(NewDocument());
    RichTextBox* second = activeBox();
    ASSERT_NE(second, first);
    click(palette->txtCharInsert);
    EXPECT_EQ(second->Text(), QStringLiteral("&nbsp;"));
    EXPECT_EQ(first->Text(), QStringLiteral("first"));
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
}

TEST(PalettePlace, CentredOnTheOwnerAndHeldOnTheScreen)
{
    // The owner reads left, top, width, height, as the expected sums below show. The values are
    // plain numbers, so no window or real screen is involved.
    const WindowPlace owner { 1000, 600, 12000, 9000 };
    const QSize screen(19200, 14400);
    struct Case {
        const char* what;
        std::optional<int> top, left;
        int expectedTop, expectedLeft;
    };
    // Centred: top is 600 + 9000/2 - 4500/2 = 2850, left is 1000 + 12000/2 - 1920/2 = 6040. Too
    // far out, the place is held at 9900 and 17280, so the whole window still fits. Negative
    // values become 0.
    const Case cases[] = {
        { "nothing stored", std::nullopt, std::nullopt, 600 + 4500 - 2250, 1000 + 6000 - 960 },
        { "stored", 300, 400, 300, 400 },
        { "beyond the screen", 20000, 30000, 14400 - 4500, 19200 - 1920 },
        { "before the screen", -10, -1, 0, 0 },
    };
    for (const Case& c : cases) {
        // Top comes before left, and the palette's width 1920 before its height 4500.
        const WindowPlace place = frmSpecChar::loadPlace(c.top, c.left, owner, 1920, 4500, screen);
        EXPECT_EQ(place.top, c.expectedTop) << c.what;
        EXPECT_EQ(place.left, c.expectedLeft) << c.what;
    }
}

TEST_F(Palette, PlaceRoundTripsAndANonNumberGivesTheCentre)
{
    open();
    // SetUp removed the stored place, so this is the centred position that the last check compares
    // with.
    const QPoint centred = palette->pos();
    palette->close();
    // close() leaves the deletion to a posted event. No event loop runs here, so the event is sent
    // by hand, and the palette would otherwise still exist at the next check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(palette.isNull());
    EXPECT_NE(stored("frmSpecCharTop"), QStringLiteral("<missing>"));
    saveConfig(QStringLiteral("frmSpecCharTop"), QStringLiteral("1005"));
    saveConfig(QStringLiteral("frmSpecCharLeft"), QStringLiteral("2000"));
    open();
    EXPECT_EQ(palette->pos(), QPoint(tw::px(2000), tw::px(1005)));
    palette->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A window that was not moved writes back the numbers it read, so opening and closing does not
    // make the place drift.
    EXPECT_EQ(stored("frmSpecCharTop"), QStringLiteral("1005"));
    EXPECT_EQ(stored("frmSpecCharLeft"), QStringLiteral("2000"));
    // Escape stores the place and unloads, as the close box does.
    open();
    palette->move(tw::px(3000), tw::px(1500));
    QTest::keyClick(palette, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(palette.isNull());
    EXPECT_EQ(stored("frmSpecCharLeft"), QStringLiteral("3000"));
    EXPECT_EQ(stored("frmSpecCharTop"), QStringLiteral("1500"));
    // Text that is no number counts as nothing stored, so the window is centred and not put at 0.
    saveConfig(QStringLiteral("frmSpecCharTop"), QStringLiteral("high"));
    saveConfig(QStringLiteral("frmSpecCharLeft"), QString());
    open();
    EXPECT_EQ(palette->pos(), centred);
}

} // namespace
