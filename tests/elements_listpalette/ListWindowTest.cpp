// The element list window against a real document of an offscreen main window.
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/EditEvents.h"
#include "editor/EditorWindow.h"
#include "elements/Dictionary.h"
#include "elements/ElementListText.h"
#include "elements/Register.h"
#include "elements/frmAttr.h"
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Exercises a list window that writes straight into the active document, without a box in between,
// so the tests read text, caret, colour and undo state from the document itself. Elements are
// inserted as templates around or beside the selection, attributes as a name with empty quotation
// marks. Picking an attribute needs a current element first, because that choice fills the second
// list. The window's place is saved when it closes and read when it opens, under these four keys,
// whose order the round-trip test relies on.
const QStringList kPlaceKeys = { QStringLiteral("frmAttrTop"), QStringLiteral("frmAttrLeft"),
    QStringLiteral("frmAttrHeight"), QStringLiteral("frmAttrWidth") };

// Holds the list window in a QPointer, since closing, Escape and a case change all delete it. The
// document box, the loading of text and the undo and modified checks come from the base fixture.
class ElementList : public EditorFixture {
protected:
    // The keys are removed before any window opens, so each test starts from the default size and
    // place. The case flags are set last but still before open(), which fills the list.
    void SetUp() override
    {
        registerElementsWindows();
        for (const QString& key : kPlaceKeys)
            DeleteSetting(kSettingsApp, kConfigSection, key);
        EditorFixture::SetUp();
        ElementsUpper = true;
        AttributesLower = true;
    }
    // The list is owned by the main window, so it is deleted before the fixture takes that down.
    void TearDown() override
    {
        delete list.data();
        EditorFixture::TearDown();
    }
    // A repeated call while the window is open returns the same window. A test that wants a
    // freshly filled one has to delete or close the old one first.
    frmAttr* open()
    {
        EditorForm->mnuViewItem_Click(11);
        list = qobject_cast<frmAttr*>(WindowRegistry::find(QStringLiteral("frmAttr")));
        EXPECT_NE(list.data(), nullptr);
        return list;
    }
    // Only makes the entry current. On the element list that refills the attributes, but nothing
    // is inserted.
    static void select(QListWidget* from, const QString& entry)
    {
        const auto found = from->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << qPrintable(entry);
        from->setCurrentItem(found.first());
    }
    void pickElement(const QString& entry)
    {
        select(list->lstTags, entry);
        list->lstTags_DblClick();
    }
    // The element is selected but not double-clicked, so only the attribute reaches the document.
    void pickAttribute(const QString& element, const QString& entry)
    {
        select(list->lstTags, element);
        select(list->lstAttr, entry);
        list->lstAttr_DblClick();
    }
    // The fallback text tells a key that was not written apart from one stored empty.
    static QString stored(const QString& key)
    {
        return GetSetting(kSettingsApp, kConfigSection, key, QStringLiteral("<missing>"));
    }
    // The colour globals hold text, while the box reports numbers, so they are converted before
    // comparing.
    static int colour(const QString& global) { return VbColor::numberFromText(global); }

    QPointer<frmAttr> list;
};

TEST_F(ElementList, OpensModelessOwnedWithTheElementsAndFillsAttributesOnClick)
{
    open();
    EXPECT_FALSE(list->isModal());
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Element List"));
    EXPECT_EQ(list->parentWidget(), EditorForm);
    EXPECT_FALSE(list->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(list->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(list->fraTags->title(), QStringLiteral("Elements"));
    EXPECT_EQ(list->fraAttr->title(), QStringLiteral("Available Attributes"));
    EXPECT_EQ(list->lstTags->count(), 92);
    EXPECT_EQ(list->lstAttr->count(), 0);
    EXPECT_EQ(list->lstTags->currentItem(), nullptr) << "opens with nothing selected";
    select(list->lstTags, QStringLiteral("<TABLE>"));
    EXPECT_EQ(list->lstAttr->count(), 25);
    // Choosing another element must replace the attributes and not add to them, which the first
    // entry shows.
    select(list->lstTags, QStringLiteral("<BR>"));
    EXPECT_EQ(list->lstAttr->item(0)->text(), QStringLiteral("class="));
    // The global list pointers are expected to stay null while the window is open.
    EXPECT_EQ(TagPickList, nullptr);
    EXPECT_EQ(AttributeListBox, nullptr);
    EXPECT_EQ(ElementListBox, nullptr);

    EditorForm->mnuViewItem_Click(11);
    EXPECT_EQ(WindowRegistry::find(QStringLiteral("frmAttr")), list.data()) << "opened once";
}

// Each row loads a text with its selection, inserts one element and takes it back with Undo.
TEST_F(ElementList, ElementTemplatesGoOverTheSelectionWithTheirCaret)
{
    struct Case {
        const char* entry;
        const char* text;
        int selStart, selLength;
        bool lowerElements;
        const char* expected;
        int caret;
    };
    // The caret is the selection's start, plus the template's own caret offset, plus the length of
    // the selected text. For "<B>" over "word" that is 4 + 3 + 4 = 11, and for "<IMG>" over "pic"
    // it is 0 + 4 + 3 = 7. BR keeps the selected text in front and adds two line breaks, so both
    // of its rows end at 9.
    const Case cases[] = {
        { "<B>", "say word now", 4, 4, false, "say <B>word</B> now", 11 },
        { "<BR>", "ab", 1, 0, false, "a<BR>\r\n\r\nb", 9 },
        { "<BR>", "ab", 0, 1, false, "a<BR>\r\n\r\nb", 9 },
        { "<!--_-->", "note", 0, 4, false, "<!--note-->", 8 },
        { "<IMG>", "pic", 0, 3, false, "<IMG>pic", 7 },
        { "<META>", "", 0, 0, false, "<META>", 5 },
        { "<P>", "para", 0, 4, false, "<P>para", 7 },
        { "<b>", "x", 0, 1, true, "<b>x</b>", 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Must be set before open(), since the entries take their case when the list is filled.
        ElementsUpper = !c.lowerElements;
        load(QString::fromLatin1(c.text), c.selStart, c.selLength);
        open();
        pickElement(QLatin1String(c.entry));
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.expected));
        EXPECT_EQ(box->SelStart(), c.caret);
        EXPECT_EQ(box->SelLength(), 0);
        // The focus has to return to the document so that the user can type on. Asking the window
        // for its focus widget works even when the window is not the active one.
        EXPECT_EQ(box->window()->focusWidget(), box);
        EXPECT_TRUE(undoEnabled());
        EXPECT_TRUE(modified());
        // A single Undo must restore the loaded text in full, including a selection that the
        // template replaced.
        EditorForm->mnuEditItem_Click(0);
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.text)) << "Undo takes the insertion back";
        // Without this the next open() would find the same window, still filled in this row's
        // case.
        delete list.data();
    }
}

TEST_F(ElementList, RealDoubleClickInsertsAndEnterDoesNot)
{
    load(QStringLiteral("0123456789"), 6);
    // Starts at a value other than the document's caret, so the 6 below can only come from the
    // press.
    LastFindCaret = 0;
    open();
    list->show();
    QListWidgetItem* item = list->lstTags->item(7);
    ASSERT_EQ(item->text(), QStringLiteral("<B>"));
    list->lstTags->scrollToItem(item);
    const QPoint point = list->lstTags->visualItemRect(item).center();
    QTest::mouseClick(list->lstTags->viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(LastFindCaret, 6) << "a press on the list remembers the caret";
    // Enter does nothing in this window; only the double-click inserts.
    QTest::keyClick(list->lstTags, Qt::Key_Return);
    EXPECT_EQ(box->Text(), QStringLiteral("0123456789"));
    QTest::mouseDClick(list->lstTags->viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(box->Text(), QStringLiteral("012345<B></B>6789"));

    // A press on the attribute list too.
    box->setSelStart(2);
    // Guards the next click, which needs a first item. The attributes were filled when the press
    // made "<B>" current.
    ASSERT_GT(list->lstAttr->count(), 0);
    QTest::mouseClick(list->lstAttr->viewport(), Qt::LeftButton, {},
        list->lstAttr->visualItemRect(list->lstAttr->item(0)).center());
    EXPECT_EQ(LastFindCaret, 2);
}

TEST_F(ElementList, NothingSelected)
{
    load(QStringLiteral("ab"), 1);
    open();
    list->lstTags_DblClick();
    EXPECT_EQ(box->Text(), QStringLiteral("ab")) << "no element, no insertion";
    // The attribute handler goes on without a current item and inserts an empty name with its
    // quotation marks. The caret is then 1 + 0 + 1 = 2.
    list->lstAttr_DblClick();
    EXPECT_EQ(box->Text(), QStringLiteral("a\"\"b")) << "no attribute: only the quotation marks";
    EXPECT_EQ(box->SelStart(), 2);
}

TEST_F(ElementList, AttributeColourFollowsTheTagTestAndTheLevel)
{
    // The three colours must differ, or the rows below could not tell which one was used.
    ASSERT_NE(colour(TextColor), colour(TagColor));
    ASSERT_NE(colour(TextColor), colour(AttributeColor));
    ASSERT_NE(colour(TagColor), colour(AttributeColor));
    struct Case {
        const char* text;
        int caret;
        std::optional<ColorCodingLevel> level;
        const QString* expected;
    };
    // Inside a tag the level decides: the attribute colour at Full, the tag colour at Minimal,
    // plain text at None. Outside a tag the plain text colour is used even at Full, whether the
    // caret is behind a closed tag or before the opening bracket.
    const Case cases[] = {
        { "<A ", 3, ColorCodingLevel::Full, &AttributeColor },
        { "<A ", 3, ColorCodingLevel::Minimal, &TagColor },
        { "<A ", 3, ColorCodingLevel::None, &TextColor },
        { "<B>x", 4, ColorCodingLevel::Full, &TextColor },
        { "<A ", 0, ColorCodingLevel::Full, &TextColor },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.text << " at " << c.caret << " level " << (c.level ? int(*c.level) : -1));
        setLevel(c.level);
        load(QString::fromLatin1(c.text), c.caret);
        open();
        // The snapshot count is taken and the render count reset only after loading and opening,
        // so that only the insertion itself is measured.
        const int before = snapshots();
        EditEvents::resetRenderCount();
        pickAttribute(QStringLiteral("<A>"), QStringLiteral("href="));
        QString expected = QString::fromLatin1(c.text);
        expected.insert(c.caret, QStringLiteral("href=\"\""));
        EXPECT_EQ(box->Text(), expected);
        EXPECT_EQ(box->SelStart(), c.caret + 6) << "between the quotation marks";
        // Covers the 7 inserted characters, the name with its equals sign and both quotation
        // marks.
        for (int i = c.caret; i < c.caret + 7; ++i)
            EXPECT_EQ(box->ColorAt(i), colour(*c.expected)) << "at " << i;
        EXPECT_EQ(snapshots(), before) << "no snapshot";
        EXPECT_EQ(EditEvents::renderCount(), 0) << "no render";
        EXPECT_TRUE(modified());
        // Types one character between the quotation marks. It must take the plain text colour, so
        // the colour of the insertion does not carry over.
        box->SetFocus();
        QTest::keyClick(box, Qt::Key_X);
        EXPECT_EQ(box->Text().mid(c.caret + 6, 1), QStringLiteral("x"));
        EXPECT_EQ(box->ColorAt(c.caret + 6), colour(TextColor)) << "further typing";
        delete list.data();
    }
}

// The nearest bracket before the caret decides. In "<B>x" position 2 has "<" behind it and is
// inside, while position 3 has ">" behind it and is outside. A line break does not end the search,
// text without a bracket counts as outside, and so does a negative caret.
TEST(ElementListText, CaretInsideTagLooksBackForTheNearestBracket)
{
    struct Case {
        const char* text;
        int caret;
        bool inside;
    };
    const Case cases[] = {
        { "<A ", 3, true },
        { "<A href=\"x\" ", 12, true },
        { "<B>x", 4, false },
        { "<B>x", 3, false },
        { "<B>x", 2, true },
        { "<A ", 0, false },
        { "plain", 5, false },
        { "<A ", 99, true }, // a caret beyond the end is taken at the end
        { "x>", 99, false },
        { "<A\r\nhref", 8, true },
        { "<A ", -4, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(elements::caretInsideTag(QString::fromLatin1(c.text), c.caret), c.inside)
            << c.text << " at " << c.caret;
}

TEST_F(ElementList, InsertionGoesToTheDocumentActiveNow)
{
    load(QStringLiteral("first"), 5);
    // Keeps the first document's box, so that it can be shown to be untouched after a second
    // document becomes active.
    RichTextBox* first = box;
    open();
    // The new document is created while the list is already open, so the target must be looked up
    // at each insertion and not remembered from opening.
    ASSERT_TRUE(NewDocument());
    RichTextBox* second = activeBox();
    ASSERT_NE(second, first);
    pickElement(QStringLiteral("<HR>"));
    pickAttribute(QStringLiteral("<A>"), QStringLiteral("name="));
    EXPECT_EQ(second->Text(), QStringLiteral("<HR>name=\"\""));
    EXPECT_EQ(first->Text(), QStringLiteral("first"));
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
}

TEST_F(ElementList, SnapsToTheMinimumAndSplitsInHalves)
{
    open();
    list->show();
    // Asks for less than the minimum of 2000 twips each way; the window has to come back to that
    // minimum by itself.
    list->resize(tw::px(1500), tw::px(1500));
    EXPECT_EQ(list->size(), QSize(tw::px(2000), tw::px(2000)));
    for (const QSize twips : { QSize(2000, 2000), QSize(3000, 4500), QSize(4005, 7215) }) {
        list->resize(tw::px(twips.width()), tw::px(twips.height()));
        // The real size is read back, since twips turned into whole pixels and back may differ
        // from what was asked. The expected rectangles are computed from that result.
        const int inner = tw::fromPx(list->height());
        const int width = tw::fromPx(list->width());
        SCOPED_TRACE(testing::Message() << width << " x " << inner);
        // Each frame takes the full width and half the height. At 3000 by 4500 twips both are 2250
        // high and the second starts at 2250. The lists inside are then 2850 wide and 1950 high.
        EXPECT_EQ(list->fraTags->geometry(), tw::rect(0, 0, width, inner / 2));
        EXPECT_EQ(list->fraAttr->geometry(), tw::rect(0, inner / 2, width, inner / 2));
        for (QListWidget* l : { list->lstTags, list->lstAttr })
            EXPECT_EQ(l->geometry(), tw::rect(75, 240, width - 150, inner / 2 - 300));
    }
}

TEST(ElementListPlace, LoadPlaceDefaultsMinimumAndScreen)
{
    const WindowPlace owner { 1000, 600, 12000, 9000 };
    const QSize screen(19200, 14400);
    struct Case {
        const char* what;
        frmAttr::StoredPlace stored;
        WindowPlace expected; // left, top, width, height
    };
    // The stored values stand in the order width, height, top, left, as the "stored" row shows by
    // giving each its own number. The default place sets the window's bottom right corner on the
    // owner's: 13000 - 2000 = 11000 and 9600 - 5850 = 3750. Sizes are raised to 2000, and a place
    // too far out is moved back until the window fits, for instance 19200 - 2000 = 17200.
    const Case cases[] = {
        { "nothing stored: bottom right on the owner's", {}, { 11000, 3750, 2000, 5850 } },
        { "stored", { 3000, 4000, 500, 700 }, { 700, 500, 3000, 4000 } },
        { "below the minimum", { 1500, 100, 500, 700 }, { 700, 500, 2000, 2000 } },
        { "default place of a stored size", { 4000, 3000, std::nullopt, std::nullopt },
            { 9000, 6600, 4000, 3000 } },
        { "beyond the screen", { 2000, 5850, 20000, 30000 }, { 17200, 8550, 2000, 5850 } },
        { "before the screen", { 2000, 5850, -90, -1 }, { 0, 0, 2000, 5850 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmAttr::loadPlace(c.stored, owner, screen), c.expected) << c.what;
    // An owner in the screen's corner puts the default off the top left: pulled back.
    EXPECT_EQ(frmAttr::loadPlace({}, { 0, 0, 1500, 3000 }, screen), (WindowPlace { 0, 0, 2000, 5850 }));
}

TEST_F(ElementList, KeysRoundTripAndNonNumbersGiveTheDefaults)
{
    open();
    const QSize onScreen = list->size();
    // The default width may exceed 2000, so the test asks for it instead of assuming a number. The
    // default height is fixed at 5850.
    ASSERT_GE(frmAttr::defaultWidth(), 2000) << "wider only where the caption needs it";
    EXPECT_EQ(onScreen, QSize(tw::px(frmAttr::defaultWidth()), tw::px(5850)));
    list->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull()) << "closing unloads it";
    EXPECT_EQ(stored(QStringLiteral("frmAttrWidth")), QString::number(frmAttr::defaultWidth()));
    EXPECT_EQ(stored(QStringLiteral("frmAttrHeight")), QStringLiteral("5850"));

    // In the order of the keys: top, left, height, width. The reopened window must therefore be
    // 3000 wide and 4000 high.
    const QString values[]
        = { QStringLiteral("1230"), QStringLiteral("2010"), QStringLiteral("4000"), QStringLiteral("3000") };
    for (int i = 0; i < 4; ++i)
        saveConfig(kPlaceKeys[i], values[i]);
    open();
    EXPECT_EQ(list->size(), QSize(tw::px(3000), tw::px(4000)));
    list->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Opening and closing without a move must write the same four values back, so the place does
    // not drift from one use to the next.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(stored(kPlaceKeys[i]), values[i]) << qPrintable(kPlaceKeys[i]);

    // Text that is no number must count as no value, so the size falls back to the one seen at the
    // first opening.
    for (const QString& key : kPlaceKeys)
        saveConfig(key, QStringLiteral("wide"));
    open();
    EXPECT_EQ(list->size(), onScreen) << "not numbers: the defaults";
}

// A changed size shows that Escape goes through the same storing as a normal close, and not merely
// hides the window. The registry must have dropped the window as well.
TEST_F(ElementList, EscapeClosesAndUnloadsAsTheCloseBoxDoes)
{
    open();
    list->show();
    list->resize(tw::px(2400), tw::px(3300));
    QTest::keyClick(list->lstTags, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull());
    EXPECT_FALSE(WindowRegistry::isLoaded(QStringLiteral("frmAttr")));
    EXPECT_EQ(stored(QStringLiteral("frmAttrWidth")), QStringLiteral("2400"));
    EXPECT_EQ(stored(QStringLiteral("frmAttrHeight")), QStringLiteral("3300"));
}

TEST_F(ElementList, CaseChangeClosesTheListAndStoresItsPlace)
{
    open();
    list->show();
    list->resize(tw::px(3000), tw::px(3000));
    select(list->lstTags, QStringLiteral("<A>"));
    // Index 2 turns the elements to lower case. The open list still shows the old case, so it is
    // closed and its size stored, and the next open() builds the new entries.
    EditorForm->mnuOptionsTagItem_Click(2);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull());
    EXPECT_EQ(stored(QStringLiteral("frmAttrWidth")), QStringLiteral("3000"));
    EXPECT_EQ(stored(QStringLiteral("frmAttrHeight")), QStringLiteral("3000"));
    EXPECT_EQ(TagPickList, nullptr);
    EXPECT_EQ(AttributeListBox, nullptr);
    EXPECT_EQ(ElementListBox, nullptr);
    open();
    EXPECT_EQ(list->lstTags->item(1)->text(), QStringLiteral("<a>")) << "refilled in the new case";
    // Chooses upper case again through the menu once the lower-case list has been checked.
    EditorForm->mnuOptionsTagItem_Click(1);
}

} // namespace
