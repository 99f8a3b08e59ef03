// Saves the standard toolbar and every category page as the user sees them,
// one under the other and enlarged, for looking at the pictures by eye:
// core_toolbars_viewer OUT.png
#include "core/Globals.h"
#include "core/Register.h"
#include "editor/EditorWindow.h"
#include "editor/Register.h"
#include "editor/Toolbars.h"
#include "platform/TabControls.h"
#include "testkit/EditorTestWindow.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QToolBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    registerCore();
    registerEditor();
    auto window = createEditorWindowForTest();
    window->resize(1100, 700);
    QList<QImage> rows;
    rows << window->Toolbar1->grab().toImage();
    for (int tab = 1; tab <= 10; ++tab) {
        window->TabStrip1->setSelectedItem(tab);
        QApplication::processEvents();
        rows << window->toolbar(Toolbars::pageToolbar(tab - 1))->grab().toImage();
    }
    int width = 0;
    int height = 0;
    for (const QImage& r : rows) {
        width = qMax(width, r.width());
        height += r.height() + 4;
    }
    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int y = 0;
    for (const QImage& r : rows) {
        p.drawImage(0, y, r);
        y += r.height() + 4;
    }
    p.end();
    sheet.scaled(sheet.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QString::fromLocal8Bit(argv[1]));
    return 0;
}
