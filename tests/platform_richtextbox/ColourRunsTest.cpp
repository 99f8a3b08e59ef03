#include "platform/editbox/ColourRuns.h"

#include <gtest/gtest.h>

namespace {

const QRgb A = qRgb(10, 0, 0);
const QRgb B = qRgb(0, 20, 0);
const QRgb C = qRgb(0, 0, 30);

// The colour of every position of a stretch, as a string of letters.
std::string paint(const ColourRuns& runs, int length)
{
    std::string out;
    for (int i = 0; i < length; ++i) {
        const QRgb c = runs.colourAt(i);
        out += c == A ? 'A' : c == B ? 'B' : c == C ? 'C' : '.';
    }
    return out;
}

ColourRuns sample() // AAABBBCCC
{
    ColourRuns runs;
    runs.assign({ { 0, A }, { 3, B }, { 6, C } });
    return runs;
}

struct EditCase {
    const char* name;
    int position, removed, added;
    QRgb colour;
    std::string expected;
};

class ColourRunsEdits : public ::testing::TestWithParam<EditCase> { };

TEST_P(ColourRunsEdits, MoveWithTheText)
{
    const EditCase& c = GetParam();
    ColourRuns runs = sample();
    runs.edit(c.position, c.removed, c.added, c.colour);
    EXPECT_EQ(paint(runs, static_cast<int>(c.expected.size())), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ColourRunsEdits,
    ::testing::Values(EditCase { "insert inside a run", 4, 0, 2, A, "AAABAABBCCC" },
        EditCase { "insert at a run boundary", 3, 0, 1, C, "AAACBBBCCC" },
        EditCase { "insert at the start", 0, 0, 1, B, "BAAABBBCCC" },
        EditCase { "insert at the end", 9, 0, 2, A, "AAABBBCCCAA" },
        EditCase { "delete across a boundary keeps the tail", 2, 3, 0, A, "AABCCC" },
        EditCase { "delete a whole run", 3, 3, 0, A, "AAACCC" },
        EditCase { "replace over two runs", 1, 6, 1, B, "ABCC" },
        EditCase { "delete everything", 0, 9, 0, A, "" }));

TEST(ColourRuns, RecolourCoversOnlyTheRange)
{
    ColourRuns runs = sample();
    runs.recolour(2, 7, A);
    EXPECT_EQ(paint(runs, 9), "AAAAAAACC");
    runs.recolour(0, 9, B);
    EXPECT_EQ(paint(runs, 9), "BBBBBBBBB");
}

TEST(ColourRuns, UncolouredDocumentStaysWithoutRuns)
{
    ColourRuns runs;
    runs.edit(0, 0, 5, ColourRuns::Auto);
    EXPECT_TRUE(runs.runs().isEmpty());
    runs.edit(2, 0, 1, A);
    EXPECT_EQ(paint(runs, 6), "..A...");
}

TEST(ColourRuns, FormatsForALineAreRelativeAndSkipTheBoxColour)
{
    ColourRuns runs;
    runs.assign({ { 0, ColourRuns::Auto }, { 4, A }, { 6, ColourRuns::Auto }, { 12, B } });
    const auto formats = runs.formatsFor(3, 10); // positions 3..12
    ASSERT_EQ(formats.size(), 2);
    EXPECT_EQ(formats[0].start, 1);
    EXPECT_EQ(formats[0].length, 2);
    EXPECT_EQ(formats[0].format.foreground().color().rgb(), A);
    EXPECT_EQ(formats[1].start, 9);
    EXPECT_EQ(formats[1].length, 1);
}

} // namespace
