#include "scripts/SearchPage.h"

#include "scripts/ScriptPageParts.h"

using namespace scriptpage;

const std::array<SearchService, 9>& searchServices()
{
    // Each search address holds "hunt" once, at the phrase's place, and no
    // double quote (the page carries it inside one).
    static const std::array<SearchService, 9> services { {
        { "AltaVista", "AltaVista", "https://www.altavista.com/",
            "https://www.altavista.com/web/results?q=hunt" },
        { "YaHoo", "Yahoo", "https://www.yahoo.com/", "https://search.yahoo.com/search?p=hunt" },
        { "DejaNews", "DejaNews", "https://www.dejanews.com/",
            "https://www.dejanews.com/dnquery.xp?QRY=hunt" },
        { "Excite", "Excite", "https://www.excite.com/", "https://results.excite.com/serp?q=hunt" },
        { "HotBot", "HotBot", "https://www.hotbot.com/", "https://www.hotbot.com/web?q=hunt" },
        { "InfoSeek", "Infoseek", "https://www.infoseek.com/", "https://www.infoseek.com/Titles?qt=hunt" },
        { "LyCos", "Lycos", "https://www.lycos.com/", "https://search.lycos.com/web/?q=hunt" },
        { "Magellan", "Magellan", "https://www.mckinley.com/",
            "https://www.mckinley.com/search.gw?search=hunt" },
        { "Webcrawler", "WebCrawler", "https://www.webcrawler.com/",
            "https://www.webcrawler.com/serp?q=hunt" },
    } };
    return services;
}

QString searchServiceLine(const SearchService& service)
{
    return kTab + R"(Add(")" + QLatin1String(service.name) + R"(","",")" + QLatin1String(service.home)
        + R"(",")" + QLatin1String(service.search) + R"(");)";
}

QString searchPage(const SearchOptions& options, const CaseSettings& cases)
{
    PageBuilder page(cases);
    page.line({ E("<HTML>") });
    page.line({ E("<HEAD>") });
    page.line({ E("</HEAD>") });
    page.line({ E("<BODY>") });
    page.emptyLine();
    page.line("<!-- This starts Quorvel Search Script -->");
    openQuotedScript(page);
    page.line(kHide);
    page.line(kTab + "var MAX_ENGINES = 35;");
    page.line(kTab + "var tp='';");
    page.line(kTab + "var tpp='';");
    page.line(kTab + "var find = 'hunt';");
    page.line(kTab + "var hold=0;");
    page.line(kTab + "var hold2=0;");
    page.line(kTab + "var gog=0;");
    page.line(kTab + "var ap='';");
    page.line("function MakeArray(n)");
    page.line(kTab + "{");
    page.line(kTab + "for (var i = 1; i <= n; i++)");
    page.line(kTwoTabs + "{");
    page.line(kTwoTabs + "this[i] = 0;");
    page.line(kTwoTabs + "}");
    page.line(kTab + "this.maxlen = n;");
    page.line(kTab + "this.len = 0;");
    page.line(kTab + "return this;");
    page.line(kTab + "}");
    page.line(kTab + "var engs = new MakeArray(MAX_ENGINES)");
    page.line("function find_substring(QVwhat, QVwhere)");
    page.line(kTab + "{");
    page.line(kTab + "var i, QVwhatLen = QVwhat.length, QVwhereLen = QVwhere.length;");
    page.line(kTab + "for (i=0; i<=QVwhereLen-QVwhatLen; i++)");
    page.line(kTwoTabs + "{");
    page.line(kTwoTabs + "if (QVwhat == QVwhere.substring(i,i+QVwhatLen))");
    page.line(kTwoTabs + "return i;");
    page.line(kTwoTabs + "}");
    page.line(kTab + "return false;");
    page.line(kTab + "}");
    page.line("function Engine(name, opts, home, search)");
    page.line(kTab + "{");
    page.line(kTab + "var QVfound = find_substring(find, search);");
    page.line(kTab + "this.name = name;");
    page.line(kTab + "this.opts = opts;");
    page.line(kTab + "this.home = home;");
    page.line(kTab + "this.pre_QVfound = search.substring(0,QVfound);");
    page.line(kTab + "this.post_QVfound= search.substring(QVfound+find.length, search.length);");
    page.line(kTab + "}");
    page.line("function Add(name, opts, home, search)");
    page.line(kTab + "{");
    page.line(kTab + "engs.len++;");
    page.line(kTab + "if (engs.len <= engs.maxlen)");
    page.line(kTwoTabs + "{");
    page.line(kTwoTabs + "engs[engs.len] = new Engine(name, opts, home, search)");
    page.line(kTwoTabs + "}");
    page.line(kTab + "else");
    page.line(kTwoTabs + "{");
    page.line(kTwoTabs + "alert ('Better increase MAX_ENGINES: ' + engs.Len + '>' + engs.maxlen)");
    page.line(kTwoTabs + "}");
    page.line(kTab + "}");
    page.line("function DisplayForm()");
    page.line(kTab + "{");
    // Some element pieces carry the punctuation after them through the case helper.
    page.line({ P(kTab + "document.writeln('"), E("<CENTER><FORM"), A(" name="), P("QVfoundForm"),
        A(" onsubmit="), P(R"("HandleForm(this); return false">');)") });
    page.line({ P(kTab + "document.writeln('"), E("<STRONG>"), P("Search for"), E("</STRONG>"), P("&nbsp;"),
        E("<INPUT"), A(" size=30 name="), P(R"("query">');)") });
    page.line({ P(kTab + "document.writeln('&nbsp;"), E("<STRONG>"), P("with"), E("</STRONG>"), P("&nbsp;"),
        E("<SELECT"), A(" name="), P(R"("service">');)") });
    page.line(kTab + "for (i=1; i <= engs.len; i++)");
    page.line(kTwoTabs + "{");
    page.line({ P(kTwoTabs + R"(document.writeln(")"), E("<OPTION "),
        P(R"(" + engs[i].opts + "> " + engs[i].name);)") });
    page.line(kTwoTabs + "}");
    page.line({ P(kTab + "document.writeln('"), E("</SELECT> <INPUT"), A(" type="), P("submit"), A(" value="),
        P(R"("Search")"), E("><BR>');") });
    page.line({ P(kTab + "document.writeln('"), E("</FORM> </CENTER>');") });
    page.line(kTab + "document.QVfoundForm.query.focus()");
    page.line(kTab + "}");
    page.line("function HandleForm(form)");
    page.line(kTab + "{");
    // lastchar is read before it is first set when the phrase begins with a blank.
    page.line(kTab + R"(var i, newq="", oldq=form.query.value, lastchar='';)");
    page.line(kTab + "for (i=0; i<oldq.length; i++)");
    page.line(kTwoTabs + "{");
    page.line(kTwoTabs + "var thischar = oldq.charAt(i);");
    page.line(kTwoTabs + R"(if (thischar =="+")newq += "%2B";)");
    page.line(kTwoTabs + "else");
    page.line(kTwoTabs + "if (thischar != ' ')");
    page.line(kThreeTabs + "newq += thischar;");
    page.line(kTwoTabs + "else if (lastchar != ' ')");
    page.line(kThreeTabs + "newq += '+';");
    page.line(kThreeTabs + "lastchar = thischar;");
    page.line(kTwoTabs + "}");
    page.line(kTab + "var eng = engs[1+form.service.selectedIndex];");
    page.emptyLine();
    if (options.inFrame)
        page.line(kTab + "parent.location.href=newq ? eng.pre_QVfound + newq + eng.post_QVfound : eng.home;");
    else
        page.line(kTab
            + R"(search=window.open(newq ? eng.pre_QVfound + newq + eng.post_QVfound : eng.home,"SmartSearch","scrollbars=yes,toolbar=yes,location=yes,directories=yes,status=yes,menubar=yes,resizable=yes,width='100%',hight='100%'");)");
    page.line(kTab + "}");
    const auto& services = searchServices();
    int last = -1;
    for (int i = 0; i < int(services.size()); ++i) {
        if (!options.services[size_t(i)])
            continue;
        page.line(searchServiceLine(services[size_t(i)]));
        last = i;
    }
    // After the last service of the list the call stands apart, without its tab.
    if (last == int(services.size()) - 1) {
        page.emptyLine();
        page.line("DisplayForm();");
    } else {
        page.line(kTab + "DisplayForm();");
    }
    page.line(kDoneHiding);
    page.line({ E("</SCRIPT>") });
    page.line("<!-- This ends Quorvel Search Script -->");
    page.emptyLine();
    page.line({ E("</BODY>") });
    page.line({ E("</HTML>") });
    return page.text();
}
