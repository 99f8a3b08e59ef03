/*
 * Checks the generated search page at three depths: whole pages against golden files, the service
 * table entry by entry, and the few script lines that depend on the options. The line-level tests
 * build a page with searchPage, split it at its line breaks and compare the part that matters.
 * They use the as-written case because they look up script lines by their exact text.
 */
#include "scripts/SearchPage.h"

#include "GoldenPages.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

const CaseSettings kAsWritten { true, true };
const CaseSettings kLowerElementsUpperAttributes { false, false };

// Empty lines stay in the list, so positions and sizes count them; a lone line feed would stay
// inside an entry.
QStringList lines(const QString& page)
{
    return page.split("\r\n");
}

SearchOptions inFrame()
{
    SearchOptions o;
    o.inFrame = true;
    return o;
}

TEST(SearchPage, MatchGoldenPagesByteForByte)
{
    const struct {
        const char* file;
        std::function<QString()> build;
    } rows[] = {
        { "search_window_defaults.html", [] { return searchPage({}, kAsWritten); } },
        { "search_window_lower_upper.html", [] { return searchPage({}, kLowerElementsUpperAttributes); } },
        { "search_frame_defaults.html", [] { return searchPage(inFrame(), kAsWritten); } },
        { "search_frame_lower_upper.html",
            [] { return searchPage(inFrame(), kLowerElementsUpperAttributes); } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const QString expected = golden(row.file);
        // Stops the whole test, later rows included, when a golden page comes back empty, since a
        // comparison with it would say nothing about the page.
        ASSERT_FALSE(expected.isEmpty());
        const QString actual = row.build();
        EXPECT_EQ(actual, expected) << firstDifference(expected, actual);
    }
}

TEST(SearchServices, EachSearchAddressHoldsThePhrasePlaceOnceAndNoQuote)
{
    // Both arrays run parallel to searchServices() and need an entry for each service, because the
    // loop takes its bound from the table. Captions and names are separate lists since their
    // spelling differs, as in "YaHoo" and "Yahoo".
    const char* captions[] = { "AltaVista", "YaHoo", "DejaNews", "Excite", "HotBot", "InfoSeek", "LyCos",
        "Magellan", "Webcrawler" };
    const char* names[] = { "AltaVista", "Yahoo", "DejaNews", "Excite", "HotBot", "Infoseek", "Lycos",
        "Magellan", "WebCrawler" };
    for (size_t i = 0; i < searchServices().size(); ++i) {
        const SearchService& s = searchServices()[i];
        SCOPED_TRACE(s.caption);
        EXPECT_STREQ(s.caption, captions[i]);
        EXPECT_STREQ(s.name, names[i]);
        const QString home = QString::fromLatin1(s.home);
        const QString search = QString::fromLatin1(s.search);
        EXPECT_TRUE(home.startsWith("https://"));
        EXPECT_TRUE(search.startsWith("https://"));
        EXPECT_EQ(search.count("hunt"), 1);
        // Either address ends up between double quotes in an Add(...) call, where a quote of its
        // own would end the string early.
        EXPECT_FALSE(home.contains('"') || search.contains('"'));
        // The page carries them in double quotes inside a script: no line break or backslash either.
        EXPECT_FALSE(search.contains('\\') || search.contains('\n') || home.contains('\\'));
    }
}

// The page's lines from the result line's closing brace to "// done hiding -->".
QStringList serviceBlock(const SearchOptions& options)
{
    const QStringList page = lines(searchPage(options, kAsWritten));
    const qsizetype var = page.indexOf("\tvar eng = engs[1+form.service.selectedIndex];");
    const qsizetype done = page.indexOf("// done hiding -->");
    // Skips the found line and the three after it. With var at 10 and done at 15 this is mid(14,
    // 1), the single line expected when no service is checked.
    return page.mid(var + 4, done - var - 4);
}

QString serviceLine(size_t i)
{
    const SearchService& s = searchServices()[i];
    return QString("\tAdd(\"") + s.name + "\",\"\",\"" + s.home + "\",\"" + s.search + "\");";
}

TEST(SearchPage, ServiceLinesInTableOrderThenTheCall)
{
    // Sets flags by index, so the order of the list has no effect: { 3, 0 } must still give
    // service 0 before service 3.
    auto checked = [](std::initializer_list<size_t> boxes) {
        SearchOptions o;
        for (size_t b : boxes)
            o.services[b] = true;
        return o;
    };
    // The form of the closing call depends on whether index 8 is checked, not on how many are:
    // index 8 alone gives the detached call, indices 0 to 7 together give the tabbed one.
    const struct {
        const char* name;
        SearchOptions options;
        QStringList block;
    } rows[] = {
        { "none", {}, { "\tDisplayForm();" } },
        { "AltaVista and Excite", checked({ 3, 0 }), { serviceLine(0), serviceLine(3), "\tDisplayForm();" } },
        // After the last service of the list the call stands apart, without its tab.
        { "all nine", checked({ 0, 1, 2, 3, 4, 5, 6, 7, 8 }),
            { serviceLine(0), serviceLine(1), serviceLine(2), serviceLine(3), serviceLine(4), serviceLine(5),
                serviceLine(6), serviceLine(7), serviceLine(8), "", "DisplayForm();" } },
        { "WebCrawler alone", checked({ 8 }), { serviceLine(8), "", "DisplayForm();" } },
        { "all but WebCrawler", checked({ 0, 1, 2, 3, 4, 5, 6, 7 }),
            { serviceLine(0), serviceLine(1), serviceLine(2), serviceLine(3), serviceLine(4), serviceLine(5),
                serviceLine(6), serviceLine(7), "\tDisplayForm();" } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(serviceBlock(row.options), row.block);
    }
}

TEST(SearchPage, InFrameChangesTheResultLineOnly)
{
    SearchOptions window;
    window.services[1] = true;
    SearchOptions frame = window;
    frame.inFrame = true;
    const QStringList a = lines(searchPage(window, kAsWritten));
    const QStringList b = lines(searchPage(frame, kAsWritten));
    // Has to be fatal, because the loop below reads b with positions taken from a.
    ASSERT_EQ(a.size(), b.size());
    QStringList changed;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            changed << b[i];
    EXPECT_EQ(changed,
        QStringList {
            "\tparent.location.href=newq ? eng.pre_QVfound + newq + eng.post_QVfound : eng.home;" });
}

} // namespace
