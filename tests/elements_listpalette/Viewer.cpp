// The element list and the characters palette by eye, over a main window
// with a page: elements_listpalette_viewer [list|palette|both] [WIDTHxHEIGHT]
// (the list window's size in twips). The palette shows one cell hovered and
// another enlarged.
#include "core/Register.h"
#include "core/Render.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "elements/CharacterPalette.h"
#include "elements/Register.h"
#include "elements/frmAttr.h"
#include "platform/Twips.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Any word other than "list" or "palette" opens both windows, since the code below skips a
    // window just when the other one is named.
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("both");
    const QStringList size
        = argc > 2 ? QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x')) : QStringList();
    registerCore();
    registerElementsWindows();
    auto window = createEditorWindowForTest();
    // Leaves option 2 as the checked one of the three before the page is coloured below.
    for (int i = 0; i < 3; ++i)
        EditorForm->mnuOptionsColorItem[i]->setChecked(i == 2);
    window->resize(1100, 760);
    window->show();
    RecolorDocument(
        QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>A page</TITLE>\r\n</HEAD>\r\n<BODY>\r\n<P>Some "
                       "text.</P>\r\n</BODY>\r\n</HTML>\r\n"));

    // The windows open from the running event loop, 300 ms after it starts. The lambda copies its
    // two arguments.
    QTimer::singleShot(300, [which, size] {
        if (which != QLatin1String("palette")) {
            EditorForm->mnuViewItem_Click(11);
            auto* list = qobject_cast<frmAttr*>(WindowRegistry::find(QStringLiteral("frmAttr")));
            // A size counts when it splits into exactly two parts, as 4000x6000 does. Otherwise
            // the list keeps its own size.
            if (list && size.size() == 2)
                list->resize(tw::px(size[0].toInt()), tw::px(size[1].toInt()));
            if (list)
                list->lstTags->setCurrentRow(1);
        }
        if (which != QLatin1String("list")) {
            EditorForm->mnuViewItem_Click(10);
            auto* palette = qobject_cast<frmSpecChar*>(WindowRegistry::find(QStringLiteral("frmSpecChar")));
            if (palette) {
                // The hover has to come before the click: a hover hides the enlarged cell, so the
                // reverse order would leave just the highlight to look at.
                palette->txtChar_MouseMove(33);
                palette->txtChar_Click(14);
            }
        }
    });
    return app.exec();
}
