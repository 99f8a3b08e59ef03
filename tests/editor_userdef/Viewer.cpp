// The user button dialog by eye, over the main window, on button 2 with a
// stored text of two lines: editor_userdef_viewer
#include "core/Register.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/Register.h"
#include "editor/frmUserDef.h"
#include "platform/TabControls.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    registerCore();
    registerEditor();
    auto window = createEditorWindowForTest();
    window->resize(1000, 700);
    window->show();
    saveConfig(QStringLiteral("UDBaction2"), QStringLiteral("<DIV class=\"note\">\r\n</DIV>"));
    saveConfig(QStringLiteral("UDBtip2"), QStringLiteral("Note block"));
    QTimer::singleShot(300, [] {
        QTimer::singleShot(200, [] {
            if (auto* dialog = qobject_cast<frmUserDef*>(QApplication::activeModalWidget()))
                dialog->TabStrip->setSelectedItem(2);
        });
        EditorForm->mnuOptionsItem_Click(14);
    });
    return app.exec();
}
