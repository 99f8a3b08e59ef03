// The validator's preferences by eye, over a main window:
// validation_prefs_viewer [TAB 0-5] [config]
#include "core/Globals.h"
#include "core/Register.h"
#include "editor/EditorWindow.h"
#include "testkit/EditorTestWindow.h"
#include "validation/Register.h"
#include "validation/frmTidyConfig.h"
#include "validation/frmTidyValidate.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char** argv)
{
    // A settings store of its own, so that looking changes nothing of the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    const int tab = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    const bool config = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("config");
    registerCore();
    registerValidationWindows();
    auto window = createEditorWindowForTest();
    window->resize(1100, 760);
    window->show();

    auto* validator = new frmTidyValidate(nullptr);
    validator->show();
    QTimer::singleShot(300, [validator, tab, config] {
        frmTidyConfig* prefs = validator->preferences;
        if (config && !prefs->chkConfig->isChecked())
            prefs->chkConfig->click();
        prefs->tbsOptions->setCurrentIndex(tab);
        prefs->show();
        prefs->raise();
    });
    return app.exec();
}
