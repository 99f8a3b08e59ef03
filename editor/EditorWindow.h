#pragma once
// The main window, in what both variants share. Every other part of the
// program reaches the main window through EditorForm and these member names
// (EditorForm->txtEdit[ActiveDocument]->SelStart()), so the controls are
// public pointers named as the program has always named them, each with the
// same objectName. The constructor builds the controls as designed; load()
// (core/MainLoad.h) then runs the window's load.
#include "core/EditorShell.h"
#include "kit/FormNames.h"
#include "platform/ControlArray.h"
#include "platform/TabControls.h"
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QFrame>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

class CommonDialog;
class DirListBox;
class DriveListBox;
class FileListBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolBar;
class SpellChecker;
class StatusBar;

class EditorWindow : public QMainWindow, public EditorShell {
    Q_OBJECT
public:
    ~EditorWindow() override;

    // "frmEditor" (with the browser pane) or "frmEditor_nb"; the variant test.
    QString formName() const { return objectName(); }
    bool hasBrowserPane() const { return objectName() == Forms::frmEditor; }
    // "Brantlow Quorvel 2.30", with "nb" appended by the variant without the pane.
    virtual QString caption() const;

    // ---- document slots: picTabBox, tabCaption, txtEdit (EditorShell) ----
    QFrame* fraTab = nullptr;
    QScrollBar* HScroll1 = nullptr;
    // 0: the editing area; 1 (browser variant): the browser pane.
    ControlArray<QFrame> picTabContainer;

    // ---- toolbars ----
    QFrame* Frame1 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QToolBar* Toolbar2 = nullptr;
    QToolBar* Toolbar3 = nullptr;
    QToolBar* Toolbar4 = nullptr;
    QToolBar* Toolbar5 = nullptr;
    QToolBar* Toolbar6 = nullptr;
    QToolBar* Toolbar7 = nullptr;
    QToolBar* Toolbar8 = nullptr;
    QToolBar* Toolbar9 = nullptr;
    QToolBar* Toolbar10 = nullptr;
    QToolBar* Toolbar11 = nullptr;
    TabStripControl* TabStrip1 = nullptr;
    // Pages 0 to 9, holding Toolbar3, 2, 4, 5, 6, 7, 8, 9, 10, 11 in that order.
    ControlArray<QFrame> btnTabContainer;
    QLabel* lblStySelect = nullptr;
    // Toolbar n (1 to 11) by number; nullptr otherwise.
    QToolBar* toolbar(int n) const;

    // ---- left pane ----
    TabStripControl* TabStrip2 = nullptr;
    DriveListBox* drvList = nullptr;
    DirListBox* dirList = nullptr;
    QComboBox* cboPat = nullptr;
    FileListBox* filList = nullptr;
    QListWidget* lstGroup = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdNew = nullptr;
    // The spell checker of Tools > Spell Checker.
    SpellChecker* WSpell1 = nullptr;
    // Hidden: the colour-coding level as text ("0", "1", "2").
    QLineEdit* ColorInfo = nullptr;

    // ---- splitter ----
    QFrame* imgSplitter = nullptr;
    QFrame* picSplitter = nullptr;
    bool SplitterDragging = false;

    // 1000 ms; its work is Timer1_Timer.
    QTimer* Timer1 = nullptr;

    // Drive and folder of the file pane, kept for the next start.
    QString PaneDrive;
    QString PaneFolder;

    // ---- menus ----
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuTags = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuOptionsToolbar = nullptr;
    QMenu* mnuOptionsColor = nullptr;
    QMenu* mnuOptionsFont = nullptr;
    QMenu* mnuOptionsTag = nullptr;
    QMenu* mnufilList = nullptr; // pop-up of the file list
    QMenu* mnudirList = nullptr; // pop-up of the folder list
    ControlArray<QAction> mnuFileItem;
    ControlArray<QAction> mnuEditItem;
    ControlArray<QAction> mnuViewItem;
    ControlArray<QAction> mnuTagsItem;
    ControlArray<QAction> mnuToolsItem;
    ControlArray<QAction> mnuOptionsItem;
    ControlArray<QAction> mnuOptionsToolbarItem;
    ControlArray<QAction> mnuOptionsColorItem;
    ControlArray<QAction> mnuOptionsFontItem;
    ControlArray<QAction> mnuOptionsTagItem;
    ControlArray<QAction> mnuHelpItem;
    ControlArray<QAction> mnufilListItem;
    ControlArray<QAction> mnudirListItem;
    // The item array by its name ("mnuFileItem"); nullptr for an unknown name.
    ControlArray<QAction>* menuArray(const QString& arrayName);

    // A menu's click with the item's index: what the menu bar, the toolbar
    // buttons and other code call. Each runs the handler set for that item
    // (core/MenuTable.h); an item without one does nothing.
    void mnuFileItem_Click(int index);
    void mnuEditItem_Click(int index);
    void mnuViewItem_Click(int index);
    void mnuTagsItem_Click(int index);
    void mnuToolsItem_Click(int index);
    void mnuOptionsItem_Click(int index);
    void mnuOptionsColorItem_Click(int index);
    void mnuOptionsFontItem_Click(int index);
    void mnuOptionsTagItem_Click(int index);
    void mnuHelpItem_Click(int index);
    void mnufilListItem_Click(int index);
    void mnudirListItem_Click(int index);

    // Sets the handler of one menu item for every main window, present and
    // future; an empty function removes it. Handlers are registered once by
    // each subsystem at start.
    static void setMenuHandler(const QString& arrayName, int index, std::function<void()> handler);

    // The paired controls of the Edit menu and the main toolbar (Undo 0/18,
    // Cut 2/14, Copy 3/15, Paste 4/16), enabled and disabled together.
    void setUndoEnabled(bool enabled) override;
    bool isUndoEnabled() const override;
    void setCutCopyEnabled(bool enabled) override;
    void setCloseEnabled(bool enabled) override;
    void setPasteEnabled(bool enabled);
    // Button n (1-based position, separators counted) of a toolbar; nullptr when absent.
    static QAction* toolbarButton(QToolBar* toolbar, int n);

    // ---- public operations ----
    // Runs the chosen external browser on a path or address.
    void StartBrowser(const QString& target);
    // Colour components of a colour number 0x00BBGGRR.
    static int Red(int colourNumber) { return VbColor::red(colourNumber); }
    static int Green(int colourNumber) { return VbColor::green(colourNumber); }
    static int Blue(int colourNumber) { return VbColor::blue(colourNumber); }
    // Activates the document in that slot.
    void picTabBox_Click(int index) override;

    // ---- EditorShell ----
    QWidget* shellWindow() override { return this; }
    std::optional<ColorCodingLevel> colorCodingLevel() const override;
    void refreshFileList() override;
    // The tab row (editor/DocumentTabs.cpp).
    void CreateDocumentTab() override;
    void RemoveDocumentTab() override;
    void ActivateDocument() override;
    void PaintTabs() override;
    void ShortenTabCaption() override;
    bool NewDocument() override;
    void ShowActiveFileStatus() override;
    // Lays out both panes for a splitter position in twips; the clamped
    // position is written back.
    void SizeControls(int& splitterTwips);
    void SizeControls(int&& splitterTwips) { SizeControls(splitterTwips); }

    // The main timer's tick (clock, file list refresh, Paste enabling).
    void Timer1_Timer();

    // Inner (client) size in twips: the area under the menu bar, status line included.
    int scaleWidth() const;
    int scaleHeight() const;

    // The editing area and controls below the menu bar are laid out on this widget.
    QWidget* client() const { return m_client; }

protected:
    EditorWindow(const QString& formName, QWidget* parent = nullptr);

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildToolbars();
    void buildLeftPane();
    void buildEditingArea();
    void wireSlotArrays();
    void connectHover();

    QWidget* m_client = nullptr;
    bool m_inResize = false;
};

// The running main window (either variant); nullptr before start-up and
// after shut-down. Setting it sets the document services' Shell with it.
class EditorFormRef {
public:
    EditorFormRef& operator=(EditorWindow* window);
    operator EditorWindow*() const { return m_window; }
    EditorWindow* operator->() const { return m_window; }

private:
    EditorWindow* m_window = nullptr;
};
extern EditorFormRef EditorForm;
