// The quick dialogs by eye, over a main window with a page:
// elements_quick_viewer <form name> [picture for frmQImage]
#include "core/CoreHooks.h"
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/Register.h"
#include "elements/Register.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QTimer>

// Sets up the application and an editor window with a short page, selects some words in it, and
// then opens the requested dialog from a timer once the event loop runs. Without arguments it
// shows frmAnchor.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString form = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("frmAnchor");
    const QString picture = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    registerCore();
    registerEditor();
    registerElementsWindows();
    auto window = createEditorWindowForTest();
    for (int i = 0; i < 3; ++i)
        EditorForm->mnuOptionsColorItem[i]->setChecked(i == 2);
    window->resize(1100, 760);
    window->show();
    RecolorDocument(
        QStringLiteral("<HTML>\r\n<BODY>\r\n<P>Some selected words.</P>\r\n</BODY>\r\n</HTML>\r\n"));
    RichTextBox* box = EditorForm->txtEdit[ActiveDocument];
    // Counting CR LF as two characters, the first two lines take 8 each and <P> takes 3, so 19 is
    // the S of "Some". The 19 characters selected end before the full stop.
    box->setSelStart(19);
    box->setSelLength(19);

    QTimer::singleShot(300, [form, picture] {
        if (form == QLatin1String("frmQImage") && !picture.isEmpty())
            coreHooks().ShowPictureInQuickImage(picture);
        else
            WindowRegistry::open(form, WindowRegistry::ShowMode::Modal);
        // The modal open returns when the dialog is closed, and only then does the viewer end.
        QApplication::quit();
    });
    return app.exec();
}
