#include "dialogs/Register.h"

#include "core/Globals.h"
#include "core/Render.h"
#include "core/WindowRegistry.h"
#include "dialogs/FindReplace.h"
#include "dialogs/frmExtFind.h"
#include "dialogs/frmFind.h"
#include "dialogs/frmLog.h"
#include "editor/EditorWindow.h"
#include "platform/editbox/RichTextBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

template <typename Window> Window* openWindow(const QString& formName)
{
    if (auto* open = qobject_cast<Window*>(WindowRegistry::find(formName)))
        return open;
    auto* window = new Window(EditorForm);
    WindowRegistry::loaded(window);
    return window;
}

// What both find dialogs are opened with: the selection, or the last text
// searched for.
QString openingFindText()
{
    RichTextBox* box = activeDocumentBox();
    const QString selected = box ? box->SelText() : QString();
    return selected.isEmpty() ? FindText : selected;
}

void showWindow(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void openFind()
{
    const QString text = openingFindText();
    frmFind* window = openWindow<frmFind>(QStringLiteral("frmFind"));
    window->txtFind->setText(text);
    if (MatchCase != 0)
        window->chkCase->setChecked(true);
    NewSearch = true;
    showWindow(window);
}

void openExtFind()
{
    const QString text = openingFindText();
    frmExtFind* window = openWindow<frmExtFind>(QStringLiteral("frmExtFind"));
    window->txtFind->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    if (MatchCase != 0)
        window->chkCase->setChecked(true);
    NewSearch = true;
    showWindow(window);
}

} // namespace

void registerDialogs()
{
    WindowRegistry::registerOpener(QStringLiteral("frmFind"), [](WindowRegistry::ShowMode) { openFind(); });
    WindowRegistry::registerOpener(
        QStringLiteral("frmExtFind"), [](WindowRegistry::ShowMode) { openExtFind(); });
    WindowRegistry::registerOpener(QStringLiteral("frmLog"),
        [](WindowRegistry::ShowMode) { showWindow(openWindow<frmLog>(QStringLiteral("frmLog"))); });
    // Edit > "Find / Replace" (Ctrl+F) and "Advanced Find / Replace".
    EditorWindow::setMenuHandler(QStringLiteral("mnuEditItem"), 6,
        [] { WindowRegistry::open(QStringLiteral("frmFind"), WindowRegistry::ShowMode::Modeless); });
    EditorWindow::setMenuHandler(QStringLiteral("mnuEditItem"), 7,
        [] { WindowRegistry::open(QStringLiteral("frmExtFind"), WindowRegistry::ShowMode::Modeless); });
}
