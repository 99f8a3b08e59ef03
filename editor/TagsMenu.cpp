/*
 * Turns a click in the Tags menu into markup around or in place of the selection. The click
 * handler passes the selected text and the current case settings to a function that only builds
 * text, then hands the result to InsertGeneratedText. The date and time item bypasses that path
 * and opens a dialog instead.
 */
#include "editor/TagsMenu.h"

#include "core/Globals.h"
#include "core/Render.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "kit/FormNames.h"
#include "platform/LineBreak.h"
#include "platform/editbox/RichTextBox.h"

namespace {

// Doubles as the last index of the menu, so it also bounds the registration loop.
constexpr int kDateTimeItem = 23;

// Start piece, the selection as it stands, end piece; the caret ends just
// before the end piece.
GeneratedText wrapped(const QString& start, const QString& selection, const QString& end)
{
    // The number is the caret's distance back from the end of the text: "<B>", "x" and "</B>" give
    // "<B>x</B>" and 4.
    return { start + selection + end, int(end.size()) };
}

GeneratedText element(const char* name, const QString& selection, const CaseSettings& settings)
{
    const QString tag = QLatin1String(name);
    return wrapped(ElementCase(QLatin1Char('<') + tag + QLatin1Char('>'), settings), selection,
        ElementCase(QStringLiteral("</") + tag + QLatin1Char('>'), settings));
}

GeneratedText fontStep(const char* step, const QString& selection, const CaseSettings& settings)
{
    // Element and attribute names have separate case settings, so each goes through its own
    // function; the quoted size value goes through neither.
    const QString start = ElementCase(QStringLiteral("<FONT"), settings)
        + AttributeCase(QStringLiteral(" size="), settings) + QLatin1Char('"') + QLatin1String(step)
        + QStringLiteral("\">");
    return wrapped(start, selection, ElementCase(QStringLiteral("</FONT>"), settings));
}

} // namespace

std::optional<GeneratedText> tagsItemText(int index, const QString& selection, const CaseSettings& settings)
{
    switch (index) {
    case 0:
        return element("B", selection, settings);
    case 1:
        return element("I", selection, settings);
    case 2:
        return element("U", selection, settings);
    case 4:
        return wrapped(QStringLiteral("<"), selection, QStringLiteral(">"));
    case 5:
        return wrapped(QStringLiteral("</"), selection, QStringLiteral(">"));
    case 7:
        return fontStep("+1", selection, settings);
    case 8:
        return fontStep("-1", selection, settings);
    case 10:
        return element("CENTER", selection, settings);
    case 11:
        return GeneratedText { ElementCase(QStringLiteral("<P>"), settings) + QLatin1Char('\n') + selection,
            0 };
    case 12:
        // The selection is not part of this result, nor of the next one, so inserting either
        // replaces the selected text.
        return GeneratedText { ElementCase(QStringLiteral("<BR>"), settings) + kCrLf, 0 };
    case 13:
        return GeneratedText { QStringLiteral("&nbsp;"), 0 };
    case 14:
        return element("BLOCKQUOTE", selection, settings);
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: {
        // The named array keeps the characters alive during the call. Index 16 gives H1 and index
        // 21 gives H6.
        const QByteArray heading = "H" + QByteArray::number(index - 15);
        return element(heading.constData(), selection, settings);
    }
    default:
        return std::nullopt;
    }
}

void mnuTagsItem_Click(int index)
{
    if (!EditorForm)
        return;
    if (index == kDateTimeItem) {
        // The date and time dialog inserts on its own.
        WindowRegistry::open(Forms::frmDateTime, WindowRegistry::ShowMode::Modal);
        return;
    }
    RichTextBox* box = EditorForm->txtEdit[ActiveDocument];
    if (!box)
        return;
    const auto item = tagsItemText(index, box->SelText(), CaseSettings::current());
    if (!item)
        return;
    InsertGeneratedText(*item);
}

void registerTagsMenu()
{
    for (int index = 0; index <= kDateTimeItem; ++index) {
        // These positions have no case in tagsItemText either; a new item placed there needs a
        // change in both places.
        if (index == 3 || index == 6 || index == 9 || index == 15 || index == 22)
            continue;
        EditorWindow::setMenuHandler(
            QStringLiteral("mnuTagsItem"), index, [index] { mnuTagsItem_Click(index); });
    }
}
