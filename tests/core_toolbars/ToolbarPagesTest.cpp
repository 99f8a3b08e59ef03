/*
 * Checks the toolbar pages behind the tab strip: which buttons and pictures each one has, which
 * page lies in front and where the tips come from. Tab t shows page t - 1, and
 * Toolbars::pageToolbar maps that page to one of toolbars 2 to 11, while toolbar 1 stays outside
 * the strip. A tab click loads the pictures of the chosen page and strips the others, so the tests
 * count icons before and after. The last tests call the loading and user button functions
 * directly.
 */
#include "ToolbarTest.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "editor/ToolbarPictures.h"
#include "editor/Toolbars.h"
#include "editor/frmEditor.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QSet>
#include <QToolBar>

namespace {

using Toolbars::buttonKey;

// The page name whose pictures serve toolbar n.
QString pageNameOf(int toolbar)
{
    if (toolbar == 1)
        return QStringLiteral("InitialLoad");
    // Searches pageToolbar backwards instead of keeping a second table, so the two cannot drift
    // apart. A toolbar that belongs to no page gives an empty name.
    for (int page = 0; page <= 9; ++page)
        if (Toolbars::pageToolbar(page) == toolbar)
            return QString::number(page);
    return {};
}

int iconCount(int toolbar)
{
    int n = 0;
    // Counts the pictures shown at this moment; the number drops to 0 when another page is chosen.
    for (QAction* a : EditorForm->toolbar(toolbar)->actions())
        if (!a->icon().isNull())
            ++n;
    return n;
}

int keyedCount(int toolbar)
{
    int n = 0;
    // Separators and placeholders have no key, so this is the number of icons a fully loaded page
    // must show.
    for (QAction* a : EditorForm->toolbar(toolbar)->actions())
        if (!buttonKey(a).isEmpty())
            ++n;
    return n;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ToolbarPages : public ToolbarTest { };

TEST_F(ToolbarPages, EveryKeyedButtonHasItsTipAndAPictureUnderItsOwnKey)
{
    // Buttons per toolbar, separators and placeholders included.
    const int expectedCount[12] = { 0, 25, 19, 23, 8, 8, 10, 11, 15, 11, 10, 27 };
    QSet<QString> resourcesUsed;
    // Toolbars are numbered from 1, so slot 0 of the count table is a filler and n can be used as
    // the index directly.
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(QStringLiteral("Toolbar%1").arg(n).toStdString());
        QToolBar* bar = EditorForm->toolbar(n);
        ASSERT_NE(bar, nullptr);
        const QList<QAction*> actions = bar->actions();
        ASSERT_EQ(actions.size(), expectedCount[n]);
        QHash<QString, QString> resourceOfKey;
        for (const Toolbars::Picture& pic : Toolbars::pictures(pageNameOf(n))) {
            // A repeated key would silently replace the earlier entry in the hash, so it is caught
            // before the insert.
            EXPECT_FALSE(resourceOfKey.contains(pic.key)) << pic.key.toStdString();
            resourceOfKey.insert(pic.key, pic.resource);
            resourcesUsed.insert(pic.resource);
        }
        QSet<QString> keys;
        for (int i = 0; i < actions.size(); ++i) {
            const QString key = buttonKey(actions[i]);
            // The live action is compared with the design table at the same index, which also
            // proves the order of the buttons.
            const Toolbars::Button& designed = Toolbars::buttons(n).at(i);
            EXPECT_EQ(key, designed.key) << "button " << i + 1;
            if (key.isEmpty())
                continue;
            EXPECT_FALSE(keys.contains(key)) << "key twice: " << key.toStdString();
            keys.insert(key);
            EXPECT_FALSE(actions[i]->toolTip().isEmpty()) << key.toStdString();
            if (n != 11) { // the user page's tips come from the settings
                EXPECT_EQ(actions[i]->toolTip(), designed.toolTip) << key.toStdString();
            }
            ASSERT_TRUE(resourceOfKey.contains(key)) << "no picture for " << key.toStdString();
            const QPixmap pm = ToolbarPictures::picture(resourceOfKey.value(key));
            ASSERT_FALSE(pm.isNull()) << resourceOfKey.value(key).toStdString();
            EXPECT_EQ(pm.height(), 16);
            // META is the one picture that is 17 pixels wide; the rest are 16 by 16.
            EXPECT_EQ(pm.width(), resourceOfKey.value(key) == "META" ? 17 : 16);
        }
        // The loop has shown that each key is unique and has a picture. Equal sizes then mean that
        // no picture is left without a button.
        EXPECT_EQ(keys.size(), resourceOfKey.size()) << "a picture without its button";
    }
    // The browser pane has its own toolbar outside the eleven, so its pictures are added by hand
    // before the totals are compared.
    for (const Toolbars::Picture& pic : Toolbars::pictures("toolBrowse"))
        resourcesUsed.insert(pic.resource);
    // Counts distinct resources, as one picture may serve more than one button. Together with the
    // two checks below it shows that no stored picture goes unused and no name is listed twice.
    EXPECT_EQ(resourcesUsed.size(), 126);
    EXPECT_EQ(ToolbarPictures::names().size(), 126);
    EXPECT_EQ(QSet<QString>(ToolbarPictures::names().begin(), ToolbarPictures::names().end()), resourcesUsed);
}

TEST_F(ToolbarPages, TheLoadShowsTheStandardAndGeneralPicturesOnly)
{
    // Toolbar 1 has 25 entries but 19 pictures, because the entries without a key carry none.
    EXPECT_EQ(iconCount(1), 19);
    EXPECT_EQ(iconCount(3), 18);
    for (int n : { 2, 4, 5, 6, 7, 8, 9, 10, 11 })
        EXPECT_EQ(iconCount(n), 0) << "Toolbar" << n;
    EXPECT_EQ(EditorForm->TabStrip1->SelectedItem(), 1);
    EXPECT_EQ(frontPage(), EditorForm->btnTabContainer[0]);
}

TEST_F(ToolbarPages, TheChosenPageComesToTheFrontWithItsPicturesAndTheOthersLoseTheirs)
{
    EditorForm->TabStrip1->setSelectedItem(2); // Fonts
    EXPECT_EQ(frontPage(), EditorForm->btnTabContainer[1]);
    EXPECT_EQ(iconCount(2), keyedCount(2));
    EXPECT_EQ(iconCount(3), 0);
    // Image list 2 is shared by the pages and bound to the toolbar in front.
    EXPECT_EQ(Toolbars::imageList(*EditorForm, 2)->boundTo(), EditorForm->Toolbar2);

    EditorForm->TabStrip1->setSelectedItem(3); // Tables
    EXPECT_EQ(frontPage(), EditorForm->btnTabContainer[2]);
    EXPECT_EQ(iconCount(2), 0);
    EXPECT_EQ(iconCount(4), keyedCount(4));
    // The shared list holds just the 7 pictures of this page, so it was emptied of the Fonts
    // pictures and not merely added to.
    EXPECT_EQ(Toolbars::imageList(*EditorForm, 2)->count(), 7);

    // Going back to a page that was stripped has to load its pictures again.
    EditorForm->TabStrip1->setSelectedItem(2);
    EXPECT_EQ(iconCount(2), keyedCount(2));
    EXPECT_EQ(iconCount(4), 0);
    // The standard toolbar keeps its pictures throughout.
    EXPECT_EQ(iconCount(1), 19);

    // Every page in turn, the user page last.
    for (int tab = 1; tab <= 10; ++tab) {
        EditorForm->TabStrip1->setSelectedItem(tab);
        const int shown = Toolbars::pageToolbar(tab - 1);
        EXPECT_EQ(frontPage(), EditorForm->btnTabContainer[tab - 1]);
        // Exactly one of toolbars 2 to 11 may have icons after each click, namely the one of the
        // chosen page.
        for (int n = 2; n <= 11; ++n)
            EXPECT_EQ(iconCount(n), n == shown ? keyedCount(n) : 0) << "tab " << tab << " Toolbar" << n;
    }
}

TEST_F(ToolbarPages, ATabClickGivesTheFocusBackToTheActiveDocument)
{
    // Puts the focus on the strip first; otherwise the document could still hold it from before
    // and the check would prove nothing.
    EditorForm->TabStrip1->setFocus();
    EditorForm->TabStrip1->setSelectedItem(4);
    EXPECT_EQ(EditorForm->focusWidget(), activeBox());
}

TEST_F(ToolbarPages, UserTipsComeFromTheSettingsOnEveryTabClick)
{
    SaveSettingValue(kConfigSection, kSettingsApp, "UDBtip3", "Signature");
    SaveSettingValue(kConfigSection, kSettingsApp, "UDBtip5", "");
    // User button n stands at position 2n - 1, since another entry follows each button: button 3
    // is at position 5. The 14 buttons thus span the 27 entries of the toolbar.
    auto tipOf
        = [](int n) { return EditorWindow::toolbarButton(EditorForm->Toolbar11, 2 * n - 1)->toolTip(); };
    EXPECT_EQ(tipOf(3), "Undefined"); // before any tab click
    EditorForm->TabStrip1->setSelectedItem(1); // any tab, even the one already shown
    EXPECT_EQ(tipOf(3), "Signature");
    // A tip saved as empty text falls back to "Undefined", just like button 14, for which this
    // test saves none.
    EXPECT_EQ(tipOf(5), "Undefined");
    EXPECT_EQ(tipOf(14), "Undefined");
}

TEST_F(ToolbarPages, TheShownButtonsCarryTheTipsOfTheirActions)
{
    for (const char* key : { "New", "Print", "TIDY", "About" }) {
        QAction* a = button(1, key);
        QWidget* w = EditorForm->Toolbar1->widgetForAction(a);
        ASSERT_NE(w, nullptr) << key;
        // The widget the user points at must show the tip of its action, so both are compared and
        // not the action alone.
        EXPECT_EQ(w->toolTip(), a->toolTip()) << key;
    }
    EXPECT_EQ(button(1, "Print")->toolTip(), "Print Current Document");
    EXPECT_EQ(button(4, "Table2")->toolTip(), "Table "); // the trailing blank is part of the tip
}

TEST_F(ToolbarPages, TheBrowserPaneToolbarGetsItsPicturesOnceAndIsMarkedFull)
{
    // Opens the window again in the form that has a browser pane; the cast below fails if it is
    // another kind.
    reopen(true);
    auto* browser = qobject_cast<frmEditor*>(window.get());
    ASSERT_NE(browser, nullptr);
    QToolBar* bar = browser->toolBrowse;
    // The toolbar is filled afresh with known keys, held in the data of each action, so the result
    // does not depend on what it contained.
    bar->clear();
    for (const char* key : { "Back", "Forward", "Stop", "Refresh", "Home" }) {
        QAction* a = bar->addAction(key);
        a->setData(QString::fromLatin1(key));
    }
    bar->addSeparator();
    Toolbars::LoadToolbarImages("toolBrowse");
    for (QAction* a : bar->actions())
        EXPECT_EQ(a->icon().isNull(), a->isSeparator()) << a->text().toStdString();
    EXPECT_EQ(bar->property("Tag").toString(), "full");
    EXPECT_EQ(Toolbars::imageList(*EditorForm, 3)->count(), 6);
    // The other toolbars are not touched.
    EXPECT_EQ(iconCount(1), 19);
    EXPECT_EQ(iconCount(3), 18);
}

TEST_F(ToolbarPages, UnknownPageNamesLoadNothing)
{
    // "10" is one past the last page, and "initialload" differs from a valid name only in case.
    // The count of 18 must neither grow nor fall, so an unknown name does not strip the shown page
    // either.
    for (const char* name : { "10", "-1", "", "initialload", "General" }) {
        Toolbars::LoadToolbarImages(name);
        EXPECT_EQ(iconCount(3), 18) << name;
    }
}

TEST_F(ToolbarPages, UserButtonWritesItsStoredTextAndAnUnsavedOneWritesNothing)
{
    // The caret stands between the two letters, which makes the place of the inserted text
    // visible.
    load("ab", 1);
    SaveSettingValue(kConfigSection, kSettingsApp, "UDBaction2", "line one\nline two");
    Toolbars::Toolbar11_ButtonClick("USER1");
    EXPECT_EQ(activeBox()->Text(), "ab");
    Toolbars::Toolbar11_ButtonClick("USER2");
    // The stored line feed is written as a carriage return and line feed. The inserted text is
    // therefore 8 + 2 + 8 = 18 characters long, and the caret ends after it at 1 + 18 = 19.
    EXPECT_EQ(activeBox()->Text(), "aline one\r\nline twob");
    EXPECT_EQ(activeBox()->SelStart(), 1 + 18);
}

} // namespace
