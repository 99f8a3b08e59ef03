// The body and meta editors by eye, over a main window with a page:
// elements_bodymeta_viewer body|notice|meta
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "core/Undo.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/Startup.h"
#include "elements/Register.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

// Opens the body or the meta editor as a modal window over a test main window, to be looked at by
// eye. The word from the command line, body when there is none, picks the page, the stored values
// and the window. The page, its picture and the settings are in place before the event loop
// starts, because a timer opens the editor from inside that loop.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("body");
    registerCore();
    registerElementsWindows();
    auto window = createEditorWindowForTest();
    for (int i = 0; i < 3; ++i)
        EditorForm->mnuOptionsColorItem[i]->setChecked(i == 2);
    window->resize(1100, 760);
    window->show();

    // Removed with its contents when main returns, so the picture stays on disk for as long as the
    // event loop runs.
    QTemporaryDir folder;
    QImage picture(120, 80, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 120, 80);
    gradient.setColorAt(0, QColor(250, 230, 160));
    gradient.setColorAt(1, QColor(120, 170, 220));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    picture.save(folder.filePath(QStringLiteral("paper.png")));
    EditorForm->filList->setPath(folder.path());

    // The notice mode names a path outside the pane's folder, which makes the preview show its
    // notice instead of the picture.
    const QString image = which == QLatin1String("notice") ? QStringLiteral("/elsewhere/paper.png")
                                                           : QStringLiteral("paper.png");
    RecolorDocument(
        QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>A page</TITLE>\r\n</HEAD>\r\n<BODY background=\"") + image
        + QStringLiteral(
            "\" bgcolor=\"#FFFFF0\" text=\"#202060\" link=\"#0000FF\" vlink=\"#800080\" "
            "alink=\"#FF0000\" onload=\"init()\">\r\n<P>Some text.</P>\r\n</BODY>\r\n</HTML>\r\n"));
    if (which == QLatin1String("meta")) {
        SaveSettingValue(
            QStringLiteral("Meta"), kSettingsApp, QStringLiteral("Author"), QStringLiteral("Ann Lee"));
        SaveSettingValue(QStringLiteral("Meta"), kSettingsApp, QStringLiteral("Description"),
            QStringLiteral("A page about pages,\r\nin two lines."));
    }
    // A word other than meta, even a misspelt one, ends up at frmBody.
    QTimer::singleShot(300, [which] {
        WindowRegistry::open(
            which == QLatin1String("meta") ? QStringLiteral("frmMeta") : QStringLiteral("frmBody"),
            WindowRegistry::ShowMode::Modal);
    });
    return app.exec();
}
