// Shows the script generator on its own, on the tab named by the first
// argument (1 to 12), for looking at it by eye.
#include "scripts/ScriptControls.h"
#include "scripts/frmScript.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto* window = new frmScript;
    if (argc > 1)
        window->TabStrip->setSelectedItem(QString::fromLocal8Bit(argv[1]).toInt());
    window->show();
    return app.exec();
}
