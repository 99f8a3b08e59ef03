/*
 * Drives the script window against a real editor window, from opening it to the page that lands in
 * a document. A test opens frmScript through WindowRegistry, picks a tab, fills its controls and
 * clicks cmdAdd; the active document must then hold what the matching page function returns for
 * the same options. The globals EditorForm, ActiveDocument, ElementsUpper and AttributesLower
 * carry state between the two windows, so the fixture sets up and puts back what it can. Modeless
 * windows disappear through the event loop, which is why tests hold them in a QPointer and wait
 * for it to become null.
 */
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "platform/StatusBar.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"
#include "scripts/NavigationPages.h"
#include "scripts/Register.h"
#include "scripts/ScriptControls.h"
#include "scripts/frmScript.h"
#include "support/ScriptedDialogs.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ScriptAdd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the ASSERT below: TearDown runs even after a fatal failure in SetUp and
        // would otherwise restore the member defaults instead of the real values.
        m_savedElements = ElementsUpper;
        m_savedAttributes = AttributesLower;
        m_editor = createEditorWindowForTest(false);
        ASSERT_NE(EditorForm, nullptr);
        // Has to come before the first WindowRegistry::open, which finds the window by its name.
        registerScriptsWindows();
    }
    void TearDown() override
    {
        // Tests with a refused Add can end with the window still open. It goes before the editor,
        // which is its parent and would delete it as a child.
        if (QWidget* w = WindowRegistry::find("frmScript"))
            delete w;
        m_editor.reset();
        // The global must not keep pointing to the editor that was just destroyed.
        EditorForm = nullptr;
        ElementsUpper = m_savedElements;
        AttributesLower = m_savedAttributes;
    }

    // Looks up ActiveDocument at each call, so after a successful Add the same expression means
    // the new document, no longer the one filled before.
    RichTextBox* active() const { return EditorForm->txtEdit[ActiveDocument]; }

    // Gives the active document some text, so that NewDocument cannot reuse it.
    void fillActive(const QString& text)
    {
        active()->setText(text);
        setDocumentModified(ActiveDocument, true);
    }

    // Opens the window or finds the one already open, contents included. The EXPECT doesn't end
    // the test, so the result is null when nothing of this type is loaded under the name.
    frmScript* openModeless()
    {
        EXPECT_TRUE(WindowRegistry::open("frmScript", WindowRegistry::ShowMode::Modeless));
        return qobject_cast<frmScript*>(WindowRegistry::find("frmScript"));
    }

    std::unique_ptr<EditorWindow> m_editor;
    bool m_savedElements = true;
    bool m_savedAttributes = true;
};

TEST_F(ScriptAdd, AddAtOnceWritesTheAutoJumpPageIntoANewModifiedDocument)
{
    fillActive("<P>mine</P>");
    const int mine = ActiveDocument;
    QPointer<frmScript> w = openModeless();
    ASSERT_TRUE(w);
    w->cmdAdd->click();

    EXPECT_NE(ActiveDocument, mine);
    // The marks aren't set in this test, so the expected page relies on both being true at the
    // start. The empty options stand for untouched controls.
    EXPECT_EQ(active()->Text(), autoJumpPage({}, CaseSettings { true, true }));
    EXPECT_EQ(active()->SelStart(), active()->Text().size());
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
    EXPECT_EQ(EditorForm->tabCaption[ActiveDocument]->Tag(), "Untitled");
    EXPECT_EQ(EditorForm->StatusBar1->Panels(2).Text(), "Untitled");
    EXPECT_EQ(EditorForm->txtEdit[mine]->Text(), "<P>mine</P>");
    // The window outlives the click and is deleted by the event loop, which qWaitFor keeps
    // running; a plain check for null here would come too early.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
}

TEST_F(ScriptAdd, EachNavigationTabWritesItsPageInTheMenuCase)
{
    ElementsUpper = false;
    AttributesLower = false;
    // Must equal the two globals set above: the window reads the globals, while the expected pages
    // are built from this copy.
    const CaseSettings cases { false, false };
    // Tab numbers start at 1. The expected page is given the window because the row for tab 2 asks
    // it for its own options; that row therefore checks that the page arrives, not how the
    // controls are read.
    const struct {
        int tab;
        std::function<void(frmScript&)> fill;
        std::function<QString(const frmScript&)> expected;
    } rows[] = {
        { 1,
            [](frmScript& w) {
                w.txtHref->setText("next.test");
                w.txtTime->setText("3");
            },
            [&](const frmScript&) {
                return autoJumpPage({ "next.test", "3" }, cases);
            } },
        { 2,
            [](frmScript& w) {
                w.chkNetscape->click();
                w.cboNetscape->setCurrentIndex(2);
            },
            [&](const frmScript& w) { return browserCheckPage(w.browserCheckOptions(), cases); } },
        { 3,
            [](frmScript& w) {
                w.txtComboName->setText("Home");
                w.txtComboURL->setText("home.test");
                w.cmdComboAdd->click();
            },
            [&](const frmScript&) {
                ComboScriptOptions o;
                o.entries = { { "Home", "home.test" } };
                return comboScriptPage(o, cases);
            } },
        { 7,
            [](frmScript& w) {
                w.Check1[FeatureMenu]->click();
                w.txtWindowUrl->setText("menu.html");
            },
            [&](const frmScript&) {
                NewWindowOptions o;
                o.url = "menu.html";
                o.features[FeatureMenu] = true;
                return newWindowPage(o, cases);
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tab);
        fillActive("taken");
        // Opening gives a window with default contents only because the previous row waited for
        // its own to be gone; otherwise the registry would hand back the old one with its old
        // entries.
        QPointer<frmScript> w = openModeless();
        ASSERT_TRUE(w);
        w->TabStrip->setSelectedItem(row.tab);
        row.fill(*w);
        // Built before the click, while the window and its controls surely exist.
        const QString expected = row.expected(*w);
        // Both sides of the later comparison come from the same page functions, so this fixed text
        // is what proves that the lower-case setting really takes effect.
        EXPECT_TRUE(expected.startsWith("<html>\r\n<head>"));
        w->cmdAdd->click();
        EXPECT_EQ(active()->Text(), expected);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    }
}

TEST_F(ScriptAdd, EachEffectTabWritesItsPageIntoANewModifiedDocument)
{
    ElementsUpper = false;
    AttributesLower = false;
    const CaseSettings cases { false, false };
    // Takes the eight tabs missing from the navigation table. Expected options are written out by
    // hand and not read from the window, so these rows also check how each control maps to its
    // option.
    const struct {
        int tab;
        std::function<void(frmScript&)> fill;
        std::function<QString()> expected;
    } rows[] = {
        { 4, [](frmScript& w) { w.Option1[5]->click(); },
            [&] { return datePage({ DateFormat::MonthDateYear }, cases); } },
        { 5, [](frmScript& w) { w.txtAudio->setText("song.mid"); },
            [&] { return audioPlayPage({ "song.mid" }, cases); } },
        { 6,
            [](frmScript& w) {
                // The first box starts with a sample sentence; clearing it gives the empty first
                // line in the expected options.
                w.txtScroller[0]->clear();
                w.txtScroller[2]->setText("third");
                // The leading blank and zero must vanish: the page has to equal the one built for
                // "250".
                w.cboScrollerPause->setEditText(" 0250");
                w.cboScrollerDelay->setEditText("20");
            },
            [&] {
                TextScrollerOptions o;
                o.lines = { "", "", "third" };
                o.pause = "250";
                o.delay = "20";
                // The result can come without a page, as for a refused number; 250 and 20 are
                // accepted, so it can be dereferenced.
                return *textScrollerPage(o, cases).page;
            } },
        { 8, [](frmScript&) {}, [&] { return timePage(cases); } },
        { 9,
            [](frmScript& w) {
                // The box starts checked, so this click turns it off, which empties the first
                // statement and rewrites the second to "Last revised on". Text typed into those
                // two before the click would be lost.
                w.chkTimeUsed->click();
                w.txtDateRev[2]->setText("by hand");
            },
            [&] {
                return revisedDatePage({ false, "", "Last revised on", "by hand" }, cases);
            } },
        { 10,
            [](frmScript& w) {
                // Order matters: All checks the nine boxes, then the click on index 4 clears that
                // one. The other way round, All would check it again.
                w.cmdAll->click();
                w.chkSearch[4]->click();
                w.optSearchFrame->click();
            },
            [&] {
                SearchOptions o;
                o.services.fill(true);
                o.services[4] = false;
                o.inFrame = true;
                return searchPage(o, cases);
            } },
        { 11,
            [](frmScript& w) {
                w.Slider1->setValue(19);
                w.txtAutoScroll->setText("0.5");
            },
            [&] {
                return *autoScrollPage({ 19, "0.5" }, cases).page;
            } },
        { 12,
            [](frmScript& w) {
                // Filled before flashing is chosen, and still part of the expected options:
                // switching the mode must not drop the text.
                w.txtStatus[3]->setText("fourth");
                w.optStatusFlash->click();
                w.cboStatusPause->setEditText("750");
            },
            [&] {
                StatusBarOptions o;
                o.flash = true;
                o.lines[3] = "fourth";
                o.flashDelay = "750";
                return statusBarPage(o, cases);
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tab);
        // Keeps the page from landing in the document at hand, so that each row gets one more. The
        // table can't grow past what kMaxTabBoxes allows.
        fillActive("taken");
        const int mine = ActiveDocument;
        QPointer<frmScript> w = openModeless();
        ASSERT_TRUE(w);
        w->TabStrip->setSelectedItem(row.tab);
        row.fill(*w);
        const QString expected = row.expected();
        EXPECT_TRUE(expected.startsWith("<html>\r\n"));
        w->cmdAdd->click();
        EXPECT_NE(ActiveDocument, mine);
        EXPECT_EQ(active()->Text(), expected);
        EXPECT_TRUE(isDocumentModified(ActiveDocument));
        EXPECT_EQ(EditorForm->tabCaption[ActiveDocument]->Tag(), "Untitled");
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    }
}

TEST_F(ScriptAdd, ANumberBoxWithoutANumberIsNamedAndNothingIsWritten)
{
    const struct {
        int tab;
        std::function<QWidget*(frmScript&)> fill; // gives the box that is refused
        const char* message;
    } rows[] = {
        { 6,
            [](frmScript& w) -> QWidget* {
                // A whole number, yet refused with the same message as "abc" in the next row: the
                // value must also lie within a range.
                w.cboScrollerPause->setEditText("40000");
                return w.cboScrollerPause;
            },
            "\"Pause between lines\"" },
        { 6,
            [](frmScript& w) -> QWidget* {
                w.cboScrollerPause->setEditText("abc");
                return w.cboScrollerPause;
            },
            "\"Pause between lines\"" },
        { 11,
            [](frmScript& w) -> QWidget* {
                w.txtAutoScroll->setText("soon");
                return w.txtAutoScroll;
            },
            "\"Seconds to pause before Auto Scroll activates\"" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        fillActive("taken");
        const int mine = ActiveDocument;
        const int count = documentCount();
        QPointer<frmScript> w = openModeless();
        ASSERT_TRUE(w);
        w->TabStrip->setSelectedItem(row.tab);
        // Kept for the focus check at the end. The focus may sit in the line edit inside an
        // editable combo box, which is why a descendant of the box counts too.
        QWidget* box = row.fill(*w);
        // The answer must be in place before the click, because the message appears during it. No
        // pending answer afterwards proves that a message with this text was shown.
        ScriptedDialogs dialogs;
        dialogs.answerMessageContaining(Dialogs::Answer::OK, row.message);
        w->cmdAdd->click();
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        EXPECT_EQ(documentCount(), count);
        EXPECT_EQ(ActiveDocument, mine);
        EXPECT_EQ(active()->Text(), "taken");
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        // Back in the box, to put it right.
        EXPECT_TRUE(box == w->focusWidget() || box->isAncestorOf(w->focusWidget()));
        // A refused Add leaves the window open, and the next row would otherwise get it back with
        // the bad value still in it.
        delete w.data();
    }
}

TEST_F(ScriptAdd, AtTheDocumentLimitNothingIsWrittenOverTheActiveSelection)
{
    fillActive("first");
    // The loop ends only because each new document is filled at once; an untouched one would be
    // reused by NewDocument and the count would stop growing.
    while (EditorForm->picTabBox.count() < kMaxTabBoxes) {
        ASSERT_TRUE(NewDocument());
        fillActive(QStringLiteral("doc %1").arg(ActiveDocument));
    }
    const int activeBefore = ActiveDocument;
    const int count = documentCount();
    const QString text = active()->Text();
    // Selects two characters so that a stray insertion would show: in "doc 5" it would replace
    // "oc" and change the text compared below.
    active()->setSelStart(1);
    active()->setSelLength(2);
    // Cleared on purpose, since fillActive had set it; only then can the final check tell whether
    // Add touched the document.
    setDocumentModified(ActiveDocument, false);

    QPointer<frmScript> w = openModeless();
    ScriptedDialogs dialogs;
    dialogs.answerMessageContaining(Dialogs::Answer::OK, "maximum allowed");
    w->cmdAdd->click();

    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_EQ(ActiveDocument, activeBefore);
    EXPECT_EQ(documentCount(), count);
    EXPECT_EQ(active()->Text(), text);
    EXPECT_FALSE(isDocumentModified(ActiveDocument));
    // The window stays, with what was filled in, until the user closes it.
    EXPECT_TRUE(w);
}

TEST_F(ScriptAdd, ToolbarOpensModelessOwnedByTheMainWindowOnce)
{
    QPointer<frmScript> w = openModeless();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->parentWidget(), EditorForm);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    w->txtHref->setText("kept");
    // A second open must return the same window and leave its contents alone, not build or reset
    // one.
    EXPECT_EQ(openModeless(), w.data());
    EXPECT_EQ(w->txtHref->text(), "kept");
    EXPECT_EQ(EditorForm->findChildren<frmScript*>().size(), 1);
}

TEST_F(ScriptAdd, MenuOpensModalOwnedByTheMainWindowAndCloseUnloadsIt)
{
    QPointer<QWidget> seen;
    QString name;
    bool modal = false;
    QWidget* owner = nullptr;
    // Queued before the menu call, which blocks until the dialog ends; the timer fires inside the
    // dialog's own event loop. The captured locals stay alive for the same reason. Without a modal
    // window the name stays empty and the first check fails.
    QTimer::singleShot(0, [&] {
        seen = QApplication::activeModalWidget();
        if (!seen)
            return;
        name = seen->objectName();
        modal = seen->isModal();
        owner = seen->parentWidget();
        if (auto* w = qobject_cast<frmScript*>(seen.data()))
            w->cmdClose->click();
    });
    // Tools > Script Editor (F11).
    EditorForm->mnuToolsItem_Click(11);
    EXPECT_EQ(name, "frmScript");
    EXPECT_TRUE(modal);
    EXPECT_EQ(owner, EditorForm);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.isNull(); }));
    EXPECT_FALSE(WindowRegistry::isLoaded("frmScript"));
}

TEST_F(ScriptAdd, ModalAddWritesThePageAndEndsTheDialog)
{
    fillActive("taken");
    // Again queued ahead of the blocking call; the click on Add is what lets open return.
    QTimer::singleShot(0, [] {
        if (auto* w = qobject_cast<frmScript*>(QApplication::activeModalWidget())) {
            w->txtHref->setText("modal.test");
            w->cmdAdd->click();
        }
    });
    WindowRegistry::open("frmScript", WindowRegistry::ShowMode::Modal);
    EXPECT_EQ(active()->Text(), autoJumpPage({ "modal.test", "0" }, CaseSettings { true, true }));
    // Needs no wait, unlike the modeless case: once the modal open has returned, the window must
    // already be unloaded.
    EXPECT_FALSE(WindowRegistry::isLoaded("frmScript"));
}

} // namespace
