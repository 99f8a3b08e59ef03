/*
 * Runs the common dialogs and the folder browser against answers queued beforehand, so that no
 * test waits for a user. An answer has to be queued before the call that uses it; the test then
 * checks the state left behind and, in most cases, the request the dialog was shown with. Requests
 * gather in shown() in the order of the calls, cancelled ones included, so an index there counts
 * all earlier dialogs of that test. CommonDialog keeps its results in its own properties, while
 * BrowseForFolder leaves them in globals.
 */
#include "platform/CommonDialog.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CommonDialog, KeepsItsStateBetweenUsesAndOnCancel)
{
    ScriptedDialogs dialogs;
    CommonDialog dialog;
    dialog.Filter = QStringLiteral("HTML Files (*.htm;*.html)|*.htm;*.html|All Files (*.*)|*.*");
    dialog.InitDir = QStringLiteral("/srv/www");
    dialog.DialogTitle = QStringLiteral("Save As");
    dialog.Flags = CommonDialog::OverwritePrompt;
    dialog.FileName = QStringLiteral("Untitled");

    // The filter holds two pairs of label and patterns. Filter numbers count from 1, so 2 is the
    // second pair, "All Files".
    dialogs.answerFile(QStringLiteral("/srv/www/site/index.htm"), 2);
    ASSERT_EQ(CommonDialog::Result::OK, dialog.ShowSave());
    EXPECT_EQ(QStringLiteral("/srv/www/site/index.htm"), dialog.FileName);
    EXPECT_EQ(QStringLiteral("index.htm"), dialog.FileTitle);
    EXPECT_EQ(2, dialog.FilterIndex);

    dialogs.cancelFile();
    EXPECT_EQ(CommonDialog::Result::Cancelled, dialog.ShowSave());
    EXPECT_EQ(QStringLiteral("/srv/www/site/index.htm"), dialog.FileName);
    EXPECT_EQ(2, dialog.FilterIndex);

    ASSERT_EQ(2, dialogs.shown().size());
    const Dialogs::FileDialogRequest& second = dialogs.shown()[1].file;
    EXPECT_EQ(Dialogs::FileDialogKind::Save, second.kind);
    // The second showing starts from the file chosen in the first, no longer from "Untitled".
    EXPECT_EQ(QStringLiteral("/srv/www/site/index.htm"), second.fileName);
    EXPECT_EQ(dialog.Filter, second.filter);
    EXPECT_EQ(2, second.filterIndex);
    // The starting folder stays as it was set, though the chosen file lay in a folder below it.
    EXPECT_EQ(QStringLiteral("/srv/www"), second.initialDir);
    EXPECT_EQ(QStringLiteral("Save As"), second.title);
    EXPECT_TRUE(second.overwritePrompt);
}

TEST(CommonDialog, MultiSelectInTheRootFolderGivesCleanPaths)
{
    ScriptedDialogs dialogs;
    CommonDialog dialog;
    dialog.Flags = CommonDialog::AllowMultiselect | CommonDialog::FileMustExist;
    // The first path has a doubled slash at the root, the third a doubled slash and a "." step.
    // Both must come out cleaned, and the first of the list also becomes FileName.
    dialogs.answerFile(
        QStringList { QStringLiteral("//a.htm"), QStringLiteral("/b.htm"), QStringLiteral("/x//y/./c.htm") });
    ASSERT_EQ(CommonDialog::Result::OK, dialog.ShowOpen());
    EXPECT_TRUE(dialogs.shown()[0].file.multiSelect);
    EXPECT_TRUE(dialogs.shown()[0].file.fileMustExist);
    EXPECT_EQ(
        (QStringList { QStringLiteral("/a.htm"), QStringLiteral("/b.htm"), QStringLiteral("/x/y/c.htm") }),
        dialog.FileNames);
    EXPECT_EQ(QStringLiteral("/a.htm"), dialog.FileName);
}

TEST(CommonDialog, ColourAndFontRoundTripThroughTheirProperties)
{
    ScriptedDialogs dialogs;
    CommonDialog dialog;
    // The number holds red in its lowest byte and blue in its highest: 0x332211 is red 0x11, green
    // 0x22, blue 0x33. The answer AB, CD, EF therefore comes back as 0xEFCDAB.
    dialog.Color = 0x332211;
    dialogs.answerColor(QColor(0xAB, 0xCD, 0xEF));
    ASSERT_EQ(CommonDialog::Result::OK, dialog.ShowColor());
    EXPECT_EQ(QColor(0x11, 0x22, 0x33), dialogs.shown()[0].initialColor);
    EXPECT_EQ(0xEFCDAB, dialog.Color);
    dialogs.cancelColor();
    EXPECT_EQ(CommonDialog::Result::Cancelled, dialog.ShowColor());
    EXPECT_EQ(0xEFCDAB, dialog.Color);

    dialog.FontName = QStringLiteral("Courier New");
    dialog.FontSize = 10;
    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPointSizeF(12);
    chosen.setBold(true);
    dialogs.answerFont(chosen);
    ASSERT_EQ(CommonDialog::Result::OK, dialog.ShowFont());
    // Index 2, because the two colour dialogs, one of them cancelled, were recorded first.
    EXPECT_EQ(10.0, dialogs.shown()[2].initialFont.pointSizeF());
    EXPECT_EQ(QStringLiteral("DejaVu Sans"), dialog.FontName);
    EXPECT_EQ(12.0, dialog.FontSize);
    EXPECT_TRUE(dialog.FontBold);
    EXPECT_FALSE(dialog.FontItalic);

    dialogs.answerPrint(false);
    EXPECT_EQ(CommonDialog::Result::Cancelled, dialog.ShowPrinter());
}

TEST(BrowseForFolder, ChosenFolderFillsTheGlobalsWithPathNulAndFiller)
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    dialogs.answerFolder(dir.path());
    BrowseForFolder();
    EXPECT_EQ(QStringLiteral("Select directory of files to be added"), dialogs.shown()[0].title);
    EXPECT_NE(0, BrowseResultOK);
    // The global has a fixed length of 512: the path, a NUL, then filler. A reader must cut it at
    // the NUL, as BrowseChosenFolder does before it ends the folder with a slash.
    EXPECT_EQ(512, BrowseResultPath.size());
    EXPECT_EQ(dir.path() + QChar(0), BrowseResultPath.left(dir.path().size() + 1));
    EXPECT_EQ(dir.path() + QLatin1Char('/'), BrowseChosenFolder());

    dialogs.answerFolder(QStringLiteral("/"));
    BrowseForFolder();
    EXPECT_NE(0, BrowseResultOK);
    EXPECT_EQ(QStringLiteral("/"), BrowseChosenFolder()) << "a root folder must not give \"//\"";
}

TEST(BrowseForFolder, CancelOrANonFolderGivesNoPath)
{
    ScriptedDialogs dialogs;
    dialogs.cancelFolder();
    // Both answers are queued up front and used in order: the first pass of the loop meets the
    // cancel, the second the folder that does not exist.
    dialogs.answerFolder(QStringLiteral("/no/such/folder/anywhere"));
    for (int i = 0; i < 2; ++i) {
        // A leftover other than 0, so that the 0 checked below must have been written by this
        // call.
        BrowseResultOK = 7;
        BrowseForFolder();
        EXPECT_EQ(0, BrowseResultOK);
        // On failure the path is 512 blanks with no NUL, and the chosen folder must then be empty,
        // not a lone slash that would mean the root.
        EXPECT_EQ(QString(512, QLatin1Char(' ')), BrowseResultPath);
        EXPECT_EQ(QString(), BrowseChosenFolder());
    }
}
