#include "dialogs/Register.h"

#include "core/Globals.h"
#include "core/Render.h"
#include "core/WindowRegistry.h"
#include "dialogs/FindReplace.h"
#include "dialogs/Help.h"
#include "dialogs/frmExtFind.h"
#include "dialogs/frmFind.h"
#include "dialogs/frmFtpInput.h"
#include "dialogs/frmGroup.h"
#include "dialogs/frmLog.h"
#include "dialogs/frmRename.h"
#include "editor/EditorWindow.h"
#include "kit/FormNames.h"
#include "kit/WindowOpener.h"
#include "platform/editbox/RichTextBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// What both find dialogs open with: the selection, or the last text searched for.
QString openingFindText()
{
    RichTextBox* box = activeDocumentBox();
    const QString selected = box ? box->SelText() : QString();
    return selected.isEmpty() ? FindText : selected;
}

template <typename Window> Window* opened(const QString& formName)
{
    WindowRegistry::open(formName, WindowRegistry::ShowMode::Modeless);
    return qobject_cast<Window*>(WindowRegistry::find(formName));
}

void openFind()
{
    const QString text = openingFindText();
    if (frmFind* window = opened<frmFind>(Forms::frmFind)) {
        window->txtFind->setText(text);
        if (MatchCase != 0)
            window->chkCase->setChecked(true);
        NewSearch = true;
    }
}

void openExtFind()
{
    const QString text = openingFindText();
    if (frmExtFind* window = opened<frmExtFind>(Forms::frmExtFind)) {
        window->txtFind->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        if (MatchCase != 0)
            window->chkCase->setChecked(true);
        NewSearch = true;
    }
}

} // namespace

void registerDialogs()
{
    registerWindow<frmFind>(Forms::frmFind, WindowShape::SingleModeless);
    registerWindow<frmExtFind>(Forms::frmExtFind, WindowShape::SingleModeless);
    registerWindow<frmLog>(Forms::frmLog, WindowShape::SingleModeless);
    // The rename and folder-name boxes serve the file pane and the FTP window alike.
    registerWindow<frmRename>(Forms::frmRename, WindowShape::ModalFresh);
    registerWindow<frmFtpInput>(Forms::frmFtpInput, WindowShape::ModalFresh);
    registerWindow<frmGroup>(Forms::frmGroup, WindowShape::ModalFresh);
    // Edit > "Find / Replace" (Ctrl+F) and "Advanced Find / Replace".
    EditorWindow::setMenuHandler(QStringLiteral("mnuEditItem"), 6, &openFind);
    EditorWindow::setMenuHandler(QStringLiteral("mnuEditItem"), 7, &openExtFind);
    Help::registerHandlers();
}
