// Re-colouring only the edited lines must leave exactly what colouring the
// whole text gives: random edits on small pages, each followed by the
// re-colour of a line change (or an Undo), compared character by character
// with a separate box that got the same text through the whole-document road.
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"
#include "testkit/RandomEdits.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <string>

namespace {

const QString kPages[] = {
    QStringLiteral(
        "<html>\r\n<head><title>Page</title>\r\n<style>p { color: red }</style></head>\r\n"
        "<body bgcolor=\"#ffffff\" text=black>\r\n<!-- a comment\r\n with <b>markup</b> = x -->\r\n"
        "<p align=\"center\" class=\"a b, c\">Text &amp; more</p>\r\n<script>if (a >= b) x = 1;</script>\r\n"
        "<a href=\"one two\" title='q'>link</a><br><hr>\r\n</body>\r\n</html>\r\n"),
    QStringLiteral(
        "<!DOCTYPE html>\n<table border=1 width=\"100%\">\n<tr><td>a</td><td>b</td></tr>\n"
        "<!-- <!-- nested --> still -->\n</table>\n{braces} and \\back\n<img src=\"x.gif\" alt=\"\">"),
    QStringLiteral("lone\rCR lines\r<font color=\"red\" size=2>x</font>\r\r<p\r class=x>y</p>"),
};

class RecolourOracle : public EditorFixture {
protected:
    // Empty when the box matches a whole-document render of its text; else
    // the run's random start, the step and the first position that differs.
    std::string compareWithWholeRender(ColorCodingLevel level, quint32 seed, int step)
    {
        RichTextBox reference;
        setCodedText(reference, box->Text(), level, CurrentRtfStyle());
        const QString shown = box->Text();
        const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
        if (shown != reference.Text())
            return where + ": the texts differ";
        for (int i = 0; i < shown.size(); ++i) {
            if (box->ColorAt(i) != reference.ColorAt(i))
                return where + ": colour differs first at position " + std::to_string(i) + " of "
                    + std::to_string(shown.size()) + " (" + std::to_string(box->ColorAt(i)) + " against "
                    + std::to_string(reference.ColorAt(i)) + ")";
        }
        return {};
    }
};

TEST_F(RecolourOracle, EditedLinesColourAsTheWholeTextAtMinimalAndFull)
{
    for (const ColorCodingLevel level : { ColorCodingLevel::Minimal, ColorCodingLevel::Full }) {
        setLevel(level);
        for (quint32 seed = 1; seed <= 6; ++seed) {
            const QString& page = kPages[seed % std::size(kPages)];
            load(page);
            QRandomGenerator random(seed);
            for (int step = 0; step < 40; ++step) {
                const int edits = 1 + int(random.bounded(3));
                for (int i = 0; i < edits; ++i)
                    randomRecolourEdit(*box, random, 40);
                if (random.bounded(5) == 0) {
                    UndoLastEdit();
                } else {
                    // The line-change road must carry on from the box's
                    // colouring, never fall back on WorkText.
                    WorkText = QStringLiteral("untouched");
                    RecolorEditsKeepingView();
                    ASSERT_EQ(WorkText, QStringLiteral("untouched"))
                        << "seed " << seed << " step " << step << ": the whole text was rendered";
                }
                const std::string difference = compareWithWholeRender(level, seed, step);
                ASSERT_TRUE(difference.empty()) << difference << " at level " << int(level);
            }
        }
    }
}

TEST_F(RecolourOracle, CommentOpenedAndClosedRecoloursUpToWhereItCloses)
{
    setLevel(ColorCodingLevel::Full);
    QString page;
    for (int i = 0; i < 50; ++i)
        page += QStringLiteral("<p class=\"c\">line ") + QString::number(i) + QStringLiteral("</p>\r\n");
    load(page);
    const int tagColour = box->ColorAt(1);
    // A comment opened on line 10 runs to the end of the text.
    box->setSelStart(box->LineIndex(10));
    box->setSelText(QStringLiteral("<!--"));
    RecolorEditsKeepingView();
    EXPECT_EQ(compareWithWholeRender(ColorCodingLevel::Full, 0, 0), "");
    EXPECT_NE(box->ColorAt(box->LineIndex(40) + 1), tagColour);
    // Closed on line 20: the lines after it are tags again.
    box->setSelStart(box->LineIndex(20));
    box->setSelText(QStringLiteral("-->"));
    RecolorEditsKeepingView();
    EXPECT_EQ(compareWithWholeRender(ColorCodingLevel::Full, 0, 1), "");
    EXPECT_EQ(box->ColorAt(box->LineIndex(40) + 1), tagColour);
}

} // namespace
