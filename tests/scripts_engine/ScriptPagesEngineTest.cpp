// The script pages run in a real browser engine: with their defaults, and
// with the inputs that used to stop them, no script error is reported.
#include "scripts/DateTimePages.h"
#include "scripts/EffectPages.h"
#include "scripts/SearchPage.h"

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer, for this program only: the engine's own library
// frees some of its objects with a sized delete that differs from the
// allocation's size, and ends with allocations of its own and of fontconfig
// still held.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libfontconfig.so\n";
}
#endif

namespace {

// The engine needs the shared GL context asked for before the application
// object is made; the tests run as root, where its sandbox cannot start; and
// a page that no view shows must keep its timers at full speed.
const bool kEngineSetUp = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
        "--disable-background-timer-throttling --disable-renderer-backgrounding "
        "--disable-backgrounding-occluded-windows");
    return true;
}();

const CaseSettings kAsWritten { true, true };

// Counts the timers a page starts and the repeating ones it stops, so a test
// can wait until the page has gone through its lists.
const char* kTimerCounter = R"(
window.__timeouts = 0;
window.__cleared = 0;
(function () {
    var setTimeoutAsBuilt = window.setTimeout;
    window.setTimeout = function () { window.__timeouts++; return setTimeoutAsBuilt.apply(window, arguments); };
    var clearIntervalAsBuilt = window.clearInterval;
    window.clearInterval = function () { window.__cleared++; return clearIntervalAsBuilt.apply(window, arguments); };
})();
)";

class RecordingPage : public QWebEnginePage {
public:
    RecordingPage()
    {
        QWebEngineScript counter;
        counter.setName(QStringLiteral("timer counter"));
        counter.setSourceCode(QString::fromLatin1(kTimerCounter));
        counter.setInjectionPoint(QWebEngineScript::DocumentCreation);
        counter.setWorldId(QWebEngineScript::MainWorld);
        scripts().insert(counter);
    }

    QStringList console;
    QList<QUrl> leaving; // the page's own navigations, held back
    bool loading = false;

protected:
    void javaScriptConsoleMessage(
        JavaScriptConsoleMessageLevel, const QString& message, int line, const QString&) override
    {
        console << QStringLiteral("line %1: %2").arg(line).arg(message);
    }
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        if (loading)
            return true;
        leaving << url;
        return false;
    }
};

// The value of a script in the page, waiting for the engine's answer.
QVariant evaluate(QWebEnginePage& page, const QString& script)
{
    auto answer = std::make_shared<std::optional<QVariant>>();
    page.runJavaScript(script, [answer](const QVariant& v) { *answer = v; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, 10000))
        ADD_FAILURE() << "the engine gave no answer to " << script.toStdString();
    return answer->value_or(QVariant());
}

bool waitForScript(QWebEnginePage& page, const QString& condition, int ms = 20000)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (evaluate(page, condition).toBool())
            return true;
        QTest::qWait(20);
    }
    return false;
}

bool load(RecordingPage& page, const QString& html)
{
    page.console.clear();
    page.leaving.clear();
    page.loading = true;
    bool finished = false;
    bool ok = false;
    auto connection = QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool success) {
        finished = true;
        ok = success;
    });
    page.setHtml(html, QUrl(QStringLiteral("file:///quorvel-script-test/")));
    const bool answered = QTest::qWaitFor([&] { return finished; }, 30000);
    QObject::disconnect(connection);
    page.loading = false;
    return answered && ok;
}

// The script errors the page reported, one a line.
std::string uncaught(const QStringList& console)
{
    QStringList errors;
    for (const QString& line : console)
        if (line.contains(QLatin1String("Uncaught")))
            errors << line;
    return errors.join('\n').toStdString();
}

TextScrollerOptions quickScroller(std::array<QString, 6> lines)
{
    TextScrollerOptions o;
    o.lines = lines;
    o.delay = "1";
    o.pause = "1";
    return o;
}

StatusBarOptions quickStatus(std::array<QString, 6> lines, bool flash = false)
{
    StatusBarOptions o;
    o.lines = lines;
    o.delay = "1";
    o.flashDelay = "1";
    o.flash = flash;
    return o;
}

SearchOptions allServices(bool inFrame)
{
    SearchOptions o;
    o.services.fill(true);
    o.inFrame = inFrame;
    return o;
}

const QString kSubmitSpacedPhrase
    = QStringLiteral("document.QVfoundForm.query.value = ' a b'; document.QVfoundForm.requestSubmit(); true");

TEST(ScriptPagesInAnEngine, RunWithoutScriptErrors)
{
    const QString year = QString::number(QDate::currentDate().year());
    const std::array<QString, 6> first { "This is the first line of text. " };
    const struct {
        const char* name;
        QString page;
        QString action; // run once the page has loaded
        QString done; // true once the page has gone through its timers and lists
    } rows[] = {
        { "date", datePage({}, kAsWritten), {}, "document.body.innerText.length > 0" },
        { "date with the year", datePage({ DateFormat::DateMonthYear }, kAsWritten), {},
            "document.body.innerText.indexOf('" + year + "') >= 0" },
        { "time", timePage(kAsWritten), {},
            "window.__timeouts >= 2 && /^\\d+:\\d\\d:\\d\\d [ap]m$/.test(document.QVForm.QVClock.value)" },
        { "revised date", revisedDatePage({}, kAsWritten), {},
            "document.body.innerText.indexOf('Last revised at') >= 0 && document.body.innerText.indexOf('/"
                + year + " using Quorvel') >= 0" },
        { "revised date without the time",
            revisedDatePage({ false, "", "Last revised on", "using Quorvel" }, kAsWritten), {},
            "document.body.innerText.indexOf('/" + year + " using Quorvel') >= 0" },
        { "audio play", audioPlayPage({}, kAsWritten), {},
            "document.getElementsByTagName('embed').length == 1" },
        { "text scroller", *textScrollerPage(quickScroller(first), kAsWritten).page, {},
            "window.__timeouts >= 100" },
        { "text scroller without its first line",
            *textScrollerPage(quickScroller({ "", "b", "", "dd" }), kAsWritten).page, {},
            "window.__timeouts >= 30 && x == 0" },
        { "auto scroll", *autoScrollPage({ 10, "0.001" }, kAsWritten).page, {}, "window.__cleared >= 1" },
        { "auto scroll at full speed", *autoScrollPage({ 20, "0.001" }, kAsWritten).page, {},
            "window.__cleared >= 1" },
        { "status bar", statusBarPage(quickStatus(first), kAsWritten), {}, "window.__timeouts >= 80" },
        { "status bar with a gap", statusBarPage(quickStatus({ "a", "", "", "dd" }), kAsWritten), {},
            "window.__timeouts >= 40" },
        { "status bar flashing", statusBarPage(quickStatus(first, true), kAsWritten), {},
            "window.__timeouts >= 10" },
        { "search", searchPage({}, kAsWritten), {}, "document.QVfoundForm.service.length == 0" },
        { "search in a new window with a spaced phrase", searchPage(allServices(false), kAsWritten),
            kSubmitSpacedPhrase, "typeof search != 'undefined'" },
    };
    RecordingPage page;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(load(page, row.page));
        if (!row.action.isEmpty())
            evaluate(page, row.action);
        EXPECT_TRUE(waitForScript(page, row.done)) << page.console.join('\n').toStdString();
        EXPECT_EQ(uncaught(page.console), "");
    }
}

TEST(ScriptPagesInAnEngine, SearchInPlaceGoesToTheServiceWithTheEncodedPhrase)
{
    RecordingPage page;
    ASSERT_TRUE(load(page, searchPage(allServices(true), kAsWritten)));
    ASSERT_TRUE(waitForScript(page, "document.QVfoundForm.service.length == 9"));
    evaluate(page, kSubmitSpacedPhrase);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.leaving.isEmpty(); }, 10000));
    EXPECT_EQ(uncaught(page.console), "");
    ASSERT_EQ(page.leaving.size(), 1);
    // The first service of the list; its search address with the phrase at "hunt".
    QString expected = QString::fromLatin1(searchServices()[0].search);
    expected.replace(QLatin1String("hunt"), QLatin1String("+a+b"));
    EXPECT_EQ(page.leaving[0].toString(QUrl::FullyEncoded), expected);
}

} // namespace
