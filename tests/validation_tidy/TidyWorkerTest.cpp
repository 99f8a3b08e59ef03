// The engine in its worker process: a run there must read exactly as a run
// in the editor would, and a page that kills libtidy kills only the worker.
#include "platform/tidy/TidyWorker.h"

#include "TidySupport.h"
#include "platform/tidy/TidyObject.h"
#include "validation/TidyOptionSets.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A named change to the options, applied on top of the Quorvel default set.
struct Setup {
    const char* name;
    std::function<void(TidyOptions&)> apply;
};

void PrintTo(const Setup& setup, std::ostream* os)
{
    *os << setup.name;
}

class TidyWorkerRuns : public ::testing::TestWithParam<Setup> { };

// A page a default stack cannot take: libtidy recurses once per open element.
QString crashingPage()
{
    // Six characters 200000 times, about 1.2 million in all, with no element ever closed.
    return QStringLiteral("<font>").repeated(200000);
}

} // namespace

TEST_P(TidyWorkerRuns, ReadAsTheEnginesOwnRun)
{
    TidyObject here;
    TidyObject there;
    applyBuiltInOptionSet(here.Options(), kQuorvelDefaultSet, true, false);
    GetParam().apply(here.Options());
    // Both engines must start from the same options, so the second takes them over from a
    // snapshot. The checks that follow make sure that nothing, notes included, was lost on the
    // way, or the runs below would not be comparable.
    ASSERT_TRUE(there.Options().restoreSnapshot(here.Options().snapshot()));
    EXPECT_EQ(there.Options().configText().toStdString(), here.Options().configText().toStdString());
    EXPECT_EQ(there.Options().notes(), here.Options().notes());

    for (const char* page : { "error.html", "article.html", "latin1.html", "utf8.html" }) {
        SCOPED_TRACE(page);
        // Even utf8.html is read as Latin-1, one character per byte. That is enough here, because
        // both runs get the same text and are compared only with each other.
        const QString text = QString::fromLatin1(fixtureBytes(page));
        const TidyRunResult direct = here.TidyMemToMem(text);
        // Starts as Crashed so that a call that never sets it fails the check below.
        TidyWorker::End end = TidyWorker::End::Crashed;
        const TidyRunResult viaWorker = TidyWorker::runAndWait(there, text, &end);
        ASSERT_EQ(end, TidyWorker::End::Finished);
        EXPECT_EQ(viaWorker.ok, direct.ok);
        EXPECT_EQ(viaWorker.hasOutput, direct.hasOutput);
        EXPECT_EQ(viaWorker.text.toStdString(), direct.text.toStdString());
        EXPECT_EQ(viaWorker.noOutputReason, direct.noOutputReason);
        // The worker's results must end up in the calling engine, where they are read just as
        // after a direct run.
        EXPECT_EQ(there.errors(), here.errors());
        EXPECT_EQ(there.warnings(), here.warnings());
        EXPECT_EQ(there.Comments().toStdString(), here.Comments().toStdString());
        EXPECT_EQ(there.outputEncoding(), here.outputEncoding());
        EXPECT_EQ(there.referencedCharacters(), here.referencedCharacters());
    }
}

INSTANTIATE_TEST_SUITE_P(OptionSetups, TidyWorkerRuns,
    ::testing::Values(Setup { "DefaultSet", [](TidyOptions&) {} },
        Setup { "DeclaredTagsIndentAndWrap",
            [](TidyOptions& o) {
                o.set("NewInlineTags", "specialoffer, price");
                o.set("NewBlockLevelTags", "panel");
                o.set("Indent", 2);
                o.set("IndentSpaces", 3);
                o.set("Wrap", 40);
                o.set("ShowWarnings", false);
            } },
        Setup { "FormalPublicIdentifierAndUtf8",
            [](TidyOptions& o) {
                o.set("Doctype", "-//W3C//DTD HTML 4.01//EN");
                o.set("CharEncoding", 3);
                o.set("AltText", "picture");
                o.set("DropFontTags", true); // a note in the report
            } },
        Setup { "TidyDefaultsWithMutedMessages", [](TidyOptions& o) {
                   // The whole set goes in first, so that it cannot overwrite the two settings
                   // that follow.
                   applyBuiltInOptionSet(o, kTidyDefaultSet, true, true);
                   o.setByTidyName("mute", "MISSING_ENDTAG_FOR, DISCARDING_UNEXPECTED");
                   o.set("Doctype", "strict");
               } }));

TEST(TidyWorker, CrashLeavesTheLastResultsAndTheCallerAlive)
{
    TidyObject engine;
    applyBuiltInOptionSet(engine.Options(), kQuorvelDefaultSet, true, false);
    TidyWorker::End end = TidyWorker::End::Crashed;
    // A good run first, so that there is one warning and a comment text that the crash could
    // wrongly wipe out.
    ASSERT_TRUE(TidyWorker::runAndWait(engine, QString::fromLatin1(fixtureBytes("warning.html")), &end).ok);
    ASSERT_EQ(end, TidyWorker::End::Finished);
    const QStringList warnings = engine.warnings();
    const QString comments = engine.Comments();
    ASSERT_EQ(warnings.size(), 1);

    const TidyRunResult crashed = TidyWorker::runAndWait(engine, crashingPage(), &end);
    EXPECT_EQ(end, TidyWorker::End::Crashed);
    EXPECT_FALSE(crashed.ok);
    EXPECT_TRUE(crashed.text.isEmpty());
    // A crash yields no results of its own, so those of the last finished run must still be there
    // unchanged.
    EXPECT_EQ(engine.warnings(), warnings);
    EXPECT_EQ(engine.Comments(), comments);
}

TEST(TidyWorker, MissingProgramIsReportedAsNotStarted)
{
    // The program path is shared by all callers, so it is saved here and put back at the end;
    // tests running later would otherwise find no worker. The checks between are EXPECT, so a
    // failure does not skip the restoring.
    const QString real = TidyWorker::program();
    QTemporaryDir dir;
    // The directory is new and empty, so the path is well formed but nothing exists there.
    TidyWorker::setProgram(dir.filePath(TidyWorker::kProgramName));
    TidyObject engine;
    TidyWorker::End end = TidyWorker::End::Finished;
    QString why;
    EXPECT_FALSE(TidyWorker::runAndWait(engine, QStringLiteral("<p>x</p>"), &end, &why).ok);
    EXPECT_EQ(end, TidyWorker::End::NotStarted);
    EXPECT_FALSE(why.isEmpty());
    TidyWorker::setProgram(real);
}

TEST(TidyWorker, FramesNeedTheirWholeLength)
{
    const QByteArray framed = TidyWorker::frame("abc");
    // Framing adds 8 bytes: with the 3 of abc that makes 11.
    ASSERT_EQ(framed.size(), 11);
    QByteArray payload;
    // Ten bytes are one too few and twelve one too many; both must be refused, so a frame has to
    // match its length exactly.
    EXPECT_FALSE(TidyWorker::unframe(framed.left(10), &payload));
    EXPECT_FALSE(TidyWorker::unframe(framed + "x", &payload));
    ASSERT_TRUE(TidyWorker::unframe(framed, &payload));
    EXPECT_EQ(payload, "abc");
}
