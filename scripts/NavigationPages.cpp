#include "scripts/NavigationPages.h"

#include "scripts/PageBuilder.h"

namespace {

const QString kTab = QStringLiteral("\t");
const QString kHide = QStringLiteral("<!-- hide javascript");
const QString kDoneHiding = QStringLiteral("// done hiding -->");

// E"<SCRIPT" A" type=" then the quoted type, as every page but the browser check opens it.
void openQuotedScript(PageBuilder& page)
{
    page.line({ E("<SCRIPT"), A(" type="), P("\"text/javascript\">") });
}

void addAction(PageBuilder& page, const BrowserCheckSide& side)
{
    switch (side.action) {
    case BrowserCheckAction::DisplayText:
        page.line(kTab + "document.write(\"" + side.text + "\")");
        break;
    case BrowserCheckAction::DisplayAlert:
        page.line(kTab + "alert(\"" + side.text + "\")");
        break;
    case BrowserCheckAction::GotoUrl:
        page.line(kTab + "document.location.href=\"http://" + side.url + "\";");
        break;
    case BrowserCheckAction::DoNothing:
        break;
    }
}

QString yesNo(bool on)
{
    return on ? QStringLiteral("yes") : QStringLiteral("no");
}

} // namespace

QString autoJumpPage(const AutoJumpOptions& options, const CaseSettings& cases)
{
    PageBuilder page(cases);
    page.line({ E("<HTML>") });
    page.line({ E("<HEAD>") });
    page.emptyLine();
    page.line("<!-- This starts Quorvel Jump Script -->");
    openQuotedScript(page);
    page.line(kHide);
    page.line("function QuorvelJump()");
    page.line(kTab + "{");
    page.line(kTab + "document.location.href=\"http://" + options.href + "\"");
    page.line(kTab + "}");
    page.line(kDoneHiding);
    page.line({ E("</SCRIPT>") });
    page.line("<!-- This ends Quorvel Jump Script -->");
    page.emptyLine();
    page.line({ E("</HEAD>") });
    page.emptyLine();
    // The pause is the seconds text followed by "000", not a product: an empty box gives "000".
    page.line({ E("<BODY"), A(" onload="),
        P("\"setTimeout('QuorvelJump()'," + options.seconds + "000)\"><!--1000 for each second.-->") });
    page.emptyLine();
    page.line({ E("<CENTER>"),
        P("This page automatically jumps to \"http://" + options.href + "\" in " + options.seconds
            + " Seconds !"),
        E("</CENTER>") });
    page.emptyLine();
    page.line({ E("</BODY>") });
    page.line({ E("</HTML>") });
    return page.text();
}

QString browserCheckPage(const BrowserCheckOptions& options, const CaseSettings& cases)
{
    PageBuilder page(cases);
    page.line({ E("<HTML>") });
    page.line({ E("<HEAD>") });
    page.emptyLine();
    page.line("<!-- This starts Quorvel Browser Check Script -->");
    // This page alone writes its script type without quotes.
    page.line({ E("<SCRIPT"), A(" type="), P("text/javascript"), P(">") });
    page.line(kHide);
    page.line(kTab + "var browser=''; // Variable to store Browser name");
    page.line(kTab + "var version=''; // Variable to store Browser version");
    page.line(kTab + "var entrance=''; //Variable to store result");
    page.line(kTab + "var oktext=''; // Variable to store ok-text");
    page.line(kTab + "var notok=''; // Variable to store NotOk-text");
    page.line("if (navigator.appName.indexOf('Microsoft') != -1)");
    page.line(kTab + "browser = 'IE'");
    page.line("else if (navigator.appName.indexOf('Netscape') != -1)");
    page.line(kTab + "browser = 'Netscape'");
    page.line("else browser = 'NN';");
    page.line("if (version == '')");
    page.line(kTab + "{");
    page.line(kTab + "version= navigator.appVersion;");
    page.line(kTab + "paren = version.indexOf('(');");
    page.line(kTab + "whole_version = navigator.appVersion.substring(0,paren-1);");
    page.line(kTab + "version         = parseInt(whole_version);");
    page.line(kTab + "}");
    // The version item carries the comparison operator and the quoted version together.
    if (options.netscape)
        page.line("if (browser==\"Netscape\" & version" + options.netscapeVersion + ")entrance=\"ok\"");
    if (options.ie)
        page.line("if (browser==\"IE\" && version" + options.ieVersion + ")entrance=\"ok\"");
    page.line("if (entrance==\"ok\")");
    page.line(kTab + "{");
    addAction(page, options.ok);
    page.line(kTab + "}");
    page.line("if (entrance==!\"ok\")");
    page.line(kTab + "{");
    addAction(page, options.notOk);
    page.line(kTab + "}");
    page.emptyLine();
    page.line(kDoneHiding);
    page.line({ E("</SCRIPT>") });
    page.line("<!-- This ends Quorvel Browser Check Script -->");
    page.line({ E("</HEAD>") });
    page.line({ E("<BODY>") });
    page.line({ E("</BODY>") });
    page.line({ E("</HTML>") });
    return page.text();
}

QString comboScriptPage(const ComboScriptOptions& options, const CaseSettings& cases)
{
    PageBuilder page(cases);
    page.line({ E("<HTML>") });
    page.line({ E("<HEAD>") });
    page.emptyLine();
    page.line("<!-- This starts Quorvel Combo Script -->");
    openQuotedScript(page);
    page.line(kHide);
    page.emptyLine();
    page.line("function QuorvelCombo(UrlAddress)");
    page.line(kTab + "{");
    page.line(kTab + "UrlAddress=document.QVCombo.QVcom[document.QVCombo.QVcom.selectedIndex].value;");
    page.line(kTab + "top.document.location.href=UrlAddress;");
    page.line(kTab + "}");
    page.line(kDoneHiding);
    page.line({ E("</SCRIPT>") });
    page.line("<!-- This ends Quorvel Combo Script -->");
    page.emptyLine();
    page.line({ E("</HEAD>") });
    page.line({ E("<BODY>") });
    page.emptyLine();
    page.line({ E("<FORM"), A(" name="), P("\"QVCombo\">") });
    page.line({ E("<SELECT"), A(" name="), P("\"QVcom\"size=\"1\">") });
    // The option lines keep their names as printed, whatever the case marks say.
    for (const ComboEntry& entry : options.entries)
        page.line("<OPTION value=\"http://" + entry.url + "\">" + entry.name + "</OPTION>");
    page.line({ E("</SELECT>") });
    page.line({ E("<INPUT"), A(" type="), P("\"button\""), A(" value="),
        P("\"" + options.buttonCaption + "\""), A(" onclick="), P("\"QuorvelCombo()\">") });
    page.line({ E("</FORM>") });
    page.emptyLine();
    page.line({ E("</BODY>") });
    page.line({ E("</HTML>") });
    return page.text();
}

QString newWindowPage(const NewWindowOptions& options, const CaseSettings& cases)
{
    const auto& f = options.features;
    PageBuilder page(cases);
    page.line({ E("<HTML>") });
    page.line({ E("<HEAD>") });
    page.emptyLine();
    page.line("<!-- This starts Quorvel NewWindow Script -->");
    openQuotedScript(page);
    page.line(kHide);
    // The features go out in a different order from the tab's check boxes.
    page.line("window.open(\"http://" + options.url + "\",\"SS5\",\"top=" + options.top
        + ",left=" + options.left + ",width=" + options.width + ",height=" + options.height
        + ",toolbar=" + yesNo(f[FeatureToolbar]) + ",scrollbars=" + yesNo(f[FeatureScrollbars])
        + ",location=" + yesNo(f[FeatureLocation]) + ",menubar=" + yesNo(f[FeatureMenu])
        + ",resizable=" + yesNo(f[FeatureResizable]) + ",status=" + yesNo(f[FeatureStatus]) + "\");");
    page.line(kDoneHiding);
    page.line({ E("</SCRIPT>") });
    page.line("<!-- This ends Quorvel NewWindow Script -->");
    page.emptyLine();
    page.line({ E("</HEAD>") });
    page.line({ E("<BODY>") });
    page.line({ E("</BODY>") });
    page.line({ E("</HTML>") });
    return page.text();
}
