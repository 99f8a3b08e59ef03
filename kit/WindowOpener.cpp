/*
 * Opens windows on demand through openers kept in WindowRegistry. registerWindow only stores an
 * opener; when the registry runs it, open() looks for a loaded window or has the factory build
 * one, hands a new one to the registry and shows it as its shape and the requested mode ask. A
 * modal QDialog holds open() until it is left, while other windows let it return once they are
 * shown.
 */
#include "kit/WindowOpener.h"

#include "core/EditorShell.h"

#include <QDialog>
#include <QPointer>

void bringToFront(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {

// Runs a window modally; a window that is no dialog gets the application modality.
void runModal(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->setModal(true);
        dialog->exec();
        return;
    }
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

void showModeless(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->setModal(false);
    window->setWindowModality(Qt::NonModal);
    bringToFront(window);
}

void open(
    const QString& formName, WindowShape shape, const WindowFactory& factory, WindowRegistry::ShowMode mode)
{
    // ModalFresh skips the lookup, so a window already loaded under this name is not reused for
    // it.
    if (shape != WindowShape::ModalFresh) {
        if (QWidget* loaded = WindowRegistry::find(formName)) {
            bringToFront(loaded);
            return;
        }
    }
    QWidget* window = factory(shape == WindowShape::SingleUnowned ? nullptr : ownerWindow());
    if (!window)
        return;
    // A name set by the constructor stays; formName only fills an empty one, before the registry
    // gets the window.
    if (window->objectName().isEmpty())
        window->setObjectName(formName);
    WindowRegistry::loaded(window);
    switch (shape) {
    case WindowShape::SingleModeless:
    case WindowShape::SingleUnowned:
        showModeless(window);
        break;
    case WindowShape::Single:
        if (mode == WindowRegistry::ShowMode::Modal)
            runModal(window);
        else
            showModeless(window);
        break;
    case WindowShape::ModalFresh: {
        // exec() deletes a dialog that has Qt::WA_DeleteOnClose, which turns the guard null and
        // prevents a second delete.
        QPointer<QWidget> guard = window;
        runModal(window);
        // Leaving by accept or reject only hides a dialog: it unloads all the same.
        if (guard && qobject_cast<QDialog*>(guard.data()))
            delete guard.data();
        break;
    }
    }
}

} // namespace

void registerWindow(const QString& formName, WindowShape shape, WindowFactory factory)
{
    WindowRegistry::registerOpener(
        formName, [formName, shape, factory = std::move(factory)](WindowRegistry::ShowMode mode) {
            open(formName, shape, factory, mode);
        });
}
