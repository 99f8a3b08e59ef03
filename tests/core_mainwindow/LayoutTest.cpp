// The main window's layout: the minimum size, the two panes at a splitter
// position, a splitter drag, the left pane's pages and the tab row on resize.
#include "editor/Layout.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/frmEditor.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Layout values are twips rounded to whole pixels: compare to the pixel.
void expectTwips(int actual, int expected, const char* what)
{
    // At 15 twips to the pixel the slack is 15 / 2 + 1 = 8 twips, just over the 7.5 that rounding
    // to the nearest pixel can add or take away.
    EXPECT_LE(std::abs(actual - expected), tw::kPerPixel / 2 + 1)
        << what << ": " << actual << " vs " << expected;
}

std::unique_ptr<EditorWindow> normalWindow(bool withPane, QSize pixels = QSize(1000, 700))
{
    auto window = createEditorWindowForTest(withPane);
    // With nothing stored the window opens maximised, so it is put back to normal before it is
    // given a size.
    window->showNormal();
    window->resize(pixels);
    // Lets the pending show and resize events run, so callers measure a finished layout.
    QCoreApplication::processEvents();
    return window;
}

TEST(Layout, WindowDoesNotGoBelowTheMinimumSize)
{
    auto window = normalWindow(false);
    window->resize(200, 100);
    QCoreApplication::processEvents();
    // One pixel of slack, because a minimum given in twips need not be a whole number of pixels.
    // The frame is measured, not the inner area.
    EXPECT_GE(tw::fromPx(window->frameGeometry().width()), Layout::kMinWidth - tw::kPerPixel);
    EXPECT_GE(tw::fromPx(window->frameGeometry().height()), Layout::kMinHeight - tw::kPerPixel);
    // Everything still has a place at the minimum size.
    EXPECT_GT(window->txtEdit[1]->height(), 0);
    EXPECT_GT(window->filList->height(), 0);
    EXPECT_GT(window->picTabContainer[0]->width(), 0);
}

TEST(Layout, ResizeFitsEveryRegionToTheInnerSize)
{
    for (bool withPane : { false, true }) {
        auto window = normalWindow(withPane);
        const int innerW = window->scaleWidth();
        const int innerH = window->scaleHeight();
        // The room from the splitter's left edge to the inner right edge. Widths right of the
        // splitter are r less a fixed margin: with innerW 15000 and the splitter at 2000, r is
        // 13000 and the editing area 12800 wide.
        const int r = innerW - tw::left(window->imgSplitter);
        expectTwips(tw::width(window->picTabContainer[0]), r - 200, "editing area width");
        expectTwips(tw::height(window->picTabContainer[0]), innerH - 2240, "editing area height");
        expectTwips(tw::width(window->txtEdit[1]), r - 335, "box width");
        expectTwips(tw::height(window->txtEdit[1]), innerH - 2840, "box height");
        expectTwips(tw::height(window->filList), innerH - 4450, "file list height");
        expectTwips(tw::height(window->TabStrip2), innerH - 1865, "left tabs height");
        expectTwips(tw::width(window->TabStrip1), innerW - 110, "category tabs width");
        expectTwips(tw::width(window->btnTabContainer[3]), innerW - 310, "toolbar page width");
        expectTwips(tw::width(window->Frame1), innerW - 85, "main toolbar width");
        expectTwips(tw::width(window->HScroll1), withPane ? r - 260 : r - 240, "tab scroll bar width");
        // The group buttons hang from the bottom edge: their tops move with the height, while the
        // first and last stay 1500 twips apart.
        expectTwips(tw::top(window->cmdOpen), innerH - 2500, "first group button");
        expectTwips(tw::top(window->cmdNew), innerH - 1000, "last group button");
        if (withPane) {
            // The cast relies on a window created with the pane being a frmEditor, so it must stay
            // inside this branch.
            auto* editor = static_cast<frmEditor*>(window.get());
            expectTwips(tw::width(editor->WebBrowser), r - 200, "browser width");
            expectTwips(tw::height(editor->WebBrowser), innerH - 2615, "browser height");
            expectTwips(tw::width(window->picTabContainer[1]), r - 200, "pane width");
        }
        // The status line stays below everything else.
        EXPECT_LE(window->picTabContainer[0]->geometry().bottom(), window->client()->height());
    }
}

class Splitter : public testing::Test {
protected:
    // At 1200 pixels the half-window limit is about 9000 twips, which leaves room for a 200-pixel
    // drag that is not clamped.
    void SetUp() override { window = normalWindow(true, QSize(1200, 800)); }

    // Drags the splitter image by dx pixels.
    void drag(int dx)
    {
        QWidget* image = window->imgSplitter;
        const QPoint start(image->width() / 2, image->height() / 2);
        // The press lands on the middle of the image, so the pointer starts half an image width
        // right of its left edge; the expected split has to count that in.
        QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, start);
        EXPECT_TRUE(window->picSplitter->isVisible());
        EXPECT_TRUE(window->SplitterDragging);
        // A move is not caused by a button, hence NoButton, but the left button must be reported
        // as held for this to be a drag. sendEvent delivers it at once, before the release below.
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dx, 0)),
            image->mapToGlobal(QPointF(start + QPoint(dx, 0))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(image, &move);
        QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, 0));
        EXPECT_FALSE(window->picSplitter->isVisible());
        EXPECT_FALSE(window->SplitterDragging);
    }
    int split() const { return tw::left(window->imgSplitter); }

    std::unique_ptr<EditorWindow> window;
};

TEST_F(Splitter, DragMovesBothPanes)
{
    drag(200);
    const int x = split();
    // The split goes to where the pointer ends, not to the old left edge plus dx. With an image 6
    // pixels wide that is 2000 + 3000 + 45 = 5045.
    expectTwips(x, 2000 + 200 * 15 + tw::fromPx(window->imgSplitter->width() / 2) - tw::fromPx(0), "split");
    auto* editor = static_cast<frmEditor*>(window.get());
    expectTwips(tw::left(window->picTabContainer[0]), x + 100, "editing area left");
    expectTwips(tw::left(window->picTabContainer[1]), x + 100, "pane left");
    expectTwips(tw::left(editor->TabStrip), x + 50, "edit/browse tabs left");
    // Left of the splitter the controls keep their place and take their width from the split: at
    // 5045 the drive list is 4895 wide.
    expectTwips(tw::width(window->drvList), x - 150, "drive list width");
    expectTwips(tw::width(window->filList), x - 130, "file list width");
    expectTwips(tw::width(window->TabStrip2), x - 50, "left tabs width");
    // A drag changes neither the active document nor, in the end, the focus. Focus is checked just
    // for an active window, since a window that the platform does not activate cannot hold it.
    EXPECT_EQ(ActiveDocument, 1);
    EXPECT_TRUE(window->txtEdit[1]->hasFocus() || !window->isActiveWindow());
}

TEST_F(Splitter, DragIsHeldBetweenTheMinimumAndHalfTheWindow)
{
    // 1000 pixels is more than the whole way to the left edge, yet the split stops at its starting
    // position, not at 0.
    drag(-1000);
    expectTwips(split(), Layout::kSplitterStart, "split at the far left");
    drag(5000);
    // Half of the outer frame, borders included, not of the inner width.
    const int half = tw::fromPx(window->frameGeometry().width()) / 2;
    expectTwips(split(), half, "split at the far right");
    // The bar itself went further than the split.
    int wanted = 99999;
    // SizeControls changes its argument, so it needs a variable: 99999 goes in and the limit comes
    // out.
    window->SizeControls(wanted);
    expectTwips(wanted, half, "clamped value written back");
}

TEST(Layout, GroupTabSwapsTheLeftPane)
{
    auto window = normalWindow(false);
    // Items count from 1: 1 is the file page, 2 the group page.
    window->TabStrip2->setSelectedItem(2);
    EXPECT_TRUE(window->lstGroup->isVisible());
    for (QPushButton* b : { window->cmdOpen, window->cmdEdit, window->cmdDelete, window->cmdNew })
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    EXPECT_FALSE(window->drvList->isVisible());
    EXPECT_FALSE(window->filList->isVisible());
    window->TabStrip2->setSelectedItem(1);
    EXPECT_FALSE(window->lstGroup->isVisible());
    EXPECT_TRUE(window->drvList->isVisible());
    EXPECT_TRUE(window->dirList->isVisible());
    EXPECT_TRUE(window->cboPat->isVisible());
    EXPECT_TRUE(window->filList->isVisible());
}

TEST(Layout, ResizeBringsTheActiveTabBackAndHidesTheBarWhenAllFit)
{
    auto window = normalWindow(false, QSize(700, 500));
    window->txtEdit[1]->setText(QStringLiteral("one"));
    // Document 1 exists from the load, so this ends with twelve tabs, too many for a 700-pixel
    // window.
    for (int i = 2; i <= 12; ++i) {
        NewDocument();
        window->txtEdit[ActiveDocument]->setText(QStringLiteral("x"));
    }
    ASSERT_TRUE(window->HScroll1->isVisible());
    ASSERT_LT(tw::left(window->fraTab), 0); // scrolled to the right end
    ActiveDocument = 1;
    PaintTabs(); // activate without scrolling, as a resize finds it
    window->resize(760, 520);
    QCoreApplication::processEvents();
    // The first tab is leftmost, so bringing it into view means scrolling the strip fully back.
    EXPECT_EQ(tw::left(window->fraTab), 0);

    while (documentCount() > 2) {
        // RemoveDocumentTab takes no index, so the last tab is clicked first to make it the active
        // one.
        window->picTabBox_Click(window->picTabBox.ubound());
        RemoveDocumentTab();
    }
    window->resize(1400, 800);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->HScroll1->isVisible());
    // Without a scroll bar a strip left shifted would keep its first tabs out of reach.
    EXPECT_EQ(tw::left(window->fraTab), 0);
}

TEST(Layout, WindowPlaceIsStoredAndRestored)
{
    QRect frame;
    {
        auto window = normalWindow(false, QSize(900, 600));
        window->move(40, 30);
        // The move has to be processed before the frame is read and stored.
        QCoreApplication::processEvents();
        frame = window->frameGeometry();
        Layout::storePlace(*window);
    }
    // One rectangle, the frame's, for the size and the place alike.
    const Layout::StoredPlace place = Layout::readStoredPlace(QSize(100000, 100000));
    EXPECT_EQ(place.state, 0);
    EXPECT_EQ(place.width, frame.width() * 15);
    EXPECT_EQ(place.height, frame.height() * 15);
    // move() places the frame's corner, so 40 and 30 pixels are stored as 600 and 450 twips
    // without any border added.
    EXPECT_EQ(place.left, 40 * 15);
    EXPECT_EQ(place.top, 30 * 15);
    auto again = createEditorWindowForTest(false);
    EXPECT_FALSE(again->isMaximized());
    EXPECT_EQ(again->frameGeometry().size(), frame.size());
    // The frame's size is stored but a widget is sized without its borders. They must be taken off
    // on restoring, or the window would grow at each start.
    EXPECT_EQ(again->size(), QSize(900, 600));
}

TEST(LeftPaneTabs, CaptionsStayWholeAtTheStartingSplit)
{
    auto window = normalWindow(true);
    FixedWidthTabBar* bar = window->TabStrip2->tabBar();
    ASSERT_EQ(bar->count(), 2);
    int used = 0;
    for (int i = 0; i < bar->count(); ++i) {
        // A tab narrower than the style asks for has its caption cut.
        EXPECT_GE(bar->tabRect(i).width(), bar->naturalTabWidth(i)) << bar->tabText(i).toStdString();
        used += bar->tabRect(i).width();
    }
    // Whole captions are not enough: both tabs together must also fit the strip's width.
    EXPECT_LE(used, window->TabStrip2->width());
}

} // namespace
