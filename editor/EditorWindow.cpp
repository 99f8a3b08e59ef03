/*
 * Builds the main window's controls in code and connects them to the functions that do the work:
 * layout, menus, file groups, document tabs and shutdown. The constructor creates the controls
 * first and the menu table after them. A document is a slot number shared by three parallel
 * control arrays (tab box, caption, edit box), where slot 0 is a hidden template that the
 * factories copy. Clicking a tab stores its slot in ActiveDocument and then activates it. Menu
 * clicks travel by array name and index to MenuTable, while eventFilter turns client-area resizes
 * and splitter drags into layout calls.
 */
#include "editor/EditorWindow.h"

#include "core/CoreHooks.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/StatusLine.h"
#include "editor/DocumentTabs.h"
#include "editor/EditEvents.h"
#include "editor/FileGroups.h"
#include "editor/Layout.h"
#include "editor/MenuTable.h"
#include "editor/PaneLists.h"
#include "editor/Shutdown.h"
#include "editor/frmEditor.h"
#include "platform/CommonDialog.h"
#include "platform/StatusBar.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"
#include "platform/spell/SpellChecker.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>

namespace {

// The position here is the page number, shared with kPageToolbar and btnTabContainer, so the
// tables must stay in step. "Style" is entry 6 and kPageToolbar[6] is 8, which is why
// buildToolbars puts the selector controls beside Toolbar8 on page 6.
const QString kPageCaptions[]
    = { "General", "Fonts", "Tables", "Frames", "Lists", "Forms", "Style", "Scripts", "Misc", "User" };
// The toolbar each category page holds.
constexpr int kPageToolbar[10] = { 3, 2, 4, 5, 6, 7, 8, 9, 10, 11 };

struct Pattern {
    const char* name;
    const char* pattern;
};
// The row number is the index in cboPat: choosing row 3 gives the file list "*.css". buildLeftPane
// adds the rows with a fixed count of 6, so a new row needs that bound raised as well.
const Pattern kPatterns[] = {
    { "Web Files & Images", "*.txt;*.htm;*.html;*.dhtml;*.shtml;*.asp;*.css;*.jpg;*.gif;*.png" },
    { "HTML Files", "*.htm;*.html" },
    { "Other Web Files", "*.dhtml;*.shtml;*.asp" },
    { "Style Sheets", "*.css" },
    { "Images", "*.jpg;*.jpeg;*.gif;*.png" },
    { "All Files", "*.*" },
};

// These toolbars are plain children of a frame and are not docked in the QMainWindow, so moving
// and floating are switched off.
QToolBar* makeToolbar(int number, QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("Toolbar%1").arg(number));
    bar->setIconSize(QSize(16, 16));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

} // namespace

EditorFormRef EditorForm;

// Assigning nullptr clears both pointers, which the window's destructor relies on so that neither
// is left pointing at a destroyed window.
EditorFormRef& EditorFormRef::operator=(EditorWindow* window)
{
    m_window = window;
    Shell = window;
    return *this;
}

EditorWindow::EditorWindow(const QString& formName, QWidget* parent)
    : QMainWindow(parent)
{
    // hasBrowserPane() compares this name, so it is set before anything else is built.
    setObjectName(formName);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    // Without tracking, Qt reports mouse moves only while a button is down, and the hover status
    // would not follow the pointer.
    m_client->setMouseTracking(true);
    setCentralWidget(m_client);
    StatusBar1 = new StatusBar(this);
    setStatusBar(StatusBar1);
    StatusBar1->Panels(1).setText(QStringLiteral("Active File:"));
    CMDialog1 = &::CMDialog1;
    // The dialog is one global object. The first window to find it without an owner claims it, and
    // the destructor gives it up only if this window is still the owner.
    if (!CMDialog1->Owner)
        CMDialog1->Owner = this;
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &EditorWindow::Timer1_Timer);

    buildControls();
    MenuTable::build(*this);
    // Layout keeps its limits in twips, while Qt wants pixels.
    setMinimumSize(tw::px(Layout::kMinWidth), tw::px(Layout::kMinHeight));
}

EditorWindow::~EditorWindow()
{
    if (CMDialog1 && CMDialog1->Owner == this)
        CMDialog1->Owner = nullptr;
    // Checked first, so that destroying a window that is not the current main window leaves
    // EditorForm and Shell alone.
    if (EditorForm == this)
        EditorForm = nullptr;
}

QString EditorWindow::caption() const
{
    return QStringLiteral("Brantlow Quorvel %1.%2").arg(2).arg(30);
}

// The order matters: connectHover dereferences fraTab and picTabContainer[0], which
// buildEditingArea creates, and the factories set by wireSlotArrays read the templates in slot 0.
void EditorWindow::buildControls()
{
    buildToolbars();
    buildLeftPane();
    buildEditingArea();
    wireSlotArrays();
    connectHover();
}

void EditorWindow::buildToolbars()
{
    Frame1 = new QFrame(m_client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    Toolbar1 = makeToolbar(1, Frame1);

    QStringList pages;
    for (const QString& c : kPageCaptions)
        pages << c;
    TabStrip1 = new TabStripControl(pages, m_client);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    for (int page = 0; page < 10; ++page) {
        auto* container = new QFrame(m_client);
        container->setObjectName(QStringLiteral("btnTabContainer"));
        container->setProperty("Index", page);
        container->setFrameShape(QFrame::NoFrame);
        // The pages overlap, so each must paint its own background or the page beneath would show
        // through.
        container->setAutoFillBackground(true);
        container->hide();
        btnTabContainer.insert(page, container);
        QToolBar* bar = makeToolbar(kPageToolbar[page], container);
        bar->setGeometry(0, 0, 590, 24);
        // Maps a toolbar number to its member. Entries 0 and 1 are null because Toolbar1 was made
        // above and no page holds it; page 0 has number 3, so its bar is stored in Toolbar3.
        QToolBar** member[] = { nullptr, nullptr, &Toolbar2, &Toolbar3, &Toolbar4, &Toolbar5, &Toolbar6,
            &Toolbar7, &Toolbar8, &Toolbar9, &Toolbar10, &Toolbar11 };
        *member[kPageToolbar[page]] = bar;
    }
    QFrame* style = btnTabContainer[6];
    // Narrowed from 590 to 370 so that the label at 380 and the combo box at 440 fit to its right.
    Toolbar8->setGeometry(0, 0, 370, 24);
    lblStySelect = new QLabel(QStringLiteral("Selectors"), style);
    lblStySelect->setObjectName(QStringLiteral("lblStySelect"));
    lblStySelect->setGeometry(380, 4, 60, 18);
    cboStySelect = new QComboBox(style);
    cboStySelect->setObjectName(QStringLiteral("cboStySelect"));
    cboStySelect->setGeometry(440, 1, 180, 22);
    // The chosen page lies over the others.
    connect(TabStrip1, &TabStripControl::Click, this, [this] {
        // The strip counts from 1 and the pages from 0: selected item 3 raises page 2, "Tables".
        if (QFrame* page = btnTabContainer[TabStrip1->SelectedItem() - 1])
            page->raise();
    });
}

void EditorWindow::buildLeftPane()
{
    TabStrip2 = new TabStripControl({ QStringLiteral("Individual"), QStringLiteral("Group") }, m_client);
    TabStrip2->setObjectName(QStringLiteral("TabStrip2"));
    drvList = new DriveListBox(m_client);
    dirList = new DirListBox(m_client);
    cboPat = new QComboBox(m_client);
    cboPat->setObjectName(QStringLiteral("cboPat"));
    for (int i = 0; i < 6; ++i)
        cboPat->addItem(QString::fromLatin1(kPatterns[i].name), i);
    cboPat->setCurrentIndex(0);
    filList = new FileListBox(m_client);
    filList->setPattern(QString::fromLatin1(kPatterns[0].pattern));
    // The activated signal comes only from a choice by the user, so the setCurrentIndex call above
    // does not run this. Focus then returns to the active document's box, if that slot has one.
    connect(cboPat, &QComboBox::activated, this, [this](int index) {
        filList->setPattern(QString::fromLatin1(kPatterns[index].pattern));
        if (RichTextBox* box = txtEdit[ActiveDocument])
            box->setFocus();
    });
    FilePane::connectLists(*this);

    lstGroup = new QListWidget(m_client);
    lstGroup->setObjectName(QStringLiteral("lstGroup"));
    // The buttons are created through the addresses of their members; this table and names must
    // keep the same order.
    const std::pair<QPushButton**, const char*> buttons[] = { { &cmdOpen, "Open Group" },
        { &cmdEdit, "Edit Group" }, { &cmdDelete, "Delete Group" }, { &cmdNew, "New Group" } };
    const char* names[] = { "cmdOpen", "cmdEdit", "cmdDelete", "cmdNew" };
    for (int i = 0; i < 4; ++i) {
        *buttons[i].first = new QPushButton(QString::fromLatin1(buttons[i].second), m_client);
        (*buttons[i].first)->setObjectName(QString::fromLatin1(names[i]));
        (*buttons[i].first)->hide();
    }
    lstGroup->hide();
    // Must follow the creation of lstGroup and the four buttons, since it connects to their
    // signals.
    FileGroups::connectPane(*this);
    connect(TabStrip2, &TabStripControl::Click, this, [this] { Layout::showLeftPanePage(*this); });

    lstGroup1 = new QListWidget(m_client);
    lstGroup1->setObjectName(QStringLiteral("lstGroup1"));
    lstGroup1->hide();
    WSpell1 = new SpellChecker(this);
    WSpell1->setObjectName(QStringLiteral("WSpell1"));
    ColorInfo = new QLineEdit(m_client);
    ColorInfo->setObjectName(QStringLiteral("ColorInfo"));
    ColorInfo->hide();

    imgSplitter = new QFrame(m_client);
    imgSplitter->setObjectName(QStringLiteral("imgSplitter"));
    imgSplitter->setCursor(Qt::SplitHCursor);
    // A QFrame has no mouse signals, so dragging is handled in eventFilter.
    imgSplitter->installEventFilter(this);
    picSplitter = new QFrame(m_client);
    picSplitter->setObjectName(QStringLiteral("picSplitter"));
    picSplitter->setAutoFillBackground(true);
    QPalette grey = picSplitter->palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    picSplitter->setPalette(grey);
    picSplitter->hide();
}

void EditorWindow::buildEditingArea()
{
    auto* area = new QFrame(m_client);
    area->setObjectName(QStringLiteral("picTabContainer"));
    area->setProperty("Index", 0);
    area->setAutoFillBackground(true);
    area->setMouseTracking(true);
    picTabContainer.insert(0, area);

    fraTab = new QFrame(area);
    fraTab->setObjectName(QStringLiteral("fraTab"));
    fraTab->setMouseTracking(true);
    HScroll1 = new QScrollBar(Qt::Horizontal, area);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(0, 0);
    HScroll1->hide();
    // One scroll step moves the tab row by 10 units: value 30 puts fraTab's left edge at -300,
    // bringing tabs further right into view.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { tw::setLeft(fraTab, -10 * v); });

    // The slot 0 controls are made by hand and not by the factories, so they get none of the
    // signal connections a document's controls get.
    auto* templateBox = new TabBox(0, fraTab);
    templateBox->hide();
    picTabBox.insert(0, templateBox);
    auto* templateCaption = new TabCaption(0, templateBox);
    templateCaption->setCaption(QStringLiteral("Loading..."));
    tabCaption.insert(0, templateCaption);
    auto* templateEdit = new RichTextBox(area);
    templateEdit->setObjectName(QStringLiteral("txtEdit"));
    templateEdit->setIndex(0);
    templateEdit->hide();
    txtEdit.insert(0, templateEdit);
}

void EditorWindow::wireSlotArrays()
{
    // Size and colour are read from the template when the slot is created, so a later change to
    // slot 0 reaches only tabs made after it.
    picTabBox.setFactory([this](int index) {
        TabBox* templ = picTabBox[0];
        auto* box = new TabBox(index, fraTab);
        box->setGeometry(templ->geometry());
        box->setBackColor(templ->BackColor());
        connect(box, &TabBox::Click, this, &EditorWindow::picTabBox_Click);
        connect(box, &TabBox::MouseMove, this, [](int i) { ShowTabHoverStatus(i); });
        return box;
    });
    tabCaption.setFactory([this](int index) {
        TabCaption* templ = tabCaption[0];
        // The caption sits inside its slot's tab box when that exists and directly on fraTab
        // otherwise, so the box should be created before the caption.
        QWidget* parent = picTabBox[index] ? static_cast<QWidget*>(picTabBox[index]) : fraTab;
        auto* label = new TabCaption(index, parent);
        QFont f = templ->font();
        // A new tab starts in normal weight even if the template's caption is bold at that moment.
        f.setBold(false);
        label->setFont(f);
        label->setForeColor(templ->ForeColor());
        label->setCaption(templ->Caption());
        // The caption covers part of its box and takes the clicks there, so both controls lead to
        // the same handler with the same index.
        connect(label, &TabCaption::Click, this, &EditorWindow::picTabBox_Click);
        connect(label, &TabCaption::MouseMove, this, [](int i) { ShowTabHoverStatus(i); });
        return label;
    });
    txtEdit.setFactory([this](int index) {
        RichTextBox* templ = txtEdit[0];
        auto* box = new RichTextBox(picTabContainer[0]);
        box->setObjectName(QStringLiteral("txtEdit"));
        box->setIndex(index);
        box->setGeometry(templ->geometry());
        box->setFont(templ->font());
        // The box's look is set before Change is connected, so this set-up cannot mark the new
        // document as modified.
        box->setBackColor(templ->BackColor());
        box->setRightMargin(templ->RightMargin());
        box->setMouseTracking(true);
        connect(box, &RichTextBox::Change, this, [index] { setDocumentModified(index, true); });
        // The leading :: picks the free function; without it the name would mean the member of
        // this class.
        connect(box, &RichTextBox::MouseMove, this, [](int, int, int, int) { ::ShowActiveFileStatus(); });
        EditEvents::connectBox(box, index);
        return box;
    });
}

void EditorWindow::connectHover()
{
    // These plain widgets have no hover signal, so eventFilter watches them. The filter on
    // m_client also delivers the resize events that run the layout, so dropping it from this list
    // would stop more than the hover status.
    for (QWidget* w : { static_cast<QWidget*>(fraTab), static_cast<QWidget*>(picTabContainer[0]), m_client })
        w->installEventFilter(this);
    connect(StatusBar1, &StatusBar::MouseMove, this, [] { ::ShowActiveFileStatus(); });
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        // Layout may change the client area's size and so cause another resize event; the flag
        // keeps that from starting the layout again inside itself.
        if (!m_inResize) {
            m_inResize = true;
            Layout::resizeWindow(*this);
            m_inResize = false;
        }
    } else if (watched == imgSplitter) {
        // Only mouse events may be read as QMouseEvent; the splitter also gets paint, enter and the like.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                Layout::splitterMouseDown(*this);
            return true;
        // The x position is relative to the splitter strip, not the window, and is converted to
        // twips. It turns negative when the pointer is dragged left of the strip.
        case QEvent::MouseMove:
            Layout::splitterMouseMove(
                *this, tw::fromPx(static_cast<QMouseEvent*>(event)->position().toPoint().x()));
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                Layout::splitterMouseUp(*this);
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == fraTab || watched == m_client || watched == picTabContainer[0]
            || (hasBrowserPane() && watched == picTabContainer[1]))
            ShowActiveFileStatus();
    }
    // Resize and hover events are only observed and still reach their widgets. The splitter's
    // press, move and release are the ones consumed above.
    return QMainWindow::eventFilter(watched, event);
}

QToolBar* EditorWindow::toolbar(int n) const
{
    QToolBar* const bars[] = { Toolbar1, Toolbar2, Toolbar3, Toolbar4, Toolbar5, Toolbar6, Toolbar7, Toolbar8,
        Toolbar9, Toolbar10, Toolbar11 };
    return n >= 1 && n <= 11 ? bars[n - 1] : nullptr;
}

ControlArray<QAction>* EditorWindow::menuArray(const QString& name)
{
    // The table holds pointers to members, not to one window's arrays, so a single static copy
    // serves every window; the lookup below applies the entry to this one.
    static const QHash<QString, ControlArray<QAction> EditorWindow::*> arrays = {
        { QStringLiteral("mnuFileItem"), &EditorWindow::mnuFileItem },
        { QStringLiteral("mnuEditItem"), &EditorWindow::mnuEditItem },
        { QStringLiteral("mnuViewItem"), &EditorWindow::mnuViewItem },
        { QStringLiteral("mnuTagsItem"), &EditorWindow::mnuTagsItem },
        { QStringLiteral("mnuToolsItem"), &EditorWindow::mnuToolsItem },
        { QStringLiteral("mnuOptionsItem"), &EditorWindow::mnuOptionsItem },
        { QStringLiteral("mnuOptionsToolbarItem"), &EditorWindow::mnuOptionsToolbarItem },
        { QStringLiteral("mnuOptionsColorItem"), &EditorWindow::mnuOptionsColorItem },
        { QStringLiteral("mnuOptionsFontItem"), &EditorWindow::mnuOptionsFontItem },
        { QStringLiteral("mnuOptionsTagItem"), &EditorWindow::mnuOptionsTagItem },
        { QStringLiteral("mnuHelpItem"), &EditorWindow::mnuHelpItem },
        { QStringLiteral("mnufilListItem"), &EditorWindow::mnufilListItem },
        { QStringLiteral("mnudirListItem"), &EditorWindow::mnudirListItem },
    };
    auto it = arrays.constFind(name);
    return it == arrays.constEnd() ? nullptr : &(this->*(*it));
}

// The macro turns the array's name into the key string, so mnuFileItem_Click(9) dispatches
// "mnuFileItem" with 9. Handlers must be registered under exactly that spelling.
#define QUORVEL_MENU_DISPATCH(array)                                                                         \
    void EditorWindow::array##_Click(int index)                                                              \
    {                                                                                                        \
        MenuTable::dispatch(QStringLiteral(#array), index);                                                  \
    }
QUORVEL_MENU_DISPATCH(mnuFileItem)
QUORVEL_MENU_DISPATCH(mnuEditItem)
QUORVEL_MENU_DISPATCH(mnuViewItem)
QUORVEL_MENU_DISPATCH(mnuTagsItem)
QUORVEL_MENU_DISPATCH(mnuToolsItem)
QUORVEL_MENU_DISPATCH(mnuOptionsItem)
QUORVEL_MENU_DISPATCH(mnuOptionsColorItem)
QUORVEL_MENU_DISPATCH(mnuOptionsFontItem)
QUORVEL_MENU_DISPATCH(mnuOptionsTagItem)
QUORVEL_MENU_DISPATCH(mnuHelpItem)
QUORVEL_MENU_DISPATCH(mnufilListItem)
QUORVEL_MENU_DISPATCH(mnudirListItem)
#undef QUORVEL_MENU_DISPATCH

void EditorWindow::setMenuHandler(const QString& arrayName, int index, std::function<void()> handler)
{
    MenuTable::setHandler(arrayName, index, std::move(handler));
}

QAction* EditorWindow::toolbarButton(QToolBar* bar, int n)
{
    // Positions count from 1, so 18 reads actions.at(17); a number past the last action gives
    // nullptr.
    if (!bar || n < 1)
        return nullptr;
    const QList<QAction*> actions = bar->actions();
    return n <= actions.size() ? actions.at(n - 1) : nullptr;
}

namespace {
// Either half may be missing and is then skipped. The button is a position in Toolbar1, so
// inserting or removing an action ahead of it shifts the numbers that the three setters below pass
// in.
void enablePair(EditorWindow& w, int editItem, int button, bool enabled)
{
    if (QAction* a = w.mnuEditItem[editItem])
        a->setEnabled(enabled);
    if (QAction* b = EditorWindow::toolbarButton(w.Toolbar1, button))
        b->setEnabled(enabled);
}
} // namespace

void EditorWindow::setUndoEnabled(bool enabled)
{
    enablePair(*this, 0, 18, enabled);
}

void EditorWindow::setCutCopyEnabled(bool enabled)
{
    enablePair(*this, 2, 14, enabled);
    enablePair(*this, 3, 15, enabled);
}

void EditorWindow::setPasteEnabled(bool enabled)
{
    enablePair(*this, 4, 16, enabled);
}

void EditorWindow::StartBrowser(const QString& target)
{
    callHook(coreHooks().StartBrowser, target);
}

void EditorWindow::picTabBox_Click(int index)
{
    if (!picTabBox.exists(index))
        return;
    // ActivateDocument takes no index, so the slot must be stored first. The check above keeps
    // ActiveDocument unchanged when the slot does not exist.
    ActiveDocument = index;
    ActivateDocument();
}

void EditorWindow::SizeControls(int& splitterTwips)
{
    Layout::sizeControls(*this, splitterTwips);
}

// The Paste update has to stay last: while the browser variant shows a page other than the first,
// the method returns early and Paste keeps its state, but the clock and the file list are still
// served.
void EditorWindow::Timer1_Timer()
{
    StatusBar1->Panels(4).setText(StatusLine::clockText(StatusLine::now()));
    // In the background the folder may have changed under us.
    if (!QApplication::activeWindow() && filList)
        filList->refreshIfChanged();
    // While the page is browsed there is no box to paste into.
    if (const auto* withPane = qobject_cast<frmEditor*>(this))
        if (withPane->TabStrip && withPane->TabStrip->SelectedItem() != 1)
            return;
    setPasteEnabled(StatusLine::clipboardHasText());
}

// The menu item itself holds the state, so there is no separate flag to keep in step; a missing
// item counts as disabled.
bool EditorWindow::isUndoEnabled() const
{
    const QAction* item = mnuEditItem[0];
    return item && item->isEnabled();
}

// The check mark in the menu is the setting, and the item's index is the enum's value: with item 2
// checked the result is ColorCodingLevel(2). The lowest checked item wins, and none checked gives
// an empty optional.
std::optional<ColorCodingLevel> EditorWindow::colorCodingLevel() const
{
    for (int item = 0; item < 3; ++item) {
        const QAction* mark = mnuOptionsColorItem[item];
        if (mark && mark->isChecked())
            return ColorCodingLevel(item);
    }
    return std::nullopt;
}

void EditorWindow::setCloseEnabled(bool enabled)
{
    if (QAction* close = mnuFileItem[9])
        close->setEnabled(enabled);
}

void EditorWindow::refreshFileList()
{
    if (filList)
        filList->Refresh();
}

int EditorWindow::scaleWidth() const
{
    return tw::fromPx(m_client->width());
}

int EditorWindow::scaleHeight() const
{
    // The status bar lies outside the central widget, so its height is added back: 500 pixels of
    // client and 20 of status give 520, then converted to twips. isHidden is used because
    // isVisible would also be false while the window itself is not yet shown.
    const int status = StatusBar1 && !StatusBar1->isHidden() ? StatusBar1->height() : 0;
    return tw::fromPx(m_client->height() + status);
}

void EditorWindow::resizeEvent(QResizeEvent* event)
{
    // The layout runs when the client area has its new size (see eventFilter).
    QMainWindow::resizeEvent(event);
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // The base class is not called, so accepting or ignoring the event is left to Shutdown.
    Shutdown::onCloseRequest(*this, event);
}
