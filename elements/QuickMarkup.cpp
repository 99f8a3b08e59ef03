/*
 * Builds the markup for the quick dialogs as plain strings and reads the address out of an
 * Internet shortcut's text. The markup functions append attributes in a fixed order, each literal
 * bringing its own leading blank, and pass names but not values through the case settings. They
 * return a GeneratedText whose number says how far before the end of the text the caret goes, so 0
 * means after it. Nothing here touches a document or keeps state; the caller inserts the result.
 */
#include "elements/QuickMarkup.h"

#include "kit/WindowHelpers.h"

#include <QStringList>

namespace elements {

namespace {

const QChar kQuote = QLatin1Char('"');

QString quoted(const QString& value)
{
    return kQuote + value + kQuote;
}

// A number box compared with its default: text that is not a number (an
// emptied box, letters) counts as the default, so it writes no attribute.
bool differsFrom(const QString& text, double defaultValue)
{
    return vbIsNumeric(text) && vbVal(text) != defaultValue;
}

} // namespace

QString localFileAddress(const QString& path)
{
    QString rest = path;
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    return QStringLiteral("file:///") + rest;
}

GeneratedText linkMarkup(const LinkFields& fields, const CaseSettings& cases)
{
    QString text = ElementCase(QStringLiteral("<A"), cases);
    if (!fields.href.isEmpty()) {
        const QString address = fields.hrefIsLocalFile ? localFileAddress(fields.href) : fields.href;
        text += AttributeCase(QStringLiteral(" href="), cases) + quoted(address);
    }
    if (!fields.target.isEmpty())
        text += AttributeCase(QStringLiteral(" target="), cases) + quoted(fields.target);
    if (!fields.name.isEmpty())
        text += AttributeCase(QStringLiteral(" name="), cases) + quoted(fields.name);
    // The description goes in raw, so it may itself be markup, such as an image element placed
    // inside the link.
    text += QLatin1Char('>') + fields.description + ElementCase(QStringLiteral("</A>"), cases);
    return GeneratedText { text, 0 };
}

GeneratedText emailMarkup(const QString& address, const QString& description, const CaseSettings& cases)
{
    const QString text = ElementCase(QStringLiteral("<A"), cases)
        + AttributeCase(QStringLiteral(" href="), cases) + quoted(QStringLiteral("mailto:") + address)
        + QLatin1Char('>') + description + ElementCase(QStringLiteral("</A>"), cases);
    return GeneratedText { text, 0 };
}

std::optional<QString> shortcutAddress(const QString& fileText)
{
    QStringList lines = fileText.split(QLatin1Char('\n'));
    // A closing line feed makes split add an empty last piece, which must not count as a line.
    // "[InternetShortcut]\r\nURL=abc\r\n" splits into three pieces, two remain, and the second
    // yields "abc"; "URL=abc\n" alone leaves one line and yields nothing.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() < 2)
        return std::nullopt;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The match is case-sensitive and at the start of the line, so "BASEURL=" is passed over.
        // A bare "URL=" yields an empty address, which differs from nothing.
        if (line.startsWith(QLatin1String("URL=")))
            return line.mid(4);
    }
    return std::nullopt;
}

GeneratedText imageMarkup(const ImageFields& f, const CaseSettings& cases)
{
    auto attribute = [&cases](const char* name) { return AttributeCase(QLatin1String(name), cases); };

    QString source;
    switch (f.source) {
    case ImageSource::NameOnly:
        source = f.name;
        break;
    case ImageSource::LocalPath:
        source = localFileAddress(f.localPath);
        break;
    case ImageSource::RelativePath:
        // The slash is added here: "img" and "a.gif" give "img/a.gif".
        source = f.relativePath + QLatin1Char('/') + f.name;
        break;
    }
    QString text = QLatin1Char('<') + ElementCase(QStringLiteral("IMG"), cases);
    text += attribute(" src=") + quoted(source);
    // The four sizes are written without quotes, exactly as typed, and left out when empty.
    if (!f.width.isEmpty())
        text += attribute(" width=") + f.width;
    if (!f.height.isEmpty())
        text += attribute(" height=") + f.height;
    if (!f.hspace.isEmpty())
        text += attribute(" hspace=") + f.hspace;
    if (!f.vspace.isEmpty())
        text += attribute(" vspace=") + f.vspace;
    // The blank after "0" has always been written; pages and diffs rely on it.
    if (f.border == QLatin1String("0"))
        text += attribute(" border=") + QStringLiteral("0 ");
    else
        text += attribute(" border=") + f.border;
    if (!f.align.isEmpty())
        text += attribute(" align=") + quoted(f.align);
    // Unlike align and usemap, alt is written even when empty.
    text += attribute(" alt=") + quoted(f.alt);
    // The map's name is given without "#", which is added here: "nav" becomes "#nav".
    if (!f.useMap.isEmpty())
        text += attribute(" usemap=") + quoted(QLatin1Char('#') + f.useMap);
    if (f.isMap)
        text += attribute(" ismap");
    text += QLatin1Char('>');
    return GeneratedText { text, 0 };
}

bool fontSizeIncomplete(const FontFields& fields)
{
    // True when exactly one box is empty: "+" with no number is incomplete, while "+" with "2", or
    // two empty boxes, is not.
    return fields.sign.isEmpty() != fields.number.isEmpty();
}

GeneratedText fontMarkup(const FontFields& f, const QString& selection, const CaseSettings& cases)
{
    QString text = ElementCase(QStringLiteral("<FONT"), cases);
    if (!f.sign.isEmpty() || !f.number.isEmpty())
        text += AttributeCase(QStringLiteral(" size="), cases) + quoted(f.sign + f.number);
    if (!f.face.isEmpty())
        text += AttributeCase(QStringLiteral(" face="), cases) + quoted(f.face);
    if (!f.color.isEmpty())
        text += AttributeCase(QStringLiteral(" color="), cases) + quoted(f.color);
    const QString closing = ElementCase(QStringLiteral("</FONT>"), cases);
    text += QLatin1Char('>') + selection + closing;
    // Stepping back over the closing tag, 7 characters for "</FONT>", leaves the caret right after
    // the selection, so further typing stays inside the element.
    return GeneratedText { text, int(closing.size()) };
}

// With the default fields this gives a bare <HR>. A width of "50" is written as "50%", while
// "100", an empty box or letters write no width.
GeneratedText ruleMarkup(const RuleFields& f, const CaseSettings& cases)
{
    QString text = ElementCase(QStringLiteral("<HR"), cases);
    if (!f.align.isEmpty())
        text += AttributeCase(QStringLiteral(" align="), cases) + quoted(f.align);
    if (differsFrom(f.width, 100))
        text += AttributeCase(QStringLiteral(" width="), cases) + quoted(f.width + QLatin1Char('%'));
    if (differsFrom(f.size, 3))
        text += AttributeCase(QStringLiteral(" size="), cases) + quoted(f.size);
    if (f.noShade)
        text += AttributeCase(QStringLiteral(" noshade"), cases);
    text += QLatin1Char('>');
    return GeneratedText { text, 0 };
}

std::optional<GeneratedText> commentMarkup(const QString& text)
{
    // Only a truly empty text counts; blanks alone still make a comment.
    if (text.isEmpty())
        return std::nullopt;
    return GeneratedText { QStringLiteral("<!-- ") + text + QStringLiteral(" -->"), 0 };
}

} // namespace elements
