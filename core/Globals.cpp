/*
 * Defines the shared state that the windows and document services read and write, with the values
 * it holds at start-up. It also gives the shell interface its destructor.
 */
#include "core/Globals.h"

#include "core/EditorShell.h"

// Starts at 1 because slot 0 is the hidden template, so the first real document is slot 1.
int ActiveDocument = 1;
QString WorkText;
int CaretBackOffset = 0;
QString IndentString = QStringLiteral("\t");
QString EditorFontName;
QString EditorFontSize;
QString TextColor = QStringLiteral("0");
// 16711680 is 0xFF0000; in 0x00BBGGRR order that is blue 255, green 0, red 0.
QString TagColor = QStringLiteral("16711680");
QString AttributeColor = QStringLiteral("2231735");
QString ValueColor = QStringLiteral("32768");
QString CommentColor = QStringLiteral("8421504");
QString EditorBackColor = QStringLiteral("16777215");
bool ElementsUpper = true;
bool AttributesLower = true;
int SavedCaret = 0;
int LastFindCaret = 0;
int FirstVisibleLine = 1;
bool RecolorPending = false;
bool ProceedFlag = true;
bool DialogCancelError = true;
QString RenameOldName;
QString RenameNewName;
QString RenameOldPath;
QString RenameNewPath;
int RenameCancelled = 0;
QString NewDirectoryName;
QString LocalStartDrive;
QString LocalStartFolder;
QString BrowseOwnerWindow;
QString BrowseResultPath;
int BrowseResultOK = 0;
QString ChosenFolder;
QString ClassKind;
QString ClassSelector;
QString SelectorRule;
QComboBox* SelectorCombo = nullptr;
int FontListTarget = 0;
QString BrowserPath1;
QString BrowserPath2;
QString BrowserPath3;
TidyObject* TidyValidator = nullptr;

// Stays null until a main window sets it, so users must test it first.
EditorShell* Shell = nullptr;

EditorShell::~EditorShell() = default;
