#pragma once
// The Help menu: five help files looked for beside the program, then in the
// user's data folder, shown by the desktop's viewer; and the about box.
#include <QString>
#include <QStringList>

class QWidget;

namespace Help {

// The help file a help item is showing; empty except while one runs.
extern QString CurrentHelpFile;

// The commands ShowHelp knows: quit, contents, help on help, partial key.
inline constexpr int kHelpQuit = 2;
inline constexpr int kHelpContents = 3;
inline constexpr int kHelpHelpOnHelp = 4;
inline constexpr int kHelpPartialKey = 261;

// The file name of help item 1 to 5; empty for any other item.
QString helpFileName(int item);

// Where help files are looked for, in order; tests put their own folders in
// (an empty list restores the program's folder and the data folder).
void setHelpFolders(const QStringList& folders);
QStringList helpFolders();

// Passes a command for CurrentHelpFile to the viewer.
void ShowHelp(QWidget* owner, int command, const QString& data);

// Help items 1 to 5.
void showHelpItem(int item);

void registerHandlers();

} // namespace Help
