// Option sets: the built-in sets, the user's sets in the settings store, and
// what a hand-edited store does to them.
#include "PrefsFixture.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "platform/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Opens the validator for each test and adds short ways to create a set, answer the overwrite
// question and list the keys of a stored section.
class OptionSets : public PrefsFixture {
protected:
    void SetUp() override
    {
        PrefsFixture::SetUp();
        openValidator();
    }
    // Any message the click may raise must be answered beforehand, so callers queue the answer
    // first. The new set takes its values from the controls as they stand.
    void create(const QString& name)
    {
        prefs()->txtSettingsName->setText(name);
        click(prefs()->cmdSaveConfig);
    }
    void answerOverwrite(Dialogs::Answer answer)
    {
        dialogs.answerMessage(
            answer, "Are you sure you want to overwrite this setting?", "Quorvel Overwrite Confirmation");
    }
    // Keeps the order in which the store returns the keys, which lets a test check the order of
    // writing as well as the names.
    static QStringList keysOf(const QString& section)
    {
        QStringList keys;
        for (const auto& pair : GetAllSettings(kSettingsApp, section))
            keys << pair.first;
        return keys;
    }
};

} // namespace

TEST_F(OptionSets, BuiltInSetsDifferInTagCaseMarkWrapAndEndTags)
{
    struct Case {
        const char* set;
        const char* tagInfo1;
        const char* tagInfo2;
        bool upperTags, upperAttributes, mark;
        const char* wrap;
        bool hideEndtags;
    };
    // For the first set, TagInfo1 decides the case of tags and TagInfo2 that of attributes: True
    // and False give uppercase tags with lowercase attributes, and the reverse swaps them. The
    // last row has both True and still expects lowercase, so that set does not follow them.
    const Case cases[] = {
        { "Quorvel Default", "True", "False", true, false, false, "0", true },
        { "Quorvel Default", "False", "True", false, true, false, "0", true },
        { "HTMLTidy Default", "True", "True", false, false, true, "66", false },
    };
    frmTidyConfig* p = prefs();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.tagInfo1 + " " + c.tagInfo2);
        // Both values must be in the store before the click on Load, since the set is worked out
        // from them at that moment.
        store("Config", "TagInfo1", c.tagInfo1);
        store("Config", "TagInfo2", c.tagInfo2);
        pick(c.set);
        click(p->cmdLoad);
        // Each option is checked twice, in the control and in the engine, because a load that only
        // updated the window would leave validation running with old values.
        EXPECT_EQ(p->chkUppercaseTags->isChecked(), c.upperTags);
        EXPECT_EQ(engine().value("UppercaseTags").toBool(), c.upperTags);
        EXPECT_EQ(p->chkUppercaseAttributes->isChecked(), c.upperAttributes);
        EXPECT_EQ(engine().value("UppercaseAttributes").toBool(), c.upperAttributes);
        EXPECT_EQ(p->chkTidyMark->isChecked(), c.mark);
        EXPECT_EQ(engine().value("TidyMark").toBool(), c.mark);
        EXPECT_TEXT(p->txtWrap->text(), c.wrap);
        EXPECT_EQ(engine().Wrap(), QString(c.wrap).toInt());
        EXPECT_EQ(p->chkHideEndtags->isChecked(), c.hideEndtags);
        EXPECT_EQ(engine().value("HideEndtags").toBool(), c.hideEndtags);
        // What both share.
        EXPECT_TEXT(p->cboCharEncoding->currentText(), "ascii");
        EXPECT_EQ(engine().value("CharEncoding").toInt(), 1);
        EXPECT_TRUE(engine().value("DropEmptyParas").toBool());
        EXPECT_TRUE(engine().value("ShowWarnings").toBool());
        EXPECT_EQ(engine().TabSize(), 4);
    }
}

// Loading must write to the engine even where no control changes. If it relied on change signals
// alone, a value already shown would never be sent again.
TEST_F(OptionSets, ApplyingASetWritesOptionsTheControlsAlreadyShow)
{
    frmTidyConfig* p = prefs();
    // The engine drifted from controls that already show the set's values.
    ASSERT_TRUE(engine().set("HideEndtags", false).ok);
    ASSERT_TRUE(engine().set("Wrap", 50).ok);
    ASSERT_TRUE(engine().set("CharEncoding", 3).ok);
    ASSERT_TRUE(engine().set("AltText", QStringLiteral("left over")).ok);
    // Nothing was picked, so this loads the set selected at opening, whose wrap is 0 and which
    // hides end tags.
    click(p->cmdLoad);
    EXPECT_TRUE(engine().value("HideEndtags").toBool());
    EXPECT_EQ(engine().Wrap(), 0);
    EXPECT_EQ(engine().value("CharEncoding").toInt(), 1);
    EXPECT_TEXT(engine().value("AltText").toString(), "");

    clickOn(p->chkClean);
    p->txtWrap->setText("72");
    create("Mine");
    // The same for a set of the user's own: the engine is moved away from the saved values while
    // the controls still show them.
    ASSERT_TRUE(engine().set("Clean", false).ok);
    ASSERT_TRUE(engine().set("Wrap", 9).ok);
    pick("Mine");
    click(p->cmdLoad);
    EXPECT_TRUE(engine().value("Clean").toBool());
    EXPECT_EQ(engine().Wrap(), 72);
}

TEST_F(OptionSets, CreatingWritesTheMarkAndThe38KeysAndTwiceAsksBeforeOverwriting)
{
    frmTidyConfig* p = prefs();
    clickOn(p->chkClean);
    create("Mine");
    EXPECT_TEXT(entries().join("|"), "Quorvel Default|HTMLTidy Default|Mine");
    // Rows count from 0 and the two built-in sets come first, so the first set a user creates is
    // row 2.
    EXPECT_EQ(p->lstSaved->currentRow(), 2);
    EXPECT_TEXT(stored("Validator", "tidylstSavedItem"), "2");
    EXPECT_TEXT(p->txtSettingsName->text(), "");
    EXPECT_TEXT(stored("Validator\\SavedNames", "Mine"), "-1");
    QStringList expectedKeys;
    for (const auto& row : tidyControlTable())
        expectedKeys << QLatin1String(row.storedKey);
    // The joined texts match only if every key of the control table is there, in the table's
    // order, with no extra one.
    EXPECT_TEXT(keysOf("Validator\\Mine").join(","), expectedKeys.join(","));
    EXPECT_TEXT(stored("Validator\\Mine", "tidychkClean"), "1");
    EXPECT_TEXT(stored("Validator\\Mine", "tidycboIndent"), "No Indent");

    // The same name again, and in other letter case: one question each, one entry, one section.
    clickOn(p->chkClean);
    answerOverwrite(Dialogs::Answer::Yes);
    create("Mine");
    EXPECT_TEXT(stored("Validator\\Mine", "tidychkClean"), "0");
    answerOverwrite(Dialogs::Answer::No);
    clickOn(p->chkWord2000);
    create("MINE");
    // The box was ticked just before, so a write despite the No would have stored 1. The typed
    // name also stays in the box, as the next line checks, where a successful save empties it.
    EXPECT_TEXT(stored("Validator\\Mine", "tidychkWord2000"), "0") << "No leaves the set as it was";
    EXPECT_TEXT(p->txtSettingsName->text(), "MINE");

    create("Other");
    // Creating another set first moves the selection away, so the check for row 2 below shows that
    // overwriting selects the set again. The entry keeps its first spelling although the name was
    // typed in lower case.
    answerOverwrite(Dialogs::Answer::Yes);
    create("mine");
    EXPECT_TEXT(entries().join("|"), "Quorvel Default|HTMLTidy Default|Mine|Other");
    EXPECT_EQ(GetAllSettings(kSettingsApp, "Validator\\SavedNames").size(), 2);
    // The tick from before the refused save is still in the control, and this time it is written.
    EXPECT_TEXT(stored("Validator\\Mine", "tidychkWord2000"), "1");
    EXPECT_EQ(p->lstSaved->currentRow(), 2) << "the set just written is the one selected";
    EXPECT_TEXT(stored("Validator", "tidylstSavedItem"), "2");
}

TEST_F(OptionSets, RefusedNamesLeaveListAndStoreAlone)
{
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        { "", "Need to add a name for your settings!" },
        { "HTMLTidy Default", "Cannot replace HTMLTidy Default settings!" },
        { "Quorvel Default", "Cannot replace Quorvel Default settings!" },
        { "a\\b",
            "Cannot use \"a\\b\" as a settings name.\r\n"
            "A name may not hold a backslash (\\) or be \"SavedNames\"." },
        { "savedNAMES",
            "Cannot use \"savedNAMES\" as a settings name.\r\n"
            "A name may not hold a backslash (\\) or be \"SavedNames\"." },
    };
    // Each refusal must show its own message and leave the two built-in entries and an empty list
    // of saved names. The reserved word is refused in any letter case, as the mixed spelling in
    // the last row shows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.answerMessage(Dialogs::Answer::OK, c.message);
        create(c.name);
        EXPECT_EQ(entries().size(), 2);
        EXPECT_TRUE(GetAllSettings(kSettingsApp, "Validator\\SavedNames").isEmpty());
    }
    // A built-in name in other case is a name of its own.
    create("htmltidy default");
    EXPECT_TEXT(entries().join("|"), "Quorvel Default|HTMLTidy Default|htmltidy default");
}

TEST_F(OptionSets, DeletingTheThirdEntrySelectsTheSecondAndBuiltInsStay)
{
    frmTidyConfig* p = prefs();
    create("First");
    create("Second");
    pick("First");
    dialogs.answerMessage(Dialogs::Answer::Yes, "Are you sure you want to delete the setting \"First\"",
        "Quorvel Delete Confirmation");
    click(p->cmdDelete);
    EXPECT_TEXT(entries().join("|"), "Quorvel Default|HTMLTidy Default|Second");
    // The deleted entry was row 2. The selection goes to the row above it, not to the set that
    // moved up into its place.
    EXPECT_EQ(p->lstSaved->currentRow(), 1);
    EXPECT_TEXT(stored("Validator", "tidylstSavedItem"), "1");
    EXPECT_EQ(stored("Validator\\SavedNames", "First").toStdString(), "(missing)");
    EXPECT_TRUE(GetAllSettings(kSettingsApp, "Validator\\First").isEmpty());
    // Deleting one set must not touch the section of another, so a key of the second set has to be
    // there still.
    EXPECT_NE(stored("Validator\\Second", "tidychkClean").toStdString(), "(missing)");

    pick("Second");
    dialogs.answerMessage(Dialogs::Answer::No);
    click(p->cmdDelete);
    EXPECT_EQ(entries().size(), 3);
    // Both built-in sets refuse to be deleted and to be saved over, each with its own message and
    // without a question first.
    for (const char* builtIn : { "Quorvel Default", "HTMLTidy Default" }) {
        pick(builtIn);
        dialogs.answerMessage(Dialogs::Answer::OK, QStringLiteral("Cannot delete %1 settings!").arg(builtIn));
        click(p->cmdDelete);
        dialogs.answerMessage(
            Dialogs::Answer::OK, QStringLiteral("Cannot replace %1 settings!").arg(builtIn));
        click(p->cmdResave);
    }
    EXPECT_EQ(entries().size(), 3);
}

TEST_F(OptionSets, SaveSettingsOverwritesTheSelectedSetAfterAsking)
{
    frmTidyConfig* p = prefs();
    create("Mine");
    // Index 2 stands for Auto Indent. The save needs no name, because creating the set has already
    // selected it.
    p->cboIndent->setCurrentIndex(2);
    answerOverwrite(Dialogs::Answer::Yes);
    click(p->cmdResave);
    EXPECT_TEXT(stored("Validator\\Mine", "tidycboIndent"), "Auto Indent");
    EXPECT_EQ(entries().size(), 3);
}

TEST_F(OptionSets, ASetCreatedIsListedAndInForceWhenTheValidatorOpensAgain)
{
    frmTidyConfig* p = prefs();
    clickOn(p->chkClean);
    p->txtWrap->setText("72");
    p->cboCharEncoding->setEditText("latin1");
    create("Mine");
    closeValidator();
    // The engine went with the validator, so the values checked after reopening can only come from
    // the store.
    EXPECT_EQ(TidyValidator, nullptr);

    openValidator();
    EXPECT_TEXT(entries().join("|"), "Quorvel Default|HTMLTidy Default|Mine");
    EXPECT_EQ(prefs()->lstSaved->currentRow(), 2);
    EXPECT_TRUE(prefs()->chkClean->isChecked());
    EXPECT_TRUE(engine().value("Clean").toBool());
    EXPECT_EQ(engine().Wrap(), 72);
    EXPECT_EQ(engine().value("CharEncoding").toInt(), 2);
    // Never set in this test: it came from the set in force at the start and was saved along with
    // the changed options.
    EXPECT_TRUE(engine().value("HideEndtags").toBool());
}

TEST_F(OptionSets, HandEditedStoreListsWhatItCanAndReadsBadValuesAsSafeOnes)
{
    // The store is prepared while the validator is closed, since the list of sets is read on
    // opening.
    closeValidator();
    store("Validator\\SavedNames", "Good", "-1");
    store("Validator\\SavedNames", "Skipped", "0");
    // Has a mark but no section of its own, which raises the error message. Reading the list ends
    // there, so the set after it is left out although its section exists.
    store("Validator\\SavedNames", "Broken", "-1");
    store("Validator\\SavedNames", "Later", "-1");
    store("Validator\\Good", "tidychkClean", "1");
    store("Validator\\Good", "tidychkword2000", "yes"); // not a number: clear
    store("Validator\\Good", "tidytxtWrap", "wide"); // refused: the engine's value instead
    store("Validator\\Good", "tidycboCharEncoding", "latin1");
    store("Validator\\Later", "tidychkClean", "1");
    store("Validator", "tidylstSavedItem", "7"); // beyond the list
    // Queued before opening, because the message appears while the validator is being opened.
    dialogs.answerMessageContaining(Dialogs::Answer::OK, "GetAllSettingsErr:");
    openValidator();
    EXPECT_TRUE(dialogs.messageTexts().last().contains("Broken"));
    EXPECT_TEXT(entries().join("|"), "Quorvel Default|HTMLTidy Default|Good");
    // The stored row 7 does not exist in a list of three, so the first entry is selected and the
    // stored number is corrected to 0.
    EXPECT_EQ(prefs()->lstSaved->currentRow(), 0);
    EXPECT_TEXT(stored("Validator", "tidylstSavedItem"), "0");

    frmTidyConfig* p = prefs();
    // Ticked first, so that the cleared box after loading is the work of the load and not just its
    // earlier state.
    clickOn(p->chkWord2000);
    pick("Good");
    click(p->cmdLoad); // no message: a set's bad number is put right quietly
    EXPECT_TRUE(p->chkClean->isChecked());
    EXPECT_FALSE(p->chkWord2000->isChecked());
    EXPECT_FALSE(engine().value("Word2000").toBool());
    EXPECT_EQ(engine().value("CharEncoding").toInt(), 2);
    // The refused word must not stay in the box: it is replaced by a number, and that number has
    // to be the one the engine really uses.
    EXPECT_TRUE(isTidyNumberText(p->txtWrap->text())) << p->txtWrap->text().toStdString();
    EXPECT_EQ(p->txtWrap->text().toInt(), engine().Wrap());
    EXPECT_TRUE(isTidyNumberText(p->txtIndentSpaces->text())) << "a missing key reads as empty, then refused";
}
