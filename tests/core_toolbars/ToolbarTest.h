#pragma once
// The editor fixture with ways to reach the toolbars' buttons as a user does.
#include "core/WindowRegistry.h"
#include "testkit/EditorFixture.h"

#include <QString>
#include <QStringList>
#include <memory>

class QAction;
class QFrame;

class ToolbarTest : public EditorFixture {
protected:
    // The button of toolbar n with that key (fails the test when missing).
    static QAction* button(int toolbar, const QString& key);
    // Clicks the button as a user does, on its tool button widget.
    static void click(int toolbar, const QString& key);
    // The category page container lying over the others.
    static QFrame* frontPage();

    // Replaces a window's opener by one that records "name mode" into `opened`.
    // The registry keeps openers for the whole process, so once this fixture
    // is gone the opener records nothing (it would write into a dead fixture).
    void recordOpener(const QString& formName);

    QStringList opened;
    std::shared_ptr<QStringList*> recording = std::make_shared<QStringList*>(&opened);
};
