#pragma once
// The built-in vocabulary of HTML 4 elements and their attributes that the
// element editor and the element list window offer. One row per element:
// its name, the template its editor writes, and its attributes as a shared
// base set plus the names of its own. The lists the windows show are built
// from the rows and sorted by character code (never by locale), so
// "class=" stands before "classid=" and "code=" before "codebase=".
#include "core/CaseHelpers.h"
#include "core/GeneratedText.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <string_view>

class QListWidget;

namespace elements {

// What the element editor writes for an element (S is the text it wraps).
enum class TemplateKind {
    Comment, // "<!--" S "-->", the marks never case-converted
    Wrap, // opening tag, S, closing tag
    OpenOnly, // opening tag, S
    BreakLine, // S, the tag, CR LF
    Rule, // S, the tag
    Image, // the tag, S; caret one back from the end
    Meta, // "<META", S, ">"
};

enum class AttributeBase { None, Events, Common };

struct ElementRow {
    std::string_view name; // upper case, without brackets; "!--_--" for the comment placeholder
    TemplateKind kind;
    AttributeBase base;
    std::span<const std::string_view> own; // names beyond the base set, lower case
};

// The 92 rows in list order (the comment placeholder first).
std::span<const ElementRow> elementRows();
// The ten event names and the sixteen of the common set, sorted.
std::span<const std::string_view> eventSet();
std::span<const std::string_view> commonSet();

inline const QString kCommentEntry = QStringLiteral("<!--_-->");

// The element list as FillElementList adds it, each entry through ElementCase.
QStringList elementEntries(const CaseSettings& settings);

// The row whose entry equals `entry` exactly in upper case ("<TABLE>") or
// wholly in lower case ("<table>"), whatever the case setting; the comment
// placeholder matches its own row. Nothing for any other text.
const ElementRow* findElement(const QString& entry);

// An element's attribute entries in order, each through AttributeCase;
// empty for the comment placeholder, "<" and text that names no element.
QStringList attributeEntries(const QString& entry, const CaseSettings& settings);

// The template the element editor writes for an entry around `wrapped`
// (never case-converted); nothing when the entry names no element.
std::optional<GeneratedText> elementTemplate(
    const QString& entry, const QString& wrapped, const CaseSettings& settings);

} // namespace elements

// The lists the two fill operations work on; a window points them at its own
// lists just before a call and clears them just after.
extern QListWidget* ElementListBox;
extern QListWidget* TagPickList;
extern QListWidget* AttributeListBox;

// Appends the element entries to ElementListBox (without emptying it).
void FillElementList();
// Appends the attributes of the element selected in TagPickList to
// AttributeListBox (without emptying it; callers empty it first).
void FillAttributeList();
