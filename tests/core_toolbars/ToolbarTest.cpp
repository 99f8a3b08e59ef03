/*
 * Finds, presses and watches toolbar buttons of the window held in EditorForm. A click goes
 * through button(), which reports a missing key as a failure and returns null, so the caller can
 * stop quietly. Windows opened by a click can be replaced by a recorder that writes into the
 * fixture's list.
 */
#include "ToolbarTest.h"

#include "editor/EditorWindow.h"
#include "editor/Toolbars.h"

#include <QAction>
#include <QFrame>
#include <QTest>
#include <QToolBar>

QAction* ToolbarTest::button(int toolbar, const QString& key)
{
    QAction* a = Toolbars::buttonByKey(EditorForm->toolbar(toolbar), key);
    EXPECT_NE(a, nullptr) << "Toolbar" << toolbar << " has no button " << key.toStdString();
    return a;
}

void ToolbarTest::click(int toolbar, const QString& key)
{
    QAction* a = button(toolbar, key);
    if (!a)
        return;
    QWidget* w = EditorForm->toolbar(toolbar)->widgetForAction(a);
    if (w && w->isVisible())
        QTest::mouseClick(w, Qt::LeftButton);
    else
        a->trigger(); // a page behind the others: its buttons cannot be reached by the mouse
}

QFrame* ToolbarTest::frontPage()
{
    QFrame* front = nullptr;
    const QObjectList siblings = EditorForm->btnTabContainer[0]->parentWidget()->children();
    // The page containers share one object name, so only their order among the siblings tells
    // which is in front; the last match wins.
    for (QObject* o : siblings)
        if (auto* f = qobject_cast<QFrame*>(o); f && f->objectName() == QLatin1String("btnTabContainer"))
            front = f; // later siblings lie over earlier ones
    return front;
}

void ToolbarTest::recordOpener(const QString& formName)
{
    // Holding a weak pointer instead of the fixture itself lets the opener outlive the test.
    const std::weak_ptr<QStringList*> target = recording;
    WindowRegistry::registerOpener(formName, [target, formName](WindowRegistry::ShowMode mode) {
        if (const auto list = target.lock())
            **list << formName + (mode == WindowRegistry::ShowMode::Modal ? " modal" : " modeless");
    });
}
