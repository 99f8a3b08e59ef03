/*
 * Checks the list of colour runs that stands for the colours of a whole text. A run holds a start
 * and a colour and reaches to the start of the next one, so an edit has to shift, cut or merge
 * runs to keep every character's colour. The tests paint the runs as a string with one letter per
 * position and compare it with a string worked out by hand, or with a simple model that stores one
 * colour per character.
 */
#include "platform/editbox/ColourRuns.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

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
        // A dot stands for any other colour, which includes the Auto of text without a colour of
        // its own.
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

// One edit of AAABBBCCC: at position, removed characters go and added ones of the given colour
// come in their place.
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
    // The runs do not know how long the text is, so the length of the expected string decides how
    // many positions are painted.
    EXPECT_EQ(paint(runs, static_cast<int>(c.expected.size())), c.expected) << c.name;
}

// In "replace over two runs", positions 1 to 6 go, which leaves A and CC, and one B put in at 1
// gives ABCC. In "delete across a boundary", 2 to 4 go, the last A and two of the Bs, which leaves
// AABCCC.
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
    // The end is exclusive: 2 to 7 colours positions 2 to 6, so the C at 7 stays.
    runs.recolour(2, 7, A);
    EXPECT_EQ(paint(runs, 9), "AAAAAAACC");
    runs.recolour(0, 9, B);
    EXPECT_EQ(paint(runs, 9), "BBBBBBBBB");
}

TEST(ColourRuns, UncolouredDocumentStaysWithoutRuns)
{
    ColourRuns runs;
    runs.edit(0, 0, 5, ColourRuns::Auto);
    // Typing in the box's own colour must not create runs, so a plain text costs nothing here.
    EXPECT_TRUE(runs.runs().isEmpty());
    runs.edit(2, 0, 1, A);
    // The text is now six long, with only the inserted character coloured; the Auto text after it
    // must not take on its colour.
    EXPECT_EQ(paint(runs, 6), "..A...");
}

TEST(ColourRuns, FormatsForALineAreRelativeAndSkipTheBoxColour)
{
    ColourRuns runs;
    runs.assign({ { 0, ColourRuns::Auto }, { 4, A }, { 6, ColourRuns::Auto }, { 12, B } });
    // Run A covers 4 and 5, which is 1 and 2 counted from the line's start at 3. Run B starts at
    // 12, the line's last position, and is cut to length 1. The Auto stretches give no format,
    // which leaves two.
    const auto formats = runs.formatsFor(3, 10); // positions 3..12
    ASSERT_EQ(formats.size(), 2);
    EXPECT_EQ(formats[0].start, 1);
    EXPECT_EQ(formats[0].length, 2);
    EXPECT_EQ(formats[0].format.foreground().color().rgb(), A);
    EXPECT_EQ(formats[1].start, 9);
    EXPECT_EQ(formats[1].length, 1);
}

// The runs after any mix of edits, recolourings and replacements colour every
// position as a plain per-position model does, and stay tidy (strictly
// rising starts, no two neighbours of one colour). Edits jump about the text
// so that the place the runs were last changed moves in both directions.
TEST(ColourRuns, RandomChangesMatchAPerPositionModel)
{
    const QRgb palette[] = { ColourRuns::Auto, A, B, C };
    for (unsigned start = 1; start <= 40; ++start) {
        // A fixed seed makes each sequence repeatable, and the failure messages name seed and step
        // so that a single one can be rerun.
        std::mt19937 random(start);
        // Gives 0 to below - 1, and 0 for an empty range, where the modulo would divide by zero.
        auto pick = [&](int below) { return below <= 0 ? 0 : int(random() % unsigned(below)); };
        std::vector<QRgb> model(50, ColourRuns::Auto);
        ColourRuns runs;
        for (int step = 0; step < 300; ++step) {
            const int length = int(model.size());
            const int kind = pick(10);
            const QRgb colour = palette[pick(4)];
            // Of ten kinds, 0 to 5 edit, 6 and 7 recolour, and 8 and 9 replace a stretch.
            if (kind < 6) {
                const int position = pick(length + 1);
                // Limited to what is left after position, so that the model's erase stays inside
                // the vector; at most six characters go at once.
                const int removed = pick(std::min(6, length - position) + 1);
                const int added = pick(5);
                runs.edit(position, removed, added, colour);
                model.erase(model.begin() + position, model.begin() + position + removed);
                model.insert(model.begin() + position, size_t(added), colour);
            } else if (kind < 8) {
                const int from = pick(length + 1);
                // From and to may be equal, so empty ranges are covered too, as is the end of the
                // text.
                const int to = from + pick(length - from + 1);
                runs.recolour(from, to, colour);
                std::fill(model.begin() + from, model.begin() + to, colour);
            } else {
                const int from = pick(length + 1);
                const int to = from + pick(std::min(20, length - from) + 1);
                QVector<ColourRuns::Run> pieces;
                // As a colouring pass hands them over: merged already.
                for (int at = from; at < to; at += 1 + pick(4)) {
                    const QRgb piece = palette[pick(4)];
                    // A piece of the same colour as the one before is left out, so the earlier
                    // piece simply reaches further.
                    if (pieces.isEmpty() || pieces.back().colour != piece)
                        pieces.push_back({ at, piece });
                }
                runs.replace(from, to, pieces);
                QRgb current = ColourRuns::Auto;
                for (int at = from, next = 0; at < to; ++at) {
                    // The first piece starts at from, so current is set before the first position
                    // is written; each colour then holds until the next piece starts.
                    if (next < pieces.size() && pieces[next].start == at)
                        current = pieces[next++].colour;
                    model[size_t(at)] = current;
                }
            }
            std::string expected;
            for (QRgb c : model)
                expected += c == A ? 'A' : c == B ? 'B' : c == C ? 'C' : '.';
            ASSERT_EQ(paint(runs, int(model.size())), expected)
                << "random start " << start << ", step " << step;
            const auto all = runs.runs();
            // Starts at 1 because each run is compared with the one before it; with no runs or a
            // single one there is nothing to check.
            for (qsizetype i = 1; i < all.size(); ++i) {
                ASSERT_LT(all[i - 1].start, all[i].start) << "random start " << start << ", step " << step;
                ASSERT_NE(all[i - 1].colour, all[i].colour) << "random start " << start << ", step " << step;
            }
        }
    }
}

} // namespace
