#pragma once
// Lines every script page shares.
#include "scripts/PageBuilder.h"

namespace scriptpage {

inline const QString kTab = QStringLiteral("\t");
inline const QString kTwoTabs = QStringLiteral("\t\t");
inline const QString kThreeTabs = QStringLiteral("\t\t\t");
inline const QString kHide = QStringLiteral("<!-- hide javascript");
inline const QString kDoneHiding = QStringLiteral("// done hiding -->");

// E"<SCRIPT" A" type=" then the quoted type.
inline void openQuotedScript(PageBuilder& page)
{
    page.line({ E("<SCRIPT"), A(" type="), P("\"text/javascript\">") });
}

} // namespace scriptpage
