// File groups from the group page: the store's layout, the group window's
// guards, the list order and opening a whole group.
#include "editor/FileGroups.h"

#include "PaneFixture.h"
#include "core/DocumentSlots.h"
#include "core/OpenDocument.h"
#include "core/Settings.h"
#include "dialogs/frmGroup.h"
#include "kit/FormNames.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using Dialogs::Answer;
using FileGroups::kApplication;
using FileGroups::kIndexSection;

namespace {

// Checks file groups at both ends: through the group window and the pane's list as a user works
// them, and through the settings store underneath. A group is an entry in the index section plus a
// section of its own, in which each file path is a key and its place is the value. Tests either
// save through the window and read the store back, or seed the store, reload the list and look at
// what the window shows. Answers to message boxes and file dialogs are queued before the click
// that raises them.
SettingPairs stored(const QString& section)
{
    return GetAllSettings(kApplication, section);
}

// Returns the row texts in display order, so a comparison with a list checks the sorting as well.
QStringList entries(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void press(QPushButton* button)
{
    // A disabled button swallows a mouse click without a sign, so the state is checked first and
    // the button's name goes into the failure text.
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// Starts each test from an empty store and a list that agrees with it.
class FileGroupsTest : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        SettingsStore& store = SettingsStore::defaultStore();
        for (const QString& group : store.childSections(kApplication, QString()))
            store.removeSection(kApplication, group);
        // Reloaded after the sections are gone, so that the window's list matches the emptied
        // store.
        FileGroups::reloadGroupList(*window);
    }

    // Writes a group straight into the store, past the checks of the group window. The files a.htm
    // and b.htm become the keys with values "0" and "1"; with no files only the index entry is
    // written. The window learns of it through reloadGroupList. Note that SaveSettingValue takes
    // the section before the application, the reverse of GetAllSettings.
    void seed(const QString& group, const QStringList& files, const QString& mark = QStringLiteral("-1"))
    {
        SaveSettingValue(kIndexSection, kApplication, group, mark);
        for (int i = 0; i < files.size(); ++i)
            SaveSettingValue(group, kApplication, files[i], QString::number(i));
    }

    // Runs `drive` in the group window opened by the button.
    void inGroupWindow(QPushButton* opener, const std::function<void(frmGroup*)>& drive)
    {
        // The click on the opener blocks while the group window is up, so `drive` has to run from
        // within whileModal.
        EXPECT_TRUE(whileModal(
            Forms::frmGroup, [&] { press(opener); },
            [&](QWidget* modal) {
                auto* group = qobject_cast<frmGroup*>(modal);
                ASSERT_NE(group, nullptr);
                drive(group);
            }));
    }
};

TEST_F(FileGroupsTest, ANewGroupStoresItsNameAndItsFilesInSortedPlaces)
{
    // Made and later handed over in the wrong order, so that the places 0 and 1 can only come from
    // sorting.
    const QString p2 = makeFile("p2.htm");
    const QString p1 = makeFile("p1.htm");
    inGroupWindow(window->cmdNew, [&](frmGroup* g) {
        EXPECT_EQ(g->windowTitle(), QStringLiteral("Quorvel - New Group"));
        EXPECT_EQ(g->fraGroupName->title(), QStringLiteral("New Group Name"));
        EXPECT_TRUE(g->txtGroup->isEnabled());
        EXPECT_FALSE(g->cmdSave->isEnabled());
        EXPECT_FALSE(g->cmdRemove->isEnabled());
        // A leading blank never stays.
        QTest::keyClicks(g->txtGroup, QStringLiteral(" "));
        EXPECT_EQ(g->txtGroup->text(), QString());
        QTest::keyClicks(g->txtGroup, QStringLiteral(" pages"));
        EXPECT_EQ(g->txtGroup->text(), QStringLiteral("pages"));
        // A name alone is not enough for Save; a file has to be listed too.
        EXPECT_FALSE(g->cmdSave->isEnabled());
        dialogs.answerFile(QStringList { p2, p1 });
        press(g->cmdAdd);
        EXPECT_EQ(entries(g->lstGroupFiles), (QStringList { p1, p2 }));
        press(g->cmdSave);
    });
    EXPECT_EQ(stored(kIndexSection), (SettingPairs { { "pages", "-1" } }));
    EXPECT_EQ(stored("pages"), (SettingPairs { { p1, "0" }, { p2, "1" } }));
    EXPECT_EQ(entries(window->lstGroup), QStringList { "pages" });
    // Nobody clicked the new group: saving it also selected it and filled the queue.
    EXPECT_EQ(openQueue(), (QStringList { p1, p2 }));
}

TEST_F(FileGroupsTest, EditingAGroupRewritesExactlyTheFilesLeft)
{
    const QStringList files = { at("a.htm"), at("b.htm"), at("c.htm") };
    seed("trio", files);
    // The reload selects the only group, which is what cmdEdit then opens.
    FileGroups::reloadGroupList(*window);
    inGroupWindow(window->cmdEdit, [&](frmGroup* g) {
        EXPECT_EQ(g->windowTitle(), QStringLiteral("Quorvel - Edit Group"));
        EXPECT_EQ(g->fraGroupName->title(), QStringLiteral("Group Name"));
        EXPECT_FALSE(g->txtGroup->isEnabled());
        EXPECT_EQ(g->txtGroup->text(), QStringLiteral("trio"));
        EXPECT_EQ(entries(g->lstGroupFiles), files);
        // The click goes to the viewport, where an item view receives its mouse events, at the
        // centre of row 1, which is b.htm.
        QTest::mouseClick(g->lstGroupFiles->viewport(), Qt::LeftButton, Qt::NoModifier,
            g->lstGroupFiles->visualItemRect(g->lstGroupFiles->item(1)).center());
        press(g->cmdRemove);
        EXPECT_EQ(g->lstGroupFiles->currentRow(), 0);
        press(g->cmdSave);
    });
    // The places are renumbered: c.htm moves from 2 to 1, and no key for b.htm is left behind.
    EXPECT_EQ(stored("trio"), (SettingPairs { { files[0], "0" }, { files[2], "1" } }));
}

TEST_F(FileGroupsTest, TheListShowsMarkedGroupsSortedWithoutCase)
{
    seed("b", {});
    seed("A", {});
    seed("c", { at("x.htm") });
    // In the index but with the mark "0", so it must not show up in the list.
    seed("unmarked", { at("y.htm") }, QStringLiteral("0"));
    seed("ghost", {}); // listed, without a section of its own
    FileGroups::reloadGroupList(*window);
    EXPECT_EQ(entries(window->lstGroup), (QStringList { "A", "b", "c", "ghost" }));
    EXPECT_EQ(window->lstGroup->currentRow(), 0);
    click(window->lstGroup, QStringLiteral("c"));
    EXPECT_EQ(openQueue(), QStringList { at("x.htm") });
    // Clicked after a group with a file, so an empty queue shows that the old content was cleared.
    click(window->lstGroup, QStringLiteral("ghost"));
    EXPECT_EQ(openQueue(), QStringList());
}

TEST_F(FileGroupsTest, NamesThatWouldAddressOtherSectionsAreRefused)
{
    seed("keep", { at("k.htm") });
    const QString file = makeFile("f.htm");
    // The second spelling shows that letter case does not get a reserved name through.
    for (const char* name : { "Group List", "GROUP list", "one\\two" }) {
        SCOPED_TRACE(name);
        inGroupWindow(window->cmdNew, [&](frmGroup* g) {
            g->txtGroup->setText(QLatin1String(name));
            // Save is enabled only with a name and a file, and press() insists on an enabled
            // button, so a file is added before the refusal can be provoked.
            dialogs.answerFile(file);
            press(g->cmdAdd);
            dialogs.answerMessageContaining(Answer::OK, QStringLiteral("choose another name"));
            press(g->cmdSave);
            EXPECT_TRUE(g->isVisible());
        });
    }
    EXPECT_EQ(stored(kIndexSection), (SettingPairs { { "keep", "-1" } }));
    EXPECT_EQ(stored("keep"), (SettingPairs { { at("k.htm"), "0" } }));
}

TEST_F(FileGroupsTest, AddingFilesTakesWebPagesOnceAndRefusesCaseTwinsAndMissingFiles)
{
    const QString site = makeFolder("site");
    for (const char* name : { "a.htm", "b.html", "c.txt", "d.css", "e.gif" })
        makeFile(QStringLiteral("site/") + QLatin1String(name));
    const QString upper = makeFile("other/A.htm");
    const QString lower = makeFile("other/a.htm");
    inGroupWindow(window->cmdNew, [&](frmGroup* g) {
        // The second run offers the same folder again and must add nothing. Of the five files made
        // there, e.gif is left out both times.
        for (int run = 0; run < 2; ++run) {
            dialogs.answerFolder(site);
            press(g->cmdDirectory);
        }
        const QStringList four = { site + "/a.htm", site + "/b.html", site + "/c.txt", site + "/d.css" };
        EXPECT_EQ(entries(g->lstGroupFiles), four);

        // The two paths differ only in case. The first one is taken, the second is refused with a
        // message that names it.
        dialogs.answerFile(upper);
        press(g->cmdAdd);
        dialogs.answerFile(lower);
        dialogs.answerMessageContaining(Answer::OK, lower);
        press(g->cmdAdd);
        EXPECT_EQ(entries(g->lstGroupFiles), QStringList { upper } + four);

        dialogs.answerFile(at("nowhere.htm"));
        dialogs.answerMessage(Answer::OK,
            QStringLiteral("File is not available, or was incorrectly\r\nidentified. Please try again!"),
            QStringLiteral("File access error"));
        press(g->cmdAdd);
        // Still the four pages from the folder and the one upper-case path.
        EXPECT_EQ(g->lstGroupFiles->count(), 5);
        EXPECT_FALSE(g->cmdSave->isEnabled()); // no name yet
    });
}

TEST_F(FileGroupsTest, OpeningAGroupOpensItsFilesInOrderAndDeleteAsksFirst)
{
    const QString c = makeFile("c.htm", "<b>c</b>");
    const QString a = makeFile("a.htm", "<b>a</b>");
    const QString b = makeFile("B.htm", "<b>b</b>");
    // Seeded as c, a, B, gone, yet opened as a, B, c: the order ignores both the stored places and
    // letter case. A plain character order would put B.htm first.
    seed("site", { c, a, b, at("gone.htm") });
    seed("zz", { a });
    FileGroups::reloadGroupList(*window);
    dialogs.answerMessage(Answer::OK, openFailureMessage(at("gone.htm")));
    // A second double click that arrives while the group opens is ignored
    // (it would ask about every file already open).
    bool clickedAgain = false;
    // Queued before the first double click, so it fires as soon as events are handled during that
    // call. The flag is checked right after the call to make sure that it really came in between.
    QTimer::singleShot(0, [&] {
        clickedAgain = true;
        doubleClick(window->lstGroup, QStringLiteral("site"));
    });
    doubleClick(window->lstGroup, QStringLiteral("site"));
    EXPECT_TRUE(clickedAgain);
    QStringList opened;
    // Expecting just these three paths also means that no untitled page is left in a slot.
    for (int slot = 1; slot < kMaxTabBoxes; ++slot)
        if (DocumentSlot(slot).exists())
            opened << DocumentSlot(slot).path();
    EXPECT_EQ(opened, (QStringList { a, b, c }));
    EXPECT_EQ(DocumentSlot::active().box()->Text(), QStringLiteral("<b>c</b>"));

    const QString question = QStringLiteral("Do you really want to delete group \"site\"");
    dialogs.answerMessage(Answer::No, question);
    press(window->cmdDelete);
    EXPECT_EQ(dialogs.lastShown()->message.defaultButton, 1); // No
    EXPECT_EQ(entries(window->lstGroup), (QStringList { "site", "zz" }));
    dialogs.answerMessage(Answer::Yes, question);
    press(window->cmdDelete);
    EXPECT_EQ(entries(window->lstGroup), QStringList { "zz" });
    EXPECT_EQ(stored(kIndexSection), (SettingPairs { { "zz", "-1" } }));
    EXPECT_EQ(stored("site"), SettingPairs());
    // This group shares a.htm with the deleted one and has to keep its own entry.
    EXPECT_EQ(stored("zz"), (SettingPairs { { a, "0" } }));
}

TEST_F(FileGroupsTest, AVeryLongPathCanBeScrolledIntoView)
{
    // 250 characters in all. The path is only listed, never opened, so no such file is needed.
    const QString longPath = QStringLiteral("/srv/") + QString(40, QLatin1Char('d')) + QStringLiteral("/")
        + QString(200, QLatin1Char('n')) + QStringLiteral(".htm");
    seed("long", { longPath });
    FileGroups::reloadGroupList(*window);
    inGroupWindow(window->cmdEdit, [&](frmGroup* g) {
        // Lets the layout settle, since the scroll range depends on the final viewport width.
        QApplication::processEvents();
        const int width = g->lstGroupFiles->fontMetrics().horizontalAdvance(longPath);
        EXPECT_EQ(g->lstGroupFiles->property("horizontalExtent").toInt(), width + 3);
        QScrollBar* bar = g->lstGroupFiles->horizontalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        // The range and the visible width add up to the full extent, so the end of the path can be
        // reached: with an extent of 1500 and a viewport of 400 the maximum has to be 1100.
        EXPECT_EQ(bar->maximum() + g->lstGroupFiles->viewport()->width(), width + 3);
    });
}

TEST_F(FileGroupsTest, NamesAndPathsWithStoreCharactersComeBackAsWritten)
{
    // Blanks, equals signs, brackets and semicolons carry meaning in INI-style text, and the
    // accented letters test the encoding.
    const QStringList names = { "my pages", "a=b", "[section]", "x;y", "caf\u00e9 \u00fcber" };
    const QStringList files = { at("with blank.htm"), at("eq=ual.htm"), at("[br].htm"), at("semi;colon.htm"),
        at("\u00fcmlaut.htm") };
    // Saved through FileGroups and not through seed(), because the writing side is under test as
    // well.
    for (const QString& name : names)
        ASSERT_TRUE(FileGroups::saveGroup(name, files, false));
    FileGroups::reloadGroupList(*window);
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(entries(window->lstGroup), sorted);
    QStringList queued = files;
    queued.sort(Qt::CaseInsensitive);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        click(window->lstGroup, name);
        EXPECT_EQ(openQueue(), queued);
    }
}
