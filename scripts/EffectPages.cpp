/*
 * Builds whole HTML pages with scripted effects: background sound, a typed-out text, a page that
 * scrolls by itself and messages in the status bar. Settings are turned into numbers or script
 * text here, while the timing and movement happen in the browser. The scroller pages check a typed
 * number before any line is written and, if it is unusable, return no page but the name of the
 * field at fault. Script functions are started by the body's onload and keep themselves going with
 * timers.
 */
#include "scripts/EffectPages.h"

#include "platform/VbNumbers.h"
#include "scripts/ScriptPageParts.h"

#include <QLocale>

using namespace scriptpage;

namespace {

// Accepts only the ASCII digits; QChar::isDigit() would also take the digits of other scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A decimal text times 10^shift, worked on the digits so that no binary
// fraction creeps in. `number` is a plain decimal ("-1.25E2"), already known
// to be one.
std::optional<QString> shiftDecimal(const QString& number, int shift)
{
    // Collects the digits without their point, remembers where the point was and moves it.
    // "-1.25E2" with shift 3 gives digits "125" with one before the point; the exponent makes the
    // shift 5, so the point goes to 6, three zeros are added and the result is "-125000".
    qsizetype i = 0;
    const qsizetype n = number.size();
    bool negative = false;
    // Reading the sign also steps past it; a plus is consumed but leaves negative as false.
    if (i < n && (number[i] == u'+' || number[i] == u'-'))
        negative = number[i++] == u'-';
    QString digits;
    qsizetype integerDigits = 0;
    while (i < n && isDigit(number[i])) {
        digits += number[i++];
        ++integerDigits;
    }
    if (i < n && number[i] == u'.')
        for (++i; i < n && isDigit(number[i]); ++i)
            digits += number[i];
    // Whatever stands here is taken for the exponent's letter without a look at it, which relies
    // on the caller having checked the text. A letter with no digits after it fails in toInt().
    if (i < n) {
        // The exponent: a letter, an optional sign, digits.
        bool ok = false;
        const int exponent = number.mid(i + 1).toInt(&ok);
        // Far beyond any double: no delay a page can use.
        if (!ok || exponent > 308 || exponent < -308)
            return std::nullopt;
        shift += exponent;
    }
    // The point's new place, counted from the start of digits. It can lie outside them on either
    // side: ".5" with shift 3 has one digit and the point at 3, so two zeros are added and it
    // becomes "500".
    qsizetype point = integerDigits + shift;
    // Pad so that the point falls inside or at the ends of the digits.
    if (point < 0) {
        // "5E-5" with shift 3 puts the point at -1: one zero goes in front, the digits become "05"
        // and the result is "0.05".
        digits.prepend(QString(-point, u'0'));
        point = 0;
    }
    if (point > digits.size())
        digits.append(QString(point - digits.size(), u'0'));
    QString whole = digits.left(point);
    QString fraction = digits.mid(point);
    // Leading zeros go, but one digit stays: "0.25" with shift 3 passes through "0250" and ends as
    // "250".
    while (whole.size() > 1 && whole[0] == u'0')
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    QString out = fraction.isEmpty() ? whole : whole + u'.' + fraction;
    // A zero gets no sign, so "-0" comes out as "0".
    if (negative && out != QLatin1String("0"))
        out.prepend(u'-');
    return out;
}

} // namespace

// An empty result makes textScrollerPage() refuse the page.
std::optional<int> scrollerPause(const QString& text)
{
    return vbCInt(text);
}

// The position is the step itself: the script adds it to the scroll offset at each move. Above 20
// the script's own tolerance test would end the scrolling at the first move.
int scrollStep(int position)
{
    return position;
}

// A higher position shortens the wait between moves: 1 gives 200 milliseconds, 10 gives 110 and 20
// gives 10. From 21 on the result is no longer positive.
int scrollInterval(int position)
{
    return 210 - 10 * position;
}

// Gives the number as text, ready to be placed in the script: "2.5" becomes "2500". A text that is
// not numeric gives no value, and autoScrollPage() then refuses the page.
std::optional<QString> startDelayMilliseconds(const QString& seconds)
{
    if (!vbIsNumeric(seconds))
        return std::nullopt;
    const QString number = seconds.trimmed();
    if (number.startsWith(u'&')) {
        // "&H" and "&O" are whole numbers, exact in a double.
        return QLocale::c().toString(qint64(vbVal(number)) * 1000);
    }
    return shiftDecimal(number, 3);
}

// Counts the filled lines, wherever the blank ones stand: with only the first and third filled the
// result is 1. This agrees with the gapless numbering in statusWritePage(). With no line filled it
// is 0, not -1.
int lastMessageIndex(const std::array<QString, 6>& lines)
{
    int written = 0;
    for (const QString& line : lines)
        if (!line.isEmpty())
            ++written;
    return written > 0 ? written - 1 : 0;
}

QString audioPlayPage(const AudioPlayOptions& options, const CaseSettings& cases)
{
    PageBuilder page(cases);
    page.line({ E("<HTML>") });
    page.line({ E("<HEAD>") });
    page.line({ E("</HEAD>") });
    page.line({ E("<BODY>") });
    page.emptyLine();
    page.line("<!-- This starts Quorvel Audio Script -->");
    openQuotedScript(page);
    page.line(kHide);
    page.line(kTab + R"(var MSIE=navigator.userAgent.indexOf("MSIE");)");
    page.line(kTab + R"(var NETS=navigator.userAgent.indexOf("Netscape");)");
    page.line(kTab + R"(var OPER=navigator.userAgent.indexOf("Opera");)");
    // indexOf() gives -1 when the name is absent, so anything above it means found. Those browsers
    // get the BGSOUND tag, and the others get EMBED.
    page.line("if((MSIE>-1) || (OPER>-1))");
    page.line(kTab + "{");
    // The background sound keeps its spelling whatever the case marks say.
    page.line(kTab + R"(document.write("<BGSOUND SRC=')" + options.file + R"('LOOP='infinite'>");)");
    page.line(kTab + "}");
    page.line("else");
    page.line(kTab + "{");
    // One EMBED tag is written by two document.write calls, which the browser reads as continuous
    // text, so the tag closes only in the second. Its values use single quotes because the
    // script's strings use double ones.
    page.line({ P(kTab + R"(document.write(")"), E("<EMBED"), A(" src='"), P(options.file), A("' autostart"),
        P(R"(='true'");)") });
    page.line({ P(kTab + R"(document.write(")"), A("hidden="), P("'True' "), A("volume"), P("='100' "),
        A("loop"), P(R"(='true'>");)") });
    page.line(kTab + "}");
    page.line(kDoneHiding);
    page.line({ E("</SCRIPT>") });
    page.line("<!-- This ends Quorvel Audio Script -->");
    page.emptyLine();
    page.line({ E("</BODY>") });
    page.line({ E("</HTML>") });
    return page.text();
}

ScriptPageResult textScrollerPage(const TextScrollerOptions& options, const CaseSettings& cases)
{
    // Checked before the page is begun, so a refused pause leaves no half-built text.
    const std::optional<int> pause = scrollerPause(options.pause);
    if (!pause)
        return { std::nullopt, QStringLiteral("cboScrollerPause") };

    PageBuilder page(cases);
    page.line({ E("<HTML>") });
    page.line({ E("<HEAD>") });
    page.emptyLine();
    page.line("<!-- This starts Quorvel TextScroller Script -->");
    openQuotedScript(page);
    page.line(kHide);
    page.emptyLine();
    page.line(kTab + "var max=0;");
    // Called with new, this function stores its arguments under 0, 1, 2 and so on, which makes tl
    // a list of the texts and max their number.
    page.line("function QuorvelFScrollText()");
    page.line(kTab + "{");
    page.line(kTab + "max=QuorvelFScrollText.arguments.length;");
    page.line(kTab + "for (i=0; i<max; i++)");
    page.line(kTab + "this[i]=QuorvelFScrollText.arguments[i]");
    page.line(kTab + "}");
    page.line(kTab + "tl = new QuorvelFScrollText");
    page.line(kTab + "(");
    // The arguments, one a line. A comma goes only between two of them: one
    // before the first would be a syntax error that stops the whole page.
    QString texts = kTab;
    // A flag and not the line's index decides about the comma, since the first lines may be blank
    // and skipped.
    bool first = true;
    for (const QString& line : options.lines) {
        if (line.isEmpty())
            continue;
        if (!first)
            texts += ",\r\n" + kTab;
        texts += '"' + line + '"';
        first = false;
    }
    page.line(texts);
    page.line(kTab + ");");
    page.emptyLine();
    // x is the text being shown, pos how many of its letters are out and l its length.
    page.line(kTab + "var x=0; pos=0;");
    page.line(kTab + "var l=tl[0].length;");
    page.line("function QuorvelFormScroll()");
    page.line(kTab + "{");
    page.line(kTab + R"(document.QVFormScroll.QVtype.value=tl[x].substring(0,pos)+"_";)");
    // The comparison uses pos before it is raised. For "Hi", l is 2: the calls show "_", "H_" and
    // "Hi_", and the third one finds 2 == 2 and goes on to the pause.
    page.line(kTab + "if(pos++==l)");
    page.line(kTwoTabs + "{");
    // setTimeout only books the call, so x and l on this line and the next are already set for the
    // following text when the pause is over.
    page.line(kTwoTabs + R"js(pos=0; setTimeout("QuorvelFormScroll()",)js" + QLocale::c().toString(*pause)
        + "); x++;");
    // The if covers only x=0; l is read every time, and after the wrap, so that it belongs to the
    // text now chosen.
    page.line(kTwoTabs + "if(x==max) x=0; l=tl[x].length;");
    page.line(kTwoTabs + "}");
    page.line(kTab + "else");
    page.line(kTab + R"js(setTimeout("QuorvelFormScroll()",)js" + options.delay + ");");
    page.line(kTab + "}");
    page.line(kDoneHiding);
    page.line({ E("</SCRIPT>") });
    page.line("<!-- This ends Quorvel Text Scroller Script -->");
    page.emptyLine();
    page.line({ E("</HEAD>") });
    page.emptyLine();
    // The function writes to a form that stands later in the page, so it starts once the page is
    // loaded. The names QVFormScroll and QVtype below have to match those in the script.
    page.line({ E("<BODY"), A(" onload="), P(R"js("QuorvelFormScroll()">)js") });
    page.emptyLine();
    page.line({ E("<FORM"), A(" name="), P(R"("QVFormScroll">)") });
    page.line({ E("<INPUT"), A(" type="), P(R"("text")"), A(" name="), P(R"("QVtype")"), A(" size="),
        P('"' + options.length + R"(">)") });
    page.line({ E("</FORM>") });
    page.emptyLine();
    page.line({ E("</BODY>") });
    page.line({ E("</HTML>") });
    return { page.text(), QString() };
}

ScriptPageResult autoScrollPage(const AutoScrollOptions& options, const CaseSettings& cases)
{
    const std::optional<QString> delay = startDelayMilliseconds(options.seconds);
    if (!delay)
        return { std::nullopt, QStringLiteral("txtAutoScroll") };
    const QString step = QLocale::c().toString(scrollStep(options.position));
    const QString interval = QLocale::c().toString(scrollInterval(options.position));

    PageBuilder page(cases);
    page.line({ E("<HTML>") });
    page.line({ E("<HEAD>") });
    page.emptyLine();
    page.line("<!-- This starts Quorvel Auto Scroll Script -->");
    openQuotedScript(page);
    page.line(kHide);
    page.line("var browserOK= false;");
    page.line("var moveID = 0;");
    page.line("var pos = -1;");
    page.line("function QVmove()");
    page.line(kTab + "{");
    // pos is where the page should be after this move, while yoff, read next, is where it stands
    // now.
    page.line(kTab + "pos  = pos + " + step);
    page.line(kTab + "if(ie4!=-1)");
    page.line(kTwoTabs + "{");
    page.line(kTwoTabs + "yoff = document.body.scrollTop;");
    page.line(kTwoTabs + "}");
    page.line(kTab + "else");
    page.line(kTwoTabs + "{");
    page.line(kTwoTabs + "yoff = self.pageYOffset;");
    page.line(kTwoTabs + "}");
    // While the scrolling runs undisturbed the two differ by one step. A gap of more than 20
    // pixels means that the reader has scrolled or the page has reached its end. At an end of 1000
    // with step 5, pos goes on to 1020 and the move to 1025 stops it.
    page.line(kTab + "if((yoff-pos)<-20 || (yoff-pos)>20)");
    page.line(kTwoTabs + "{");
    // Only the setInterval branch has something to clear; the MSIE branch books each move singly
    // and ends when none is booked.
    page.line(kTwoTabs + "if(ie4==-1)");
    page.line(kThreeTabs + "{");
    page.line(kThreeTabs + "clearInterval(moveID);");
    page.line(kThreeTabs + "}");
    page.line(kTwoTabs + "}");
    page.line(kTab + "else");
    page.line(kTwoTabs + "{");
    page.line(kTwoTabs + "self.scroll(0,pos);");
    page.line(kTwoTabs + "if(ie4!=-1)");
    page.line(kThreeTabs + "{");
    page.line(kThreeTabs + R"(window.setTimeout("QVmove();", )" + interval + ");");
    page.line(kThreeTabs + "}");
    page.line(kTwoTabs + "}");
    page.line(kTab + "}");
    page.line("function QVstart ()");
    page.line(kTab + "{");
    page.line(kTab + "if(ie4!=-1)");
    page.line(kTwoTabs + "{");
    // Movement begins from the page's present offset, so the first gap is no larger than one step.
    page.line(kTwoTabs + "pos=document.body.scrollTop;");
    page.line(kTwoTabs + R"(window.setTimeout("QVmove();", )" + interval + ");");
    page.line(kTwoTabs + "}");
    page.line(kTab + "else");
    page.line(kTwoTabs + "{");
    page.line(kTwoTabs + "pos=self.pageYOffset;");
    page.line(kTwoTabs + R"js(moveID=setInterval("QVmove()", )js" + interval + ");");
    page.line(kTwoTabs + "}");
    page.line(kTab + "}");
    page.line("function QVscrollPause ()");
    page.line(kTab + "{");
    // The first script sets browserOK to false and the second sets it to true. Both have run by
    // the time the page's load event calls this function.
    page.line(kTab + "if (browserOK)");
    page.line(kTwoTabs + "{");
    page.line(kTwoTabs + "self.scroll(0,0);");
    page.line(kTwoTabs + R"js(setTimeout("QVstart()", )js" + *delay + ");");
    page.line(kTwoTabs + "}");
    page.line(kTab + "}");
    page.line(kDoneHiding);
    // The first script closes and the second opens on one line.
    page.line({ E("</SCRIPT>"), E("<SCRIPT"), A(" type="), P(R"("text/javascript">)") });
    page.line(kHide);
    page.line("var browserOK=true;");
    page.line("var ua = navigator.userAgent;");
    // The functions above use ie4 although it is set only here. That works because they run after
    // loading; -1 means that the browser does not name itself MSIE.
    page.line(R"(var ie4 = ua.indexOf("MSIE");)");
    page.line("if(ie4!=-1)");
    page.line(kTab + "{");
    page.line(kTab + "browserOK=true;");
    page.line(kTab + "window.onload=QVscrollPause;");
    page.line(kTab + "}");
    page.line(kDoneHiding);
    page.line({ E("</SCRIPT>") });
    page.line("<!-- This ends Quorvel Auto Scroll Script -->");
    page.line({ E("</HEAD>") });
    page.emptyLine();
    page.line({ E("<BODY"), A(" onload="), P(R"js("QVscrollPause()">)js") });
    page.emptyLine();
    page.line({ E("</BODY>") });
    page.line({ E("</HTML>") });
    return { page.text(), QString() };
}

namespace {

QString statusWritePage(const StatusBarOptions& options, const CaseSettings& cases)
{
    PageBuilder page(cases);
    page.line({ E("<HTML>") });
    page.line({ E("<HEAD>") });
    page.emptyLine();
    page.line("<!-- This starts Quorvel StatusScroll Script -->");
    openQuotedScript(page);
    page.line(kHide);
    page.line(kTab + "var curmes = 0");
    page.line(kTab + "var a = 0");
    page.line(kTab + "var counter = 0");
    page.line(kTab + "var message = new Array()");
    // The messages are numbered as written, without gaps: the script steps
    // through 0, 1, 2... and a gap would send it to a message that is not there.
    int index = 0;
    for (const QString& line : options.lines) {
        if (line.isEmpty())
            continue;
        page.line(kTab + "message[" + QLocale::c().toString(index++) + "] = \"" + line + '"');
    }
    page.line(kTab + R"(var temp = "")");
    page.line("function QVStatusType()");
    page.line(kTab + "{");
    // a is how many letters of the current message are shown; it grows by one each time the timer
    // calls.
    page.line(kTab + "a = a + 1");
    page.line(kTab + "QVStatusCheck()");
    page.line(kTab + "window.status = message[curmes].substring(0, a)");
    // The whole text stays for a while before the next message. For "Hello", a runs 1 to 4, skips
    // 5 through QVStatusCheck() and goes on from 6 to 10, so the full word is set five times; at
    // 10 the next message is chosen.
    page.line(kTab + "if(a == message[curmes].length + 5)");
    page.line(kTwoTabs + "{");
    page.line(kTwoTabs + "curmes = curmes + 1");
    page.line(kTwoTabs + "a = 0");
    page.line(kTwoTabs + "}");
    // The limit is worked out here and written as a plain number: with two messages the page reads
    // "if(curmes > 1)", and the count goes back to 0 after the second.
    page.line(kTab + "if(curmes > " + QLocale::c().toString(lastMessageIndex(options.lines)) + ")");
    page.line(kTwoTabs + "{");
    page.line(kTwoTabs + "curmes = 0");
    page.line(kTwoTabs + "}");
    page.line(kTab + R"js(counter = setTimeout("QVStatusType()",)js" + options.delay + ")");
    page.line(kTab + "}");
    page.line("function QVStatusCheck()");
    page.line(kTab + "{");
    page.line(kTab + "if(a <= message[curmes].length)");
    page.line(kTwoTabs + "{");
    // substring() is empty here only when a equals the message's length, so a moves one further
    // and the nested call then finds it past the length and returns.
    page.line(kTwoTabs + R"(if(message[curmes].substring(a, a + 1) == ""))");
    page.line(kThreeTabs + "{");
    page.line(kThreeTabs + "a = a + 1");
    page.line(kThreeTabs + "QVStatusCheck()");
    page.line(kThreeTabs + "}");
    page.line(kTwoTabs + "}");
    page.line(kTab + "}");
    page.line(kDoneHiding);
    page.line({ E("</SCRIPT>") });
    page.line("<!-- This ends Quorvel StatusScroll Script -->");
    page.emptyLine();
    page.line({ E("</HEAD>") });
    page.emptyLine();
    page.line({ E("<BODY"), A(" onload="), P("QVStatusType()>") });
    page.emptyLine();
    page.line({ E("</BODY>") });
    page.line({ E("</HTML>") });
    return page.text();
}

// Uses only the first line and flashDelay; the other lines and delay play no part.
QString statusFlashPage(const StatusBarOptions& options, const CaseSettings& cases)
{
    PageBuilder page(cases);
    page.line({ E("<HTML>") });
    page.emptyLine();
    page.line({ E("<HEAD>") });
    page.line("<!-- This starts Quorvel StatusScroll Script -->");
    openQuotedScript(page);
    page.line(kHide);
    page.line("var txt = \"" + options.lines[0] + "\";");
    // The delay is a quoted text in the script, which setTimeout turns into a number.
    page.line("var speed = \"" + options.flashDelay + "\";");
    page.line("var control = 1;");
    page.line("function flash()");
    page.line(kTab + "{");
    // control switches between showing and clearing at each call, so a full flash takes two
    // delays: with 500, half a second of text and half a second blank.
    page.line(kTab + "if (control == 1)");
    page.line(kTwoTabs + "{");
    page.line(kTwoTabs + "window.status=txt;");
    page.line(kTwoTabs + "control=0;");
    page.line(kTwoTabs + "}");
    page.line(kTab + "else");
    page.line(kTwoTabs + "{");
    page.line(kTwoTabs + R"(window.status="";)");
    page.line(kTwoTabs + "control=1;");
    page.line(kTwoTabs + "}");
    page.line(kTab + R"(setTimeout("flash();",speed);)");
    page.line(kTab + "}");
    page.line(kDoneHiding);
    page.line({ E("</SCRIPT>") });
    page.line("<!-- This ends Quorvel StatusScroll Script -->");
    page.line({ E("</HEAD>") });
    page.emptyLine();
    page.line({ E("<BODY"), A(" onload="), P(R"("flash();">)") });
    page.emptyLine();
    page.line({ E("</BODY>") });
    page.line({ E("</HTML>") });
    return page.text();
}

} // namespace

// No text is parsed into a number on either path, so there is always a page to return and no field
// to name.
QString statusBarPage(const StatusBarOptions& options, const CaseSettings& cases)
{
    return options.flash ? statusFlashPage(options, cases) : statusWritePage(options, cases);
}
