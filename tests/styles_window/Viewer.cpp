// The style windows by eye, over a main window with a style sheet:
// styles_window_viewer [editor TAB|class|id|link]
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "styles/Register.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QTabBar>
#include <QTimer>

// The windows open from a timer callback because a modal one must run inside the event loop that
// app.exec() starts, over a main window already on screen.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("editor");
    // toInt() gives 0 for text that is not a number, so "editor x" selects the first tab, just as
    // "editor" alone does.
    const int tab = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    registerCore();
    registerStylesWindows();
    auto window = createEditorWindowForTest();
    for (int i = 0; i < 3; ++i)
        EditorForm->mnuOptionsColorItem[i]->setChecked(i == 2);
    window->resize(1100, 760);
    window->show();
    RecolorDocument(QStringLiteral("<HTML>\r\n<HEAD>\r\n<STYLE>\r\nP {\r\n\r\n}\r\n</STYLE>\r\n</HEAD>\r\n"
                                   "<BODY>\r\n<P>Some text.</P>\r\n</BODY>\r\n</HTML>\r\n"));
    QTimer::singleShot(300, [which, tab] {
        if (which == QLatin1String("editor")) {
            WindowRegistry::open(QStringLiteral("frmStyles"), WindowRegistry::ShowMode::Modeless);
            // The tab is picked only when both the window and its strip are found; otherwise the
            // window stays as it opened.
            if (QWidget* styles = WindowRegistry::find(QStringLiteral("frmStyles")))
                if (auto* strip = styles->findChild<QTabBar*>(QStringLiteral("TabStrip")))
                    strip->setCurrentIndex(tab);
            return;
        }
        if (which == QLatin1String("link")) {
            WindowRegistry::open(QStringLiteral("frmStyLink"), WindowRegistry::ShowMode::Modal);
            return;
        }
        // Whatever word is neither editor nor link ends up here and becomes the kind, set before
        // the window opens.
        ClassKind = which;
        WindowRegistry::open(QStringLiteral("frmStyClass"), WindowRegistry::ShowMode::Modal);
    });
    return app.exec();
}
