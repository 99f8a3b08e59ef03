// The form editor window against a real document of an offscreen main window:
// its opening state, the enabling rules, the list builder, the clear buttons,
// what reaches the document and the remembered place.
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"
#include "wizards/Register.h"
#include "wizards/frmForms.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// Failures show texts with their line breaks spelt out.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"'
        << QString(text)
               .replace(u'\r', QLatin1String("\\r"))
               .replace(u'\n', QLatin1String("\\n"))
               .toStdString()
        << '"';
}

namespace {

// Keys of the two stored coordinates. SetUp deletes both, and the tests of the remembered place
// read them with configValue and write them with saveConfig. The values are twips as text, 15 to
// the pixel: a stored top of "150" is expected at y = 10.
const QString kTop = QStringLiteral("frmFormsTop");
const QString kLeft = QStringLiteral("frmFormsLeft");

// Shared ground of the tests: no stored place, upper-case elements and lower-case attributes, and
// helpers that drive the form editor by mouse and keyboard. Tests call open() before they use
// form, and tab(), add() and the readers work on whatever window form points to at that moment.
class FormEditor : public EditorFixture {
protected:
    void SetUp() override
    {
        // open() looks the form editor up in WindowRegistry, so its window class has to be
        // registered before any test presses F8.
        registerWizardsWindows();
        // Tests that close the window leave a stored place behind. Without these deletions it
        // would carry over to the tests that expect a centred window.
        DeleteSetting(kSettingsApp, kConfigSection, kTop);
        DeleteSetting(kSettingsApp, kConfigSection, kLeft);
        EditorFixture::SetUp();
        // Set after the base class has done its own set-up, so these values stand when the test
        // body starts. The expected tags rely on them, except where a test switches both off.
        ElementsUpper = true;
        AttributesLower = true;
    }
    void TearDown() override
    {
        // The pointer is null when the test has already closed the window, and deleting null does
        // nothing. A window still open goes first, before the base class takes down its side.
        delete form.data();
        EditorFixture::TearDown();
    }

    // As the user opens it: F8 in the main window.
    frmForms* open()
    {
        // Qt matches window shortcuts against the active window, so the main window must be shown
        // and active before F8 is sent.
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F8);
        // The cast gives null when nothing is registered under that name or the window has another
        // class. A function that returns a value cannot use ASSERT, so the test carries on after a
        // failure here and form may be null.
        form = qobject_cast<frmForms*>(WindowRegistry::find(Forms::frmForms));
        EXPECT_NE(form.data(), nullptr);
        return form;
    }
    // The form editor in front, so that focus can be read.
    void activate()
    {
        QApplication::setActiveWindow(form);
        // focusWidget() belongs to the active window, so a test that compares the focus has to
        // wait here first. ASSERT leaves this helper alone, not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    void tab(int index)
    {
        // Clicks the middle of the tab as a user would instead of setting the index, so the
        // window's own reaction to a tab change is exercised. Index 0 is Form and 5 is Hidden, in
        // the order the first test checks.
        QTabBar* bar = form->TabStrip->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(form->currentTab(), index);
    }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void type(QLineEdit* box, const QString& text)
    {
        // keyClicks inserts at the cursor, so old text has to go first or the new text would be
        // joined to it.
        box->clear();
        QTest::keyClicks(box, text);
    }
    void add() { click(form->cmdAdd); }
    // After a road out: deletions done, the window gone.
    bool gone()
    {
        // deleteLater() takes effect in an event loop, and none is running between two statements
        // of a test. Sending the DeferredDelete events by hand makes the deletion happen now.
        // After that both the pointer and the registry must have let go of the window.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form.isNull() && !WindowRegistry::isLoaded(Forms::frmForms);
    }
    // Asks for the active box on each call, so after NewDocument() it reads the new document and
    // no longer the one loaded before.
    static QString doc() { return activeBox()->Text(); }
    QStringList entries() const
    {
        QStringList list;
        for (int i = 0; i < form->lstListBuild->count(); ++i)
            list << form->lstListBuild->item(i)->text();
        return list;
    }
    QString highlighted() const
    {
        // In Qt the current item need not be selected, so both are required before an entry counts
        // as highlighted. The placeholder text makes a missing highlight readable in a failure
        // message.
        const QListWidgetItem* item = form->lstListBuild->currentItem();
        return item && item->isSelected() ? item->text() : QStringLiteral("(none)");
    }

    // Turns null by itself when the window is destroyed, whichever way that happens. gone() and
    // TearDown() depend on this, and so does reopening within one test.
    QPointer<frmForms> form;
};

TEST_F(FormEditor, F8OpensItModelessInItsDesignedState)
{
    // The parentheses are part of the object name; index 9 is the form editor's place in the Tools
    // menu.
    QAction* item = window->findChild<QAction*>(QStringLiteral("mnuToolsItem(9)"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("&Form Editor"));
    open();
    ASSERT_NE(form.data(), nullptr);
    frmForms& w = *form;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quorvel Form Editor"));
    EXPECT_FALSE(w.isModal());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.parentWidget(), static_cast<QWidget*>(EditorForm));

    QStringList tabs;
    for (int i = 0; i < w.TabStrip->count(); ++i)
        tabs << w.TabStrip->tabText(i);
    EXPECT_EQ(tabs, QStringList({ "Form", "Radio/Check", "List", "Text Box/Area", "Button", "Hidden" }));
    const QStringList frames { "Form Element", "Radio Button / Check Box Elements", "List Elements",
        "Text Box/Area Elements", "Button Elements", "Hidden Elements" };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w.fraForm[i]->objectName(), QStringLiteral("fraForm(%1)").arg(i));
        EXPECT_EQ(w.fraForm[i]->title(), frames[i]);
        // All six frames share one position, so visibility alone decides which of them the user
        // sees. With tab 0 in front, frame 0 must be the visible one.
        EXPECT_EQ(w.fraForm[i]->pos(), tw::rect(115, 480, 0, 0).topLeft()) << i;
        EXPECT_EQ(w.fraForm[i]->isVisible(), i == 0) << i;
    }
    EXPECT_EQ(w.currentTab(), 0);

    // Every option array starts at its first option, by its given name.
    const struct {
        const char* array;
        int count;
    } arrays[] = { { "optFormMethod", 2 }, { "optFormEncode", 3 }, { "optFormAction", 2 },
        { "optInputType", 2 }, { "optInputDesc", 2 }, { "optListType", 2 }, { "optListDesc", 2 },
        { "optTextType", 4 }, { "optTextDesc", 2 }, { "optButType", 3 } };
    // Builds names such as "optTextType(3)" and finds the buttons by object name, which also
    // proves that the names are set. For i = 0 the option must be checked, for the rest of its
    // array it must not.
    for (const auto& a : arrays)
        for (int i = 0; i < a.count; ++i) {
            const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(a.array)).arg(i);
            const auto* option = w.findChild<QRadioButton*>(name);
            ASSERT_NE(option, nullptr) << qPrintable(name);
            EXPECT_EQ(option->isChecked(), i == 0) << qPrintable(name);
        }
    EXPECT_EQ(w.optTextType[3]->text(), QStringLiteral("File"));
    EXPECT_FALSE(w.chkMark->isChecked());
    EXPECT_FALSE(w.chkListSelected->isChecked());
    EXPECT_EQ(w.chkListSelected->text(), QStringLiteral("Mark highlighted item \"selected\" on Add"));
    EXPECT_EQ(w.lblFormAction->text(), QStringLiteral("Script Location (full path):"));
    // Index -1 matters beyond the look: a graphical button added in this state carries no align
    // attribute, whereas one added after a clear carries "top".
    EXPECT_EQ(w.cboButImageAlign->currentIndex(), -1) << "no alignment chosen";
    EXPECT_TRUE(w.cboButImageAlign->currentText().isEmpty());
    QStringList aligns;
    for (int i = 0; i < w.cboButImageAlign->count(); ++i)
        aligns << w.cboButImageAlign->itemText(i);
    EXPECT_EQ(aligns,
        QStringList(
            { "top", "middle", "bottom", "right", "left", "texttop", "baseline", "absmiddle", "absbottom" }));
    EXPECT_FALSE(w.cboButImageAlign->isEditable());
    // In a dialog Return presses a default or auto-default button. If one of these had that
    // property, Return in the list value box could write to the document or close the window.
    for (QPushButton* b : { w.cmdClearCurr, w.cmdClearAll, w.cmdCancel, w.cmdAddClose, w.cmdAdd, w.cmdListAdd,
             w.cmdListRemove })
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << qPrintable(b->objectName());
    EXPECT_EQ(w.cmdCancel->text(), QStringLiteral("Close"));

    // A second F8 raises the one that is open.
    QTest::keyClick(window.get(), Qt::Key_F8);
    EXPECT_EQ(WindowRegistry::find(Forms::frmForms), form.data());
}

TEST_F(FormEditor, EnablingRulesFollowTheTypesAndNeverEmptyABox)
{
    open();
    frmForms& w = *form;
    struct Pair {
        QLabel* label;
        QWidget* box;
    };
    const Pair max { w.lblTextMax, w.txtTextMax }, size { w.lblTextSize, w.txtTextSize },
        rows { w.lblTextRows, w.txtTextRows }, cols { w.lblTextCols, w.txtTextCols },
        accept { w.lblTextAccept, w.txtTextAccept }, url { w.lblButImageUrl, w.txtButImageUrl },
        align { w.lblButImageAlign, w.cboButImageAlign };
    // Returns the state of the box and on the way checks that its label has the same state, so one
    // call covers both halves of a pair.
    const auto enabled = [](const Pair& p) {
        EXPECT_EQ(p.label->isEnabled(), p.box->isEnabled()) << qPrintable(p.box->objectName());
        return p.box->isEnabled();
    };
    // Each box gets its own name as text. A lost or swapped text is then easy to tell, and the
    // same words reappear in the tag expected below.
    for (QLineEdit* box : { w.txtTextMax, w.txtTextSize, w.txtTextRows, w.txtTextCols, w.txtTextAccept })
        box->setText(box->objectName());

    // The rows are worked through in order, each starting from the state the one before left. "as
    // opened" therefore has to come first, and "Text Area after File" proves that the accept box
    // is switched off again when File is left.
    struct Row {
        const char* name;
        QRadioButton* option; // nullptr: as opened
        bool max, size, rows, cols, accept;
    } const table[] = {
        { "as opened", nullptr, true, true, false, false, false },
        { "Text Area", w.optTextType[1], false, false, true, true, false },
        { "Password", w.optTextType[2], true, true, false, false, false },
        { "File", w.optTextType[3], true, true, false, false, true },
        { "Text Area after File", w.optTextType[1], false, false, true, true, false },
        { "Text Box", w.optTextType[0], true, true, false, false, false },
    };
    tab(3);
    for (const Row& r : table) {
        if (r.option)
            click(r.option);
        EXPECT_EQ(enabled(max), r.max) << r.name;
        EXPECT_EQ(enabled(size), r.size) << r.name;
        EXPECT_EQ(enabled(rows), r.rows) << r.name;
        EXPECT_EQ(enabled(cols), r.cols) << r.name;
        EXPECT_EQ(enabled(accept), r.accept) << r.name;
    }
    for (QLineEdit* box : { w.txtTextMax, w.txtTextSize, w.txtTextRows, w.txtTextCols, w.txtTextAccept })
        EXPECT_EQ(box->text(), box->objectName()) << "disabling keeps the text";
    // The text box written now carries none of the area's boxes.
    w.txtTextName->setText(QStringLiteral("n"));
    add();
    // All five boxes still hold text, but with Text Box chosen rows, cols and accept are disabled
    // and must not be written. maxlength and size are enabled and take the names filled in above.
    EXPECT_EQ(doc(),
        QStringLiteral("<INPUT type=\"text\" name=\"n\" maxlength=\"txtTextMax\" size=\"txtTextSize\">"
                       "<BR>\r\n"));

    // The address and alignment of an image belong to option 2 alone. Going from 2 to 1 shows that
    // they are disabled again, not just disabled at the start.
    tab(4);
    EXPECT_FALSE(enabled(url));
    EXPECT_FALSE(enabled(align));
    click(w.optButType[2]);
    EXPECT_TRUE(enabled(url));
    EXPECT_TRUE(enabled(align));
    click(w.optButType[1]);
    EXPECT_FALSE(enabled(url));
    EXPECT_FALSE(enabled(align));

    tab(0);
    click(w.optFormAction[1]);
    EXPECT_EQ(w.lblFormAction->text(), QStringLiteral("E-mail address:"));
    click(w.optFormAction[0]);
    EXPECT_EQ(w.lblFormAction->text(), QStringLiteral("Script Location (full path):"));
}

TEST_F(FormEditor, ThreeAddsOfANamedRadioButtonCheckOnlyTheFirst)
{
    // An empty document with the caret at 0 lets the whole text be compared with what the adds
    // wrote.
    load(QString(), 0);
    open();
    tab(1);
    type(form->txtInputName, QStringLiteral("size"));
    click(form->chkMark);
    add();
    // HTML allows one checked radio button per name. That the mark clears itself is what keeps the
    // second and third add from writing "checked" too.
    EXPECT_FALSE(form->chkMark->isChecked()) << "cleared after the insertion";
    add();
    add();
    EXPECT_EQ(doc(),
        QStringLiteral("<INPUT type=\"radio\" name=\"size\" checked><BR>\r\n"
                       "<INPUT type=\"radio\" name=\"size\"><BR>\r\n"
                       "<INPUT type=\"radio\" name=\"size\"><BR>\r\n"));
    // Each insertion leaves the caret behind its own text, and this is why the three lines follow
    // one another in order.
    EXPECT_EQ(activeBox()->SelStart(), doc().size()) << "the caret behind the last one";
    EXPECT_TRUE(modified());
    EXPECT_FALSE(form.isNull()) << "the window stays open";
    EXPECT_EQ(form->txtInputName->text(), QStringLiteral("size"));

    // The check box works the same way; "Checked" cleared again.
    click(form->optInputType[1]);
    click(form->chkMark);
    // The document is replaced while the mark is already set. The mark belongs to the window, so
    // it must still reach the tag.
    load(QString(), 0);
    add();
    EXPECT_EQ(doc(), QStringLiteral("<INPUT type=\"checkbox\" name=\"size\" checked><BR>\r\n"));
    EXPECT_FALSE(form->chkMark->isChecked());
}

TEST_F(FormEditor, AddReplacesTheSelectionOfTheDocumentActiveAtThatMoment)
{
    // "<BODY>" has six characters, so position 6 with length 3 selects exactly "old", which the
    // add must replace.
    load(QStringLiteral("<BODY>old</BODY>"), 6, 3);
    open();
    tab(0);
    type(form->txtFormAddress, QStringLiteral("/cgi-bin/go"));
    add();
    const QString block
        = QStringLiteral("<FORM method=\"post\" enctype=\"application/x-www-form-urlencoded\" "
                         "action=\"/cgi-bin/go\">\r\n\r\n</FORM>");
    EXPECT_EQ(doc(), QStringLiteral("<BODY>") + block + QStringLiteral("</BODY>"));
    EXPECT_EQ(activeBox()->SelStart(), 6 + block.size()) << "behind </FORM>, not between the tags";

    RichTextBox* first = activeBox();
    // The window stays open while another document becomes the active one. The next add has to go
    // there and leave the first document as it was.
    ASSERT_TRUE(NewDocument());
    ASSERT_NE(activeBox(), first);
    tab(5);
    type(form->txtHidName, QStringLiteral("id"));
    add();
    EXPECT_EQ(doc(), QStringLiteral("<INPUT type=\"hidden\" name=\"id\">\r\n"));
    EXPECT_EQ(first->Text(), QStringLiteral("<BODY>") + block + QStringLiteral("</BODY>"));
    EXPECT_EQ(form->txtFormAddress->text(), QStringLiteral("/cgi-bin/go")) << "inputs kept";

    // Lower-case elements, upper-case attributes, as the menu marks say at the time of the Add.
    ElementsUpper = false;
    AttributesLower = false;
    // A fresh text, so that the comparison covers the one tag written under the changed case
    // settings. The window was not reopened, which shows that the settings are read at the add.
    load(QString(), 0);
    add();
    EXPECT_EQ(doc(), QStringLiteral("<input TYPE=\"hidden\" NAME=\"id\">\r\n"));
}

TEST_F(FormEditor, ReturnInTheListValueBoxAddsOneEntryAndWritesNothing)
{
    // Any stray add would change this text and set the modified flag, so both are checked after
    // Return has been pressed.
    load(QStringLiteral("page"), 4);
    open();
    activate();
    tab(2);
    form->txtListValue->setFocus();
    QTest::keyClicks(form->txtListValue, QStringLiteral("Small"));
    // The box itself must deal with Return: one new entry, highlighted, the box emptied and the
    // focus kept for the next value.
    QTest::keyClick(form->txtListValue, Qt::Key_Return);
    EXPECT_EQ(entries(), QStringList({ "Small" }));
    EXPECT_EQ(highlighted(), QStringLiteral("Small"));
    EXPECT_TRUE(form->txtListValue->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->txtListValue);
    EXPECT_EQ(doc(), QStringLiteral("page")) << "Return pressed no button";
    EXPECT_FALSE(modified());

    // An empty box adds nothing and keeps the focus; blanks and duplicates are entries.
    QTest::keyClick(form->txtListValue, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(entries(), QStringList({ "Small" }));
    EXPECT_EQ(QApplication::focusWidget(), form->txtListValue);
    // A blank is not an empty text, so it becomes an entry, and a value already in the list is
    // accepted again. The list ends at three entries with the last one, row 2, current.
    for (const QString& value : { QStringLiteral(" "), QStringLiteral("Small") }) {
        QTest::keyClicks(form->txtListValue, value);
        click(form->cmdListAdd);
    }
    EXPECT_EQ(entries(), QStringList({ "Small", " ", "Small" }));
    EXPECT_EQ(form->lstListBuild->currentRow(), 2);
    EXPECT_EQ(QApplication::focusWidget(), form->txtListValue) << "Add Value gives the focus back";
    EXPECT_EQ(doc(), QStringLiteral("page"));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FormEditor, ListBuilderHighlightsAndTheSelectedMark)
{
    open();
    tab(2);
    click(form->cmdListRemove);
    EXPECT_TRUE(entries().isEmpty()) << "removing from an empty list does nothing";
    for (const char* value : { "S", "M", "L", "XL" }) {
        type(form->txtListValue, QLatin1String(value));
        click(form->cmdListAdd);
    }
    EXPECT_EQ(highlighted(), QStringLiteral("XL"));
    // The user picks the second entry; removing it highlights the last.
    QListWidget* list = form->lstListBuild;
    // An item view takes its mouse events on the viewport, and visualItemRect() is in viewport
    // coordinates, so the click has to go there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(highlighted(), QStringLiteral("M"));
    click(form->cmdListRemove);
    EXPECT_EQ(entries(), QStringList({ "S", "L", "XL" }));
    // With "M" gone from row 1 its neighbour is "L", yet the highlight goes to the last entry,
    // "XL".
    EXPECT_EQ(highlighted(), QStringLiteral("XL"));

    // The highlighted entry is marked only with the check box.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    type(form->txtListName, QStringLiteral("size"));
    // "L" is highlighted for both adds. The first runs with the check box off and writes no
    // "selected"; the second runs with it on and marks "L".
    add();
    click(form->chkListSelected);
    add();
    EXPECT_EQ(doc(),
        QStringLiteral(
            "<SELECT name=\"size\">\r\n\t<OPTION value=\"S\">S\r\n\t<OPTION value=\"L\">L\r\n"
            "\t<OPTION value=\"XL\">XL\r\n</SELECT><BR>\r\n"
            "<SELECT name=\"size\">\r\n\t<OPTION value=\"S\">S\r\n\t<OPTION value=\"L\" selected>L\r\n"
            "\t<OPTION value=\"XL\">XL\r\n</SELECT><BR>\r\n"));
    EXPECT_TRUE(form->chkListSelected->isChecked()) << "only Checked is cleared by an Add";

    // No entry has to be picked between the clicks, because a removal highlights the last
    // remaining one. Here "L" goes first, then "XL", then "S".
    for (int i = 0; i < 3; ++i)
        click(form->cmdListRemove);
    EXPECT_TRUE(entries().isEmpty());
    click(form->cmdListRemove);
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(FormEditor, ClearCurrentAndClearAllEmptyBoxesAndKeepChoices)
{
    open();
    frmForms& w = *form;
    // Options other than the first are chosen, so that a clear which reset them would be noticed
    // at the end.
    click(w.optFormMethod[1]);
    tab(1);
    click(w.optInputType[1]);
    click(w.chkMark);
    // The text boxes of all six tabs, filled with setText so that the disabled ones get their text
    // as well.
    const QList<QLineEdit*> boxes { w.txtFormAddress, w.txtInputDesc, w.txtInputName, w.txtInputValue,
        w.txtListDesc, w.txtListName, w.txtListValue, w.txtTextDesc, w.txtTextName, w.txtTextValue,
        w.txtTextMax, w.txtTextSize, w.txtTextRows, w.txtTextCols, w.txtTextAccept, w.txtButValue,
        w.txtButImageUrl, w.txtHidName, w.txtHidValue };
    for (QLineEdit* box : boxes)
        box->setText(QStringLiteral("x"));
    w.lstListBuild->addItems({ "a", "b" });
    w.chkListSelected->setChecked(true);

    // Clear Current on the Button tab touches that tab only, and shows "top".
    tab(4);
    click(w.cmdClearCurr);
    for (QLineEdit* box : boxes) {
        // True for the two boxes of the Button tab. Comparing it with "is empty" checks both
        // directions at once: these two must be empty and the others must still hold "x".
        const bool buttonTab = box == w.txtButValue || box == w.txtButImageUrl;
        EXPECT_EQ(box->text().isEmpty(), buttonTab) << qPrintable(box->objectName());
    }
    EXPECT_EQ(w.cboButImageAlign->currentText(), QStringLiteral("top"));
    EXPECT_EQ(entries(), QStringList({ "a", "b" }));

    tab(2);
    click(w.cmdClearCurr);
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_FALSE(w.chkListSelected->isChecked());
    EXPECT_TRUE(w.txtListValue->text().isEmpty());
    EXPECT_EQ(w.txtHidName->text(), QStringLiteral("x"));

    // Puts back what the earlier clear emptied and picks index 4, "left". Without that the checks
    // after Clear All would pass on a state that was there already.
    w.lstListBuild->addItems({ "a" });
    w.chkListSelected->setChecked(true);
    w.cboButImageAlign->setCurrentIndex(4);
    click(w.cmdClearAll);
    for (QLineEdit* box : boxes)
        EXPECT_TRUE(box->text().isEmpty()) << qPrintable(box->objectName());
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_FALSE(w.chkListSelected->isChecked());
    EXPECT_EQ(w.cboButImageAlign->currentText(), QStringLiteral("top"));
    EXPECT_TRUE(w.optFormMethod[1]->isChecked()) << "options stay as chosen";
    EXPECT_TRUE(w.optInputType[1]->isChecked());
    EXPECT_TRUE(w.chkMark->isChecked()) << "Checked stays as it was";

    // A graphical button added after a clear carries the align "top".
    tab(4);
    click(w.optButType[2]);
    type(w.txtButImageUrl, QStringLiteral("go.gif"));
    add();
    // Nothing was loaded in this test, so the document holds just this tag. The alignment was not
    // chosen by hand; it comes from the clear.
    EXPECT_EQ(doc(), QStringLiteral("<INPUT type=\"image\" src=\"go.gif\" align=\"top\"><BR>\r\n"));
}

// Counterpart to the end of the test before: the same steps without a clear. The combo box still
// stands at -1, so the align attribute is left out.
TEST_F(FormEditor, GraphicalButtonOfAFreshWindowHasNoAlign)
{
    open();
    tab(4);
    click(form->optButType[2]);
    type(form->txtButImageUrl, QStringLiteral("go.gif"));
    add();
    EXPECT_EQ(doc(), QStringLiteral("<INPUT type=\"image\" src=\"go.gif\"><BR>\r\n"));
}

TEST_F(FormEditor, AddAndCloseWritesThenClosesAndTheNextOpeningStartsAfresh)
{
    load(QString(), 0);
    open();
    tab(5);
    type(form->txtHidName, QStringLiteral("k"));
    click(form->cmdAddClose);
    // Besides checking, this carries out the pending deletion, so the open() below has to build a
    // new window.
    EXPECT_TRUE(gone());
    EXPECT_EQ(doc(), QStringLiteral("<INPUT type=\"hidden\" name=\"k\">\r\n"));
    open();
    EXPECT_EQ(form->currentTab(), 0);
    EXPECT_TRUE(form->txtHidName->text().isEmpty());
}

TEST_F(FormEditor, FirstOpeningIsCentredOnTheMainWindowAndCutToItsHeight)
{
    window->showNormal();
    window->setGeometry(60, 40, 600, 500);
    // The new geometry has to be processed before it is read, as the sizes below are taken from
    // the window's real frame.
    QApplication::processEvents();
    const QRect main = window->frameGeometry();
    const QSize decoration = main.size() - window->size();
    open();
    // Centred with the designed size; the height then cut to 3830 outer.
    const int outerWidth = 7410 + tw::fromPx(decoration.width());
    // Worked in twips with whole-number division, as pixels would round differently. Without
    // decoration the main window at 60,40 with 600 x 500 pixels gives x = 900 + (9000 - 7410) / 2
    // = 1695, or 113 pixels, and y = 600 + (7500 - 5655) / 2 = 1522, or about 101.
    const int outerHeight = 5655 + tw::fromPx(decoration.height());
    const QPoint centre(tw::px(tw::fromPx(main.x()) + (tw::fromPx(main.width()) - outerWidth) / 2),
        tw::px(tw::fromPx(main.y()) + (tw::fromPx(main.height()) - outerHeight) / 2));
    EXPECT_LE((form->frameGeometry().topLeft() - centre).manhattanLength(), 1)
        << form->frameGeometry().x() << "," << form->frameGeometry().y() << " main " << main.x() << ","
        << main.y() << " " << main.width() << "x" << main.height() << " deco " << decoration.width() << "x"
        << decoration.height();
    EXPECT_EQ(form->width(), tw::px(7410));
    // The cut follows the centring and leaves the top edge alone, so the window stands higher than
    // its final height would suggest. Width is not cut.
    EXPECT_NEAR(form->frameGeometry().height(), tw::px(3830), 1);
    // The row of buttons and the frames are in view.
    for (QWidget* w : { static_cast<QWidget*>(form->cmdAdd), static_cast<QWidget*>(form->fraForm[3]) })
        EXPECT_LE(w->geometry().bottom(), form->height()) << qPrintable(w->objectName());
}

TEST_F(FormEditor, EveryRoadOutStoresThePlaceAndReopeningPutsItThere)
{
    // One way of closing the window per entry. Each must store the place, whether it comes from a
    // key, a button, the window frame or the registry.
    struct Road {
        const char* name;
        std::function<void(frmForms*)> leave;
    } const roads[] = {
        { "Esc", [](frmForms* f) { QTest::keyClick(f->txtFormAddress, Qt::Key_Escape); } },
        { "Close", [](frmForms* f) { click(f->cmdCancel); } },
        { "Add and Close", [](frmForms* f) { click(f->cmdAddClose); } },
        { "close box", [](frmForms* f) { f->close(); } },
        { "shut-down", [](frmForms*) { WindowRegistry::unload(Forms::frmForms); } },
    };
    int step = 0;
    for (const Road& road : roads) {
        open();
        ASSERT_NE(form.data(), nullptr) << road.name;
        // A new place for each road: 20,10 then 27,15 and so on up to 48,30. A value left over
        // from the road before could not pass as this one's.
        const QPoint place(20 + 7 * step, 10 + 5 * step);
        ++step;
        form->move(place);
        road.leave(form);
        ASSERT_TRUE(gone()) << road.name;
        // Pixels are stored as twips: on the first road y = 10 becomes "150" and x = 20 becomes
        // "300".
        EXPECT_EQ(configValue(kTop), QString::number(tw::fromPx(place.y()))) << road.name;
        EXPECT_EQ(configValue(kLeft), QString::number(tw::fromPx(place.x()))) << road.name;
        open();
        EXPECT_EQ(form->frameGeometry().topLeft(), place) << road.name << ": reopened where it was";
        // Clears the way for the next round, whose open() must create a window and not find this
        // one.
        delete form.data();
    }
}

TEST_F(FormEditor, StoredPlacesThatAreNoNumbersOrOffTheScreen)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Opened once without a stored place, to measure the centred position and the frame that the
    // cases below are compared with.
    open();
    // Clamped with the designed size and the frame around it.
    const QSize outer = QSize(tw::px(7410), tw::px(5655)) + form->frameGeometry().size() - form->size();
    const QPoint centred = form->frameGeometry().topLeft();
    delete form.data();
    // "12x" counts as no number although it starts with digits. Too large a value ends at the
    // right and bottom edge, a negative one at 0. The last case shows that the axes are judged
    // separately: top 150 gives y = 10 while the bad left falls back to the centred x.
    struct Case {
        const char* top;
        const char* left;
        QPoint expected;
    } const cases[] = {
        { "abc", "12x", centred },
        { "", "", centred },
        { "99999", "99999", { screen.width() - outer.width(), screen.height() - outer.height() } },
        { "-300", "-1", { 0, 0 } },
        { "150", "abc", { centred.x(), 10 } },
    };
    for (const Case& c : cases) {
        // Stored before open(), since the window takes its place from the settings when it opens.
        saveConfig(kTop, QLatin1String(c.top));
        saveConfig(kLeft, QLatin1String(c.left));
        open();
        EXPECT_LE((form->frameGeometry().topLeft() - c.expected).manhattanLength(), 1)
            << c.top << "," << c.left << " at " << form->frameGeometry().x() << ","
            << form->frameGeometry().y() << " screen " << screen.width() << "x" << screen.height();
        delete form.data();
    }
}

} // namespace
