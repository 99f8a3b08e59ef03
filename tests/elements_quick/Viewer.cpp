// Shows one quick dialog on its own for looking at it by eye:
// elements_quick_viewer <form name> [picture for frmQImage].
#include "elements/frmAnchor.h"
#include "elements/frmComment.h"
#include "elements/frmDateTime.h"
#include "elements/frmEmail.h"
#include "elements/frmFont.h"
#include "elements/frmFontList.h"
#include "elements/frmHR.h"
#include "elements/frmQImage.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString form = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("frmAnchor");
    QDialog* window = nullptr;
    if (form == "frmQImage") {
        auto* image = new frmQImage;
        if (argc > 2)
            image->showForPicture(QString::fromLocal8Bit(argv[2]));
        window = image;
    } else if (form == "frmEmail") {
        window = new frmEmail;
    } else if (form == "frmFont") {
        window = new frmFont;
    } else if (form == "frmFontList") {
        window = new frmFontList;
    } else if (form == "frmHR") {
        window = new frmHR;
    } else if (form == "frmComment") {
        window = new frmComment;
    } else if (form == "frmDateTime") {
        window = new frmDateTime;
    } else {
        window = new frmAnchor;
    }
    window->show();
    return app.exec();
}
