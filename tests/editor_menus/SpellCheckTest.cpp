// Tools > Spell Checker over a small dictionary of its own, with the
// questions answered in advance: the words a page offers, the selection and
// whole-document checks, the modified mark, and dictionaries that cannot be
// used.
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "editor/EditorWindow.h"
#include "platform/spell/PageWords.h"
#include "platform/spell/SpellChecker.h"
#include "platform/spell/SpellDictionary.h"
#include "platform/spell/SpellPrompt.h"
#include "testkit/EditorFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace {

const QString kFolder = QStringLiteral(QUORVEL_TEST_DICTIONARIES);

// Both dictionary files share one base name: "small" gives small.aff and small.dic in kFolder. An
// empty personal path is the default, for tests that add no words.
DictionaryPaths dictionary(const char* name, const QString& personal = QString())
{
    const QString base = kFolder + QLatin1Char('/') + QString::fromLatin1(name);
    return { base + QStringLiteral(".aff"), base + QStringLiteral(".dic"), personal };
}

// pageWords() returns positions, not strings; cutting them out of the same text also proves that
// start and length are right.
QStringList wordsOf(const QString& text)
{
    QStringList words;
    for (const WordSpan& w : pageWords(text))
        words.append(text.mid(w.start, w.length));
    return words;
}

// A finished entity is dropped and splits the word around it, so "&#233;t&eacute;" leaves just
// "t", while "&amp" without its semicolon is offered as "amp". Words with a digit in them are left
// out, and apostrophes stay inside a word but not around it.
TEST(PageWords, OfferOnlyTheTextOfThePage)
{
    // A "<" before a space is plain text, but "<d" opens a tag, and a tag or comment left open
    // swallows the rest of the page. "<scripts>" shows that the element name is matched whole: its
    // content is kept, unlike that of SCRIPT and STYLE.
    const struct {
        const char* page;
        QStringList words;
    } cases[] = {
        { "<P class=\"intro\">Hello world</P>", { "Hello", "world" } },
        { "a&nbsp;b &#233;t&eacute; &amp c", { "a", "b", "t", "amp", "c" } },
        { "<!-- a comment --> text <!-- open", { "text" } },
        { "<SCRIPT>var misspelt = 1;</SCRIPT>after<style>p{colr:red}</style>end", { "after", "end" } },
        { "<scripts>kept</scripts>", { "kept" } },
        { "h1 2nd 0A14C8 plain", { "plain" } },
        { "don't rock'n'roll 'quoted'", { "don't", "rock'n'roll", "quoted" } },
        { "a < b and c<d", { "a", "b", "and", "c" } },
        { "last\r\nword", { "last", "word" } },
        { "<P unterminated tag and words", {} },
        { "   \r\n\t ", {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordsOf(QString::fromUtf8(c.page)), c.words) << c.page;
}

TEST(SpellDictionaryTest, JudgesWordsInTheDictionarysOwnEncoding)
{
    SpellDictionary latin(dictionary("latin"));
    ASSERT_TRUE(latin.load()) << latin.error().toStdString();
    EXPECT_TRUE(latin.isKnown(QStringLiteral("café")));
    // The accent counts: the unaccented spelling is a different word to this dictionary.
    EXPECT_FALSE(latin.isKnown(QStringLiteral("cafe")));
    // A word the dictionary's encoding cannot hold is never offered.
    EXPECT_TRUE(latin.isKnown(QStringLiteral("Ωmega")));
}

TEST(SpellDictionaryTest, AddedWordsAreKeptForLaterSessions)
{
    QTemporaryDir home;
    // The data folder does not exist yet in the new temporary folder, so it has to be created for
    // the word to be kept.
    const QString personal = home.filePath(QStringLiteral("data/personal.dic"));
    {
        // The block ends this dictionary's life before the second one loads, so the word can reach
        // the second one through the file alone.
        SpellDictionary first(dictionary("small", personal));
        ASSERT_TRUE(first.load());
        EXPECT_FALSE(first.isKnown(QStringLiteral("Quorvel")));
        EXPECT_TRUE(first.addWord(QStringLiteral("Quorvel")));
        EXPECT_TRUE(first.isKnown(QStringLiteral("Quorvel")));
    }
    SpellDictionary second(dictionary("small", personal));
    ASSERT_TRUE(second.load());
    EXPECT_TRUE(second.isKnown(QStringLiteral("Quorvel")));
}

TEST(SpellDictionaryTest, MissingOrDamagedDictionariesSaySoWithTheirFolder)
{
    SpellDictionary missing(dictionary("nowhere"));
    EXPECT_FALSE(missing.load());
    // The message must name the dictionary in quotes as well as the folder searched, so that a
    // user can tell what is absent and where.
    EXPECT_TRUE(missing.error().contains(QStringLiteral("\"nowhere\""))) << missing.error().toStdString();
    EXPECT_TRUE(missing.error().contains(kFolder)) << missing.error().toStdString();

    SpellDictionary damaged(dictionary("damaged"));
    EXPECT_FALSE(damaged.load());
    EXPECT_TRUE(damaged.error().contains(QStringLiteral("cannot be read"))) << damaged.error().toStdString();
}

// Answers each question from a queue and records the words asked about.
class ScriptedPrompt : public SpellPrompt {
public:
    ScriptedPrompt() { setSpellPrompt(this); }
    // Unregisters first, so that no pointer to a dead prompt remains, then fails the test if an
    // expected question was never asked.
    ~ScriptedPrompt() override
    {
        setSpellPrompt(nullptr);
        EXPECT_TRUE(replies.empty()) << replies.size() << " spelling answers left unused";
    }
    SpellReply ask(const SpellQuestion& question, QWidget*) override
    {
        // Recorded before the queue is looked at, so an unexpected question also shows up in
        // asked.
        asked.append(question.word);
        if (EditorForm)
            selectedWhenAsked.append(EditorForm->txtEdit[ActiveDocument]->SelText());
        // front() on an empty deque is undefined, so an unscripted question fails the test and
        // gets a default reply instead.
        if (replies.empty()) {
            ADD_FAILURE() << "unexpected spelling question about " << question.word.toStdString();
            return {};
        }
        SpellReply reply = replies.front();
        replies.pop_front();
        return reply;
    }
    void answer(SpellReply::Action action, const QString& replacement = QString())
    {
        replies.push_back({ action, replacement });
    }
    std::deque<SpellReply> replies;
    QStringList asked;
    QStringList selectedWhenAsked;
};

using Action = SpellReply::Action;

// prompt is a member, so it is registered before SetUp and checks its leftover answers after
// TearDown. Tests queue the answers for prompt and dialogs first and then call run().
class SpellCheck : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        freshDictionary();
    }
    // Forgets the session's judgements and the personal list.
    void freshDictionary()
    {
        // The file must go before the paths are set again, or words added earlier could be read
        // back from it.
        QFile::remove(personal.filePath(QStringLiteral("personal.dic")));
        SpellDictionary::setSharedPaths(
            dictionary("small", personal.filePath(QStringLiteral("personal.dic"))));
    }
    void TearDown() override
    {
        // The paths are shared by the whole process, so they are put back for the tests that
        // follow.
        SpellDictionary::setSharedPaths(SpellDictionary::defaultPaths());
        EditorFixture::TearDown();
    }
    void run() { window->mnuToolsItem_Click(19); }

    QTemporaryDir personal;
    ScriptedPrompt prompt;
    const QString title = QStringLiteral("Quorvel Spell Check");
    const QString completed = QStringLiteral("Spell check has been completed!");
};

TEST_F(SpellCheck, AnEmptyDocumentOnlyWarns)
{
    load(QString());
    dialogs.answerMessage(Dialogs::Answer::OK, QStringLiteral("No text in window to spell check!"), title);
    run();
    EXPECT_TRUE(prompt.asked.isEmpty());
}

TEST_F(SpellCheck, ASelectionAnsweredNoStaysSelectedAndTheRestUnexamined)
{
    // Start 3 and length 12 cover "the caat sat". Changing "caat" to "cat" shortens that to 11
    // characters, and the selection must shrink with it. "teh" lies outside and stays, since the
    // larger check is declined.
    load(QStringLiteral("<P>the caat sat</P>\r\non teh mat"), 3, 12);
    prompt.answer(Action::Change, QStringLiteral("cat"));
    dialogs.answerMessageContaining(
        Dialogs::Answer::No, QStringLiteral("Would you like to check the entire document?"));
    run();
    EXPECT_EQ(prompt.asked, QStringList { QStringLiteral("caat") });
    EXPECT_EQ(box->Text(), QStringLiteral("<P>the cat sat</P>\r\non teh mat"));
    EXPECT_EQ(box->SelStart(), 3);
    EXPECT_EQ(box->SelText(), QStringLiteral("the cat sat"));
    EXPECT_TRUE(modified());
}

TEST_F(SpellCheck, ASelectionThenTheWholeDocument)
{
    load(QStringLiteral("the dogg\r\nteh mat"), 0, 8);
    // Ignore holds for one occurrence, so the pass over the whole document asks about "dogg" a
    // second time. The replies are queued in the order of the questions: selection, then document.
    prompt.answer(Action::Ignore);
    dialogs.answerMessageContaining(Dialogs::Answer::Yes, QStringLiteral("entire document"));
    prompt.answer(Action::Ignore); // "dogg" again, now in the document
    prompt.answer(Action::Change, QStringLiteral("the"));
    dialogs.answerMessage(Dialogs::Answer::OK, completed, title);
    run();
    EXPECT_EQ(
        prompt.asked, QStringList({ QStringLiteral("dogg"), QStringLiteral("dogg"), QStringLiteral("teh") }));
    EXPECT_EQ(box->Text(), QStringLiteral("the dogg\r\nthe mat"));
    EXPECT_TRUE(modified());
}

TEST_F(SpellCheck, TheWholeDocumentIsCorrectedInPlaceAndChangeAllReachesLaterWords)
{
    // The page text has "caat" three times, but Change All at the first one settles the other two
    // without a question. Caret 5 lies inside the tag, before any replaced word, so the same
    // offset is right afterwards.
    load(QStringLiteral("<P title=\"caat\">the caat\r\nis on teh caat mat caat</P>"), 5, 0);
    prompt.answer(Action::ChangeAll, QStringLiteral("cat"));
    prompt.answer(Action::Change, QStringLiteral("the"));
    dialogs.answerMessage(Dialogs::Answer::OK, completed, title);
    run();
    // The attribute value is markup; the word is selected while it is asked about.
    EXPECT_EQ(prompt.asked, QStringList({ QStringLiteral("caat"), QStringLiteral("teh") }));
    EXPECT_EQ(prompt.selectedWhenAsked, prompt.asked);
    EXPECT_EQ(box->Text(), QStringLiteral("<P title=\"caat\">the cat\r\nis on the cat mat cat</P>"));
    EXPECT_TRUE(modified());
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(box->SelStart(), 5);
}

// Correcting replaces text in the box and asking selects words there; neither may leave a mark
// behind unless the text really changed.
TEST_F(SpellCheck, TheModifiedMarkEndsAsItWasUnlessSomethingChanged)
{
    const struct {
        bool modifiedBefore;
        Action answer;
        bool modifiedAfter;
    } cases[] = {
        { false, Action::Ignore, false },
        { true, Action::Ignore, true },
        { false, Action::Change, true },
        { false, Action::IgnoreAll, false },
        { false, Action::Add, false },
    };
    for (const auto& c : cases) {
        // Needed in each round: after Ignore All or Add, "matt" would no longer be asked about and
        // the next answer would stay unused.
        freshDictionary();
        load(QStringLiteral("the matt is on the page"));
        setDocumentModified(ActiveDocument, c.modifiedBefore);
        // The replacement goes with each answer but matters for Change alone.
        prompt.answer(c.answer, QStringLiteral("mat"));
        dialogs.answerMessage(Dialogs::Answer::OK, completed, title);
        run();
        EXPECT_EQ(modified(), c.modifiedAfter) << int(c.answer);
    }
}

TEST_F(SpellCheck, MarkupAloneOffersNothing)
{
    load(QStringLiteral("<HTML><HEAD><STYLE>p { colr: red }</STYLE></HEAD>\r\n"
                        "<BODY bgcolor=\"#0A14C8\">&nbsp;<SCRIPT>documnt.write(1)</SCRIPT></BODY></HTML>"));
    // Having no words to check is not the same as having no text: the check runs through and
    // reports completion instead of warning.
    dialogs.answerMessage(Dialogs::Answer::OK, completed, title);
    run();
    EXPECT_TRUE(prompt.asked.isEmpty());
    EXPECT_FALSE(modified());
}

TEST_F(SpellCheck, CancelKeepsTheChangesSoFar)
{
    // Cancel at "dogg" stops the run, so "matt" is never asked about, and no completion message is
    // queued.
    load(QStringLiteral("the caat and the dogg\r\nmatt"));
    prompt.answer(Action::Change, QStringLiteral("cat"));
    prompt.answer(Action::Cancel);
    run();
    EXPECT_EQ(prompt.asked, QStringList({ QStringLiteral("caat"), QStringLiteral("dogg") }));
    EXPECT_EQ(box->Text(), QStringLiteral("the cat and the dogg\r\nmatt"));
    EXPECT_TRUE(modified());
}

TEST_F(SpellCheck, WithoutADictionaryNothingIsCheckedNorReportedCompleted)
{
    // Replaces the paths set by SetUp; TearDown restores the defaults.
    SpellDictionary::setSharedPaths(dictionary("nowhere"));
    load(QStringLiteral("the caat"));
    dialogs.answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("Nothing was checked."));
    run();
    EXPECT_TRUE(prompt.asked.isEmpty());
    // Claiming completion would mislead the user, as no word was looked at.
    EXPECT_FALSE(dialogs.messageTexts().contains(completed));
}

} // namespace
