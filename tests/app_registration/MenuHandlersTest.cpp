// Every library hangs its commands on the main window's menus by array name
// and index. A wrong index fails silently in use (the command is simply not
// there, or sits on a separator no one can click), so every handler the
// program registers is checked against the menu table.
#include "app/Registration.h"
#include "editor/EditorWindow.h"
#include "editor/MenuTable.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace {

// The handlers that land on no item, or on a separator.
QStringList misplacedHandlers()
{
    std::map<std::pair<QString, int>, const MenuTable::Item*> table;
    for (const MenuTable::Item& item : MenuTable::items())
        table[{ QString::fromLatin1(item.array), item.index }] = &item;
    QStringList problems;
    for (const auto& [array, index] : MenuTable::handledItems()) {
        const QString name = QStringLiteral("%1(%2)").arg(array).arg(index);
        const auto it = table.find({ array, index });
        if (it == table.end())
            problems << name + QStringLiteral(" is no menu item");
        else if (QLatin1String(it->second->caption) == QLatin1String("-"))
            problems << name + QStringLiteral(" is a separator");
    }
    return problems;
}

TEST(MenuHandlers, EveryRegisteredHandlerLandsOnAMenuItem)
{
    registerAll();
    ASSERT_FALSE(MenuTable::handledItems().empty());
    EXPECT_EQ(misplacedHandlers(), QStringList())
        << misplacedHandlers().join(QStringLiteral("; ")).toStdString();

    // And the window built from the table has an action there for each
    // (items of the browser pane only in the window that has it).
    std::map<std::pair<QString, int>, unsigned> flags;
    for (const MenuTable::Item& item : MenuTable::items())
        flags[{ QString::fromLatin1(item.array), item.index }] = item.flags;
    for (bool withPane : { false, true }) {
        auto window = createEditorWindowForTest(withPane);
        for (const auto& [array, index] : MenuTable::handledItems()) {
            if (!withPane && (flags[{ array, index }] & MenuTable::BrowserOnly))
                continue;
            const QString name = QStringLiteral("%1(%2)").arg(array).arg(index);
            EXPECT_NE(window->findChild<QAction*>(name), nullptr) << name.toStdString();
        }
        window.reset();
        EditorForm = nullptr;
    }
}

TEST(MenuHandlers, AHandlerOnASeparatorOrBeyondTheItemsIsFound)
{
    const MenuTable::Item* separator = nullptr;
    for (const MenuTable::Item& item : MenuTable::items())
        if (QLatin1String(item.caption) == QLatin1String("-")) {
            separator = &item;
            break;
        }
    ASSERT_NE(separator, nullptr);
    const QString array = QString::fromLatin1(separator->array);
    MenuTable::setHandler(array, separator->index, [] {});
    MenuTable::setHandler(QStringLiteral("mnuFileItem"), 999, [] {});
    QStringList found = misplacedHandlers();
    found.sort();
    QStringList expected = { QStringLiteral("%1(%2) is a separator").arg(array).arg(separator->index),
        QStringLiteral("mnuFileItem(999) is no menu item") };
    expected.sort();
    EXPECT_EQ(found, expected);
    MenuTable::setHandler(array, separator->index, {});
    MenuTable::setHandler(QStringLiteral("mnuFileItem"), 999, {});
    EXPECT_EQ(misplacedHandlers(), QStringList());
}

} // namespace
