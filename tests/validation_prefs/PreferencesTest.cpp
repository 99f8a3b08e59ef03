// The preferences window: its tabs, and each option control writing its
// option into the engine.
#include "PrefsFixture.h"
#include "core/Globals.h"
#include "platform/tidy/TidyObject.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace {

// Opens the validator before each test, so prefs() has a window to return from the first line of a
// test on.
class Preferences : public PrefsFixture {
protected:
    // The base SetUp has to run first: it switches to the test's own settings store, and the
    // preferences load from that store as soon as the validator opens.
    void SetUp() override
    {
        PrefsFixture::SetUp();
        openValidator();
    }
    QStringList tabs() const
    {
        QStringList captions;
        for (int i = 0; i < prefs()->tbsOptions->count(); ++i)
            captions << prefs()->tbsOptions->tabText(i);
        return captions;
    }
    // Types as a user would, key by key, so the box reports every intermediate text: "72" passes
    // through "7". The tab comes first because boxes on other tabs are disabled. Selecting the old
    // text lets the first key replace it in one change; clearing the box instead would pass
    // through empty text, which the number boxes refuse with a message.
    void typeInto(QLineEdit* box, const QString& text)
    {
        showTabOf(box);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

} // namespace

TEST_F(Preferences, LoadsHiddenWithSixTabsAndTheProgramsSetInForce)
{
    frmTidyConfig* p = prefs();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isVisible());
    EXPECT_TEXT(p->windowTitle(), "HTML Tidy Validator Preferences");
    EXPECT_TEXT(tabs().join("|"), "General|Markup|Cleanup|Encoding|Layout|Operation");
    // Tab captions, tool tips and fraConfig share one index: 5 is Operation here and 3 is Encoding
    // on the next line.
    EXPECT_TEXT(p->tbsOptions->tabToolTip(5), "Set operation options");
    EXPECT_TEXT(p->fraConfig[3]->title(), "Encoding Options");
    EXPECT_TEXT(entries().join("|"), "Quorvel Default|HTMLTidy Default");
    EXPECT_EQ(p->lstSaved->currentRow(), 0);
    // Loading alone already stores the selected row, without a click in the list.
    EXPECT_TEXT(stored("Validator", "tidylstSavedItem"), "0");
    // Upper-case elements and lower-case attributes, no wrapping, optional end tags omitted.
    EXPECT_TRUE(p->chkUppercaseTags->isChecked());
    EXPECT_TRUE(engine().value("UppercaseTags").toBool());
    EXPECT_FALSE(engine().value("UppercaseAttributes").toBool());
    EXPECT_EQ(engine().Wrap(), 0);
    EXPECT_TRUE(engine().value("HideEndtags").toBool());
    EXPECT_EQ(engine().value("CharEncoding").toInt(), 1);
    EXPECT_TEXT(p->txtWrap->text(), "0");
    EXPECT_EQ(p->txtWrap->alignment() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(p->txtWrap->maxLength(), 3);
    EXPECT_EQ(p->txtTabSize->maxLength(), 2);
    // In a check box text "&&" stands for one ampersand, so the user reads &quot and &#39.
    EXPECT_TEXT(p->chkQuoteMarks->text(), "Force quotes to &&quot and apostrophes to &&#39");
}

TEST_F(Preferences, EveryControlWritesItsOptionAtOnce)
{
    frmTidyConfig* p = prefs();
    // Each check box both ways; Show errors only is the option turned round.
    for (const auto& row : tidyControlTable()) {
        // chkAltDoctype switches between two sources of the Doctype text rather than setting a
        // true or false option, so it has a test of its own.
        if (row.kind != TidyControlKind::Check
            || QLatin1String(row.control) == QLatin1String("chkAltDoctype"))
            continue;
        SCOPED_TRACE(row.control);
        // The lookup goes by object name, so a control renamed without its table row fails here.
        auto* box = p->findChild<QCheckBox*>(QLatin1String(row.control));
        ASSERT_NE(box, nullptr);
        showTabOf(box);
        // Two clicks test both states whatever the box starts with, and leave it as it was found
        // for the rows that follow.
        for (int round = 0; round < 2; ++round) {
            box->click();
            // For an inverted row the option is the opposite of the tick: a ticked box gives true
            // != true, so the option must be false.
            EXPECT_EQ(engine().value(QLatin1String(row.option)).toBool(), box->isChecked() != row.inverted);
        }
    }
    struct TextCase {
        QLineEdit* box;
        const char* option;
        const char* typed;
        QVariant expected;
    };
    const TextCase texts[] = {
        { p->txtNewEmptyTags, "NewEmptyTags", "spacer", "spacer" },
        { p->txtNewInlineTags, "NewInlineTags", "price, vat", "price, vat" },
        { p->txtNewBlockLevelTags, "NewBlockLevelTags", "note", "note" },
        { p->txtNewPreTags, "NewPreTags", "listing", "listing" },
        { p->txtAltText, "AltText", "picture", "picture" },
        { p->txtIndentSpaces, "IndentSpaces", "4", 4 },
        { p->txtTabSize, "TabSize", "3", 3 },
        { p->txtWrap, "Wrap", "72", 72 },
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.option);
        typeInto(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(engine().value(c.option), c.expected);
    }
    // Emptying a tag list clears its option.
    p->txtNewInlineTags->clear();
    EXPECT_TEXT(engine().value("NewInlineTags").toString(), "");

    struct ComboCase {
        QComboBox* box;
        const char* option;
        const char* text;
        QVariant expected;
    };
    // The order of the rows counts. "klingon" expects 2 only because the latin1 row before it left
    // 2 in the engine; moved below the utf8 row it would have to expect 3.
    const ComboCase combos[] = {
        { p->cboDoctype, "Doctype", "strict", "strict" },
        { p->cboDoctype, "Doctype", "omit", "omit" },
        { p->cboCharEncoding, "CharEncoding", "utf8", 3 },
        { p->cboCharEncoding, "CharEncoding", "macroman", 5 },
        { p->cboCharEncoding, "CharEncoding", "latin1", 2 }, // typed, not in the list
        { p->cboCharEncoding, "CharEncoding", "klingon", 2 }, // no match: unchanged
        { p->cboIndent, "Indent", "Auto Indent", 2 },
        { p->cboIndent, "Indent", "Indent Blocks", 1 },
        { p->cboIndent, "Indent", "indent blocks", 1 },
    };
    for (const auto& c : combos) {
        SCOPED_TRACE(c.text);
        // findText gives -1 for a text outside the list, and such a text is typed into the combo's
        // edit field instead. The list lookup is case-sensitive, so "indent blocks" takes the
        // typing path too.
        const int listed = c.box->findText(QString::fromUtf8(c.text));
        showTabOf(c.box);
        if (listed >= 0) {
            c.box->setCurrentIndex(listed);
        } else {
            c.box->lineEdit()->selectAll();
            QTest::keyClicks(c.box->lineEdit(), QString::fromUtf8(c.text));
        }
        EXPECT_EQ(engine().value(c.option), c.expected);
    }
}

// Two controls compete for the Doctype option. The identifier wins only while its box is ticked
// and holds text; in the other cases the combo's choice stands.
TEST_F(Preferences, PublicIdentifierTakesOverTheDoctypeOnlyWhenTickedAndGiven)
{
    frmTidyConfig* p = prefs();
    p->cboDoctype->setCurrentIndex(p->cboDoctype->findText("strict"));
    EXPECT_FALSE(p->txtPubIdent->isEnabled());
    typeInto(p->txtPubIdent, "ignored"); // not ticked: nothing happens
    EXPECT_TEXT(engine().value("Doctype").toString(), "strict");
    // Empties the box so that the tick below meets an empty identifier, the case in which "strict"
    // has to stay.
    p->txtPubIdent->clear();

    clickOn(p->chkAltDoctype);
    EXPECT_TRUE(p->txtPubIdent->isEnabled());
    EXPECT_FALSE(p->cboDoctype->isEnabled());
    EXPECT_TEXT(engine().value("Doctype").toString(), "strict") << "an empty identifier leaves the combo's";
    typeInto(p->txtPubIdent, "-//W3C//DTD HTML 4.01//EN");
    EXPECT_TEXT(engine().value("Doctype").toString(), "-//W3C//DTD HTML 4.01//EN");

    // Unticking hands the option back to the combo but leaves the identifier in its box, which is
    // why the next tick brings it back without any typing.
    clickOn(p->chkAltDoctype);
    EXPECT_TRUE(p->cboDoctype->isEnabled());
    EXPECT_TEXT(engine().value("Doctype").toString(), "strict");
    clickOn(p->chkAltDoctype);
    EXPECT_TEXT(engine().value("Doctype").toString(), "-//W3C//DTD HTML 4.01//EN");
}

// A refused text raises one message and is replaced by the value the engine still holds, so box
// and engine agree again afterwards.
TEST_F(Preferences, NumberBoxesRefuseWhatIsNoNumberAndPutTheEnginesValueBack)
{
    frmTidyConfig* p = prefs();
    // Index 4 is the Layout tab.
    p->tbsOptions->setCurrentIndex(4);
    const QString plain = "Positive numeric values are required!";
    const QString wrap = plain + "\r\nAn entry of the number \"0\" results in \r\nwrapping being disabled.";
    typeInto(p->txtWrap, "40");
    typeInto(p->txtIndentSpaces, "3");
    struct Case {
        QLineEdit* box;
        const char* option;
        const char* typed;
        const char* after;
    };
    // The values to come back are those in force before each case: 40 and 3 were typed just above,
    // while 4 is the tab size the engine already had.
    const Case cases[] = {
        { p->txtWrap, "Wrap", "-", "40" },
        { p->txtWrap, "Wrap", "1e1", "40" },
        { p->txtIndentSpaces, "IndentSpaces", "x", "3" },
        { p->txtTabSize, "TabSize", "-1", "4" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The answer is queued before the text changes, because the message comes up while setText
        // is still running. The count of pending answers then shows that it really appeared.
        dialogs.answerMessage(Dialogs::Answer::OK, c.box == p->txtWrap ? wrap : plain);
        // The text goes in whole. Typed key by key, "1e1" would first be accepted as "1",
        // overwrite the 40 and be refused only at the "e".
        c.box->setText(QString::fromUtf8(c.typed));
        EXPECT_TEXT(c.box->text(), c.after);
        EXPECT_EQ(engine().value(c.option).toString().toStdString(), c.after);
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
    }
    // Deleting the last digit empties the box, which is refused as well.
    typeInto(p->txtTabSize, "7");
    p->txtTabSize->end(false);
    dialogs.answerMessage(Dialogs::Answer::OK, plain);
    // The cursor stands behind the only digit, so Backspace leaves empty text; the refusal then
    // puts back the 7 held by the engine.
    QTest::keyClick(p->txtTabSize, Qt::Key_Backspace);
    EXPECT_TEXT(p->txtTabSize->text(), "7");
    EXPECT_EQ(engine().TabSize(), 7);

    // A fraction is a number: passed on as typed, the engine keeps the whole part.
    typeInto(p->txtWrap, "2.5");
    // The steps "2", "2." and "2.5" all count as numbers, so no message appears and nothing is put
    // back: the box keeps 2.5 while the engine holds 2. The text just fits the limit of three
    // characters.
    EXPECT_TEXT(p->txtWrap->text(), "2.5");
    EXPECT_EQ(engine().Wrap(), 2);
}

TEST_F(Preferences, TabsShowOneFrameAndCtrlTabWalksForwardOnly)
{
    frmTidyConfig* p = prefs();
    // A child widget is visible only when its window is, so the frame checks need the window
    // shown.
    p->show();
    QApplication::setActiveWindow(p);
    p->tbsOptions->setCurrentIndex(4);
    // Besides being hidden, the frames of the other tabs are disabled, which is why the fixture
    // selects a control's tab before using it.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p->fraConfig[size_t(i)]->isEnabled(), i == 4) << i;
    EXPECT_TRUE(p->fraConfig[4]->isVisible());
    EXPECT_FALSE(p->fraConfig[0]->isVisible());

    // The keys go to controls inside the window, not to the tab bar, so the window has to catch
    // them wherever the focus is.
    QTest::keyClick(p->chkClean, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(p->tbsOptions->currentIndex(), 5);
    QTest::keyClick(p->chkShowWarnings, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(p->tbsOptions->currentIndex(), 0) << "Operation is followed by General";
    // Shift+Tab can arrive as Backtab or as Tab with the Shift modifier, so both forms are sent.
    QTest::keyClick(p->lstSaved, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(p->lstSaved, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(p->tbsOptions->currentIndex(), 0) << "Ctrl+Shift+Tab does nothing";
    p->hide();
}

TEST_F(Preferences, PreferencesButtonShowsTheWindowModalAndOkHidesIt)
{
    bool sawModal = false;
    // Clicking cmdConfig does not return while the modal window is open. The timer is therefore
    // set beforehand and fires inside that window's event loop; its click on OK ends the loop and
    // lets the test go on.
    QTimer::singleShot(0, [&] {
        sawModal = prefs()->isVisible() && prefs()->isModal();
        prefs()->cmdOK->click();
    });
    click(m_validator->cmdConfig);
    EXPECT_TRUE(sawModal);
    EXPECT_FALSE(prefs()->isVisible());
    EXPECT_NE(prefs(), nullptr) << "OK hides, never unloads";
}

TEST_F(Preferences, ShowErrorsOnlyDecidesTheCountLabels)
{
    // The image has no alt attribute, which Tidy warns about, so there is a warning to suppress.
    load(QStringLiteral("<!DOCTYPE html>\r\n<title>t</title>\r\n<p><img src=\"a.png\"></p>\r\n"));
    // One click ticks Show errors only, an inverted control, and so turns the ShowWarnings option
    // off.
    clickOn(prefs()->chkShowWarnings);
    EXPECT_FALSE(engine().value("ShowWarnings").toBool());
    validate();
    EXPECT_TEXT(m_validator->lblErrors->text(),
        "0 errors found in file (Warnings have been suppressed in Preferences)");
    EXPECT_TEXT(m_validator->lblWarnings->text(), "");
}

TEST_F(Preferences, ClosingTheValidatorUnloadsThePreferencesAndStoresTheirPlace)
{
    // A QPointer turns null when its window is deleted, which makes the unloading testable; a
    // plain pointer would be left dangling.
    QPointer<frmTidyConfig> p = prefs();
    p->move(120, 90);
    click(m_validator->cmdCancel);
    EXPECT_TRUE(p.isNull());
    // Only the presence of the two values is checked, not that they equal the 90 and 120 given to
    // move.
    EXPECT_NE(stored("Config", "frmTidyConfigTop").toStdString(), "(missing)");
    EXPECT_NE(stored("Config", "frmTidyConfigLeft").toStdString(), "(missing)");
}
