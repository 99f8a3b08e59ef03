// The element editor against a real document of an offscreen main window.
#include "core/CaseConversion.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "core/Undo.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/TagSettingsMenu.h"
#include "elements/Dictionary.h"
#include "elements/Register.h"
#include "elements/frmElementEditor.h"
#include "kit/WindowHelpers.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the editor through the same menu entry and list handlers that the user reaches, with a
// document box supplied by the base fixture. A picked element is composed in the window's own
// insert box, taking in the document's selection in some cases, and the document changes only when
// OK is pressed. Expected carets are plain character offsets, so they follow from the lengths of
// the inserted pieces. The window is reached through a QPointer because OK, Cancel and a case
// change all delete it. The last test needs no window and checks only the arithmetic of the place.
class ElementEditor : public EditorFixture {
protected:
    // The stored place is erased first, so that no test opens the window where an earlier one left
    // it. The case flags are set before open(), because the list entries are matched by their
    // exact text.
    void SetUp() override
    {
        registerElementsWindows();
        DeleteSetting(kSettingsApp, kConfigSection, QStringLiteral("frmTagTop"));
        DeleteSetting(kSettingsApp, kConfigSection, QStringLiteral("frmTagLeft"));
        EditorFixture::SetUp();
        ElementsUpper = true;
        AttributesLower = true;
        doc = box;
    }
    // The editor is deleted while its parent, the main window, still exists. After OK or Cancel
    // the pointer is already null and the delete does nothing.
    void TearDown() override
    {
        delete editor.data();
        EditorFixture::TearDown();
    }
    // Goes through the menu and finds the window by its registered name. The check is not fatal,
    // so after a failure a caller would go on with a null pointer.
    frmElementEditor* open()
    {
        EditorForm->mnuToolsItem_Click(0);
        editor = qobject_cast<frmElementEditor*>(WindowRegistry::find(QStringLiteral("frmElementEditor")));
        EXPECT_NE(editor.data(), nullptr);
        return editor;
    }
    // Makes the entry current before calling the double-click handler, which works on the current
    // item. The match is exact and must be unique, so the entry has to be written in the case now
    // in force.
    void pickElement(const QString& entry)
    {
        const auto found = editor->lstTags->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << qPrintable(entry);
        editor->lstTags->setCurrentItem(found.first());
        editor->lstTags_DblClick();
    }
    // Works only once an element is current, since that is what fills the attribute list.
    void pickAttribute(const QString& entry)
    {
        const auto found = editor->lstAttr->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << qPrintable(entry);
        editor->lstAttr->setCurrentItem(found.first());
        editor->lstAttr_DblClick();
    }
    QString boxText() const { return editor->txtInsert->toPlainText(); }
    int boxCaret() const { return editor->txtInsert->textCursor().position(); }
    // Clicks the real button, then delivers the deferred deletion, so that a test can check
    // straight away that the pointer is null.
    void ok()
    {
        QTest::mouseClick(editor->cmdOK, Qt::LeftButton);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    RichTextBox* doc = nullptr;
    QPointer<frmElementEditor> editor;
};

TEST_F(ElementEditor, OpensModelessWithTheElementListAndFillsAttributesOnClick)
{
    open();
    EXPECT_FALSE(editor->isModal());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Quorvel Element Editor"));
    EXPECT_EQ(editor->parentWidget(), EditorForm);
    EXPECT_EQ(editor->lstTags->count(), 92);
    EXPECT_TRUE(boxText().isEmpty());
    const auto table = editor->lstTags->findItems(QStringLiteral("<TABLE>"), Qt::MatchExactly);
    ASSERT_EQ(table.size(), 1);
    // Making the item current is enough to fill the attributes, with no mouse event needed.
    editor->lstTags->setCurrentItem(table.first());
    EXPECT_EQ(editor->lstAttr->count(), 25);
    EXPECT_EQ(editor->lstAttr->item(0)->text(), QStringLiteral("align="));
    // The global list pointers are expected to stay null even while this window is open.
    EXPECT_EQ(TagPickList, nullptr);
    EXPECT_EQ(AttributeListBox, nullptr);

    // A second click on the menu entry has to find the existing window, so the registry must still
    // hold the same pointer.
    EditorForm->mnuToolsItem_Click(0);
    EXPECT_EQ(WindowRegistry::find(QStringLiteral("frmElementEditor")), editor.data()) << "opened once";
}

TEST_F(ElementEditor, WrapsTheDocumentSelectionAndOkReplacesIt)
{
    doc->setText(QStringLiteral("say word now"));
    doc->setSelStart(4);
    doc->setSelLength(4);
    open();
    pickElement(QStringLiteral("<B>"));
    EXPECT_EQ(boxText(), QStringLiteral("<B>word</B>"));
    // The caret follows the wrapped word, before the closing tag: 3 for "<B>" and 4 for "word".
    EXPECT_EQ(boxCaret(), 7);
    ok();
    EXPECT_TRUE(editor.isNull()) << "OK closes the window";
    // OK puts a line break after the box's text, and the rest of the line moves below it. The
    // caret is 4 + 11 + 2 = 17.
    EXPECT_EQ(doc->Text(), QStringLiteral("say <B>word</B>\r\n now"));
    EXPECT_EQ(doc->SelStart(), 17) << "after the line feed";
}

TEST_F(ElementEditor, ElementWithAttributesComposedInTheBox)
{
    open();
    pickElement(QStringLiteral("<A>"));
    EXPECT_EQ(boxText(), QStringLiteral("<A></A>"));
    // The user moves the caret into the opening tag first.
    QTextCursor cursor = editor->txtInsert->textCursor();
    cursor.setPosition(2);
    editor->txtInsert->setTextCursor(cursor);
    editor->txtInsert->insertPlainText(QStringLiteral(" "));
    editor->lstTags_Click();
    pickAttribute(QStringLiteral("href="));
    EXPECT_EQ(boxText(), QStringLiteral("<A href=\"\"></A>"));
    // "<A href=" takes 8 characters and the opening quotation mark is the ninth.
    EXPECT_EQ(boxCaret(), 9) << "between the quotation marks";
    editor->txtInsert->insertPlainText(QStringLiteral("x.htm"));
    ok();
    EXPECT_EQ(doc->Text(), QStringLiteral("<A href=\"x.htm\"></A>\r\n"));
}

TEST_F(ElementEditor, TemplateGoesAtTheBoxCaretAndIgnoresTheDocumentSelection)
{
    doc->setText(QStringLiteral("selected"));
    doc->setSelStart(0);
    doc->setSelLength(8);
    open();
    // With text already in the box, "selected" is not wrapped. The template goes in at 1 and the
    // caret ends at 1 + 3 = 4, between the two tags.
    editor->txtInsert->setPlainText(QStringLiteral("abc"));
    QTextCursor cursor = editor->txtInsert->textCursor();
    cursor.setPosition(1);
    editor->txtInsert->setTextCursor(cursor);
    pickElement(QStringLiteral("<B>"));
    EXPECT_EQ(boxText(), QStringLiteral("a<B></B>bc"));
    EXPECT_EQ(boxCaret(), 4);
}

TEST_F(ElementEditor, LowerCaseElementsAndTheCommentTemplate)
{
    // Index 2 turns the elements to lower case. It is chosen before opening, because a case change
    // closes an open editor.
    EditorForm->mnuOptionsTagItem_Click(2);
    doc->setText(QStringLiteral("word"));
    doc->setSelStart(0);
    doc->setSelLength(4);
    open();
    EXPECT_EQ(editor->lstTags->item(1)->text(), QStringLiteral("<a>"));
    pickElement(QStringLiteral("<b>"));
    EXPECT_EQ(boxText(), QStringLiteral("<b>word</b>"));
    editor->cmdClear_Click();
    EXPECT_TRUE(boxText().isEmpty());
    // The underscore in the entry stands where the text goes. Nothing has reached the document
    // yet, so "word" is still selected there and is used a second time; the caret is 4 + 4 = 8.
    pickElement(QStringLiteral("<!--_-->"));
    EXPECT_EQ(boxText(), QStringLiteral("<!--word-->"));
    EXPECT_EQ(boxCaret(), 8);
    EditorForm->mnuOptionsTagItem_Click(1);
}

TEST_F(ElementEditor, BreakMetaImageAndBareAttribute)
{
    doc->setText(QStringLiteral("x"));
    doc->setSelStart(0);
    doc->setSelLength(1);
    open();
    pickElement(QStringLiteral("<BR>"));
    // The selected text goes before the break rather than around it. The caret is 1 + 4 + 1 = 6,
    // after the line feed, which the box holds as a single character.
    EXPECT_EQ(boxText(), QStringLiteral("x<BR>\n"));
    EXPECT_EQ(boxCaret(), 6);
    editor->cmdClear_Click();
    // Drops the selection, so the templates that follow come out without text from the document.
    doc->setSelLength(0);
    pickElement(QStringLiteral("<META>"));
    EXPECT_EQ(boxText(), QStringLiteral("<META>"));
    // The caret stops before the closing bracket, ready for attributes: 5 in "<META>" and likewise
    // 4 in "<IMG>".
    EXPECT_EQ(boxCaret(), 5);
    editor->cmdClear_Click();
    pickElement(QStringLiteral("<IMG>"));
    EXPECT_EQ(boxCaret(), 4);
    editor->cmdClear_Click();
    pickElement(QStringLiteral("<AREA>"));
    editor->lstTags_Click();
    pickAttribute(QStringLiteral("nohref"));
    // For AREA the caret stays behind the tag, so the attribute follows the bracket. An entry
    // without an equals sign gets the quotation marks too, and the caret is 6 + 6 + 1 = 13.
    EXPECT_EQ(boxText(), QStringLiteral("<AREA>nohref\"\""));
    EXPECT_EQ(boxCaret(), 13);
}

TEST_F(ElementEditor, BreakThroughOkAddsOneMoreLineFeed)
{
    doc->setText(QStringLiteral("x"));
    doc->setSelStart(0);
    doc->setSelLength(1);
    open();
    pickElement(QStringLiteral("<BR>"));
    ok();
    // One line break comes from the BR template and the other from OK. The box's single line feed
    // becomes a carriage return and line feed in the document.
    EXPECT_EQ(doc->Text(), QStringLiteral("x<BR>\r\n\r\n"));
}

TEST_F(ElementEditor, OkWithAnEmptyBoxInsertsALineFeedAndCancelInsertsNothing)
{
    doc->setText(QStringLiteral("ab"));
    doc->setSelStart(1);
    open();
    QTest::mouseClick(editor->cmdCancel, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(doc->Text(), QStringLiteral("ab"));
    // Cancel has deleted the first window, so this opens a new one. The document's caret is still
    // at 1, which is where the break then goes.
    open();
    ok();
    EXPECT_EQ(doc->Text(), QStringLiteral("a\r\nb"));
}

TEST_F(ElementEditor, DoubleClickWithNothingSelectedInsertsNothing)
{
    open();
    editor->lstTags_DblClick();
    EXPECT_TRUE(boxText().isEmpty());
}

TEST_F(ElementEditor, RealDoubleClickOnTheList)
{
    open();
    editor->show();
    // The index depends on the order of the list, so the next line confirms the entry before any
    // click relies on it.
    QListWidgetItem* item = editor->lstTags->item(7); // "<B>"
    ASSERT_EQ(item->text(), QStringLiteral("<B>"));
    // The item must be scrolled into view first. Its rectangle is in viewport coordinates, which
    // is why the clicks go to the viewport and not to the list itself.
    editor->lstTags->scrollToItem(item);
    const QPoint point = editor->lstTags->visualItemRect(item).center();
    QTest::mouseClick(editor->lstTags->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(editor->lstTags->viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(boxText(), QStringLiteral("<B></B>"));
}

TEST_F(ElementEditor, CaseChangeClosesTheEditor)
{
    open();
    // Index 4 belongs to another case choice than the 1 and 2 used for the elements, and it has to
    // close the window as well.
    EditorForm->mnuOptionsTagItem_Click(4);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EditorForm->mnuOptionsTagItem_Click(5);
}

TEST_F(ElementEditor, PlaceIsStoredOnCloseAndReadOnLoad)
{
    open();
    setWindowPlace(editor, WindowPlace { 1500, 1200, 0, 0 }, false);
    // The place is read back instead of trusting the requested numbers, so rounding on the way to
    // the screen cannot upset the comparison.
    const WindowPlace before = windowPlace(editor);
    editor->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(
        GetSetting(kSettingsApp, kConfigSection, QStringLiteral("frmTagTop")), QString::number(before.top));
    EXPECT_EQ(
        GetSetting(kSettingsApp, kConfigSection, QStringLiteral("frmTagLeft")), QString::number(before.left));
    open();
    EXPECT_EQ(windowPlace(editor).top, before.top);
    EXPECT_EQ(windowPlace(editor).left, before.left);
}

// Without stored values the window is centred on its owner: 1000 + 6000 - 3330 = 3670 across, and
// 4692.5 down gives 4692, not 4693. Stored values are limited so that the whole window fits on the
// screen, here to a top of 10785 and a left of 12540, and negative ones become 0.
TEST(ElementEditorPlace, CentredWhenNoneStoredAndPulledOntoTheScreen)
{
    const WindowPlace owner { 1000, 2000, 12000, 9000 };
    const WindowPlace centred
        = frmElementEditor::loadPlace(std::nullopt, std::nullopt, owner, 6660, 3615, 19200, 14400);
    EXPECT_EQ(centred.left, 1000 + 6000 - 3330);
    EXPECT_EQ(centred.top, 4692); // 2000 + 4500 - 1807.5, rounded
    const WindowPlace beyond = frmElementEditor::loadPlace(20000, 30000, owner, 6660, 3615, 19200, 14400);
    EXPECT_EQ(beyond.top, 14400 - 3615);
    EXPECT_EQ(beyond.left, 19200 - 6660);
    const WindowPlace negative = frmElementEditor::loadPlace(-50, -1, owner, 6660, 3615, 19200, 14400);
    EXPECT_EQ(negative.top, 0);
    EXPECT_EQ(negative.left, 0);
}

} // namespace
