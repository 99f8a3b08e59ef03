/*
 * Turns a click on a keyed toolbar button into a menu handler or window, the colour dialog, or
 * markup written into the active text box. buttonClick() tries these in that order: the command
 * tables first, the per-page text functions last. Those functions depend only on their arguments,
 * and each result pairs the text with the number of characters the caret steps back from its end.
 * write() moves the caret where the placement asks for it, then reads the selection, builds the
 * text and hands it on. An offset must match the characters that follow the caret, so the two
 * change together.
 */
#include "editor/MarkupToolbars.h"

#include "core/Globals.h"
#include "core/Render.h"
#include "core/StatusLine.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/CommonDialog.h"
#include "platform/LineBreak.h"
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <exception>

namespace {

const QString Q = QStringLiteral("\"");
const QString LF = QStringLiteral("\n");

// The piece builders, so each table row reads as its list of pieces.
struct Pieces {
    // Held by reference, so a Pieces must not outlive its settings. markupText() makes one per
    // call on the stack, and the temporary CaseSettings that markupButton() passes lives until
    // that call has returned.
    const CaseSettings& s;
    QString E(const char* literal) const { return ElementCase(QString::fromLatin1(literal), s); }
    QString A(const char* literal) const { return AttributeCase(QString::fromLatin1(literal), s); }
};

// Start tag, line feed, selection, line feed, end tag.
GeneratedText block(const Pieces& p, const char* open, const QString& sel, const char* close, int back)
{
    // `back` counts from the end of the whole text, so the length of the end tag puts the caret
    // right before it: "</PRE>" has 6 characters. One more, as for "</FRAMESET>" (11 characters,
    // back 12), also steps over the line feed and leaves the caret directly behind the selection.
    return { p.E(open) + LF + sel + LF + p.E(close), back };
}

// Inline form for tags that stay on the selection's line. With nothing selected, "<SUB></SUB>" and
// back 6 leave the caret between the tags; with a selection it stands behind the selected text,
// still inside the element.
GeneratedText wrap(const Pieces& p, const char* open, const QString& sel, const char* close, int back)
{
    return { p.E(open) + sel + p.E(close), back };
}

// The fixed 5 fits because the end tags passed here, </TH>, </TD>, </DT> and </DD>, are five
// characters long; a longer tag would need its own offset. With an indent of two blanks, a caret
// at its line's start gives "  <TH></TH>", and one in mid-line gives "<TH></TH>".
GeneratedText lineStart(const Pieces& p, const char* open, const QString& sel, const char* close,
    const QString& indent, bool atLineStart)
{
    return { (atLineStart ? indent : QString()) + p.E(open) + sel + p.E(close), 5 };
}

// The statement skeleton of the script page: the header, then a braced,
// tab-indented block; the selection is not kept.
GeneratedText scriptBlock(const char* header)
{
    // The header goes in as written, without the case settings, because script keywords are
    // case-sensitive.
    const QString tab = QStringLiteral("\t");
    return { QString::fromLatin1(header) + kCrLf + tab + "{" + kCrLf + tab + kCrLf + tab + "}", 3 };
}

// An empty result from this and the other page functions means that the page does not write the
// key. markupButton() relies on that to tell writing buttons from the rest.
std::optional<GeneratedText> generalText(const QString& key, const QString& sel, const Pieces& p)
{
    if (key == "Right")
        return GeneratedText { p.E("<P") + p.A(" align=") + Q + "right" + Q + ">" + sel, 0 };
    return std::nullopt;
}

std::optional<GeneratedText> fontsText(const QString& key, const QString& sel, const Pieces& p)
{
    // Back 2 steps over the closing quote and ">", so the size can be typed between the quotes.
    if (key == "Basefont")
        return GeneratedText { p.E("<BASEFONT") + p.A(" size=") + Q + Q + ">", 2 };
    if (key == "Pre")
        return block(p, "<PRE>", sel, "</PRE>", 6);
    if (key == "Sub")
        return wrap(p, "<SUB>", sel, "</SUB>", 6);
    if (key == "Sup")
        return wrap(p, "<SUP>", sel, "</SUP>", 6);
    if (key == "Strong")
        return wrap(p, "<STRONG>", sel, "</STRONG>", 9);
    if (key == "Emphasis")
        return wrap(p, "<EM>", sel, "</EM>", 5);
    return std::nullopt;
}

std::optional<GeneratedText> tablesText(
    const QString& key, const QString& sel, const Pieces& p, const QString& indent, bool atLineStart)
{
    if (key == "Table2")
        return block(p, "<TABLE>", sel, "</TABLE>", 8);
    if (key == "Row2")
        return block(p, "<TR>", sel, "</TR>", 5);
    // The cell keys are the ones on this page that use the indent. Their atLineStart is what
    // write() measured in the box before it built the text.
    if (key == "Header2")
        return lineStart(p, "<TH>", sel, "</TH>", indent, atLineStart);
    if (key == "Data2")
        return lineStart(p, "<TD>", sel, "</TD>", indent, atLineStart);
    if (key == "Caption")
        return wrap(p, "<CAPTION>", sel, "</CAPTION>", 10);
    return std::nullopt;
}

std::optional<GeneratedText> framesText(
    const QString& key, const QString& sel, const Pieces& p, const QString& indent)
{
    if (key == "Frameset2")
        return block(p, "<FRAMESET>", sel, "</FRAMESET>", 12);
    // The 22 covers all that follows the opening quote of name: its closing quote (1), the src
    // attribute with its blank and quotes (7), the scrolling attribute likewise (13) and ">" (1).
    // sel is not counted; in a click it is empty, because Home has already dropped the selection.
    if (key == "Frame")
        return GeneratedText { indent + p.E("<FRAME") + p.A(" name=") + Q + Q + p.A(" src=") + Q + Q
                + p.A(" scrolling=") + Q + Q + ">" + sel,
            22 };
    if (key == "Iframe2")
        return block(p, "<IFRAME>", sel, "</IFRAME>", 10);
    if (key == "Noframe")
        return block(p, "<NOFRAMES>", sel, "</NOFRAMES>", 12);
    if (key == "Base")
        return GeneratedText { p.E("<BASE") + p.A(" target=") + Q + Q + ">", 2 };
    return std::nullopt;
}

std::optional<GeneratedText> listsText(
    const QString& key, const QString& sel, const Pieces& p, const QString& indent, bool atLineStart)
{
    if (key == "Unlist")
        return block(p, "<UL>", sel, "</UL>", 5);
    if (key == "Orlist")
        return block(p, "<OL>", sel, "</OL>", 5);
    // The indent is added without a test, since write() has sent Home before this text is built
    // and the caret is at its line's start.
    if (key == "Item")
        return GeneratedText { indent + p.E("<LI>") + sel, 0 };
    if (key == "Deflist") {
        // The caret goes between <DT> and </DT>: counted over what follows,
        // so an indent of several blanks moves it with the text.
        const QString after = p.E("</DT>") + kCrLf + indent + p.E("<DD></DD>") + kCrLf + p.E("</DL>");
        return GeneratedText { p.E("<DL>") + kCrLf + indent + p.E("<DT>") + after, int(after.size()) };
    }
    if (key == "Defterm")
        return lineStart(p, "<DT>", sel, "</DT>", indent, atLineStart);
    if (key == "Def")
        return lineStart(p, "<DD>", sel, "</DD>", indent, atLineStart);
    if (key == "Menu")
        return block(p, "<MENU>", sel, "</MENU>", 7);
    return std::nullopt;
}

std::optional<GeneratedText> formsText(const QString& key, const QString& sel, const Pieces& p)
{
    if (key == "Form Element")
        return GeneratedText { p.E("<FORM") + p.A(" method=") + Q + "post" + Q + p.A(" action=") + Q + Q + ">"
                + sel + kCrLf + kCrLf + p.E("</FORM>"),
            9 };
    if (key == "Input")
        return GeneratedText { p.E("<INPUT") + p.A(" type=") + Q + Q + p.A(" name=") + Q + Q + p.A(" value=")
                + Q + Q + ">" + sel + LF,
            0 };
    // Eleven is the length of "</TEXTAREA>", so the caret ends up in the element's content and not
    // in the empty attributes.
    if (key == "Textarea")
        return GeneratedText { p.E("<TEXTAREA") + p.A(" title=") + Q + Q + p.A(" rows=") + Q + Q
                + p.A(" cols=") + Q + Q + ">" + sel + p.E("</TEXTAREA>"),
            11 };
    // Ten is the nine characters of "</SELECT>" plus one line feed, which puts the caret on the
    // empty line between the two feeds, where the options go.
    if (key == "Select")
        return GeneratedText {
            p.E("<SELECT") + p.A(" name=") + Q + Q + ">" + sel + LF + LF + p.E("</SELECT>"), 10
        };
    if (key == "Option")
        return GeneratedText { p.E("<OPTION>") + sel, 0 };
    if (key == "Option Selected")
        return GeneratedText { p.E("<OPTION") + " selected>" + sel, 0 };
    if (key == "Multiple")
        return GeneratedText { p.A("multiple"), 0 };
    return std::nullopt;
}

std::optional<GeneratedText> styleText(const QString& key, const QString& sel, const Pieces& p)
{
    if (key == "default")
        return GeneratedText { p.E("<STYLE") + p.A(" type=") + Q + "text/css" + Q + ">" + kCrLf
                + "<!-- Style Sheet created with Quorvel -->" + kCrLf + "<!-- " + styleBlockAddress() + " -->"
                + kCrLf + "<!--" + kCrLf + kCrLf + "-->" + kCrLf + p.E("</STYLE>"),
            15 };
    if (key == "imp_attr")
        return GeneratedText { QStringLiteral(" !important"), 0 };
    // The attribute keys start with a blank so that they can follow a tag name or another
    // attribute. Back 1 steps over the closing quote and leaves the caret between the quotes.
    if (key == "style_attr")
        return GeneratedText { p.A(" style=") + Q + Q, 1 };
    if (key == "class_attr")
        return GeneratedText { p.A(" class=") + Q + Q, 1 };
    if (key == "id_attr")
        return GeneratedText { p.A(" id=") + Q + Q, 1 };
    if (key == "comment")
        return GeneratedText { "/*" + sel + "*/", sel.isEmpty() ? 2 : 0 };
    return std::nullopt;
}

std::optional<GeneratedText> scriptsText(const QString& key, const QString& sel, const Pieces& p)
{
    if (key == "Script")
        return GeneratedText { p.E("<SCRIPT") + p.A(" type=") + Q + "text/javascript" + Q + ">" + kCrLf
                + "<!-- hide javascript" + sel + kCrLf + kCrLf + "// done hiding -->" + kCrLf
                + p.E("</SCRIPT>"),
            30 };
    if (key == "ScriptComment")
        return GeneratedText { "//" + sel, 0 };
    // Back 3 steps over the quote, the bracket and the semicolon, so the caret ends inside the
    // string, behind the selected text if there was some.
    if (key == "write")
        return GeneratedText { "document.write(" + Q + sel + Q + ");", 3 };
    if (key == "alert")
        return GeneratedText { "alert(" + Q + sel + Q + ");", 3 };
    if (key == "if")
        return scriptBlock("if ()");
    if (key == "else")
        return scriptBlock("else ()");
    if (key == "for")
        return scriptBlock("for ()");
    if (key == "function")
        return scriptBlock("function ()");
    return std::nullopt;
}

std::optional<GeneratedText> miscText(
    const QString& key, const QString& sel, const Pieces& p, const QString& indent)
{
    if (key == "Map") {
        // The caret goes between the quotes of name="", whatever the indent.
        const QString after = Q + ">" + kCrLf + indent + p.E("<AREA") + p.A(" shape=") + Q + Q
            + p.A(" coords=") + Q + Q + p.A(" href=") + Q + Q + ">" + kCrLf + p.E("</MAP>");
        return GeneratedText { p.E("<MAP") + p.A(" name=") + Q + after, int(after.size()) };
    }
    // Thirteen is the closing quote of src (1), the border attribute with its blank and value (11)
    // and ">" (1), so the caret lands inside src="".
    if (key == "Embed")
        return GeneratedText { p.E("<EMBED") + p.A(" src=") + Q + Q + p.A(" border=") + Q + "0" + Q + ">",
            13 };
    if (key == "Applet")
        return wrap(p, "<APPLET>", sel, "</APPLET>", 9);
    if (key == "Object")
        return GeneratedText { "<OBJECT>" + sel + "</OBJECT>", 9 };
    if (key == "Marquee")
        return GeneratedText {
            p.E("<MARQUEE") + p.A(" loop=") + Q + "infinite" + Q + ">" + sel + p.E("</MARQUEE>"), 10
        };
    if (key == "Bgsound")
        return GeneratedText { p.E("<BGSOUND") + p.A(" src=") + Q + Q + ">", 2 };
    return std::nullopt;
}

// ---- commands and windows ----

struct Command {
    // Null marks an unused slot: rows of kCommands with fewer than ten commands are filled up with
    // zeroed ones, and findCommand() skips those by this pointer.
    const char* key;
    const char* menu; // menu item array, or nullptr for a window
    // Must match the row in the menu's own item table: "Font" uses mnuToolsItem 5, which is "Quick
    // &Font" there. Renumbering a menu item changes what the button runs.
    int index; // menu index
    // The address of the name, not a copy, so these tables do not need the strings to be
    // constructed first at start-up. A row without a menu must set it, because runCommand()
    // dereferences it.
    const QString* form; // window to open
    WindowRegistry::ShowMode mode;
    const char* classKind; // set before frmStyClass opens
};

using WindowRegistry::ShowMode;
// Indexed directly by toolbar number, so the empty rows have to stay in place. A row holds at most
// ten commands; the sixteen of General do not fit and have their own table.
const Command kCommands[][10] = {
    {},
    {}, // toolbars 0 and 1 are not markup pages
    // 2 Fonts
    { { "Font", "mnuToolsItem", 5, nullptr, ShowMode::Modal, nullptr },
        { "Font+1", "mnuTagsItem", 7, nullptr, ShowMode::Modal, nullptr },
        { "Font-1", "mnuTagsItem", 8, nullptr, ShowMode::Modal, nullptr },
        { "H1", "mnuTagsItem", 16, nullptr, ShowMode::Modal, nullptr },
        { "H2", "mnuTagsItem", 17, nullptr, ShowMode::Modal, nullptr },
        { "H3", "mnuTagsItem", 18, nullptr, ShowMode::Modal, nullptr },
        { "H4", "mnuTagsItem", 19, nullptr, ShowMode::Modal, nullptr },
        { "H5", "mnuTagsItem", 20, nullptr, ShowMode::Modal, nullptr },
        { "H6", "mnuTagsItem", 21, nullptr, ShowMode::Modal, nullptr } },
    // 3 General: see kGeneral below (more than eight)
    {},
    // 4 Tables
    { { "TabWizard", "mnuToolsItem", 7, nullptr, ShowMode::Modal, nullptr },
        { "Quick Table", nullptr, 0, &Forms::frmQTable, ShowMode::Modal, nullptr } },
    // 5 Frames
    { { "FraWizard", "mnuToolsItem", 8, nullptr, ShowMode::Modal, nullptr } },
    // 6 Lists
    { { "List", "mnuToolsItem", 12, nullptr, ShowMode::Modal, nullptr } },
    // 7 Forms
    { { "Form Editor", "mnuToolsItem", 9, nullptr, ShowMode::Modal, nullptr } },
    // 8 Style
    { { "editor", nullptr, 0, &Forms::frmStyles, ShowMode::Modeless, nullptr },
        { "link", nullptr, 0, &Forms::frmStyLink, ShowMode::Modal, nullptr },
        { "class", nullptr, 0, &Forms::frmStyClass, ShowMode::Modal, "class" },
        { "id", nullptr, 0, &Forms::frmStyClass, ShowMode::Modal, "id" } },
    // 9 Scripts
    { { "ScriptEditor", nullptr, 0, &Forms::frmScript, ShowMode::Modeless, nullptr } },
    // 10 Misc
    { { "Meta", nullptr, 0, &Forms::frmMeta, ShowMode::Modal, nullptr } },
};

const Command kGeneral[] = {
    { "Start", "mnuToolsItem", 2, nullptr, ShowMode::Modal, nullptr },
    { "Body", nullptr, 0, &Forms::frmBody, ShowMode::Modal, nullptr },
    { "Tag Editor", "mnuToolsItem", 0, nullptr, ShowMode::Modal, nullptr },
    { "Bold", "mnuTagsItem", 0, nullptr, ShowMode::Modal, nullptr },
    { "Italics", "mnuTagsItem", 1, nullptr, ShowMode::Modal, nullptr },
    { "Underline", "mnuTagsItem", 2, nullptr, ShowMode::Modal, nullptr },
    { "Paragraph", "mnuTagsItem", 11, nullptr, ShowMode::Modal, nullptr },
    { "Break", "mnuTagsItem", 12, nullptr, ShowMode::Modal, nullptr },
    { "NBSP", "mnuTagsItem", 13, nullptr, ShowMode::Modal, nullptr },
    { "Link", "mnuToolsItem", 3, nullptr, ShowMode::Modal, nullptr },
    { "Image", "mnuToolsItem", 4, nullptr, ShowMode::Modal, nullptr },
    { "HRedit", nullptr, 0, &Forms::frmHR, ShowMode::Modal, nullptr },
    { "SpecChar", "mnuViewItem", 10, nullptr, ShowMode::Modal, nullptr },
    { "Center", "mnuTagsItem", 10, nullptr, ShowMode::Modal, nullptr },
    { "Comment", "mnuToolsItem", 13, nullptr, ShowMode::Modal, nullptr },
    { "Mailto", "mnuToolsItem", 14, nullptr, ShowMode::Modal, nullptr },
};

// Matching is exact and case-sensitive, and a key counts only for its own toolbar. On toolbar 8,
// "id" is found and opens a window, while "id_attr" is not and goes on to be written as text. Null
// therefore means "not a command", not "unknown key".
const Command* findCommand(int toolbar, const QString& key)
{
    if (toolbar == 3) {
        for (const Command& c : kGeneral)
            if (key == QLatin1String(c.key))
                return &c;
        return nullptr;
    }
    // Must stand before kCommands[toolbar], whose rows end at 10.
    if (toolbar < 2 || toolbar > 10)
        return nullptr;
    for (const Command& c : kCommands[toolbar])
        if (c.key && key == QLatin1String(c.key))
            return &c;
    return nullptr;
}

// Calls the window's click method directly instead of triggering the menu action, so the action's
// enabled state plays no part on this path. EditorForm is used without a test because
// buttonClick() has checked it. An array name other than these three does nothing.
void runMenu(const QString& array, int index)
{
    EditorWindow* w = EditorForm;
    if (array == "mnuToolsItem")
        w->mnuToolsItem_Click(index);
    else if (array == "mnuTagsItem")
        w->mnuTagsItem_Click(index);
    else if (array == "mnuViewItem")
        w->mnuViewItem_Click(index);
}

void runCommand(const Command& c)
{
    if (c.menu) {
        runMenu(QString::fromLatin1(c.menu), c.index);
        return;
    }
    // One form serves both "class" and "id", so ClassKind has to be set before the form opens.
    // Commands without a kind leave its last value as it was.
    if (c.classKind)
        ClassKind = QString::fromLatin1(c.classKind);
    // A window that is not part of this build yet leaves the click without effect.
    WindowRegistry::open(*c.form, c.mode);
}

// Injects a Home keystroke into the editing box and returns once it has been
// handled: the caret goes to the start of its line and a selection is dropped.
void sendHome(RichTextBox* box)
{
    // sendEvent() delivers at once and does not take ownership, so the events can live on the
    // stack. A posted event would be handled only after write() had read the selection.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Home, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &release);
}

// True only for a bare caret at the first character of its line. If the line starts at 40, a caret
// at 40 passes and one at 43 does not; a selection fails wherever it begins.
bool caretAtLineStart(RichTextBox* box)
{
    int start = 0;
    int end = 0;
    box->GetSel(start, end);
    const int line = box->LineFromChar(end);
    // Both qMax calls turn a negative answer into 0, so a line the box cannot report counts as
    // starting at position 0.
    const int lineStart = qMax(0, box->LineIndex(qMax(0, line)));
    return start == end && lineStart >= end;
}

void colorEditor(RichTextBox* box)
{
    // Red sits in the low byte, so the dialog starts from pure red; accepted unchanged, 255 is
    // written as "#FF0000".
    CMDialog1.Color = 255;
    CMDialog1.Flags = 1;
    if (CMDialog1.ShowColor() != CommonDialog::Result::OK)
        return;
    const QString hex = hexColorText(CMDialog1.Color);
    // The colour is set while the old selection still stands. Once setSelText() has replaced it,
    // the caret is behind the new value and the selection is gone.
    box->setSelColor(VbColor::numberFromText(TextColor));
    box->setSelText(hex);

    // The colour value is re-coloured with the caret after it and the view
    // where it was; only the edited line needs new colours, so a large page
    // is not rendered again (nor laid out again by scrolling back).
    RedrawGuard frozen(box);
    CaretBackOffset = 0;
    UpdateLineStatus();
    RecolorEditsKeepingView();
    // Pending events run here and may change EditorForm or ActiveDocument, so the box is looked up
    // again below.
    QCoreApplication::processEvents();
    if (RichTextBox* again = EditorForm ? EditorForm->txtEdit[ActiveDocument] : nullptr) {
        UpdateLineStatus();
        again->Refresh();
    }
}

// The caret step comes first because Home drops the selection and SelText() must read what is
// left. A LineStartRule button sends Home only when nothing was selected, so selected text is
// still there to be wrapped.
void write(RichTextBox* box, int toolbar, const QString& key, const MarkupButton& button)
{
    bool atLineStart = false;
    switch (button.placement) {
    case MarkupPlacement::HomeThenInsert:
        sendHome(box);
        break;
    case MarkupPlacement::LineStartRule:
        // Has to be measured before Home is sent, since Home would make the answer true for a
        // caret anywhere in the line.
        atLineStart = caretAtLineStart(box);
        if (atLineStart)
            sendHome(box);
        break;
    default:
        break;
    }
    // Case settings and indent unit are read at each click, so a changed option applies from the
    // next button on.
    const auto text
        = markupText(toolbar, key, box->SelText(), CaseSettings::current(), IndentString, atLineStart);
    if (!text)
        return;
    // This path does not use the caret offset of the text; a key given Direct placement should
    // therefore have offset 0, as imp_attr does.
    if (button.placement == MarkupPlacement::Direct) {
        box->setSelText(text->text);
        return;
    }
    InsertGeneratedText(*text);
}

} // namespace

std::optional<MarkupButton> markupButton(int toolbar, const QString& key)
{
    if (toolbar < 2 || toolbar > 10)
        return std::nullopt;
    // Building the text once with an empty selection is how a key is recognised, so the page
    // functions stay the only list of writing keys. "Color Editor" is in none of them and yields
    // nothing here; buttonClick() handles it by name.
    if (!markupText(toolbar, key, QString(), CaseSettings {}, QString()))
        return std::nullopt;
    // Placement and text must agree: a HomeThenInsert key adds the indent without a test, and a
    // LineStartRule key adds it only when atLineStart is set.
    MarkupPlacement placement = MarkupPlacement::Insert;
    if ((toolbar == 5 && key == "Frame") || (toolbar == 6 && key == "Item"))
        placement = MarkupPlacement::HomeThenInsert;
    else if ((toolbar == 4 && (key == "Header2" || key == "Data2"))
        || (toolbar == 6 && (key == "Defterm" || key == "Def")))
        placement = MarkupPlacement::LineStartRule;
    else if (toolbar == 8 && key == "imp_attr")
        placement = MarkupPlacement::Direct;
    return MarkupButton { toolbar, key, placement };
}

std::optional<GeneratedText> markupText(int toolbar, const QString& key, const QString& selection,
    const CaseSettings& settings, const QString& indent, bool atLineStart)
{
    const Pieces p { settings };
    // Pages 4 and 6 use both the indent and atLineStart, pages 5 and 10 only the indent; the
    // others ignore both.
    switch (toolbar) {
    case 2:
        return fontsText(key, selection, p);
    case 3:
        return generalText(key, selection, p);
    case 4:
        return tablesText(key, selection, p, indent, atLineStart);
    case 5:
        return framesText(key, selection, p, indent);
    case 6:
        return listsText(key, selection, p, indent, atLineStart);
    case 7:
        return formsText(key, selection, p);
    case 8:
        return styleText(key, selection, p);
    case 9:
        return scriptsText(key, selection, p);
    case 10:
        return miscText(key, selection, p, indent);
    default:
        return std::nullopt;
    }
}

QString hexColorText(int colourNumber)
{
    return htmlColorFromNumber(colourNumber);
}

QString styleBlockAddress()
{
    return QStringLiteral("https://www.quorvel.example/");
}

namespace MarkupToolbars {

QStringList windowForms()
{
    QStringList forms;
    // Skips rows without a form, which covers menu commands and unused slots alike, and keeps the
    // first of repeated names: "class" and "id" share frmStyClass, which is listed once.
    const auto note = [&forms](const Command& c) {
        if (c.form && !forms.contains(*c.form))
            forms << *c.form;
    };
    for (const auto& page : kCommands)
        for (const Command& c : page)
            note(c);
    // Row 3 of kCommands is empty, so the windows of General come only from this pass.
    for (const Command& c : kGeneral)
        note(c);
    return forms;
}

void buttonClick(int toolbar, const QString& key)
{
    if (!EditorForm || key.isEmpty())
        return;
    // A failing step ends the click; what was already written stays.
    try {
        // Commands are tried before the text box is looked up, so they also run when the active
        // document has no box.
        if (const Command* c = findCommand(toolbar, key)) {
            runCommand(*c);
            return;
        }
        RichTextBox* box = EditorForm->txtEdit[ActiveDocument];
        if (!box)
            return;
        if (toolbar == 3 && key == "Color Editor") {
            colorEditor(box);
            return;
        }
        if (const auto button = markupButton(toolbar, key))
            write(box, toolbar, key, *button);
    } catch (const std::exception&) {
    }
}

} // namespace MarkupToolbars
