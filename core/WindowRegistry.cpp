/*
 * Two tables kept behind functions, one from form name to opener and one of the windows loaded so
 * far. open() only runs the opener and records nothing; a window appears in find(), isLoaded() and
 * loadedNames() once loaded() has been called with it. The list holds guarded pointers, so a
 * window destroyed elsewhere leaves a null entry that readers must skip.
 */
#include "core/WindowRegistry.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace WindowRegistry {
namespace {
QHash<QString, Opener>& openers()
{
    static QHash<QString, Opener> table;
    return table;
}
QList<QPointer<QWidget>>& windows()
{
    static QList<QPointer<QWidget>> list;
    return list;
}
} // namespace

void registerOpener(const QString& formName, Opener opener)
{
    openers().insert(formName, std::move(opener));
}

bool hasOpener(const QString& formName)
{
    return openers().contains(formName);
}

bool open(const QString& formName, ShowMode mode)
{
    auto it = openers().constFind(formName);
    if (it == openers().constEnd())
        return false;
    (*it)(mode);
    return true;
}

void loaded(QWidget* window)
{
    if (!window)
        return;
    auto& list = windows();
    // Entries of windows destroyed since the last call are swept here.
    list.removeAll(nullptr);
    if (!list.contains(window))
        list.append(window);
}

QWidget* find(const QString& formName)
{
    for (const auto& w : windows())
        if (w && w->objectName() == formName)
            return w;
    return nullptr;
}

bool isLoaded(const QString& formName)
{
    return find(formName) != nullptr;
}

void unload(const QString& formName)
{
    QWidget* w = find(formName);
    if (!w)
        return;
    // Off the list before close(), so close handling that asks isLoaded() no longer finds it.
    windows().removeAll(w);
    w->close();
    delete w;
}

QStringList loadedNames()
{
    QStringList names;
    for (const auto& w : windows())
        if (w)
            names << w->objectName();
    return names;
}

} // namespace WindowRegistry
