// Every form name the program uses opens a registered window, is built by its
// caller, or is listed as not built yet; the list shrinks as windows land.
#include "kit/FormNames.h"

#include "app/Registration.h"
#include "core/WindowRegistry.h"
#include "editor/MarkupToolbars.h"
#include "editor/Shutdown.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(FormNames, EveryNameResolvesToAnOpenerOrIsListedAsNotBuilt)
{
    // Openers have to be registered before hasOpener is asked, or the windows that have one would
    // count as unresolved.
    registerAll();
    // A set drops repeated names, so a smaller size than the list's gives a duplicate away.
    const QSet<QString> all(Forms::all().begin(), Forms::all().end());
    EXPECT_EQ(all.size(), Forms::all().size()) << "a name listed twice";
    for (const QString& name : Forms::all()) {
        const bool opener = WindowRegistry::hasOpener(name);
        const bool byCaller = Forms::openedByCaller().contains(name);
        const bool notBuilt = Forms::notBuiltYet().contains(name);
        // The three answers are added as 0 or 1. A sum of 0 is a name nobody accounts for; 2 is,
        // for example, a window that gained an opener but still stands in the list of those not
        // built.
        EXPECT_EQ(int(opener) + int(byCaller) + int(notBuilt), 1)
            << qPrintable(name) << ": opener " << opener << ", opened by caller " << byCaller
            << ", not built yet " << notBuilt;
    }
    // The loop above walks only the full table, so a misspelt name in either shorter list would
    // pass it unnoticed.
    for (const QStringList* list : { &Forms::openedByCaller(), &Forms::notBuiltYet() })
        for (const QString& name : *list)
            EXPECT_TRUE(all.contains(name)) << qPrintable(name);
}

TEST(FormNames, NamesTheProgramUsesAreInTheTable)
{
    for (const QString& name : Shutdown::unloadOrder())
        EXPECT_TRUE(Forms::all().contains(name)) << "shut-down order: " << qPrintable(name);
    for (const QString& name : MarkupToolbars::windowForms())
        EXPECT_TRUE(Forms::all().contains(name)) << "toolbar button: " << qPrintable(name);
    // With an empty list the loop above would pass without checking anything.
    EXPECT_FALSE(MarkupToolbars::windowForms().isEmpty());
}
