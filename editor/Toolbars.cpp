/*
 * Fills the main window's toolbars with buttons from a fixed table, puts pictures on them and
 * turns their clicks into commands. The key string ties these together: the same text, case
 * included, stands in the button table, the picture table and the click handling.
 * LoadToolbarImages builds the buttons on its first call for a window, then fills an ImageList
 * with a page's pictures and binds it to that page's toolbar. Choosing a tab goes the same way
 * through TabStrip1_Click. Loading, releasing and tab switching work on the global EditorForm and
 * do nothing while it is null.
 */
#include "editor/Toolbars.h"

#include "core/CoreHooks.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/MarkupToolbars.h"
#include "editor/ToolbarPictures.h"
#include "editor/frmEditor.h"
#include "kit/FormNames.h"
#include "platform/Dialogs.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QToolBar>

namespace Toolbars {

namespace {

// Must stay above kButtons: objects at namespace scope are initialised in the order they are
// defined in a file, and the table copies this one. Its empty key is what marks a separator.
const Button S; // separator (or placeholder)

Button B(const char* key, const char* tip)
{
    return { QString::fromLatin1(key), QString::fromLatin1(tip) };
}

// Puts a separator between neighbours but none at the ends, so the 14 buttons and 13 separators
// make 27 entries and USERn stands at position 2n - 1. refreshUserButtonTips relies on that
// spacing.
QVector<Button> userButtons()
{
    QVector<Button> list;
    for (int n = 1; n <= 14; ++n) {
        if (n > 1)
            list << S;
        list << Button { QStringLiteral("USER%1").arg(n), QStringLiteral("Undefined") };
    }
    return list;
}

// Indexed by toolbar number; entry 0 is the empty list that buttons() returns for a number out of
// range. Separators take up a position too: in toolbar 1 "Print" is 7th, after five buttons and a
// separator, so adding or removing any entry shifts the ones behind it.
const QVector<Button> kButtons[12] = {
    {},
    // 1: the standard toolbar; other code enables its buttons by these positions.
    { B("New", "New"), B("Open", "Open"), B("Save", "Save"), B("Close", "Close"), B("Close All", "Close All"),
        S, B("Print", "Print Current Document"), S, B("FTP", "File Transfer"), B("TIDY", "HTML Tidy"),
        B("Browse", "View in External Browser"), S, B("Spell", "Spell Checker"), B("Cut", "Cut"),
        B("Copy", "Copy"), B("Paste", "Paste"), S, B("Undo", "Undo"), B("Indent", "Indent"),
        B("Unindent", "Unindent"), S, B("TagAction", "Element / Attribute List"),
        B("DocList", "Toggle File Listing"), S, B("About", "Quorvel Help Center") },
    // 2: Fonts
    { B("Font", "Quick Font"), B("Basefont", "Basefont Size"), B("Font+1", "Font Size +1"),
        B("Font-1", "Font Size -1"), S, B("H1", "H1"), B("H2", "H2"), B("H3", "H3"), B("H4", "H4"),
        B("H5", "H5"), B("H6", "H6"), S, B("Pre", "Pre"), S, B("Sub", "Sub"), B("Sup", "Sup"), S,
        B("Strong", "Strong"), B("Emphasis", "Emphasis") },
    // 3: General
    { B("Start", "Default start page"), B("Body", "Body Editor"), B("Tag Editor", "Tag Editor"), S,
        B("Bold", "Bold"), B("Italics", "Italics"), B("Underline", "Underline"), S,
        B("Paragraph", "Paragraph"), B("Break", "Break"), B("NBSP", "Non-breaking Space"), S,
        B("Link", "Quick Link"), B("Image", "Quick Image"), B("HRedit", "Horizontal Rule Editor"),
        B("SpecChar", "Special Characters"), S, B("Center", "Center"), B("Right", "Right Justify Text "), S,
        B("Comment", "Comment Selection"), B("Mailto", "Email Editor"),
        B("Color Editor", "Hex Color Editor") },
    // 4: Tables
    { B("TabWizard", "Table Editor"), S, B("Table2", "Table "), B("Row2", "Table Row "),
        B("Header2", "Table Header "), B("Data2", "Table Data "), B("Caption", "Table Caption"),
        B("Quick Table", "Quick Table") },
    // 5: Frames
    { B("FraWizard", "Frame Editor"), S, B("Frameset2", "Frameset"), B("Frame", "Frame"),
        B("Iframe2", "Floating Frame"), B("Noframe", "Noframes"), S, B("Base", "Base Target") },
    // 6: Lists
    { B("List", "List Editor"), S, B("Unlist", "Unordered List"), B("Orlist", "Ordered List"),
        B("Item", "List Item"), S, B("Deflist", "Definition List"), B("Defterm", "Definition Term"),
        B("Def", "Definition"), B("Menu", "Menu") },
    // 7: Forms
    { B("Form Editor", "Form Editor"), S, B("Form Element", "Form Element"), S, B("Input", "Input"),
        B("Textarea", "Textarea"), B("Select", "Select"), S, B("Option", "Option"),
        B("Option Selected", "Option Selected"), B("Multiple", "Multiple") },
    // 8: Style
    { B("editor", "Style Sheet Editor"), B("link", "Link Element Editor"), S,
        B("default", "Default Style Tag"), S, B("class", "New Class"), B("id", "New ID"), S,
        B("imp_attr", "!important"), S, B("style_attr", "Style Attribute"),
        B("class_attr", "Class Attribute"), B("id_attr", "ID Attribute"), S,
        B("comment", "Style Sheet Comments") },
    // 9: Scripts
    { B("ScriptEditor", "Script Editor"), S, B("Script", "Script "), B("ScriptComment", "Script Comment"), S,
        B("write", "Document.write"), B("alert", "Alert"), B("if", "if ( )"), B("else", "else ( )"),
        B("for", "for ( )"), B("function", "function ( )") },
    // 10: Misc
    { B("Map", "Image Map"), S, B("Meta", "Meta Editor"), S, B("Embed", "Embed"), B("Applet", "Applet"),
        B("Object", "Object"), S, B("Marquee", "Marquee"), B("Bgsound", "Background Sound") },
    // 11: User
    userButtons(),
};

// Indexed by page. The first two are swapped, page 0 showing Toolbar3 and page 1 Toolbar2; from
// page 2 on the toolbar is page + 2, so page 9 gives Toolbar11.
constexpr int kPageToolbars[10] = { 3, 2, 4, 5, 6, 7, 8, 9, 10, 11 };

// Each pair is resource name first, button key second. The two often differ in more than case, as
// with "TOGGLE" and "DocList".
QVector<Picture> P(std::initializer_list<std::pair<const char*, const char*>> list)
{
    QVector<Picture> out;
    for (const auto& [resource, key] : list)
        out << Picture { QString::fromLatin1(resource), QString::fromLatin1(key) };
    return out;
}

// Both ends are included: ("H", 1, 6) gives H1 to H6, each name serving as resource and key alike.
// Gives an empty list when from is greater than to.
QVector<Picture> sameKeys(const char* prefix, int from, int to)
{
    QVector<Picture> out;
    for (int n = from; n <= to; ++n) {
        const QString name = QString::fromLatin1(prefix) + QString::number(n);
        out << Picture { name, name };
    }
    return out;
}

const QHash<QString, QVector<Picture>>& pictureTable()
{
    // Built on the first call and constant afterwards, so the references that pictures() hands out
    // stay valid until the program ends.
    static const QHash<QString, QVector<Picture>> table = [] {
        QHash<QString, QVector<Picture>> t;
        // One picture for each of the 19 keyed buttons of toolbar 1. A button whose key is absent
        // from its list ends up with an empty icon in ImageList::bind.
        t.insert("InitialLoad",
            P({ { "NEW", "New" }, { "OPEN", "Open" }, { "SAVE", "Save" }, { "CLOSE", "Close" },
                { "CLOSEALL", "Close All" }, { "PRINT", "Print" }, { "FTP", "FTP" }, { "TIDY", "TIDY" },
                { "BROWSE", "Browse" }, { "SPELL", "Spell" }, { "CUT", "Cut" }, { "COPY", "Copy" },
                { "PASTE", "Paste" }, { "UNDO", "Undo" }, { "INDENT", "Indent" }, { "UNINDENT", "Unindent" },
                { "TAG", "TagAction" }, { "TOGGLE", "DocList" }, { "ABOUT", "About" } }));
        // From here to "9" the names are page numbers, not toolbar numbers: "0" holds the pictures
        // for Toolbar3 and "1" those for Toolbar2, as kPageToolbars maps them.
        t.insert("0",
            P({ { "START", "Start" }, { "BODY", "Body" }, { "TAGEDITOR", "Tag Editor" }, { "BOLD", "Bold" },
                { "ITALICS", "Italics" }, { "UNDERLINE", "Underline" }, { "PARAGRAPH", "Paragraph" },
                { "BREAK", "Break" }, { "NBSP", "NBSP" }, { "LINK", "Link" }, { "IMAGE", "Image" },
                { "HREDIT", "HRedit" }, { "SPECIAL", "SpecChar" }, { "CENTER", "Center" },
                { "RIGHT", "Right" }, { "COMMENT", "Comment" }, { "MAILTO", "Mailto" },
                { "COLOR", "Color Editor" } }));
        // Joined from three parts, 4 + 6 + 5 = 15 pictures, matching the 15 keyed buttons of
        // toolbar 2.
        t.insert("1",
            P({ { "FONTEDITOR", "Font" }, { "BASEFONT", "Basefont" }, { "FONTUP", "Font+1" },
                { "FONTDOWN", "Font-1" } })
                + sameKeys("H", 1, 6)
                + P({ { "PRE", "Pre" }, { "SUB", "Sub" }, { "SUP", "Sup" }, { "STRONG", "Strong" },
                    { "EMPHASIS", "Emphasis" } }));
        t.insert("2",
            P({ { "TABLEEDITOR", "TabWizard" }, { "TABLE", "Table2" }, { "TABLEROW", "Row2" },
                { "TABLEHEAD", "Header2" }, { "TABLEDATA", "Data2" }, { "CAPTION", "Caption" },
                { "QUICKTABLE", "Quick Table" } }));
        t.insert("3",
            P({ { "FRAMEWIZARD", "FraWizard" }, { "FRAMESET", "Frameset2" }, { "FRAME", "Frame" },
                { "IFRAME", "Iframe2" }, { "NOFRAME", "Noframe" }, { "BASE", "Base" } }));
        t.insert("4",
            P({ { "LIST", "List" }, { "UNORDERED", "Unlist" }, { "ORDERED", "Orlist" },
                { "LISTITEM", "Item" }, { "DEFLIST", "Deflist" }, { "DEFTERM", "Defterm" }, { "DEF", "Def" },
                { "MENU", "Menu" } }));
        t.insert("5",
            P({ { "FORMEDITOR", "Form Editor" }, { "FORMELEMENT", "Form Element" }, { "INPUT", "Input" },
                { "TEXTAREA", "Textarea" }, { "SELECT", "Select" }, { "OPTION", "Option" },
                { "OPTIONSEL", "Option Selected" }, { "MULTIPLE", "Multiple" } }));
        // The resource "STRONG" also serves page "1" under the key "Strong". Sharing a picture
        // does no harm, since buttons are matched by key and not by resource.
        t.insert("6",
            P({ { "STYEDITOR", "editor" }, { "STYLINK", "link" }, { "STYLETAG", "default" },
                { "CLASS", "class" }, { "ID", "id" }, { "IMPORT", "imp_attr" }, { "STRONG", "style_attr" },
                { "CLASS_ATTR", "class_attr" }, { "ID_ATTR", "id_attr" }, { "STYCOMMENT", "comment" } }));
        t.insert("7",
            P({ { "SCRIPTEDITOR", "ScriptEditor" }, { "SCRIPT", "Script" },
                { "SCRIPTCOMMENT", "ScriptComment" }, { "WRITE", "write" }, { "ALERT", "alert" },
                { "IF", "if" }, { "ELSE", "else" }, { "FOR", "for" }, { "FUNCTION", "function" } }));
        t.insert("8",
            P({ { "MAP", "Map" }, { "META", "Meta" }, { "EMBED", "Embed" }, { "APPLET", "Applet" },
                { "OBJECT", "Object" }, { "MARQUEE", "Marquee" }, { "BGSOUND", "Bgsound" } }));
        t.insert("9", sameKeys("USER", 1, 14));
        // These keys are for the browser pane's own toolbar, which is not among the eleven in
        // kButtons.
        t.insert("toolBrowse",
            P({ { "BACK", "Back" }, { "STOP", "Stop" }, { "FORWARD", "Forward" }, { "REFRESH", "Refresh" },
                { "HOME", "Home" }, { "QUORVEL", "Quorvel" } }));
        return t;
    }();
    return table;
}

// What the standard toolbar's buttons run: a menu item of the main window.
struct MenuCall {
    const char* key;
    // A pointer to member, because one handler serves a whole menu and the index tells it which
    // item was chosen.
    void (EditorWindow::*click)(int);
    int index;
};
// The index has to agree with the numbering the handler uses: "Save" runs mnuFileItem_Click(5), as
// if that menu item had been clicked. "Browse" has no row because Toolbar1_ButtonClick deals with
// it before searching here.
const MenuCall kStandardCalls[] = {
    { "New", &EditorWindow::mnuFileItem_Click, 0 },
    { "Open", &EditorWindow::mnuFileItem_Click, 1 },
    { "Save", &EditorWindow::mnuFileItem_Click, 5 },
    { "Close", &EditorWindow::mnuFileItem_Click, 9 },
    { "Close All", &EditorWindow::mnuFileItem_Click, 10 },
    { "Print", &EditorWindow::mnuFileItem_Click, 14 },
    { "FTP", &EditorWindow::mnuToolsItem_Click, 18 },
    { "TIDY", &EditorWindow::mnuToolsItem_Click, 20 },
    { "Spell", &EditorWindow::mnuToolsItem_Click, 19 },
    { "Cut", &EditorWindow::mnuEditItem_Click, 2 },
    { "Copy", &EditorWindow::mnuEditItem_Click, 3 },
    { "Paste", &EditorWindow::mnuEditItem_Click, 4 },
    { "Undo", &EditorWindow::mnuEditItem_Click, 0 },
    { "Indent", &EditorWindow::mnuEditItem_Click, 11 },
    { "Unindent", &EditorWindow::mnuEditItem_Click, 12 },
    { "TagAction", &EditorWindow::mnuViewItem_Click, 11 },
    { "DocList", &EditorWindow::mnuViewItem_Click, 4 },
    { "About", &EditorWindow::mnuHelpItem_Click, 1 },
};

// The toolbar number travels with the key because keys are told apart per toolbar: "Comment" in
// toolbar 3 and "comment" in toolbar 8 differ in case alone. Toolbars 2 to 10 go to
// MarkupToolbars.
void onButton(int toolbar, const QString& key)
{
    if (key.isEmpty())
        return;
    if (toolbar == 1)
        Toolbar1_ButtonClick(key);
    else if (toolbar == 11)
        Toolbar11_ButtonClick(key);
    else
        MarkupToolbars::buttonClick(toolbar, key);
}

// Adds one action per table entry, separators included, so that positions on the toolbar equal
// positions in kButtons. The bar is expected to be empty; buildButtons clears it first.
void fill(QToolBar* bar, int toolbar)
{
    for (const Button& b : buttons(toolbar)) {
        if (b.key.isEmpty()) {
            bar->addSeparator();
            continue;
        }
        auto* action = new QAction(b.key, bar);
        action->setObjectName(b.key);
        // buttonKey reads the key back from here, and both picture binding and key lookup depend
        // on it.
        action->setData(b.key);
        action->setToolTip(b.toolTip);
        bar->addAction(action);
        const QString key = b.key;
        // Number and key are captured by value because the click comes long after this loop has
        // ended. Naming the bar as context drops the connection when the bar is destroyed.
        QObject::connect(action, &QAction::triggered, bar, [toolbar, key] { onButton(toolbar, key); });
    }
}

} // namespace

const QVector<Button>& buttons(int toolbar)
{
    return kButtons[toolbar >= 1 && toolbar <= 11 ? toolbar : 0];
}

const QVector<Picture>& pictures(const QString& pageName)
{
    // Static so that the reference returned for an unknown name outlives the call.
    static const QVector<Picture> none;
    const auto it = pictureTable().constFind(pageName);
    return it == pictureTable().constEnd() ? none : *it;
}

int pageToolbar(int page)
{
    // Returns 0 for a page out of range, a number that no toolbar in kButtons uses.
    return page >= 0 && page <= 9 ? kPageToolbars[page] : 0;
}

// An empty result also stands for a null button, so callers can test the key without checking the
// pointer or the separator flag first.
QString buttonKey(const QAction* button)
{
    return button && !button->isSeparator() ? button->data().toString() : QString();
}

QAction* buttonByKey(QToolBar* toolbar, const QString& key)
{
    // An empty key is refused up front; otherwise it would match the first separator, whose key is
    // empty too.
    if (!toolbar || key.isEmpty())
        return nullptr;
    for (QAction* a : toolbar->actions())
        if (buttonKey(a) == key)
            return a;
    return nullptr;
}

void buildButtons(EditorWindow& w)
{
    // The flag is a property of the window itself, so each window is built once. A second pass
    // would clear the bars and connect the tab strip again, running TabStrip1_Click twice per
    // click.
    if (w.property("toolbarButtonsBuilt").toBool())
        return;
    w.setProperty("toolbarButtonsBuilt", true);
    for (int n = 1; n <= 11; ++n)
        if (QToolBar* bar = w.toolbar(n)) {
            bar->clear();
            fill(bar, n);
        }
    if (w.TabStrip1)
        QObject::connect(w.TabStrip1, &TabStripControl::Click, &w, [] { TabStrip1_Click(); });
}

// ---- image lists ----

void ImageList::clear()
{
    m_pictures.clear();
    m_keys.clear();
}

// A key added again replaces the picture but keeps its first place in m_keys, so count() does not
// grow and both members hold the same set of keys.
void ImageList::add(const QString& key, const QPixmap& picture)
{
    if (!m_pictures.contains(key))
        m_keys << key;
    m_pictures.insert(key, picture);
}

// Sets icons on the actions the toolbar has at this moment; buttons or pictures added later need
// another bind. A keyed button without a picture loses its old icon. The toolbar bound before is
// left as it is, so its icons have to be taken off beforehand. With null the list is simply bound
// to nothing.
void ImageList::bind(QToolBar* toolbar)
{
    m_bound = toolbar;
    if (!toolbar)
        return;
    for (QAction* a : toolbar->actions()) {
        const QString key = buttonKey(a);
        if (!key.isEmpty())
            a->setIcon(m_pictures.contains(key) ? QIcon(m_pictures.value(key)) : QIcon());
    }
}

void ImageList::unbind()
{
    if (m_bound)
        for (QAction* a : m_bound->actions())
            if (!buttonKey(a).isEmpty())
                a->setIcon(QIcon());
    m_bound = nullptr;
}

// The window is the parent of the list: it is found again by object name among the direct children
// and is deleted along with the window.
ImageList* imageList(EditorWindow& w, int n)
{
    const QString name = QStringLiteral("ImageList%1").arg(n);
    if (auto* list = w.findChild<ImageList*>(name, Qt::FindDirectChildrenOnly))
        return list;
    auto* list = new ImageList(&w);
    list->setObjectName(name);
    return list;
}

namespace {

// Clearing first drops the previous page's keys, and binding comes last because bind reads the
// pictures already in the list. Emptying the list does not by itself change icons on buttons.
void loadInto(ImageList* list, const QVector<Picture>& pics, QToolBar* bar)
{
    list->clear();
    for (const Picture& pic : pics)
        list->add(pic.key, ToolbarPictures::picture(pic.resource));
    list->bind(bar);
}

} // namespace

void ReleaseToolbarImages()
{
    if (!EditorForm)
        return;
    ImageList* list = imageList(*EditorForm, 2);
    // Sweeps every category toolbar, not just the one ImageList2 is bound to, and starts at 2 so
    // that the standard toolbar keeps its pictures.
    for (int n = 2; n <= 11; ++n)
        if (QToolBar* bar = EditorForm->toolbar(n))
            for (QAction* a : bar->actions())
                if (!buttonKey(a).isEmpty())
                    a->setIcon(QIcon());
    list->unbind();
    list->clear();
}

// Takes "InitialLoad", "toolBrowse" or a single digit; any other name changes no pictures, though
// the buttons get built all the same.
void LoadToolbarImages(const QString& pageName)
{
    EditorWindow* w = EditorForm;
    if (!w)
        return;
    // Has to come before any loading, since binding can set icons only on actions that exist.
    buildButtons(*w);
    if (pageName == QLatin1String("InitialLoad")) {
        loadInto(imageList(*w, 1), pictures(pageName), w->Toolbar1);
        // The start also loads page 0, whose toolbar is Toolbar3, so one category page has its
        // pictures before any tab is clicked.
        loadInto(imageList(*w, 2), pictures(QStringLiteral("0")), w->Toolbar3);
        return;
    }
    if (pageName == QLatin1String("toolBrowse")) {
        auto* browser = qobject_cast<frmEditor*>(w);
        if (!browser || !browser->toolBrowse)
            return;
        loadInto(imageList(*w, 3), pictures(pageName), browser->toolBrowse);
        browser->toolBrowse->setProperty("Tag", QStringLiteral("full"));
        return;
    }
    bool ok = false;
    const int page = pageName.toInt(&ok);
    // The length test keeps out text that toInt would accept but that is no page name, such as
    // "03" or "+3".
    if (!ok || pageName.size() != 1 || page < 0 || page > 9)
        return;
    // Must run before the load: it empties ImageList2, which the next line fills again, and clears
    // the icons of the page shown until now.
    ReleaseToolbarImages();
    loadInto(imageList(*w, 2), pictures(pageName), w->toolbar(pageToolbar(page)));
}

// ---- clicks ----

void refreshUserButtonTips()
{
    if (!EditorForm)
        return;
    for (int n = 1; n <= 14; ++n) {
        const QString tip = configValue(QStringLiteral("UDBtip%1").arg(n));
        // Positions count from 1 with separators included: USER1 is 1, USER2 is 3 and USER14 is
        // 27.
        if (QAction* a = EditorWindow::toolbarButton(EditorForm->Toolbar11, 2 * n - 1))
            a->setToolTip(tip.isEmpty() ? QStringLiteral("Undefined") : tip);
    }
}

void TabStrip1_Click()
{
    EditorWindow* w = EditorForm;
    if (!w || !w->TabStrip1)
        return;
    // Tabs count from 1 and pages from 0: the first tab gives page 0, loads "0" and so puts
    // pictures on Toolbar3.
    const int page = w->TabStrip1->SelectedItem() - 1;
    LoadToolbarImages(QString::number(page));
    if (QFrame* container = w->btnTabContainer[page])
        container->raise();
    if (RichTextBox* box = w->txtEdit[ActiveDocument])
        box->SetFocus();
    // Runs for every tab, not just the user page, so changed "UDBtip" settings show up at the next
    // tab click.
    refreshUserButtonTips();
}

void Toolbar1_ButtonClick(const QString& key)
{
    EditorWindow* w = EditorForm;
    if (!w)
        return;
    // Stores the caret before the command runs, whichever key was clicked, since the command
    // itself may move the caret or switch the document.
    if (RichTextBox* box = w->txtEdit[ActiveDocument])
        LastFindCaret = box->SelStart();
    if (key == QLatin1String("Browse")) {
        // One configured path out of the three is enough to open the browser form; the message
        // appears when all are empty.
        if (!BrowserPath1.isEmpty() || !BrowserPath2.isEmpty() || !BrowserPath3.isEmpty())
            WindowRegistry::open(Forms::frmBrowse, WindowRegistry::ShowMode::Modeless);
        else
            Dialogs::MsgBox(QStringLiteral("You must provide a path to the browser in Options Settings."),
                Dialogs::Buttons::OK, Dialogs::Icon::Information, QString(), 0, w);
        return;
    }
    // The first row with the key wins, and a key without a row does nothing.
    for (const MenuCall& call : kStandardCalls)
        if (key == QLatin1String(call.key)) {
            (w->*call.click)(call.index);
            return;
        }
}

void Toolbar11_ButtonClick(const QString& key)
{
    // Reset before the key is examined, so it is 0 even when the click inserts nothing.
    CaretBackOffset = 0;
    if (!key.startsWith(QLatin1String("USER")))
        return;
    bool ok = false;
    // Skips the four letters of "USER": "USER14" gives 14. A bare "USER" leaves an empty string,
    // which fails to convert, and "USER15" falls to the range test.
    const int n = key.mid(4).toInt(&ok);
    if (!ok || n < 1 || n > 14)
        return;
    const QString action = configValue(QStringLiteral("UDBaction%1").arg(n));
    // A button with no "UDBaction" text configured is a valid state, and clicking it leaves the
    // document alone.
    if (!action.isEmpty())
        InsertGeneratedText({ action, 0 });
}

} // namespace Toolbars

void registerToolbars()
{
    // Lets core code ask for toolbar pictures through the hook without including this header.
    // Calls through the hook reach LoadToolbarImages once this has run.
    coreHooks().LoadToolbarImages = [](const QString& pageKey) { Toolbars::LoadToolbarImages(pageKey); };
}
