// The class and id rule dialog and the style sheet link dialog, opened from
// the Style toolbar over a real document.
#include "StylesFixture.h"
#include "core/Undo.h"
#include "platform/CommonDialog.h"
#include "platform/editbox/RichTextBox.h"
#include "styles/frmStyClass.h"
#include "styles/frmStyLink.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// Drives two modal dialogs as a user would: a Style toolbar button is triggered over a loaded
// document, and the text, caret and undo count left behind are checked. A test loads text with a
// caret or selection, passes a lambda to withClassDialog or withLinkDialog to work the open
// dialog, and reads the box once the helper returns. The class and id cases also watch the shared
// globals, which are filled while that dialog is open and must be empty after OK, Cancel or
// Escape. Answers to message and file dialogs are queued before the click that raises them.
class StyleDialogs : public StylesFixture {
protected:
    // Opens the class or id dialog from its toolbar button and runs `whileOpen` in it.
    void withClassDialog(const char* key, const std::function<void(frmStyClass*)>& whileOpen)
    {
        QAction* button = styleButton(QLatin1String(key));
        // ASSERT_NE leaves only this helper, so when the button is not found the calling test
        // carries on and its later checks fail as well.
        ASSERT_NE(button, nullptr);
        withModal<frmStyClass>([&] { button->trigger(); }, whileOpen);
    }
    void withLinkDialog(const std::function<void(frmStyLink*)>& whileOpen)
    {
        QAction* button = styleButton(QStringLiteral("link"));
        ASSERT_NE(button, nullptr);
        withModal<frmStyLink>([&] { button->trigger(); }, whileOpen);
    }
    // setEditText changes the edit line and not the current index, so a test can also enter text
    // that the list does not hold.
    static void choose(QComboBox* list, const QString& text) { list->setEditText(text); }
    // Holds for any way out of the class dialog. The pointer counts as much as the strings, since
    // the globals outlive the dialog.
    static void expectGlobalsEmpty()
    {
        EXPECT_TRUE(ClassKind.isEmpty());
        EXPECT_TRUE(ClassSelector.isEmpty());
        EXPECT_TRUE(SelectorRule.isEmpty());
        EXPECT_EQ(SelectorCombo, nullptr);
    }
};

TEST_F(StyleDialogs, ClassRuleGoesOverTheSelectionWithTheCaretOnTheEmptyLine)
{
    // "<STYLE>" and its line break take 9 characters, so the selection from 9 with length 3 is
    // exactly "old".
    load(QStringLiteral("<STYLE>\r\nold\r\n</STYLE>"), 9, 3);
    withClassDialog("class", [](frmStyClass* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Quorvel Class Editor"));
        EXPECT_EQ(d->lblName->text(), QStringLiteral("Class Name"));
        EXPECT_TRUE(d->cmdOK->isDefault());
        EXPECT_TRUE(d->optStyClass[0]->isChecked());
        EXPECT_EQ(d->cboStyClass->count(), 91);
        EXPECT_EQ(d->cboStyClass->itemText(1), QStringLiteral("A:ACTIVE"));
        EXPECT_TRUE(d->cboStyClass->currentText().isEmpty());
        // The kind is readable only while the dialog is up; expectGlobalsEmpty below checks that
        // it is gone afterwards.
        EXPECT_EQ(ClassKind, QStringLiteral("class"));
        d->txtName->setText(QStringLiteral("note"));
        choose(d->cboStyClass, QStringLiteral("P"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    const QString rule = QStringLiteral("P.note {\r\n\r\n}\r\n");
    EXPECT_EQ(box->Text(), QStringLiteral("<STYLE>\r\n") + rule + QStringLiteral("\r\n</STYLE>"));
    // The rule has 15 characters, so the caret is at 9 + 15 - 4 = 20, which is 11 into the rule: 8
    // for "P.note {", 2 for the first line break and 1 for the next CR.
    EXPECT_EQ(box->SelStart(), 9 + rule.size() - 4) << "between the CR and the LF of the empty line";
    EXPECT_EQ(snapshots(), 0) << "no undo step of its own";
    expectGlobalsEmpty();

    // Typing at that caret must not split a line break: the CR before it and the LF after it end
    // up around the typed text as two whole breaks.
    drive->type(QStringLiteral("color: red;"));
    EXPECT_EQ(box->Text(), QStringLiteral("<STYLE>\r\nP.note {\r\ncolor: red;\r\n}\r\n\r\n</STYLE>"));
}

TEST_F(StyleDialogs, IdRulesWithAPseudoClassAndDocumentWide)
{
    load(QString());
    withClassDialog("id", [](frmStyClass* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Quorvel Id Editor"));
        EXPECT_EQ(d->lblName->text(), QStringLiteral("ID Name"));
        d->txtName->setText(QStringLiteral("menu"));
        // The id goes between the element and its pseudo-class, so "A:HOVER" with "menu" becomes
        // "A#menu:HOVER" and not "A:HOVER#menu".
        choose(d->cboStyClass, QStringLiteral("A:HOVER"));
        QTest::keyClick(d->txtName, Qt::Key_Return);
    });
    EXPECT_EQ(box->Text(), QStringLiteral("A#menu:HOVER {\r\n\r\n}\r\n")) << "Enter means OK";
    expectGlobalsEmpty();

    // The first rule left the caret between its braces. Without this move the second rule would be
    // written inside the first.
    box->setSelStart(box->TextLength());
    withClassDialog("id", [](frmStyClass* d) {
        d->txtName->setText(QStringLiteral("main"));
        d->optStyClass[1]->click();
        EXPECT_FALSE(d->cboStyClass->isEnabled());
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_TRUE(box->Text().endsWith(QStringLiteral("}\r\n*#main {\r\n\r\n}\r\n")));
}

TEST_F(StyleDialogs, MessagesComeInOrderAndTheDialogStays)
{
    load(QStringLiteral("keep"), 4);
    // One answer for each OK click that must fail, in click order: two clicks without a name, then
    // one with a name but no selector.
    dialogs.answerMessage(Dialogs::Answer::OK, QStringLiteral("Please enter a name!"),
        QStringLiteral("Incomplete Field Error"));
    dialogs.answerMessage(Dialogs::Answer::OK, QStringLiteral("Please enter a name!"));
    dialogs.answerMessage(Dialogs::Answer::OK, QStringLiteral("Please choose a Selector!"),
        QStringLiteral("Incomplete Field Error"));
    withClassDialog("class", [](frmStyClass* d) {
        // The name first, also with the selector empty and Document Wide chosen.
        d->optStyClass[1]->click();
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        d->optStyClass[0]->click();
        EXPECT_TRUE(d->cboStyClass->isEnabled());
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        d->txtName->setText(QStringLiteral("x"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        // A refused OK keeps both the dialog and its globals alive, so the user can correct the
        // input and press OK again.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(ClassKind, QStringLiteral("class"));
        // Document Wide needs no selector.
        d->optStyClass[1]->click();
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown()[0].message.icon, Dialogs::Icon::Exclamation);
    EXPECT_EQ(box->Text(), QStringLiteral("keep*.x {\r\n\r\n}\r\n"));
}

TEST_F(StyleDialogs, AnUnknownSelectorWritesNothingAndStillMovesTheCaretBack)
{
    // With the selection at 6, the usual step back of 4 gives a caret at 2 although no rule was
    // written. The selection collapses, but its three characters stay in the text.
    load(QStringLiteral("0123456789"), 6, 3);
    withClassDialog("class", [](frmStyClass* d) {
        d->txtName->setText(QStringLiteral("note"));
        choose(d->cboStyClass, QStringLiteral("Div"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(box->Text(), QStringLiteral("0123456789")) << "the selection is kept, not replaced by nothing";
    EXPECT_EQ(box->SelStart(), 2);
    EXPECT_EQ(box->SelLength(), 0);
    expectGlobalsEmpty();
}

TEST_F(StyleDialogs, CancelWritesNothingAndEmptiesTheGlobals)
{
    load(QStringLiteral("text"), 2);
    withClassDialog("id", [](frmStyClass* d) {
        d->txtName->setText(QStringLiteral("main"));
        choose(d->cboStyClass, QStringLiteral("P"));
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    EXPECT_EQ(box->Text(), QStringLiteral("text"));
    // Cancel leaves the caret where it was, unlike OK with an unknown selector, which still moves
    // it back by 4.
    EXPECT_EQ(box->SelStart(), 2);
    expectGlobalsEmpty();
    withClassDialog("id", [](frmStyClass* d) { QTest::keyClick(d, Qt::Key_Escape); });
    expectGlobalsEmpty();
}

TEST_F(StyleDialogs, LowerCaseElementsInTheListAndTheRule)
{
    // Has to be set before the dialog opens, because the list is already in lower case when the
    // lambda first sees it.
    ElementsUpper = false;
    load(QString());
    withClassDialog("class", [](frmStyClass* d) {
        EXPECT_EQ(d->cboStyClass->itemText(0), QStringLiteral("a"));
        EXPECT_EQ(d->cboStyClass->itemText(1), QStringLiteral("a:active"));
        d->txtName->setText(QStringLiteral("Note"));
        const int p = d->cboStyClass->findText(QStringLiteral("p:first-letter"));
        ASSERT_GE(p, 0);
        d->cboStyClass->setCurrentIndex(p);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    // Only the element follows the case setting. The typed name keeps its capital, and the rule is
    // split at the colon: "p" + ".Note" + ":first-letter".
    EXPECT_EQ(box->Text(), QStringLiteral("p.Note:first-letter {\r\n\r\n}\r\n"));
}

TEST_F(StyleDialogs, LinkElementAtTheCaretThroughTheInsertionRoad)
{
    load(QStringLiteral("<HEAD>\r\n</HEAD>"), 8);
    withLinkDialog([](frmStyLink* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Link Element Editor"));
        EXPECT_EQ(d->fraHref->title(), QStringLiteral("HREF (Style sheet file)"));
        EXPECT_TRUE(d->txtHref->text().isEmpty());
        EXPECT_TRUE(d->txtTitle->text().isEmpty());
        EXPECT_TRUE(d->cmdOK->isDefault());
        d->txtHref->setText(QStringLiteral("main.css"));
        d->txtTitle->setText(QStringLiteral("Default"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    const QString link
        = QStringLiteral("<LINK rel=\"stylesheet\" type=\"text/css\" href=\"main.css\" title=\"Default\">");
    EXPECT_EQ(box->Text(), QStringLiteral("<HEAD>\r\n") + link + QStringLiteral("</HEAD>"));
    // The caret ends right behind the new tag, with no step back as in the class rules.
    EXPECT_EQ(box->SelStart(), 8 + link.size());
    // The link goes in as one undo step and marks the document as modified, whereas the class rule
    // took no snapshot of its own.
    EXPECT_EQ(snapshots(), 1);
    EXPECT_TRUE(undoEnabled());
    EXPECT_TRUE(modified());
}

TEST_F(StyleDialogs, LinkWithEmptyBoxesUpperAttributesAndABrowsedName)
{
    AttributesLower = false;
    load(QString());
    withLinkDialog([this](frmStyLink* d) {
        dialogs.answerFile(QStringLiteral("/home/ann/site/css/print.css"));
        QTest::mouseClick(d->cmdFind, Qt::LeftButton);
        EXPECT_EQ(d->txtHref->text(), QStringLiteral("print.css")) << "the name alone";
        EXPECT_EQ(CMDialog1.Filter, QStringLiteral("Style Sheets - (*.css)|*.css|All Files - (*.*)|*.*"));
        // A cancelled file dialog must leave the earlier name in the box rather than empty it.
        dialogs.cancelFile();
        QTest::mouseClick(d->cmdFind, Qt::LeftButton);
        EXPECT_EQ(d->txtHref->text(), QStringLiteral("print.css"));
        d->txtHref->clear();
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    // Empty boxes do not drop their attributes: HREF and TITLE are written with empty values, and
    // OK raises no message about them.
    EXPECT_EQ(
        box->Text(), QStringLiteral("<LINK REL=\"stylesheet\" TYPE=\"text/css\" HREF=\"\" TITLE=\"\">"));

    // The href is filled in before Cancel, so unchanged text shows that the input was discarded
    // and not merely empty.
    const QString before = box->Text();
    withLinkDialog([](frmStyLink* d) {
        d->txtHref->setText(QStringLiteral("x.css"));
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    EXPECT_EQ(box->Text(), before);
}

} // namespace
