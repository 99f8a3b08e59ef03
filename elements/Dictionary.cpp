/*
 * Turns one constant table of element rows into what the element and attribute lists show and into
 * the markup written for a picked entry. The list text is the key throughout: elementEntries
 * produces it, and findElement maps it back to its row for attributeEntries and elementTemplate,
 * so both ends must spell entries the same way. Case settings are applied only on the way out; the
 * table keeps element names in upper case and attribute names in lower case. The only state that
 * changes is the three list pointers, which the fill functions check for null.
 */
#include "elements/Dictionary.h"

#include "platform/LineBreak.h"

#include <QListWidget>
#include <algorithm>
#include <array>
#include <vector>

// All three start as null, and a fill function returns without doing anything while a list it
// needs is null. They are plain globals, so only one window's lists can be served at a time.
QListWidget* ElementListBox = nullptr;
QListWidget* TagPickList = nullptr;
QListWidget* AttributeListBox = nullptr;

namespace elements {
namespace {

using sv = std::string_view;

// A subset of kCommon. A new event name has to go into both arrays, because a row takes one base
// set or the other and the two are not merged.
constexpr sv kEvents[] = { "onclick=", "ondblclick=", "onkeydown=", "onkeypress=", "onkeyup=", "onmousedown=",
    "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=" };
// The ten events plus class, dir, id, lang, style and title. HR takes the events alone and lists
// class, id, style and title itself, which is how it goes without dir and lang.
constexpr sv kCommon[]
    = { "class=", "dir=", "id=", "lang=", "onclick=", "ondblclick=", "onkeydown=", "onkeypress=", "onkeyup=",
          "onmousedown=", "onmousemove=", "onmouseout=", "onmouseover=", "onmouseup=", "style=", "title=" };

// Stands for "no own names". C++ allows no array of length zero, so rows without own attributes
// share this empty span.
constexpr std::span<const sv> kNone {};
// In this and the following arrays the "=" is part of the stored text and reaches the list with
// it; names such as "nohref", "ismap" and "compact" are stored without one. The order inside an
// own array does not affect the result, since attributeEntries sorts.
constexpr sv kA[] = { "accesskey=", "charset=", "coords=", "href=", "hreflang=", "name=", "onblur=",
    "onfocus=", "rel=", "rev=", "shape=", "tabindex=", "target=", "type=" };
// APPLET has the base None, so what it offers of the common names (class, id, style and title)
// must be listed by hand. The same holds for other rows with that base, such as BDO, FONT and
// FRAME.
constexpr sv kApplet[] = { "align=", "alt=", "archive=", "class=", "code=", "codebase=", "height=", "hspace=",
    "id=", "name=", "object=", "style=", "title=", "vspace=" };
constexpr sv kArea[] = { "accesskey=", "alt=", "coords=", "href=", "nohref",
    "onblur=", "onfocus=", "shape=", "tabindex=", "target=" };
constexpr sv kBase[] = { "href=", "target=" };
constexpr sv kBasefont[] = { "color=", "face=", "id=", "size=" };
constexpr sv kBdo[] = { "class=", "dir=", "id=", "lang=", "style=", "title=" };
constexpr sv kCite[] = { "cite=" };
constexpr sv kBody[]
    = { "alink=", "background=", "bgcolor=", "link=", "onload=", "onunload=", "text=", "vlink=" };
constexpr sv kBr[] = { "class=", "clear=", "id=", "style=", "title=" };
constexpr sv kButton[]
    = { "accesskey=", "disabled=", "name=", "onblur=", "onfocus=", "tabindex=", "type=", "value=" };
// Shared by CAPTION, DIV and H1 to H6, so an edit here changes all of them.
constexpr sv kAlign[] = { "align=" };
constexpr sv kCol[] = { "align=", "char=", "charoff=", "span=", "valign=", "width=" };
constexpr sv kDel[] = { "cite=", "datetime=" };
constexpr sv kCompact[] = { "compact" };
constexpr sv kFont[] = { "class=", "color=", "dir=", "face=", "id=", "lang=", "size=", "style=", "title=" };
constexpr sv kForm[]
    = { "accept-charset=", "action=", "enctype=", "method=", "onreset=", "onsubmit=", "target=" };
constexpr sv kFrame[]
    = { "class=", "frameborder=", "id=", "longdesc=", "marginheight=", "marginwidth=", "name=", "noresize",
          "scrolling=", "src=", "style=", "title=" };
constexpr sv kFrameset[] = { "class=", "cols=", "id=", "onload=", "onunload=", "rows=", "style=", "title=" };
constexpr sv kHead[] = { "dir=", "lang=", "profile=" };
constexpr sv kHr[] = { "align=", "class=", "id=", "noshade", "size=", "style=", "title=", "width=" };
constexpr sv kHtml[] = { "dir=", "lang=", "version=" };
constexpr sv kIframe[] = { "align=", "class=", "frameborder=", "height=", "id=", "longdesc=", "marginheight=",
    "marginwidth=", "name=", "scrolling=", "src=", "style=", "title=", "width=" };
constexpr sv kImg[] = { "align=", "alt=", "border=", "height=", "hspace=", "ismap",
    "longdesc=", "src=", "usemap=", "vspace=", "width=" };
constexpr sv kInput[] = { "accept=", "accesskey=", "align=", "alt=", "checked=", "disabled=", "maxlength=",
    "name=", "onblur=", "onchange=", "onfocus=", "onselect=", "readonly",
    "size=", "src=", "tabindex=", "type=", "usemap=", "value=" };
constexpr sv kIsindex[] = { "class=", "dir=", "id=", "lang=", "prompt=", "style=", "title=" };
constexpr sv kLabel[] = { "accesskey=", "for=", "onblur=", "onfocus=" };
constexpr sv kLegend[] = { "accesskey=", "align=" };
constexpr sv kLi[] = { "type=", "value=" };
constexpr sv kLink[] = { "charset=", "href=", "hreflang=", "media=", "rel=", "rev=", "target=", "type=" };
constexpr sv kMap[] = { "name=" };
constexpr sv kMeta[] = { "content=", "dir=", "http-equiv=", "lang=", "name=", "scheme=" };
constexpr sv kObject[]
    = { "align=", "archive=", "border=", "classid=", "codebase=", "codetype=", "data=", "declare=", "height=",
          "hspace=", "name=", "standby=", "tabindex=", "type=", "usemap=", "vspace=", "width=" };
constexpr sv kOl[] = { "compact", "start=", "type=" };
constexpr sv kOptgroup[] = { "disabled=", "label=" };
constexpr sv kOption[] = { "disabled=", "label=", "selected=", "value=" };
constexpr sv kParam[] = { "id=", "name=", "type=", "value=", "valuetype=" };
constexpr sv kWidth[] = { "width=" };
constexpr sv kScript[] = { "charset=", "defer=", "language=", "src=", "type=" };
constexpr sv kSelect[]
    = { "disabled=", "multiple=", "name=", "onblur=", "onchange=", "onfocus=", "size=", "tabindex=" };
constexpr sv kStyle[] = { "dir=", "lang=", "media=", "title=", "type=" };
constexpr sv kTable[] = {
    "align=", "bgcolor=", "border=", "cellpadding=", "cellspacing=", "frame=", "rules=", "summary=", "width="
};
// Shared by TBODY, TFOOT and THEAD, as kTd serves both TD and TH. An attribute meant for just one
// of them needs a separate array.
constexpr sv kTbody[] = { "align=", "char=", "charoff=", "valign=" };
constexpr sv kTd[] = { "abbr=", "align=", "axis=", "bgcolor=", "char=", "charoff=", "colspan=", "headers=",
    "height=", "nowrap", "rowspan=", "scope=", "valign=", "width=" };
constexpr sv kTextarea[] = { "accesskey=", "cols=", "disabled=", "name=", "onblur=", "onchange=", "onfocus=",
    "onselect=", "readonly", "rows=", "tabindex=" };
constexpr sv kTitle[] = { "dir=", "lang=" };
constexpr sv kTr[] = { "align=", "bgcolor=", "char=", "charoff=", "valign=" };
constexpr sv kUl[] = { "compact", "type=" };

using K = TemplateKind;
using B = AttributeBase;

// Row order is list order: elementEntries walks the table without sorting, so a new row has to be
// put in its alphabetical place by hand. Names must be upper case, since upperEntry converts
// nothing and findElement derives the lower-case spelling from its result.
constexpr ElementRow kRows[] = {
    { "!--_--", K::Comment, B::None, kNone },
    { "A", K::Wrap, B::Common, kA },
    { "ABBR", K::Wrap, B::Common, kNone },
    { "ACRONYM", K::Wrap, B::Common, kNone },
    { "ADDRESS", K::Wrap, B::Common, kNone },
    { "APPLET", K::Wrap, B::None, kApplet },
    { "AREA", K::OpenOnly, B::Common, kArea },
    { "B", K::Wrap, B::Common, kNone },
    { "BASE", K::OpenOnly, B::None, kBase },
    { "BASEFONT", K::OpenOnly, B::None, kBasefont },
    { "BDO", K::Wrap, B::None, kBdo },
    { "BIG", K::Wrap, B::Common, kNone },
    { "BLOCKQUOTE", K::Wrap, B::Common, kCite },
    { "BODY", K::Wrap, B::Common, kBody },
    { "BR", K::BreakLine, B::None, kBr },
    { "BUTTON", K::Wrap, B::Common, kButton },
    { "CAPTION", K::Wrap, B::Common, kAlign },
    { "CENTER", K::Wrap, B::Common, kNone },
    { "CITE", K::Wrap, B::Common, kNone },
    { "CODE", K::Wrap, B::Common, kNone },
    { "COL", K::Wrap, B::Common, kCol },
    { "COLGROUP", K::Wrap, B::Common, kCol },
    { "DD", K::OpenOnly, B::Common, kNone },
    { "DEL", K::Wrap, B::Common, kDel },
    { "DFN", K::Wrap, B::Common, kNone },
    { "DIR", K::Wrap, B::Common, kCompact },
    { "DIV", K::Wrap, B::Common, kAlign },
    { "DL", K::Wrap, B::Common, kCompact },
    { "DT", K::Wrap, B::Common, kNone },
    { "EM", K::Wrap, B::Common, kNone },
    { "FIELDSET", K::Wrap, B::Common, kNone },
    { "FONT", K::Wrap, B::None, kFont },
    { "FORM", K::Wrap, B::Common, kForm },
    { "FRAME", K::Wrap, B::None, kFrame },
    { "FRAMESET", K::Wrap, B::None, kFrameset },
    { "H1", K::Wrap, B::Common, kAlign },
    { "H2", K::Wrap, B::Common, kAlign },
    { "H3", K::Wrap, B::Common, kAlign },
    { "H4", K::Wrap, B::Common, kAlign },
    { "H5", K::Wrap, B::Common, kAlign },
    { "H6", K::Wrap, B::Common, kAlign },
    { "HEAD", K::Wrap, B::None, kHead },
    { "HR", K::Rule, B::Events, kHr },
    { "HTML", K::Wrap, B::None, kHtml },
    { "I", K::Wrap, B::Common, kNone },
    { "IFRAME", K::Wrap, B::None, kIframe },
    { "IMG", K::Image, B::Common, kImg },
    { "INPUT", K::Wrap, B::Common, kInput },
    { "INS", K::Wrap, B::Common, kDel },
    { "ISINDEX", K::OpenOnly, B::None, kIsindex },
    { "KBD", K::Wrap, B::Common, kNone },
    { "LABEL", K::Wrap, B::Common, kLabel },
    { "LEGEND", K::Wrap, B::Common, kLegend },
    { "LI", K::OpenOnly, B::Common, kLi },
    { "LINK", K::OpenOnly, B::Common, kLink },
    { "MAP", K::Wrap, B::Common, kMap },
    { "MENU", K::Wrap, B::Common, kCompact },
    { "META", K::Meta, B::None, kMeta },
    { "NOFRAMES", K::Wrap, B::Common, kNone },
    { "NOSCRIPT", K::Wrap, B::Common, kNone },
    { "OBJECT", K::Wrap, B::Common, kObject },
    { "OL", K::Wrap, B::Common, kOl },
    { "OPTGROUP", K::Wrap, B::Common, kOptgroup },
    { "OPTION", K::OpenOnly, B::Common, kOption },
    { "P", K::OpenOnly, B::Common, kNone },
    { "PARAM", K::Wrap, B::None, kParam },
    { "PRE", K::Wrap, B::Common, kWidth },
    { "Q", K::Wrap, B::Common, kCite },
    { "S", K::Wrap, B::Common, kNone },
    { "SAMP", K::Wrap, B::Common, kNone },
    { "SCRIPT", K::Wrap, B::None, kScript },
    { "SELECT", K::Wrap, B::Common, kSelect },
    { "SMALL", K::Wrap, B::Common, kNone },
    { "SPAN", K::Wrap, B::Common, kNone },
    { "STRIKE", K::Wrap, B::Common, kNone },
    { "STRONG", K::Wrap, B::Common, kNone },
    { "STYLE", K::Wrap, B::None, kStyle },
    { "SUB", K::Wrap, B::Common, kNone },
    { "SUP", K::Wrap, B::Common, kNone },
    { "TABLE", K::Wrap, B::Common, kTable },
    { "TBODY", K::Wrap, B::Common, kTbody },
    { "TD", K::Wrap, B::Common, kTd },
    { "TEXTAREA", K::Wrap, B::Common, kTextarea },
    { "TFOOT", K::Wrap, B::Common, kTbody },
    { "TH", K::Wrap, B::Common, kTd },
    { "THEAD", K::Wrap, B::Common, kTbody },
    { "TITLE", K::Wrap, B::None, kTitle },
    { "TR", K::Wrap, B::Common, kTr },
    { "TT", K::Wrap, B::Common, kNone },
    { "U", K::Wrap, B::Common, kNone },
    { "UL", K::Wrap, B::Common, kUl },
    { "VAR", K::Wrap, B::Common, kNone },
};
// Stops the build when a row is added or lost without this count being changed too.
static_assert(std::size(kRows) == 92);

// Passes the length explicitly because a string_view need not end in a null character. Each byte
// becomes one character, which fits the plain ASCII names.
QString latin1(sv text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Adds the brackets but converts nothing: "TABLE" gives "<TABLE>", in upper case only because the
// table is.
QString upperEntry(const ElementRow& row)
{
    return QLatin1Char('<') + latin1(row.name) + QLatin1Char('>');
}

} // namespace

// The span refers to a constant with static storage, so it and pointers to its rows stay valid for
// the whole run.
std::span<const ElementRow> elementRows()
{
    return kRows;
}

std::span<const std::string_view> eventSet()
{
    return kEvents;
}

std::span<const std::string_view> commonSet()
{
    return kCommon;
}

QStringList elementEntries(const CaseSettings& settings)
{
    QStringList entries;
    entries.reserve(qsizetype(std::size(kRows)));
    // The comment placeholder skips ElementCase, so it reads the same under every setting.
    for (const ElementRow& row : kRows)
        entries << (row.kind == TemplateKind::Comment ? kCommentEntry
                                                      : ElementCase(upperEntry(row), settings));
    return entries;
}

// Scans the rows and builds both spellings of each until one matches. Mixed case finds nothing:
// "<Table>" equals neither "<TABLE>" nor "<table>". The pointer returned refers into the constant
// table, so the caller must not delete it.
const ElementRow* findElement(const QString& entry)
{
    for (const ElementRow& row : kRows) {
        const QString upper = row.kind == TemplateKind::Comment ? kCommentEntry : upperEntry(row);
        if (entry == upper || entry == lowerLetters(upper))
            return &row;
    }
    return nullptr;
}

QStringList attributeEntries(const QString& entry, const CaseSettings& settings)
{
    const ElementRow* row = findElement(entry);
    // Text that names no element ends here. The comment placeholder passes and still yields
    // nothing, as its row has neither own names nor a base set.
    if (!row)
        return {};
    // Own names first, then at most one base set: HR has 8 own names and 10 events, 18 entries;
    // IMG has 11 own and 16 common, 27. The views point at string literals, so sorting them moves
    // no text.
    std::vector<sv> names(row->own.begin(), row->own.end());
    if (row->base == AttributeBase::Common)
        names.insert(names.end(), std::begin(kCommon), std::end(kCommon));
    else if (row->base == AttributeBase::Events)
        names.insert(names.end(), std::begin(kEvents), std::end(kEvents));
    // Character-code order: string_view compares its bytes, not the locale.
    std::sort(names.begin(), names.end());
    // unique drops only equal neighbours, so it must come after the sort. It keeps a name that
    // stands in both an own array and the base set from being offered twice.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    QStringList entries;
    entries.reserve(qsizetype(names.size()));
    // Case is applied after sorting, so the order is the same under every setting.
    for (sv name : names)
        entries << AttributeCase(latin1(name), settings);
    return entries;
}

// The number beside each text is how far the caret goes back from its end. The tag name comes from
// the row, not from `entry`, so the settings decide its case even when the entry was spelled in
// the other one.
std::optional<GeneratedText> elementTemplate(
    const QString& entry, const QString& wrapped, const CaseSettings& settings)
{
    const ElementRow* row = findElement(entry);
    if (!row)
        return std::nullopt;
    const QString name = latin1(row->name);
    const QString open = ElementCase(QLatin1Char('<') + name + QLatin1Char('>'), settings);
    switch (row->kind) {
    case TemplateKind::Comment:
        // 3 is the length of "-->", which puts the caret right after the wrapped text.
        return GeneratedText { QStringLiteral("<!--") + wrapped + QStringLiteral("-->"), 3 };
    case TemplateKind::Wrap: {
        const QString close = ElementCase(QStringLiteral("</") + name + QLatin1Char('>'), settings);
        // The caret stands before the closing tag: B around "x" gives "<B>x</B>" and 4, the length
        // of "</B>".
        return GeneratedText { open + wrapped + close, int(close.size()) };
    }
    case TemplateKind::OpenOnly:
        return GeneratedText { open + wrapped, 0 };
    case TemplateKind::BreakLine:
        return GeneratedText { wrapped + open + kCrLf, 0 };
    case TemplateKind::Rule:
        return GeneratedText { wrapped + open, 0 };
    case TemplateKind::Image:
        // With nothing wrapped, one back from the end of "<IMG>" is just before its ">", where
        // attributes go.
        return GeneratedText { open + wrapped, 1 };
    case TemplateKind::Meta:
        // Built in pieces because `wrapped` goes inside the tag here; `open` already ends in ">"
        // and would not do.
        return GeneratedText { ElementCase(QStringLiteral("<META"), settings) + wrapped + QStringLiteral(">"),
            1 };
    }
    // Each enumerator returns above, so only a value outside the enumeration gets here.
    return std::nullopt;
}

} // namespace elements

void FillElementList()
{
    if (ElementListBox)
        ElementListBox->addItems(elements::elementEntries(CaseSettings::current()));
}

void FillAttributeList()
{
    if (!TagPickList || !AttributeListBox)
        return;
    const QListWidgetItem* picked = TagPickList->currentItem();
    // In a QListWidget the current item and the selection are separate things. A current item that
    // is not selected counts as no pick.
    if (!picked || !picked->isSelected())
        return;
    // The item's text is the lookup key. If it names no element the result is empty and nothing is
    // added.
    AttributeListBox->addItems(elements::attributeEntries(picked->text(), CaseSettings::current()));
}
