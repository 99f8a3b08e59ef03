/*
 * Edits one file group: the constructor builds the controls, then sets them up by NewGroupMode
 * and, for an existing group, loads the files of the entry selected in the main window. Files come
 * in one at a time through addPath, from the file dialog or a folder search, and afterAdding then
 * brings the selection, buttons and scroll width up to date. The list widget holds the entries
 * itself; files() reads them out when they are needed. Nothing is stored until Save, which keeps
 * the window open if the name is refused or the writing fails.
 */
#include "dialogs/frmGroup.h"

#include "core/Globals.h"
#include "core/OpenDocument.h"
#include "core/Settings.h"
#include "editor/EditorWindow.h"
#include "editor/FileGroups.h"
#include "editor/FilePaneMenus.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"
#include "platform/Wildcard.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr int kWidth = 6300;
constexpr int kHeight = 4890;

// Pairs of caption and patterns divided by bars; the patterns within a pair are divided by
// semicolons.
const QString kAddFilter = QStringLiteral("HTML Documents (*.htm;*.html)|*.htm;*.html|Other Web Documents "
                                          "(*.asp;*.dhtml;*.shtml;*.ssi)|*.asp;*.dhtml;"
                                          "*.shtml;*.ssi|Text Files (*.txt)|*.txt|Style Sheets(*.css)|*.css");
} // namespace

frmGroup::frmGroup(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmGroup);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(tw::px(kWidth), tw::px(kHeight));
    // Creates the widgets that the lines below set up, so it has to stay ahead of them.
    buildControls();

    // 1 is a new group; cmdSave_Click tests for 0 to tell saveGroup that an existing one is being
    // edited.
    const bool creating = NewGroupMode == 1;
    setWindowTitle(creating ? QStringLiteral("Quorvel - New Group") : QStringLiteral("Quorvel - Edit Group"));
    fraGroupName->setTitle(creating ? QStringLiteral("New Group Name") : QStringLiteral("Group Name"));
    txtGroup->setEnabled(creating);

    // The name stays empty for a new group, and also when no group is selected. Then no files are
    // loaded, and Save stays off until updateSave finds both a name and a file.
    QString name;
    if (!creating && EditorForm && EditorForm->lstGroup->currentItem())
        name = EditorForm->lstGroup->currentItem()->text();
    txtGroup->setText(name);
    cmdRemove->setEnabled(false);
    if (!name.isEmpty()) {
        FileGroups::LoadGroupFiles(lstGroupFiles, FileGroups::kApplication, name);
        FitListScrollWidth(lstGroupFiles);
    } else {
        cmdSave->setEnabled(false);
    }
    if (owner)
        setWindowPlace(this, centredPlace(windowPlace(owner->window()), kWidth, kHeight), false);
}

void frmGroup::buildControls()
{
    fraGroupName = newFrame(this, QStringLiteral("fraGroupName"), QStringLiteral("New Group Name"));
    placeTwips(fraGroupName, 120, 90, 6060, 780);
    txtGroup = newTextBox(fraGroupName, QStringLiteral("txtGroup"));
    placeTwips(txtGroup, 150, 330, 5760, 315);
    // A name never begins with a blank: one typed (or pasted) first is taken out.
    connect(txtGroup, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited comes from the user's edits and not from setText, so the correction below
        // does not call this handler again. Two blanks pasted before "News" leave the caret at 2;
        // they are cut and it goes to 0. The max covers a caret that stands inside the blanks.
        int blanks = 0;
        while (blanks < text.size() && text[blanks] == QLatin1Char(' '))
            ++blanks;
        if (blanks > 0) {
            const int caret = std::max(0, txtGroup->cursorPosition() - blanks);
            txtGroup->setText(text.mid(blanks));
            txtGroup->setCursorPosition(caret);
        }
        updateSave();
    });

    FraEdit = newFrame(this, QStringLiteral("FraEdit"), QStringLiteral("Edit File Listing"));
    placeTwips(FraEdit, 120, 960, 6060, 3210);
    lstGroupFiles = newControl<QListWidget>(FraEdit, QStringLiteral("lstGroupFiles"));
    placeTwips(lstGroupFiles, 150, 300, 4170, 2760);
    lstGroupFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(lstGroupFiles, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // cmdRemove_Click chooses the next row to select from this.
        LastClickedIndex = lstGroupFiles->row(item);
        if (lstGroupFiles->count() > 0)
            cmdRemove->setEnabled(true);
    });
    // Each entry holds the address of the member that receives the button, so one loop can create,
    // place and connect them alike.
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        int top;
        void (frmGroup::*click)();
    } buttons[] = {
        { &cmdAdd, "cmdAdd", "Add File", 300, &frmGroup::cmdAdd_Click },
        { &cmdDirectory, "cmdDirectory", "Add Directory", 780, &frmGroup::cmdDirectory_Click },
        { &cmdRemove, "cmdRemove", "Remove File", 1260, &frmGroup::cmdRemove_Click },
    };
    for (const auto& b : buttons) {
        *b.button = newButton(FraEdit, QLatin1String(b.name), QLatin1String(b.caption));
        placeTwips(*b.button, 4440, b.top, 1470, 375);
        fitCaption(*b.button);
        connect(*b.button, &QPushButton::clicked, this, b.click);
    }
    cmdSave = newButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    placeTwips(cmdSave, 3480, 4320, 1215, 375);
    connect(cmdSave, &QPushButton::clicked, this, &frmGroup::cmdSave_Click);
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    placeTwips(cmdCancel, 4965, 4320, 1215, 375);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGroup::cmdCancel_Click);
}

QStringList frmGroup::files() const
{
    QStringList entries;
    for (int i = 0; i < lstGroupFiles->count(); ++i)
        entries << lstGroupFiles->item(i)->text();
    return entries;
}

// The exact match is tested first, so a path already listed counts as success without a message.
// Both callers ignore the result: a path refused for its case is left out and the rest of the
// batch goes on.
bool frmGroup::addPath(const QString& path)
{
    const QStringList entries = files();
    if (entries.contains(path))
        return true;
    const QString clash = FileGroups::caseClashMessage(entries, path);
    if (!clash.isEmpty()) {
        Dialogs::MsgBox(clash, Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
        return false;
    }
    FileGroups::insertSorted(lstGroupFiles, path);
    return true;
}

// A group needs a name and at least one file to be saved. This runs after typing and after adding;
// cmdRemove_Click turns Save off itself when the list runs empty.
void frmGroup::updateSave()
{
    const bool named = !txtGroup->text().isEmpty();
    cmdSave->setEnabled(named && lstGroupFiles->count() > 0);
}

void frmGroup::afterAdding()
{
    if (lstGroupFiles->count() > 0)
        lstGroupFiles->setCurrentRow(0);
    updateSave();
    cmdRemove->setEnabled(lstGroupFiles->count() > 0);
    FitListScrollWidth(lstGroupFiles);
}

void frmGroup::cmdAdd_Click()
{
    if (!EditorForm || !EditorForm->CMDialog1)
        return;
    // The dialog object belongs to the main window and may hold settings from an earlier use, so
    // filter, name and flags are set again.
    CommonDialog& dialog = *EditorForm->CMDialog1;
    dialog.Filter = kAddFilter;
    dialog.FileName.clear();
    dialog.Flags = kOpenDialogFlags;
    if (dialog.ShowOpen() != CommonDialog::Result::OK || dialog.FileNames.isEmpty()) {
        cmdRemove->setEnabled(lstGroupFiles->count() > 0);
        return;
    }
    const QStringList chosen = dialog.FileNames;
    // Goes from the last chosen file to the first; insertSorted finds the place for each, so this
    // order does not show in the list.
    for (auto it = chosen.crbegin(); it != chosen.crend(); ++it) {
        // Brings different spellings to one form, such as "C:/web/../web/a.htm" to "C:/web/a.htm",
        // since addPath compares the text.
        const QString path = QDir::cleanPath(*it);
        if (!QFileInfo::exists(path)) {
            Dialogs::MsgBox(
                QStringLiteral("File is not available, or was incorrectly\r\nidentified. Please try again!"),
                Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QStringLiteral("File access error"), 0,
                this);
            cmdRemove->setEnabled(lstGroupFiles->count() > 0);
            return;
        }
        addPath(path);
    }
    afterAdding();
}

void frmGroup::cmdDirectory_Click()
{
    // BrowseForFolder takes no arguments and answers through globals: this window's name goes in
    // here, and BrowseResultOK tells whether a folder was chosen.
    BrowseOwnerWindow = QStringLiteral("frmGroup");
    BrowseForFolder();
    if (BrowseResultOK != 0) {
        ChosenFolder = BrowseChosenFolder();
        // A file that matches two patterns is entered once, as addPath passes over duplicates.
        // Folder and name are simply joined, so ChosenFolder has to end with a separator.
        for (const char* pattern : { "*.htm", "*.txt", "*.sht", "*.css" })
            for (const QString& name : filesMatching(ChosenFolder, QLatin1String(pattern)))
                addPath(ChosenFolder + name);
    } else {
        ChosenFolder.clear();
    }
    afterAdding();
}

void frmGroup::cmdRemove_Click()
{
    const int row = lstGroupFiles->currentRow();
    // takeItem hands ownership of the item to the caller, so it must be deleted here.
    if (row >= 0)
        delete lstGroupFiles->takeItem(row);
    // Selects the row above the last clicked one, so that Remove can be pressed again. After a
    // click on row 3 of five entries (0 to 4), the selection goes to 2, then with three left to
    // min(2, 2) = 2, then with two left to min(2, 1) = 1. An empty list gives -1, which is no
    // selection.
    if (LastClickedIndex >= 1)
        lstGroupFiles->setCurrentRow(std::min(LastClickedIndex - 1, lstGroupFiles->count() - 1));
    else if (lstGroupFiles->count() > 0)
        lstGroupFiles->setCurrentRow(0);
    if (lstGroupFiles->count() == 0) {
        cmdRemove->setEnabled(false);
        cmdSave->setEnabled(false);
    }
    FitListScrollWidth(lstGroupFiles);
}

void frmGroup::cmdSave_Click()
{
    const QString name = txtGroup->text();
    const QString refused = FileGroups::refusedGroupName(name);
    if (!refused.isEmpty()) {
        Dialogs::MsgBox(refused, Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
        return;
    }
    const SettingsResult saved = FileGroups::saveGroup(name, files(), NewGroupMode == 0);
    if (!saved) {
        Dialogs::MsgBox(QStringLiteral("The group could not be saved: ") + saved.error, Dialogs::Buttons::OK,
            Dialogs::Icon::Exclamation, QString(), 0, this);
        return;
    }
    // Ends this dialog before the main window is shown; the group list there is filled again last,
    // from what was just saved.
    accept();
    backToMainWindow();
    if (EditorForm)
        FileGroups::reloadGroupList(*EditorForm);
}

void frmGroup::cmdCancel_Click()
{
    reject();
    backToMainWindow();
}

// Calls the tab box's click handler with ActiveDocument, so the main window takes the same path as
// for a click there. Without an editor window nothing happens.
void frmGroup::backToMainWindow()
{
    if (EditorWindow* w = EditorForm) {
        w->show();
        w->picTabBox_Click(ActiveDocument);
    }
}
