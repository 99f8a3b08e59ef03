/*
 * Carries out one list of replacements either on a string, copying forward into a new one, or on
 * an editing box, working backward.
 */
#include "elements/DocumentEdits.h"

#include "platform/editbox/RichTextBox.h"

QString applyEdits(const QString& text, const QList<TextEdit>& edits)
{
    QString out;
    out.reserve(text.size() + 256);
    // First character not yet copied: "abcd" with "X" for 2 characters at 1 gives "aXd".
    qsizetype from = 0;
    for (const TextEdit& edit : edits) {
        out += QStringView(text).mid(from, edit.position - from);
        out += edit.text;
        from = edit.position + edit.length;
    }
    out += QStringView(text).mid(from);
    return out;
}

void applyEdits(RichTextBox& box, const QList<TextEdit>& edits)
{
    RedrawGuard redrawOff(&box);
    for (auto edit = edits.crbegin(); edit != edits.crend(); ++edit) {
        box.setSelStart(edit->position);
        box.setSelLength(edit->length);
        box.setSelText(edit->text);
    }
}
