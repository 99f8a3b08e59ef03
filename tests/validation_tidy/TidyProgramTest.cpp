// The engine against the tidy program of the same library: for the same page
// and options, the same corrected text and the same messages.
#include "TidySupport.h"
#include "platform/tidy/TidyCharset.h"
#include "platform/tidy/TidyObject.h"
#include "validation/TidyOptionSets.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// One row of the comparison: a page, a built-in set by name and the changes made on top of it.
struct Comparison {
    const char* file;
    const char* optionSet;
    // Extra assignments after the set, "Name=value".
    QStringList extra;
    const char* fileEncoding; // how the page's bytes are read into the editor
};

// Found by gtest through argument-dependent lookup, so it must stay in the namespace of
// Comparison. Without it, a failing row would be printed as raw bytes.
void PrintTo(const Comparison& c, std::ostream* os)
{
    *os << c.file << " with " << c.optionSet;
    for (const QString& extra : c.extra)
        *os << ", " << extra.toStdString();
}

class TidyAgainstProgram : public ::testing::TestWithParam<Comparison> { };

} // namespace

TEST_P(TidyAgainstProgram, SameCorrectedTextAndMessages)
{
    const Comparison& c = GetParam();
    TidyObject engine;
    ASSERT_TRUE(applyBuiltInOptionSet(engine.Options(), QString::fromLatin1(c.optionSet), true, false).ok);
    // Applied after the set, so an extra wins over the set's own value.
    for (const QString& assignment : c.extra) {
        // Splits at the first equals sign only: "Indent=1" gives Indent and 1, and a value may
        // itself contain further equals signs. All values are passed as text, so the setters
        // convert them.
        const QString name = assignment.section('=', 0, 0);
        const QString value = assignment.section('=', 1);
        ASSERT_TRUE(engine.Options().set(name, value).ok) << assignment.toStdString();
    }
    const QString path = QStringLiteral(QUORVEL_TIDY_DATA "/") + QLatin1String(c.file);
    // The engine receives decoded text, whereas the program reads the file's bytes itself. The
    // encoding named in the row must therefore match the file.
    const QString text = TidyCharset::decode(fixtureBytes(c.file), c.fileEncoding);
    const TidyRunResult run = engine.TidyMemToMem(text);
    ASSERT_TRUE(run.ok) << run.error.toStdString();

    const ProgramRun program = runTidyProgram(engine, path);
    ASSERT_TRUE(program.started);
    // Joined into one text, so that order counts as well as content and a failure prints both
    // lists whole.
    EXPECT_EQ(engine.errors().join("\n").toStdString(), program.errors.join("\n").toStdString());
    EXPECT_EQ(engine.warnings().join("\n").toStdString(), program.warnings.join("\n").toStdString());
    EXPECT_EQ(run.hasOutput, !program.out.isEmpty());
    // Compared as the bytes the program wrote, decoded from the same output encoding.
    const QByteArray outEncoding = engine.Options().value("CharEncoding").toInt() == 3 ? "utf8" : "ascii";
    EXPECT_EQ(run.text.toStdString(), TidyCharset::decode(program.out, outEncoding).toStdString());
    // The program's comments are the engine's too.
    for (const QString& line : program.lines) {
        // The program puts "Info: " before these lines and the engine's comments lack it, so
        // mid(6) cuts off those six characters. Lines starting with "Tidy found" are looked up
        // whole.
        if (line.startsWith(QLatin1String("Info: ")) || line.startsWith(QLatin1String("Tidy found"))) {
            EXPECT_TRUE(
                engine.Comments().contains(line.startsWith(QLatin1String("Info: ")) ? line.mid(6) : line))
                << line.toStdString();
        }
    }
}

// Tests are named by index because gtest names may hold only letters, digits and underscores,
// which rules out the dots and spaces of the file and set names.
INSTANTIATE_TEST_SUITE_P(RealPages, TidyAgainstProgram,
    ::testing::Values(Comparison { "article.html", "Quorvel Default", {}, "latin1" },
        Comparison { "article.html", "HTMLTidy Default", {}, "latin1" },
        Comparison { "article.html", "Quorvel Default",
            { "Indent=1", "Clean=true", "LogicalEmphasis=true", "AltText=picture", "NewInlineTags=price",
                "Doctype=strict" },
            "latin1" },
        Comparison { "endtags.html", "HTMLTidy Default", { "Indent=2", "BreakBeforeBr=true" }, "latin1" },
        Comparison { "nesting.html", "Quorvel Default", {}, "latin1" },
        Comparison { "error.html", "Quorvel Default", {}, "latin1" },
        Comparison { "latin1.html", "Quorvel Default", {}, "latin1" },
        Comparison {
            "latin1.html", "HTMLTidy Default", { "CharEncoding=2", "NumericEntities=true" }, "latin1" },
        Comparison { "utf8.html", "Quorvel Default", { "CharEncoding=3", "QuoteMarks=true" }, "utf8" }),
    [](const auto& info) { return std::to_string(info.index); });
