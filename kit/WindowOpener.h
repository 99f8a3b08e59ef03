#pragma once
// The one way a subsystem registers a window with WindowRegistry, in one of
// the shapes the program's windows come in. The opener creates the window on
// first use, names it in the registry (so that shut-down unloads it in its
// order) and shows it; the window's class only builds itself.
//
//   registerWindow<frmTable>(Forms::frmTable, WindowShape::ModalFresh);
//
// The window's constructor takes its owner (QWidget*) and sets its own
// objectName to the form name; windows that unload on closing set
// Qt::WA_DeleteOnClose themselves.
#include "core/WindowRegistry.h"

#include <QString>
#include <QWidget>
#include <functional>

enum class WindowShape {
    // One at a time, owned by the main window, modeless whatever the command
    // asks; a second opening brings the open one to the front.
    SingleModeless,
    // One at a time, owned by the main window, shown in the mode the command
    // asks (modal runs until the window closes); a second opening brings the
    // open one to the front, in whatever mode it was opened.
    Single,
    // Modal, owned by the main window, built afresh at each opening (so it
    // starts from its designed state) and unloaded when it is left.
    ModalFresh,
    // One at a time, modeless and without an owner, so it stays up beside
    // the main window; a second opening brings it to the front.
    SingleUnowned,
};

// Builds the window for an owner (nullptr for SingleUnowned).
using WindowFactory = std::function<QWidget*(QWidget* owner)>;

void registerWindow(const QString& formName, WindowShape shape, WindowFactory factory);

template <typename T> void registerWindow(const QString& formName, WindowShape shape)
{
    registerWindow(formName, shape, [](QWidget* owner) -> QWidget* { return new T(owner); });
}

// Brings a shown window to the front and gives it the focus.
void bringToFront(QWidget* window);
