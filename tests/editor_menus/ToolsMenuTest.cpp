// Tools > Quick Start and Tools > Color Editor: the page skeleton byte for
// byte under both case settings, and the colour value written straight into
// the box.
#include "editor/ToolsMenu.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "testkit/EditorFixture.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

// Upper case elements with lower case attributes and a tab as indent. Its fifteen lines end in CR
// LF, with two empty ones, 12 and 13, between the body tags.
const QString kUpperSkeleton
    = QStringLiteral("<!-- This document was created using Quorvel-->\r\n"
                     "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\" "
                     "\"http://www.w3.org/TR/REC-html40/loose.dtd\">\r\n"
                     "<HTML>\r\n<HEAD>\r\n"
                     "\t<TITLE>Untitled</TITLE>\r\n"
                     "\t<META name=\"generator\" content=\"Quorvel\">\r\n"
                     "\t<META name=\"author\" content=\"\">\r\n"
                     "\t<META name=\"keywords\" content=\"\">\r\n"
                     "\t<META name=\"description\" content=\"\">\r\n"
                     "</HEAD>\r\n<BODY>\r\n\r\n\r\n</BODY>\r\n</HTML>");

// The opposite setting swaps both cases at once: elements and the doctype keyword turn to lower
// case and attribute names to upper case. The indent here is two spaces.
const QString kLowerSkeleton
    = QStringLiteral("<!-- This document was created using Quorvel-->\r\n"
                     "<!doctype HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\" "
                     "\"http://www.w3.org/TR/REC-html40/loose.dtd\">\r\n"
                     "<html>\r\n<head>\r\n"
                     "  <title>Untitled</title>\r\n"
                     "  <meta NAME=\"generator\" CONTENT=\"Quorvel\">\r\n"
                     "  <meta NAME=\"author\" CONTENT=\"\">\r\n"
                     "  <meta NAME=\"keywords\" CONTENT=\"\">\r\n"
                     "  <meta NAME=\"description\" CONTENT=\"\">\r\n"
                     "</head>\r\n<body>\r\n\r\n\r\n</body>\r\n</html>");

TEST(QuickStartText, IsTheSkeletonUnderEitherCaseSetting)
{
    const GeneratedText upper = ToolsMenu::quickStartText({ true, true }, QStringLiteral("\t"));
    EXPECT_EQ(upper.text, kUpperSkeleton);
    // The offset counts back from the end: "</BODY>", a line break and "</HTML>" take 7 + 2 + 7 =
    // 16 characters, so 19 lands three before "</BODY>", among the blank lines.
    EXPECT_EQ(upper.caretBackOffset, 19);
    // The public identifier's " HTML PUBLIC " and the comment keep their case.
    EXPECT_EQ(ToolsMenu::quickStartText({ false, false }, QStringLiteral("  ")).text, kLowerSkeleton);
}

TEST(ColorValueText, IsHashAndTwoUpperCaseDigitsEach)
{
    const struct {
        QColor colour;
        const char* text;
    } cases[] = {
        { QColor(0, 0, 255), "#0000FF" },
        { QColor(10, 20, 200), "#0A14C8" },
        { QColor(255, 0, 0), "#FF0000" },
        { QColor(0, 0, 0), "#000000" },
    };
    for (const auto& c : cases) {
        // Red sits in the lowest byte and blue in the highest, the reverse of the order in the
        // text. For 10, 20, 200 that is 10 + 5120 + 13107200 = 13112330, which must read #0A14C8.
        const int number = c.colour.red() | c.colour.green() << 8 | c.colour.blue() << 16;
        EXPECT_EQ(ToolsMenu::colorValueText(number), QString::fromLatin1(c.text)) << c.text;
    }
}

using ToolsItems = EditorFixture;

TEST_F(ToolsItems, QuickStartFillsAnEmptyDocumentAndMarksItModified)
{
    load(QString());
    // Both globals are set before the click so that the result matches kUpperSkeleton.
    ElementsUpper = true;
    AttributesLower = true;
    window->mnuToolsItem_Click(2);
    EXPECT_EQ(box->Text(), kUpperSkeleton);
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
    // The caret lands in the empty lines between the body's tags.
    const int line = box->LineFromChar(-1) + 1;
    EXPECT_TRUE(line == 12 || line == 13) << line;
    EXPECT_TRUE(undoEnabled());
}

TEST_F(ToolsItems, ColorEditorStartsFromRedAndWritesTheValueOverTheSelection)
{
    // Start 3 and length 3 select "abc", which the colour value is to replace.
    load(QStringLiteral("<P>abc</P>"), 3, 3);
    const int before = snapshots();
    dialogs.answerColor(QColor(10, 20, 200));
    window->mnuToolsItem_Click(15);
    EXPECT_EQ(box->Text(), QStringLiteral("<P>#0A14C8</P>"));
    ASSERT_NE(dialogs.lastShown(), nullptr);
    EXPECT_EQ(dialogs.lastShown()->initialColor, QColor(255, 0, 0));
    // No generated-text road: no snapshot of its own.
    EXPECT_EQ(snapshots(), before);

    // Cancelling must leave the value already written as it is.
    dialogs.cancelColor();
    window->mnuToolsItem_Click(15);
    EXPECT_EQ(box->Text(), QStringLiteral("<P>#0A14C8</P>"));
}

} // namespace
