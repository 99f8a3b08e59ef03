// Shows one of the quick table, frame set and list windows on its own, for
// looking at it by eye.
#include "kit/WindowHelpers.h"
#include "wizards/frmFrame.h"
#include "wizards/frmList.h"
#include "wizards/frmQTable.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

// The first argument picks the window and the second is a count, read as 0 when it is missing or
// not a number. For the frame window the third and fourth matter by being present, not by their
// value.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("frame");
    const int number = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    QDialog* window = nullptr;
    if (which == QLatin1String("qtable")) {
        window = new frmQTable;
    } else if (which == QLatin1String("list")) {
        auto* list = new frmList;
        // Counting starts at 1, so a number of 3 calls countUp twice and then fills three boxes.
        for (int i = 1; i < number; ++i)
            list->countUp();
        for (int i = 0; i < number; ++i)
            list->txtList[i]->setText(QStringLiteral("Item %1").arg(i + 1));
        window = list;
    } else {
        auto* frame = new frmFrame;
        if (argc > 3)
            frame->optCols->setChecked(true);
        if (argc > 4) {
            frame->txtRow[argc > 3 ? 1 : 0]->setText(QStringLiteral("3"));
            for (int i = 0; i < 6; ++i)
                frame->Text2[i]->setText(QString::number(i % 3 + 1));
        }
        // The limit of three steps ends the loop even if the wanted panel number is never reached.
        for (int i = 0; i < 3 && frame->visiblePanel() < number; ++i)
            frame->cmdNext_Click();
        window = frame;
    }
    window->show();
    return app.exec();
}
