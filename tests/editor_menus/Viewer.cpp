// The main window with a page whose second word is misspelt, and Tools >
// Spell Checker started on it, for looking at the spelling dialog by eye.
#include "app/Registration.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "editor/EditorWindow.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    registerAll();
    auto window = createEditorWindowForTest();
    window->showMaximized();
    WorkText = argc > 1 ? QString::fromLocal8Bit(argv[1])
                        : QStringLiteral("<P>The qiuck brown fox jumps over the lazy dog.</P>");
    RecolorDocument();
    QTimer::singleShot(300, [&] { window->mnuToolsItem_Click(19); });
    return app.exec();
}
