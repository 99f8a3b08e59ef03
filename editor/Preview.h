#pragma once
// Showing the active document in a browser: the Edit/Browse switch of the
// window with the pane, the pane's toolbar and address box, and the external
// browsers of the browser selection window. What is shown is the saved file
// or a temporary copy of the box's text, "QUORVEL_TEMP.HTM", as the settings
// dialog chooses.
//
// Only copies this process wrote are ever deleted, and never a file that an
// open document was read from.
#include <QString>

class frmEditor;

namespace Preview {

// Folder and full path of the copy last written; empty before the first.
extern QString TempCopyFolder;
extern QString TempPreviewFile;
// The program StartBrowser runs.
extern QString ChosenBrowserPath;
// Set after the first browse; the image message is then not shown again.
extern bool ImageMessageShown;

// The address a browser is given for a file.
QString fileAddress(const QString& path);

// Writes the active box's text, in the document's encoding and breaks as a
// save writes it, followed by CR LF, as QUORVEL_TEMP.HTM in the folder the
// settings choose. false when it could not be written (nothing is shown then).
bool writeTemporaryCopy();
// Deletes the copy last written, when this process wrote it.
void deleteTemporaryCopy();
// Deletes every copy still left (shut-down); pending deletions end with it.
void deleteAllCopies();
// How long an external browser gets to read the copy before it goes.
void setCopyDeleteDelay(int milliseconds);
int pendingDeletions();

// The Click of TabStrip: tab 1 Edit, tab 2 Browse.
void TabStrip_Click();
void DisableEditingUI();
void EnableEditingUI();
// Buttons of toolBrowse by key.
void toolBrowse_ButtonClick(const QString& key);
// The address box: a choice from its list or Enter.
void cboAddress_Click();
// Events of the pane's view.
void WebBrowser_NavigateComplete2(const QString& address);
void WebBrowser_GotFocus();
// Connects the pane's controls of a window with the pane, and its view's events.
void connectPane(frmEditor& window);
void connectView(frmEditor& window);

// A click on button n (1 to 3) of the browser selection window.
void browseExternally(int n);
// Runs ChosenBrowserPath on the address; the copy goes after the delay.
void StartBrowser(const QString& address);

// The settings that name the pane's Home and the product page.
inline const QString kHomeKey = QStringLiteral("BrowseHome");
inline const QString kProductPageKey = QStringLiteral("ProductPage");

void registerHandlers();

} // namespace Preview
