#pragma once
// The main window with the embedded browser pane. The pane's controls exist
// only here; code that needs them checks the variant by the window's name
// ("frmEditor") and casts.
#include "editor/BrowserView.h"
#include "editor/EditorWindow.h"

class QComboBox;
class QLabel;
class QToolBar;

class frmEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit frmEditor(QWidget* parent = nullptr);
    ~frmEditor() override;

    // Creates the browser view; false when the factory cannot make one (the
    // window is then dropped for the variant without the pane).
    bool createPane(const PaneFactory& factory);

    // "Edit" and "Browse" over the editing area and the browser pane.
    TabStripControl* TabStrip = nullptr;
    QFrame* picBrowseTools = nullptr;
    QToolBar* toolBrowse = nullptr;
    QComboBox* cboAddress = nullptr;
    QLabel* lblAddressBrowse = nullptr;
    // The view's widget; Browser() is the view itself.
    QWidget* WebBrowser = nullptr;
    BrowserView* Browser() const { return m_view.get(); }

private:
    std::unique_ptr<BrowserView> m_view;
};
