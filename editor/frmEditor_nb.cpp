/*
 * Sets up the base window with its editing area in front and marks the caption of this variant.
 */
#include "editor/frmEditor_nb.h"

#include "editor/Layout.h"
#include "kit/FormNames.h"

#include <QFrame>

frmEditor_nb::frmEditor_nb(QWidget* parent)
    : EditorWindow(Forms::frmEditor_nb, parent)
{
    Layout::placeDesignControls(*this);
    picTabContainer[0]->raise();
}

QString frmEditor_nb::caption() const
{
    return EditorWindow::caption() + QStringLiteral("nb");
}
