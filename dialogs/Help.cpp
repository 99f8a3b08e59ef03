/*
 * Opens the help files and the About window from the Help menu. A menu item is turned into a file
 * name, the folders are searched in order, and the path found is handed to ShowHelp through
 * CurrentHelpFile, which is set only for the length of that call. registerHandlers must run before
 * the menu items can reach any of this.
 */
#include "dialogs/Help.h"

#include "core/EditorShell.h"
#include "core/WindowRegistry.h"
#include "dialogs/frmAbout.h"
#include "editor/EditorWindow.h"
#include "kit/FormNames.h"
#include "kit/WindowOpener.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace Help {

QString CurrentHelpFile;

namespace {

QStringList& injectedFolders()
{
    static QStringList folders;
    return folders;
}

// Empties the current help file however the item ends.
struct ResetHelpFile {
    ~ResetHelpFile() { CurrentHelpFile.clear(); }
};

} // namespace

QString helpFileName(int item)
{
    // Index 0 is a filler so that item numbers index the table directly; the range check below
    // must grow with the table.
    static const char* const names[]
        = { nullptr, "HelpCenter.hlp", "Quorvel.hlp", "wdghtml40.hlp", "Css.hlp", "QuorvelTutorial.hlp" };
    return item >= 1 && item <= 5 ? QString::fromLatin1(names[item]) : QString();
}

void setHelpFolders(const QStringList& folders)
{
    injectedFolders() = folders;
}

QStringList helpFolders()
{
    // An empty list counts as not set and brings back the default folders.
    if (!injectedFolders().isEmpty())
        return injectedFolders();
    return { QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) };
}

void ShowHelp(QWidget* owner, int command, const QString& data)
{
    (void)data;
    if (CurrentHelpFile.trimmed().isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("No Help File Available"), Dialogs::Buttons::OK, Dialogs::Icon::None,
            QString(), 0, owner);
        return;
    }
    switch (command) {
    case kHelpQuit:
        // The viewer is a program of its own: nothing of ours to close.
        return;
    // These three act alike: the file is opened as a whole and `data` plays no part.
    case kHelpContents:
    case kHelpHelpOnHelp:
    case kHelpPartialKey:
        Launcher::openUrl(QUrl::fromLocalFile(CurrentHelpFile));
        return;
    default:
        Dialogs::MsgBox(QStringLiteral("Invalid Help Command Value"), Dialogs::Buttons::OK,
            Dialogs::Icon::None, QString(), 0, owner);
    }
}

void showHelpItem(int item)
{
    // Declared first so that every return below clears the file, including those after a missing
    // name or a failed search.
    const ResetHelpFile reset;
    const QString name = helpFileName(item);
    if (name.isEmpty())
        return;
    const QStringList folders = helpFolders();
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile()) {
            // The first folder that holds the file wins; later ones are not looked at.
            CurrentHelpFile = path;
            ShowHelp(ownerWindow(), kHelpContents, QString());
            return;
        }
    }
    // The viewer would report success on a file that is not there.
    QStringList shown;
    for (const QString& folder : folders)
        shown << QDir::toNativeSeparators(folder);
    // Both values go in through one arg() call, so a "%1" or "%2" inside a folder name is not
    // replaced in turn.
    Dialogs::MsgBox(QStringLiteral("The help file \"%1\" was not found in:\n%2").arg(name, shown.join(u'\n')),
        Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, ownerWindow());
}

void registerHandlers()
{
    // The item is captured by value, so each handler keeps its own number after the loop ends.
    for (int item = 1; item <= 5; ++item)
        EditorWindow::setMenuHandler(QStringLiteral("mnuHelpItem"), item, [item] { showHelpItem(item); });
    // Registers the opener under the name that the handler for item 8 looks up when it is chosen.
    registerWindow<frmAbout>(Forms::frmAbout, WindowShape::ModalFresh);
    EditorWindow::setMenuHandler(QStringLiteral("mnuHelpItem"), 8,
        [] { WindowRegistry::open(Forms::frmAbout, WindowRegistry::ShowMode::Modal); });
}

} // namespace Help
