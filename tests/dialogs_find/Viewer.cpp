// The find dialogs over the main window, for looking at them by eye:
// dialogs_find_viewer find|ext|log [FILE...]
#include "app/Registration.h"
#include "core/Globals.h"
#include "core/OpenDocument.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "core/WindowRegistry.h"
#include "dialogs/Register.h"
#include "dialogs/frmExtFind.h"
#include "dialogs/frmLog.h"
#include "editor/EditMenu.h"
#include "editor/EditorWindow.h"
#include "editor/Startup.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTimer>

// Registers the application's parts, builds one editor window through the test kit and, 300 ms
// after the event loop is asked to run, selects some text and opens a dialog from the Edit menu
// over it. Files named on the command line are loaded first. The log mode goes one step further
// than ext: it fills in a replacement and presses OK.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("find");
    registerAll();
    auto window = createEditorWindowForTest();
    for (int i = 0; i < 3; ++i)
        EditorForm->mnuOptionsColorItem[i]->setChecked(i == 2);
    window->resize(1000, 700);
    window->show();
    // The files start at the third argument, because the second one picks the dialog.
    for (int i = 2; i < argc; ++i) {
        const QString path = QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
        OpenDocumentDirect(path, path, QFileInfo(path).fileName());
    }
    if (argc <= 2)
        EditorForm->txtEdit[ActiveDocument]->setText(QStringLiteral("<P>A cat and a CAT.</P>\r\n"));
    QTimer::singleShot(300, [what] {
        EditorForm->txtEdit[ActiveDocument]->setSelStart(9);
        EditorForm->txtEdit[ActiveDocument]->setSelLength(3);
        // Every word except find takes item 7, since log needs the ext dialog open before it can
        // drive it.
        EditorForm->mnuEditItem_Click(what == QLatin1String("find") ? 6 : 7);
        if (what == QLatin1String("log")) {
            auto* ext = qobject_cast<frmExtFind*>(WindowRegistry::find(QStringLiteral("frmExtFind")));
            ext->txtReplace->setPlainText(QStringLiteral("dog"));
            ext->cmdOK_Click();
        }
    });
    return app.exec();
}
