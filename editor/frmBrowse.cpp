/*
 * Offers three external browsers as buttons and passes the number of the one clicked to
 * Preview::browseExternally(). instance() looks the window up by its object name in
 * WindowRegistry, and builds and registers a new one when none is found. The paths live in
 * globals, so refreshButtons() has to be called after they change for the buttons to follow.
 */
#include "editor/frmBrowse.h"

#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "editor/Preview.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {
constexpr int kWidth = 4200;
constexpr int kHeight = 900;
} // namespace

frmBrowse::frmBrowse(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmBrowse);
    setWindowTitle(QStringLiteral("Browser Selection"));
    setWindowFlags(
        Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tw::px(kWidth), tw::px(kHeight));
    // Addresses of the members, so that the loop can fill them in as it makes the buttons.
    QPushButton** buttons[] = { &cmdBrowse1, &cmdBrowse2, &cmdBrowse3 };
    for (int n = 1; n <= 3; ++n) {
        QPushButton* b
            = newButton(this, QStringLiteral("cmdBrowse%1").arg(n), QStringLiteral("Browser %1").arg(n));
        // The buttons start at 120, 1470 and 2820 twips; the third ends at 4065, inside the width
        // of 4200.
        placeTwips(b, 120 + (n - 1) * 1350, 240, 1245, 420);
        fitCaption(b);
        b->setEnabled(false);
        *buttons[n - 1] = b;
        connect(b, &QPushButton::clicked, this, [n] { Preview::browseExternally(n); });
    }
    cmdBrowse3->setDefault(true);
    if (owner) {
        const WindowPlace main = windowPlace(owner->window());
        setWindowPlace(this, { main.left + 1850, main.top + 350, kWidth, kHeight }, false);
    }
    refreshButtons();
}

frmBrowse* frmBrowse::instance()
{
    if (auto* loaded = qobject_cast<frmBrowse*>(WindowRegistry::find(Forms::frmBrowse)))
        return loaded;
    auto* window = new frmBrowse(ownerWindow());
    WindowRegistry::loaded(window);
    return window;
}

QPushButton* frmBrowse::button(int n) const
{
    switch (n) {
    case 1:
        return cmdBrowse1;
    case 2:
        return cmdBrowse2;
    case 3:
        return cmdBrowse3;
    // Outside 1 to 3 there is no button, so callers with a number of their own must expect null.
    default:
        return nullptr;
    }
}

void frmBrowse::refreshButtons()
{
    const QString* paths[] = { &BrowserPath1, &BrowserPath2, &BrowserPath3 };
    for (int n = 1; n <= 3; ++n) {
        button(n)->setToolTip(*paths[n - 1]);
        button(n)->setEnabled(!paths[n - 1]->isEmpty());
    }
}

void frmBrowse::closeEvent(QCloseEvent* event)
{
    // Gone from the registry at once; the next use builds a fresh window.
    setObjectName(QString());
    QDialog::closeEvent(event);
}
