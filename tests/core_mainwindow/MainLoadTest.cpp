// The main window's load: its steps in their fixed order, what a first start
// sets, stored values it cannot use, and the file pane's folder.
#include "editor/MainLoad.h"

#include "core/CoreHooks.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/Undo.h"
#include "editor/DocumentTabs.h"
#include "editor/EditorWindow.h"
#include "editor/Layout.h"
#include "editor/PaneLists.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"
#include "support/ScriptedDialogs.h"
#include "testkit/EditorTestWindow.h"

#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void store(const char* key, const QString& value)
{
    SaveSettingValue(kConfigSection, kSettingsApp, QString::fromLatin1(key), value);
}

QString stored(const char* key)
{
    return GetSetting(kSettingsApp, kConfigSection, QString::fromLatin1(key));
}

TEST(MainLoad, EachStepFindsWhatItNeedsDoneBeforeIt)
{
    // The window as each step starts: what the steps before it have left.
    struct Seen {
        int boxes = 0;
        bool shown = false;
        bool timer = false;
        int active = 0;
        int selectors = 0;
    };
    QStringList steps;
    QHash<QString, Seen> at;
    MainLoad::setRecorder([&](const QString& step) {
        steps << step;
        const EditorWindow* w = EditorForm;
        at[step] = { w->txtEdit.count(), w->isVisible(), w->Timer1->isActive(), ActiveDocument,
            w->cboStySelect->count() };
    });
    QStringList opened;
    coreHooks().OpenCommandLineFile = [&](const QString& path) {
        opened << path;
        EXPECT_EQ(QDir::currentPath(), EditorForm->PaneFolder) << "the file pane is restored first";
    };
    MainLoad::setCommandLineFile(QStringLiteral("/tmp/page.htm"));
    auto window = createEditorWindowForTest(false);
    MainLoad::setRecorder({});
    coreHooks().OpenCommandLineFile = {};

    // Every step of the table runs, once.
    EXPECT_EQ(QSet<QString>(steps.begin(), steps.end()).size(), steps.size());
    EXPECT_EQ(steps.size(), MainLoad::stepNames().size());
    const auto before = [&](const char* first, const char* then) {
        const qsizetype a = steps.indexOf(QLatin1String(first));
        const qsizetype b = steps.indexOf(QLatin1String(then));
        EXPECT_GE(a, 0) << first;
        EXPECT_LT(a, b) << first << " runs before " << then;
    };
    // The colour table is built from the stored colours, before any document gets them.
    before("ReadColorSettings", "PrepareTemplateBox");
    before("PrepareTemplateBox", "CreateFirstDocument");
    // The history's tables exist before the first document, which is only the template yet.
    EXPECT_EQ(at["CreateUndoTables"].boxes, 1);
    before("CreateUndoTables", "CreateFirstDocument");
    // Pictures go onto toolbars that are shown.
    EXPECT_TRUE(at["LoadToolbarImages"].shown);
    EXPECT_FALSE(at["ShowWindow"].shown);
    // The selector list is written in the element case the settings chose, once.
    before("ReadElementCase", "FillSelectorList");
    EXPECT_EQ(at["FillSelectorList"].selectors, 0);
    EXPECT_GT(at["SetIndentString"].selectors, 0);
    EXPECT_EQ(SelectorCombo, nullptr);
    // The file groups come once the timer runs.
    EXPECT_TRUE(at["LoadGroupNames"].timer);
    EXPECT_FALSE(at["StartTimer"].timer);
    // The history starts from the first document, which is active by then.
    EXPECT_EQ(at["ResetUndoTables"].active, 1);
    EXPECT_EQ(at["ResetUndoTables"].boxes, 2);
    EXPECT_EQ(UndoDocument, 1);
    EXPECT_EQ(UndoTables.caret(1, 0), QStringLiteral("0"));
    // The command-line file opens last, into the finished window.
    EXPECT_EQ(steps.last(), QStringLiteral("OpenCommandLineFile"));
    EXPECT_EQ(opened, QStringList({ "/tmp/page.htm" }));
}

TEST(MainLoad, FirstStartWithAnEmptyStore)
{
    auto window = createEditorWindowForTest(true);
    EXPECT_EQ(stored("frmEditorWinState"), QStringLiteral("2"));
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->txtEdit.count(), 2);
    EXPECT_EQ(window->tabCaption[1]->Caption(), QStringLiteral("Untitled"));
    EXPECT_EQ(window->tabCaption[1]->Tag(), QStringLiteral("Untitled"));
    EXPECT_EQ(ActiveDocument, 1);
    EXPECT_EQ(window->ColorInfo->text(), QStringLiteral("2"));
    EXPECT_FALSE(window->mnuOptionsColorItem[0]->isChecked());
    EXPECT_FALSE(window->mnuOptionsColorItem[1]->isChecked());
    EXPECT_TRUE(window->mnuOptionsColorItem[2]->isChecked());
    EXPECT_TRUE(window->mnuOptionsTagItem[1]->isChecked());
    EXPECT_FALSE(window->mnuOptionsTagItem[2]->isChecked());
    EXPECT_FALSE(window->mnuOptionsTagItem[4]->isChecked());
    EXPECT_TRUE(window->mnuOptionsTagItem[5]->isChecked());
    EXPECT_TRUE(ElementsUpper);
    EXPECT_TRUE(AttributesLower);
    EXPECT_TRUE(window->mnuOptionsItem[4]->isChecked());
    EXPECT_EQ(window->txtEdit[1]->RightMargin(), 0);
    EXPECT_EQ(EditorFontName, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(EditorFontSize, QStringLiteral("8"));
    EXPECT_TRUE(window->mnuOptionsFontItem[2]->isChecked());
    EXPECT_EQ(QStringList({ CommentColor, AttributeColor, TagColor, ValueColor, TextColor, EditorBackColor }),
        QStringList({ "8421504", "2231735", "16711680", "32768", "0", "16777215" }));
    EXPECT_EQ(IndentString, QStringLiteral(" "));
    EXPECT_TRUE(DialogCancelError);
    EXPECT_EQ(window->filList->Path(), QDir::homePath());
    // The folder list's change handler follows the pane, so the shown folder is the remembered one.
    EXPECT_EQ(window->PaneFolder, QDir::homePath());
    EXPECT_EQ(window->Timer1->interval(), 1000);
    EXPECT_EQ(window->mnuEditItem[0]->text(), QStringLiteral("&Undo\tCtrl+Z"));
    EXPECT_EQ(window->mnuEditItem[2]->text(), QStringLiteral("Cu&t\tCtrl+X"));
    EXPECT_EQ(window->mnuEditItem[4]->text(), QStringLiteral("&Paste\tCtrl+V"));
    EXPECT_EQ(window->mnuEditItem[9]->text(), QStringLiteral("Se&lect All\tCtrl+A"));
}

TEST(MainLoad, StoredSettingsAreApplied)
{
    store("TagInfo1", "False");
    store("TagInfo2", "True");
    store("wordwrap", "False");
    store("ColorInfo", "0");
    store("color2", "255");
    store("Option2(0)", "False");
    store("Space", "4");
    store("txtBrowser1", "/usr/bin/firefox");
    auto window = createEditorWindowForTest(false);
    EXPECT_FALSE(ElementsUpper);
    EXPECT_TRUE(window->mnuOptionsTagItem[2]->isChecked());
    EXPECT_FALSE(AttributesLower);
    EXPECT_TRUE(window->mnuOptionsTagItem[4]->isChecked());
    EXPECT_FALSE(window->mnuOptionsTagItem[5]->isChecked());
    EXPECT_FALSE(window->mnuOptionsItem[4]->isChecked());
    EXPECT_EQ(window->txtEdit[1]->RightMargin(), 1000000);
    EXPECT_TRUE(window->mnuOptionsColorItem[0]->isChecked());
    EXPECT_FALSE(window->mnuOptionsColorItem[2]->isChecked());
    EXPECT_EQ(TagColor, QStringLiteral("255"));
    EXPECT_EQ(IndentString, QStringLiteral("    "));
    EXPECT_EQ(BrowserPath2, QStringLiteral("/usr/bin/firefox"));
}

TEST(MainLoad, IndentIsATabWhenChosen)
{
    store("Option2(0)", "True");
    auto window = createEditorWindowForTest(false);
    EXPECT_EQ(IndentString, QStringLiteral("\t"));
}

TEST(MainLoad, StoredNormalPlaceIsPulledOntoTheScreen)
{
    const QSize screen = Layout::screenTwips(nullptr);
    struct Case {
        QString width, height, top, left;
        int expectTop, expectLeft, expectWidth;
    };
    const Case cases[] = {
        // A top below the screen's bottom edge brings the bottom onto it; a negative left becomes 0.
        { "9000", "6000", QString::number(screen.height() + 3000), "-4500", screen.height() - 6000, 0, 9000 },
        // Values that are not numbers take the defaults.
        { "wide", "x", "top", "?", 0, 0, screen.width() - 500 },
        // A left beyond the right edge brings the window's right side onto it.
        { "9000", "6000", "150", QString::number(screen.width()), 150, screen.width() - 9000, 9000 },
    };
    for (const Case& c : cases) {
        store("frmEditorWinState", "0");
        store("frmEditorWidth", c.width);
        store("frmEditorHeight", c.height);
        store("frmEditorTop", c.top);
        store("frmEditorLeft", c.left);
        const Layout::StoredPlace place = Layout::readStoredPlace(screen);
        EXPECT_EQ(place.state, 0);
        EXPECT_EQ(place.top, c.expectTop) << c.top.toStdString();
        EXPECT_EQ(place.left, c.expectLeft) << c.left.toStdString();
        EXPECT_EQ(place.width, c.expectWidth) << c.width.toStdString();
    }
}

TEST(MainLoad, UnusableWindowStatesOpenMaximised)
{
    for (const char* state : { "1", "7", "abc", "2" }) {
        store("frmEditorWinState", state);
        EXPECT_EQ(Layout::readStoredPlace(QSize(19200, 13500)).state, 2) << state;
    }
    store("frmEditorWinState", "0");
    EXPECT_EQ(Layout::readStoredPlace(QSize(19200, 13500)).state, 0);
}

TEST(MainLoad, StoredPaneFolderIsShown)
{
    QTemporaryDir folder;
    store("txtDrive", "/");
    store("txtDir", folder.path());
    auto window = createEditorWindowForTest(false);
    EXPECT_EQ(window->PaneFolder, folder.path());
    EXPECT_EQ(window->dirList->Path(), folder.path());
    EXPECT_EQ(window->filList->Path(), folder.path());
    EXPECT_EQ(QDir::currentPath(), folder.path());
}

TEST(MainLoad, VanishedPaneFolderShowsHomeAndStillOpensTheCommandLineFile)
{
    QString folder;
    {
        QTemporaryDir gone;
        folder = gone.path();
    }
    store("txtDrive", "/");
    store("txtDir", folder);
    QStringList opened;
    const auto hook = coreHooks().OpenCommandLineFile;
    coreHooks().OpenCommandLineFile = [&](const QString& path) { opened << path; };
    MainLoad::setCommandLineFile(QStringLiteral("/tmp/wanted.htm"));
    // Later cases in the same process start the window too: leave neither the
    // file to open nor a hook into this frame behind.
    const auto restore = qScopeGuard([&] {
        MainLoad::setCommandLineFile({});
        coreHooks().OpenCommandLineFile = hook;
    });
    auto window = createEditorWindowForTest(false);
    coreHooks().OpenCommandLineFile = {};
    EXPECT_EQ(window->filList->Path(), QDir::homePath());
    EXPECT_EQ(window->dirList->Path(), QDir::homePath());
    EXPECT_EQ(window->PaneFolder, QDir::homePath());
    EXPECT_EQ(QDir::currentPath(), QDir::homePath());
    EXPECT_EQ(opened, QStringList({ "/tmp/wanted.htm" }));
}

TEST(MainLoad, FewScreenColoursGiveTheBrightTabColours)
{
    setScreenColorCountSource([] { return 256; });
    auto window = createEditorWindowForTest(false);
    setScreenColorCountSource({});
    EXPECT_EQ(ActiveTabColor, QStringLiteral("65535"));
    EXPECT_EQ(InactiveTabColor, QStringLiteral("32896"));
    EXPECT_EQ(window->picTabBox[1]->BackColor(), 65535);
}

TEST(MainLoad, LargeFontsGiveTheNarrowTabs)
{
    setSmallFontsSource([] { return false; });
    auto window = createEditorWindowForTest(false);
    setSmallFontsSource({});
    EXPECT_EQ(TabWidth, 1804);
    EXPECT_EQ(TabCaptionMaxWidth, 1560);
    EXPECT_EQ(tw::width(window->picTabBox[0]), 1800); // 1804 twips to the nearest pixel
}

} // namespace
