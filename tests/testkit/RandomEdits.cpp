/*
 * Makes one random edit at a random place: a deletion, a replacement or an insertion. The
 * generator is the caller's, so the same seed and starting text give the same sequence of edits.
 */
#include "testkit/RandomEdits.h"

#include "core/Globals.h"
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBox.h"

#include <QRandomGenerator>
#include <iterator>

namespace {

// Comments, quotes and tags opened and closed, script, line breaks of every
// kind, plain words.
const QString kPieces[] = {
    QStringLiteral("<!--"),
    QStringLiteral("-->"),
    QStringLiteral("\""),
    QStringLiteral("'"),
    QStringLiteral("<"),
    QStringLiteral(">"),
    QStringLiteral("="),
    QStringLiteral(" "),
    QStringLiteral("<a href=\"x y\">"),
    QStringLiteral("\r\n"),
    QStringLiteral("\n"),
    QStringLiteral("\r"),
    QStringLiteral("word"),
    QStringLiteral("<b>\r\nbold</b>"),
    QStringLiteral("<!-- open\r\ncomment"),
    QStringLiteral("<script>if (a < b)\r\n"),
    QStringLiteral("</script>"),
};

} // namespace

void randomRecolourEdit(RichTextBox& box, QRandomGenerator& random, int longestDeletion)
{
    // bounded leaves out its upper limit, so the added one lets the caret land after the last
    // character.
    const int at = int(random.bounded(box.TextLength() + 1));
    box.setSelStart(at);
    const int kind = int(random.bounded(4));
    if (kind == 0) {
        // Deleting, across lines as often as not.
        box.setSelLength(int(random.bounded(longestDeletion)));
        // The length runs from 0 to longestDeletion - 1, so a limit of 5 removes at most 4
        // characters.
        box.setSelText(QString());
        return;
    }
    // Kind 1 replaces up to 7 characters; kinds 2 and 3 insert at the caret.
    if (kind == 1)
        box.setSelLength(int(random.bounded(8)));
    box.setSelColor(VbColor::numberFromText(TextColor));
    box.setSelText(kPieces[random.bounded(int(std::size(kPieces)))]);
}
