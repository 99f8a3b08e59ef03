// Options > Tag Settings on an offscreen main window: the marks, the stored
// keys, the selector list, the element tools closed, and the conversions
// over the active document.
#include "core/CaseConversion.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Selectors.h"
#include "core/Settings.h"
#include "core/Undo.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/TagSettingsMenu.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Drives the Tag Settings menu by item index and checks what each click does to the global marks,
// the check marks, the stored keys, the selector list, the open tools and the active document.
// Items 1 and 2 choose upper or lower case for elements, 4 and 5 upper or lower case for
// attributes; 7 converts elements, 8 attributes and 10 both. Each test starts from upper-case
// elements and lower-case attributes, set through the same clicks, so the stored keys agree with
// the marks. Text under test goes in through load, which clears the modified flag so that a later
// change to it comes from the conversion.
class TagSettings : public EditorFixture {
protected:
    void SetUp() override
    {
        ElementsUpper = true;
        AttributesLower = true;
        EditorFixture::SetUp();
        // The load read the marks that earlier tests stored; start from the defaults.
        click(1);
        click(5);
    }
    static QString stored(const char* key)
    {
        // The default is a text no mark is stored as, so an absent key cannot pass for "False".
        return GetSetting(kSettingsApp, kConfigSection, QLatin1String(key), QStringLiteral("<missing>"));
    }
    static bool checked(int index) { return EditorForm->mnuOptionsTagItem[index]->isChecked(); }
    void click(int index) { EditorForm->mnuOptionsTagItem_Click(index); }
    // A stand-in for an open element tool, registered as the real ones are.
    static QPointer<QDialog> openTool(const char* formName)
    {
        auto* tool = new QDialog(EditorForm);
        tool->setObjectName(QLatin1String(formName));
        WindowRegistry::loaded(tool);
        tool->show();
        // The guarded pointer turns null when the dialog is destroyed, not when it is hidden. The
        // tests that expect null therefore require the tool to be gone by the time the click
        // returns.
        return tool;
    }
    void load(const QString& text)
    {
        // RecolorDocument takes the new document text from WorkText, so that has to be filled
        // first.
        WorkText = text;
        RecolorDocument();
        setDocumentModified(ActiveDocument, false);
    }
};

TEST_F(TagSettings, ElementsLowerCaseSetsMarksStoresAndRefillsTheSelectorList)
{
    ASSERT_EQ(EditorForm->cboStySelect->count(), 91);
    EXPECT_EQ(EditorForm->cboStySelect->itemText(0), QStringLiteral("A"));

    click(2);

    EXPECT_FALSE(ElementsUpper);
    EXPECT_FALSE(checked(1));
    EXPECT_TRUE(checked(2));
    EXPECT_EQ(stored("TagInfo1"), QStringLiteral("False"));
    // Still the value stored by the click on item 5 in SetUp; changing the element case must not
    // disturb the attribute key.
    EXPECT_EQ(stored("TagInfo2"), QStringLiteral("False"));
    // Filling the list only appends, so a count of 91 rather than 182 shows that the old entries
    // were removed first.
    ASSERT_EQ(EditorForm->cboStySelect->count(), 91);
    EXPECT_EQ(EditorForm->cboStySelect->itemText(1), QStringLiteral("a:active"));
    EXPECT_EQ(EditorForm->cboStySelect->itemText(90), QStringLiteral("var"));

    click(1);
    EXPECT_TRUE(ElementsUpper);
    EXPECT_TRUE(checked(1));
    EXPECT_FALSE(checked(2));
    EXPECT_EQ(stored("TagInfo1"), QStringLiteral("True"));
    EXPECT_EQ(EditorForm->cboStySelect->itemText(90), QStringLiteral("VAR"));
}

// This key has the opposite sense of its global: AttributesLower true is stored as "False".
// TagInfo1 has the same sense as ElementsUpper, so the two must not be read alike.
TEST_F(TagSettings, TagInfo2IsTheMarkOfAttributesUpperCase)
{
    click(4);
    EXPECT_FALSE(AttributesLower);
    EXPECT_TRUE(checked(4));
    EXPECT_FALSE(checked(5));
    EXPECT_EQ(stored("TagInfo2"), QStringLiteral("True"));
    EXPECT_EQ(stored("TagInfo1"), QStringLiteral("True"));
    click(5);
    EXPECT_TRUE(AttributesLower);
    EXPECT_EQ(stored("TagInfo2"), QStringLiteral("False"));
}

TEST_F(TagSettings, ClickingACheckedItemKeepsItChecked)
{
    // Triggering a checkable action toggles its check mark before the handler runs, so the handler
    // has to set the mark again. Calling the click method directly would not show this.
    EditorForm->mnuOptionsTagItem[1]->trigger();
    EXPECT_TRUE(checked(1));
    EXPECT_FALSE(checked(2));
    EXPECT_TRUE(ElementsUpper);
}

TEST_F(TagSettings, EitherCaseChangeClosesTheElementTools)
{
    for (int item : { 2, 4 }) {
        QPointer<QDialog> editor = openTool("frmElementEditor");
        QPointer<QDialog> list = openTool("frmAttr");
        click(item);
        EXPECT_TRUE(editor.isNull()) << item;
        EXPECT_TRUE(list.isNull()) << item;
    }
    QPointer<QDialog> editor = openTool("frmElementEditor");
    click(7);
    EXPECT_FALSE(editor.isNull()) << "a conversion leaves the tools open";
    // This tool is still open and registered, so it is removed here rather than left to the
    // window.
    delete editor.data();
}

TEST_F(TagSettings, ConversionMarksTheDocumentModifiedAndKeepsTheCaret)
{
    load(QStringLiteral("<P ALIGN=\"Left\">Größe</P>\r\n<BR>"));
    // Position 12 lies inside the value, between "Le" and "ft". Case conversion keeps the length,
    // so the same number still marks the same place afterwards.
    box->setSelStart(12);
    click(2);
    click(4);
    click(10);
    EXPECT_EQ(box->Text(), QStringLiteral("<p ALIGN=\"Left\">Größe</p>\r\n<br>"));
    EXPECT_TRUE(isDocumentModified(ActiveDocument)) << "Close must ask before dropping the rewrite";
    EXPECT_EQ(box->SelStart(), 12);
    EXPECT_TRUE(WorkText.isEmpty());
    EXPECT_FALSE(WindowRegistry::isLoaded(QStringLiteral("frmMsgBox2")));
}

// Elements are already in upper case and there are no attributes, so all three conversions give
// back the same text. The modified flag must follow a real difference, not the mere running of a
// command.
TEST_F(TagSettings, ConversionThatChangesNothingLeavesTheDocumentUnmodified)
{
    load(QStringLiteral("<P>text</P>"));
    click(7);
    click(8);
    click(10);
    EXPECT_EQ(box->Text(), QStringLiteral("<P>text</P>"));
    EXPECT_FALSE(isDocumentModified(ActiveDocument));
}

// The scans treat comments differently: the element scan (7) also rewrites tags inside a comment,
// while the attribute scan (8) and the combined one (10) leave this comment alone. So 10 is not
// the same as 7 followed by 8. The page is loaded again before each command, since otherwise it
// would work on the previous result.
TEST_F(TagSettings, EachConversionCommandRunsItsOwnScan)
{
    const QString page = QStringLiteral("<!-- <B>x</B> --><A HREF=\"a b\">y</A>");
    click(2);
    click(5);
    load(page);
    click(7);
    EXPECT_EQ(box->Text(), QStringLiteral("<!-- <b>x</b> --><a HREF=\"a b\">y</a>"));
    load(page);
    click(8);
    EXPECT_EQ(box->Text(), QStringLiteral("<!-- <B>x</B> --><A href=\"a b\">y</A>"));
    load(page);
    click(10);
    EXPECT_EQ(box->Text(), QStringLiteral("<!-- <B>x</B> --><a href=\"a b\">y</a>"));
}

TEST_F(TagSettings, EmptyDocumentConvertsWithoutFailure)
{
    load(QString());
    click(10);
    EXPECT_EQ(box->Text(), QString());
    EXPECT_FALSE(isDocumentModified(ActiveDocument));
}

} // namespace
