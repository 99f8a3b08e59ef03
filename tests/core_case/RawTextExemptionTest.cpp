// Only a real script or style start tag, closed by its end tag, keeps its
// contents out of the case conversions; anything else is converted as markup.
#include "core/CaseConversion.h"

#include <gtest/gtest.h>

namespace {

const CaseSettings kLower { false, true };

TEST(RawTextExemption, OnlyAClosedRealStartTagExemptsItsContents)
{
    struct Row {
        const char* name;
        QString (*convert)(const QString&, const CaseSettings&);
        const char* in;
        const char* out;
    };
    const Row rows[] = {
        { "style without end tag", &convertedElementCase, "<P>a <STYLE> b</P><B>c</B>",
            "<p>a <style> b</p><b>c</b>" },
        { "script without end tag, both", &convertedTagCase, "<SCRIPT>x<B ID=1>y</B>",
            "<script>x<b id=1>y</b>" },
        { "style in an attribute value", &convertedElementCase,
            "<IMG ALT=\"<style>\"><B>c</B><STYLE>P<Q</STYLE>",
            "<img ALT=\"<style>\"><b>c</b><style>P<Q</style>" },
        { "script in a single-quoted value", &convertedTagCase, "<A TITLE='<script>'>x</A><I>y</I>",
            "<a title='<script>'>x</a><i>y</i>" },
        { "closed style stays exempt", &convertedElementCase, "<STYLE>A<B</STYLE><EM>x</EM>",
            "<style>A<B</style><em>x</em>" },
        { "style named in a comment", &convertedElementCase, "<!-- <style> --><B>c</B>",
            "<!-- <style> --><b>c</b>" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.convert(QString::fromUtf8(row.in), kLower), QString::fromUtf8(row.out)) << row.name;
}

} // namespace
