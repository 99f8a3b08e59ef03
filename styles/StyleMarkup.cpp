/*
 * Builds the text of a CSS rule skeleton and of a LINK element from its arguments, without
 * touching a document or a dialog.
 */
#include "styles/StyleMarkup.h"

#include "core/Selectors.h"
#include "platform/LineBreak.h"

QString classSelectorFor(const QString& kind, const QString& name)
{
    return (kind == QLatin1String("class") ? QStringLiteral(".") : QStringLiteral("#")) + name;
}

QString classRule(const QString& classSelector, bool withSelector, const QString& selector,
    const CaseSettings& caseSettings)
{
    if (withSelector)
        return selectorRule(selector, classSelector, caseSettings);
    // For ".note" this is "*.note {", CR LF, CR LF, "}", CR LF. frmStyClass steps back four
    // characters from this end, so a change to the tail misplaces its caret.
    return QStringLiteral("*") + classSelector + QStringLiteral(" {") + kCrLf + kCrLf + QStringLiteral("}")
        + kCrLf;
}

GeneratedText styleLinkMarkup(const QString& href, const QString& title, const CaseSettings& caseSettings)
{
    const QString quote = QStringLiteral("\"");
    // Each name brings its leading blank and its equals sign, so the pieces join without
    // separators.
    const auto attribute = [&](const char* name, const QString& value) {
        return AttributeCase(QLatin1String(name), caseSettings) + quote + value + quote;
    };
    QString text = ElementCase(QStringLiteral("<LINK"), caseSettings);
    text += attribute(" rel=", QStringLiteral("stylesheet"));
    text += attribute(" type=", QStringLiteral("text/css"));
    text += attribute(" href=", href);
    text += attribute(" title=", title);
    text += QStringLiteral(">");
    return GeneratedText { text, 0 };
}
