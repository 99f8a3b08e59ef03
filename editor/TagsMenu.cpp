#include "editor/TagsMenu.h"

#include "editor/EditorWindow.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/WindowRegistry.h"
#include "platform/editbox/RichTextBox.h"

namespace {

constexpr int kDateTimeItem = 23;

// Start piece, the selection as it stands, end piece; the caret ends just
// before the end piece.
TagsItemText wrapped(const QString& start, const QString& selection, const QString& end)
{
    return { start + selection + end, int(end.size()) };
}

TagsItemText element(const char* name, const QString& selection, const CaseSettings& settings)
{
    const QString tag = QLatin1String(name);
    return wrapped(ElementCase(QLatin1Char('<') + tag + QLatin1Char('>'), settings), selection,
        ElementCase(QStringLiteral("</") + tag + QLatin1Char('>'), settings));
}

TagsItemText fontStep(const char* step, const QString& selection, const CaseSettings& settings)
{
    const QString start = ElementCase(QStringLiteral("<FONT"), settings)
        + AttributeCase(QStringLiteral(" size="), settings) + QLatin1Char('"') + QLatin1String(step)
        + QStringLiteral("\">");
    return wrapped(start, selection, ElementCase(QStringLiteral("</FONT>"), settings));
}

} // namespace

std::optional<TagsItemText> tagsItemText(int index, const QString& selection, const CaseSettings& settings)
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
        return TagsItemText { ElementCase(QStringLiteral("<P>"), settings) + QLatin1Char('\n') + selection,
            0 };
    case 12:
        return TagsItemText { ElementCase(QStringLiteral("<BR>"), settings) + QStringLiteral("\r\n"), 0 };
    case 13:
        return TagsItemText { QStringLiteral("&nbsp;"), 0 };
    case 14:
        return element("BLOCKQUOTE", selection, settings);
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: {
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
        WindowRegistry::open(QStringLiteral("frmDateTime"), WindowRegistry::ShowMode::Modal);
        return;
    }
    RichTextBox* box = EditorForm->txtEdit[ActiveDocument];
    if (!box)
        return;
    const auto item = tagsItemText(index, box->SelText(), CaseSettings::current());
    if (!item)
        return;
    WorkText = item->text;
    CaretBackOffset = item->caretBack;
    InsertGeneratedText();
}

void registerTagsMenu()
{
    for (int index = 0; index <= kDateTimeItem; ++index) {
        if (index == 3 || index == 6 || index == 9 || index == 15 || index == 22)
            continue;
        EditorWindow::setMenuHandler(
            QStringLiteral("mnuTagsItem"), index, [index] { mnuTagsItem_Click(index); });
    }
}
