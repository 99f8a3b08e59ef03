// Add to Document: what reaches the active document, the view, the caret and
// the undo history, opened from the Style toolbar and from Tools (F9).
#include "StylesFixture.h"
#include "core/DocumentSlots.h"
#include "core/Undo.h"
#include "kit/FormNames.h"
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBox.h"
#include "styles/frmStyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace {

// Drives the styles window through its real controls and checks what an Add leaves in the editor.
// A test loads a document, opens the window from the toolbar or the Tools menu, sets boxes and
// fields, and clicks an Add button. It then compares text, caret, top line and undo tables. The
// toolbar opens the window modeless, so it outlives the Add and the fixture keeps hold of it; the
// menu opens it modal, so that test works inside a callback.
class StyleAdd : public StylesFixture {
protected:
    // The window goes before the base fixture is taken down. If it is already gone the pointer is
    // null, and deleting null does nothing.
    void TearDown() override
    {
        delete m_window.data();
        StylesFixture::TearDown();
    }
    // The trigger returns no window, so it is looked up in the registry afterwards. The result can
    // be null: ASSERT cannot be used in a function that returns a value.
    frmStyles* openFromToolbar()
    {
        QAction* button = styleButton(QStringLiteral("editor"));
        EXPECT_NE(button, nullptr);
        if (button)
            button->trigger();
        m_window = qobject_cast<frmStyles*>(WindowRegistry::find(Forms::frmStyles));
        EXPECT_NE(m_window.data(), nullptr);
        return m_window;
    }
    // Two hundred short rows, scrolled so that row 50 is on top, with the
    // given text of row 60 selected.
    QString loadScrolled(const QString& selected, int& at)
    {
        QString text;
        for (int i = 0; i < 200; ++i)
            text += QStringLiteral("<p>row %1</p>\r\n").arg(i);
        // Adds the four characters of "row " to reach the digits. The selected text must therefore
        // be a beginning of "60"; the check after loading confirms it.
        at = int(text.indexOf(QStringLiteral("row 60"))) + 4;
        load(text, at, int(selected.size()));
        EXPECT_EQ(box->SelText(), selected);
        box->resize(400, 200);
        // LineScroll moves by a distance, not to a line, so the current top line is subtracted.
        // The box is made small first so that there is something to scroll.
        box->LineScroll(50 - box->GetFirstVisibleLine());
        EXPECT_EQ(box->GetFirstVisibleLine(), 50);
        return text;
    }
    // Clicking toggles the box, so it is clicked just when unchecked; a second call would
    // otherwise switch the weight off.
    void setWeight(frmStyles* w, const QString& weight)
    {
        if (!w->chkFontWt->isChecked())
            w->chkFontWt->click();
        w->cboFontWt->setEditText(weight);
    }

    // Becomes null by itself when the window is destroyed, which lets a test ask whether it is
    // still open.
    QPointer<frmStyles> m_window;
};

TEST_F(StyleAdd, FromTheToolbarInAScrolledDocument)
{
    int at = 0;
    const QString text = loadScrolled(QStringLiteral("60"), at);
    frmStyles* w = openFromToolbar();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isModal());
    w->chkFontFamily->click();
    w->txtFontFirst->setText(QStringLiteral("Arial"));
    setWeight(w, QStringLiteral("700"));
    // Switches on the leading tab that the expected text below starts its lines with.
    w->chkStyCode->click();

    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);

    const QString added = QStringLiteral("\tfont-family: Arial;\r\n\tfont-weight: 700;\r\n");
    QString expected = text;
    // Two characters, the selected "60", give way to the 42 added ones.
    expected.replace(at, 2, added);
    EXPECT_EQ(box->Text(), expected) << "the selection is replaced";
    EXPECT_EQ(box->GetFirstVisibleLine(), 50) << "the same line on top";
    EXPECT_EQ(box->SelStart(), at + added.size()) << "behind the last separator";
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(UndoTables.caret(UndoDocument, UndoLevel), QString::number(at + added.size()));
    EXPECT_EQ(UndoTables.text(UndoDocument, UndoLevel), expected);
    EXPECT_EQ(snapshots(), 1);
    EXPECT_TRUE(modified());
    EXPECT_TRUE(undoEnabled());
    EXPECT_TRUE(box->isRedrawOn());
    // Row 60 is the 61st line, and the two line ends just added put the caret two lines further
    // down.
    EXPECT_EQ(lineShown(), QStringLiteral("Line 63"));
    EXPECT_EQ(box->ColorAt(0), VbColor::numberFromText(TagColor)) << "re-coloured";
    EXPECT_FALSE(m_window.isNull()) << "the window stays open with its inputs";
    EXPECT_TRUE(w->chkFontWt->isChecked());

    // The same again right there, then Undo: the first Add's text and caret.
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(snapshots(), 2);
    EXPECT_EQ(box->Text().mid(at, 2 * added.size()), added + added);
    // Steps back over the second Add alone; the next Undo reaches the loaded text and leaves
    // nothing to undo.
    UndoLastEdit();
    EXPECT_EQ(box->Text(), expected);
    EXPECT_EQ(box->SelStart(), at + added.size());
    EXPECT_EQ(box->GetFirstVisibleLine(), 50);
    UndoLastEdit();
    EXPECT_EQ(box->Text(), text);
    EXPECT_FALSE(undoEnabled());
}

TEST_F(StyleAdd, UndoKeepsWhatWasTypedBeforeTheAdd)
{
    load(QStringLiteral("<P>\r\n"), 3);
    frmStyles* w = openFromToolbar();
    setWeight(w, QStringLiteral("700"));
    // Chooses the inline format, so a blank follows the declaration instead of a line end.
    w->optStyCode[0]->click();
    // Opening the window may have taken the focus, and the typing has to go into the document.
    box->setFocus();
    drive->type(QStringLiteral(" x"));
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(box->Text(), QStringLiteral("<P> xfont-weight: 700; \r\n"));
    UndoLastEdit();
    EXPECT_EQ(box->Text(), QStringLiteral("<P> x\r\n")) << "the typing is not undone with the Add";
    // The caret was at 3 and two characters were typed, so Undo must return it to 5, not to where
    // it was loaded.
    EXPECT_EQ(box->SelStart(), 5);
}

TEST_F(StyleAdd, FromToolsModalAddAndCloseUnloadsAndStoresThePlace)
{
    int at = 0;
    const QString text = loadScrolled(QStringLiteral("6"), at);
    QAction* item = EditorForm->findChild<QAction*>(QStringLiteral("mnuToolsItem(10)"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F9));
    // The trigger does not return while the modal window is open, so the work on it is done in the
    // callback, which ends by closing it.
    withModal<frmStyles>([&] { item->trigger(); },
        [](frmStyles* w) {
            EXPECT_TRUE(w->isModal());
            w->TabStrip->setCurrentIndex(2);
            w->optStyCode[0]->click();
            w->chkMarg[0]->click();
            w->txtMargLeng[0]->setText(QStringLiteral("10"));
            w->chkAllMarg->click();
            w->chkMarg[5]->click();
            w->optMargPerc[5]->click();
            w->txtMargPerc[5]->setText(QStringLiteral("50"));
            QTest::mouseClick(w->cmdAddClose, Qt::LeftButton);
        });
    QString expected = text;
    // Just the "6" is selected, so the 0 of row 60 stays behind the inserted text.
    expected.replace(at, 1, QStringLiteral("margin: 10px; width: 50%; "));
    EXPECT_EQ(box->Text(), expected);
    EXPECT_EQ(box->GetFirstVisibleLine(), 50);
    // "margin: 10px; " has 14 characters and "width: 50%; " has 12, together 26.
    EXPECT_EQ(box->SelStart(), at + 26);
    EXPECT_EQ(snapshots(), 1);
    EXPECT_EQ(WindowRegistry::find(Forms::frmStyles), nullptr);
    EXPECT_FALSE(configValue(QStringLiteral("frmStylesTop")).isEmpty());
    EXPECT_FALSE(configValue(QStringLiteral("frmStylesLeft")).isEmpty());
}

TEST_F(StyleAdd, NothingCheckedKeepsTheTextAndSelectionAndStillReRenders)
{
    load(QStringLiteral("<STYLE>\r\nP { }\r\n</STYLE>"), 0);
    box->setFocus();
    drive->type(QStringLiteral("<B>"));
    ASSERT_NE(box->ColorAt(0), VbColor::numberFromText(TagColor)) << "typed text is not coded yet";
    // Position 16 is the closing brace: 3 characters of <B>, 7 of <STYLE>, 2 of the line end, then
    // 4 of "P { ".
    box->setSelStart(16);
    box->setSelLength(1);
    frmStyles* w = openFromToolbar();
    w->TabStrip->setCurrentIndex(4);
    // The border shorthand without a checked Top composes to nothing, so this Add has no text to
    // insert.
    w->chkAllBor->click();
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(box->Text(), QStringLiteral("<B><STYLE>\r\nP { }\r\n</STYLE>"));
    EXPECT_EQ(box->ColorAt(0), VbColor::numberFromText(TagColor)) << "re-rendered";
    EXPECT_EQ(box->SelStart(), 16);
    // One snapshot of the typed text; the re-render adds no copy of it.
    EXPECT_EQ(snapshots(), 1);
    EXPECT_EQ(UndoTables.caret(UndoDocument, UndoLevel), QStringLiteral("16"));
    // The one step to undo is the typed <B>, since the empty Add made no step of its own.
    UndoLastEdit();
    EXPECT_EQ(box->Text(), QStringLiteral("<STYLE>\r\nP { }\r\n</STYLE>"));
}

TEST_F(StyleAdd, TheComposerTakesTheShownFrameAndCheckedButDisabledBoxes)
{
    load(QString());
    frmStyles* w = openFromToolbar();
    setWeight(w, QStringLiteral("bold"));
    w->TabStrip->setCurrentIndex(2);
    w->chkMarg[2]->click();
    w->txtMargLeng[2]->setText(QStringLiteral("3"));
    // Disables the Bottom box but leaves it checked, and it is the check that counts for the
    // output.
    w->chkAllMarg->click();
    ASSERT_FALSE(w->chkMarg[2]->isEnabled());
    // With Top unchecked the shorthand changes nothing: Bottom is written.
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(box->Text(), QStringLiteral("margin-bottom: 3px;\r\n"));
    // The weight was checked all along but is written just now, when its tab is the one shown. It
    // lands behind the margin line, where the first Add left the caret.
    w->TabStrip->setCurrentIndex(0);
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(box->Text(), QStringLiteral("margin-bottom: 3px;\r\nfont-weight: bold;\r\n"));
}

TEST_F(StyleAdd, ModelessEachAddWritesIntoTheDocumentActiveThen)
{
    load(QStringLiteral("first"), 5);
    const int firstSlot = ActiveDocument;
    frmStyles* w = openFromToolbar();
    setWeight(w, QStringLiteral("400"));
    w->optStyCode[0]->click();
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(box->Text(), QStringLiteral("firstfont-weight: 400; "));

    ASSERT_TRUE(NewDocument());
    ASSERT_NE(ActiveDocument, firstSlot);
    // The fixture's box still means the first document, so the new one is fetched separately.
    RichTextBox* second = activeBox();
    second->setFocus();
    QTest::keyClicks(second, QStringLiteral("x"));
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(second->Text(), QStringLiteral("xfont-weight: 400; "));
    EXPECT_EQ(box->Text(), QStringLiteral("firstfont-weight: 400; ")) << "the first document is left alone";
    // The undo tables must have moved to the new document along with the Add.
    EXPECT_EQ(UndoDocument, ActiveDocument);
}

} // namespace
