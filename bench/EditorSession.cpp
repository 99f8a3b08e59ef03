/*
 * Points the settings and data paths into the temporary home, registers the libraries, then builds
 * and shows the window. The paths must be set first.
 */
#include "EditorSession.h"

#include "core/Globals.h"
#include "core/Register.h"
#include "editor/Register.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>

namespace bench {

EditorSession::EditorSession(bool withPane)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    registerCore();
    registerEditor();
    window = createEditorWindowForTest(withPane);
    for (int i = 0; i < 3; ++i)
        EditorForm->mnuOptionsColorItem[i]->setChecked(i == 2);
    window->show();
    QCoreApplication::processEvents();
}

EditorSession::~EditorSession()
{
    // The global pointer is cleared only after the window's own teardown has run.
    window.reset();
    EditorForm = nullptr;
}

} // namespace bench
