#pragma once
// The program-wide values that the windows share. They keep the names the
// rest of the program knows them by; each is owned by the code that sets it
// and only read elsewhere.
#include <QString>

class QComboBox;
class TidyObject;

// Index of the active document slot (slot 0 is the hidden template).
extern int ActiveDocument;

// Hand-over of generated text to InsertGeneratedText and RecolorDocument.
extern QString WorkText;
extern int CaretBackOffset;

// Indent unit: a tab or a number of blanks.
extern QString IndentString;

// Editor font and the five coding colours (decimal colour numbers, 0x00BBGGRR) plus the background.
extern QString EditorFontName;
extern QString EditorFontSize;
extern QString TextColor;
extern QString TagColor;
extern QString AttributeColor;
extern QString ValueColor;
extern QString CommentColor;
extern QString EditorBackColor;

// Options > Tag Settings: "Elements UpperCase" and "Attributes LowerCase" marks.
extern bool ElementsUpper;
extern bool AttributesLower;

// Caret and view records written by UpdateLineStatus.
extern int SavedCaret;
extern int LastFindCaret;
extern int FirstVisibleLine;
extern bool RecolorPending;

// Save and close sequences.
extern bool ProceedFlag;
extern bool DialogCancelError;

// Rename and folder-name hand-overs between the file pane and the FTP window.
extern QString RenameOldName;
extern QString RenameNewName;
extern QString RenameOldPath;
extern QString RenameNewPath;
extern int RenameCancelled;
extern QString NewDirectoryName;
extern QString LocalStartDrive;
extern QString LocalStartFolder;

// Folder chooser hand-over (BrowseForFolder).
extern QString BrowseOwnerWindow;
extern QString BrowseResultPath;
extern int BrowseResultOK;
extern QString ChosenFolder;

// CSS selector helpers.
extern QString ClassKind;
extern QString ClassSelector;
extern QString SelectorRule;
extern QComboBox* SelectorCombo;

// Which box the font selection window fills (1, 2 style editor; 3 quick font).
extern int FontListTarget;

// External browsers.
extern QString BrowserPath1;
extern QString BrowserPath2;
extern QString BrowserPath3;

// The validator's engine while the validator window is open.
extern TidyObject* TidyValidator;

// The settings application of the program.
inline const QString kSettingsApp = QStringLiteral("Quorvel 2.x");
inline const QString kConfigSection = QStringLiteral("Config");
