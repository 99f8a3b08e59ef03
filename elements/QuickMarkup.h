#pragma once
// The text the quick dialogs write: one element (link, e-mail link, image,
// font, rule) or a comment, from the fields the dialog gathered. Element and
// attribute names go through the case settings; the user's values are
// written as typed, never checked or escaped.
#include "core/CaseHelpers.h"
#include "core/GeneratedText.h"

#include <QString>
#include <optional>

namespace elements {

// "file:///" and a local path. Paths here start at the root, so its leading
// "/" is not doubled ("file:///home/u/a.gif"); the path is written raw.
QString localFileAddress(const QString& path);

struct LinkFields {
    QString href;
    // The address is a local file picked in the dialog: written as a file address.
    bool hrefIsLocalFile = false;
    QString target;
    QString name;
    QString description;
};
// <A href target name>description</A>, each attribute only when not empty; caret after it.
GeneratedText linkMarkup(const LinkFields& fields, const CaseSettings& cases);

// <A href="mailto:address">description</A>; empty fields are written empty.
GeneratedText emailMarkup(const QString& address, const QString& description, const CaseSettings& cases);

// The address of an Internet shortcut file's text: the first line starting
// "URL=", without the key and a trailing CR. Nothing for a file of fewer
// than two lines or one without such a line.
std::optional<QString> shortcutAddress(const QString& fileText);

enum class ImageSource { NameOnly = 0, LocalPath = 1, RelativePath = 2 };

struct ImageFields {
    ImageSource source = ImageSource::NameOnly;
    QString name; // Image Name
    QString localPath; // Local Path/Image Name
    QString relativePath; // Relative Path
    QString width;
    QString height;
    QString hspace;
    QString vspace;
    QString border = QStringLiteral("0");
    QString align; // empty: none chosen
    QString alt;
    QString useMap;
    bool isMap = false;
};
// <IMG src ... > with no closing tag; caret after it.
GeneratedText imageMarkup(const ImageFields& fields, const CaseSettings& cases);

struct FontFields {
    QString sign; // FontComboSize1: "+", "-" or typed
    QString number; // FontComboSize2
    QString color;
    QString face;
};
// Only one of the two size boxes has text: the element cannot be written.
bool fontSizeIncomplete(const FontFields& fields);
// <FONT size face color>selection</FONT> with the caret before the closing tag.
GeneratedText fontMarkup(const FontFields& fields, const QString& selection, const CaseSettings& cases);

struct RuleFields {
    QString align;
    QString width = QStringLiteral("100");
    QString size = QStringLiteral("3");
    bool noShade = false;
};
// <HR align width size noshade>; width and size only when they read as a
// number other than their defaults 100 and 3, and then as typed.
GeneratedText ruleMarkup(const RuleFields& fields, const CaseSettings& cases);

// "<!-- text -->"; nothing for an empty text.
std::optional<GeneratedText> commentMarkup(const QString& text);

} // namespace elements
