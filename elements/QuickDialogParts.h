#pragma once
// What the quick dialogs share beyond the kit's control factories: the fixed
// dialog frame, placing a control in twips with its caption fitted, the
// multi-line box, the flat picture button, and centring.
#include "kit/Controls.h"
#include "kit/WindowHelpers.h"

#include <QString>

class QDialog;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace elements::parts {

// A fixed-size modal dialog with only a title and a close box, named by its form name.
void setUpDialog(
    QDialog* dialog, const QString& formName, const QString& caption, int widthTwips, int heightTwips);

// The room a control takes beside its caption (indicator, frame), in pixels.
int captionMargin(const QWidget* control);

// Places a control in twips and steps its caption's font down until the
// caption fits (the designed sizes assume a narrower font than the desktop's).
template <typename T> T* placed(T* control, int left, int top, int width, int height)
{
    placeTwips(control, left, top, width, height);
    fitCaption(control, captionMargin(control));
    return control;
}

// A multi-line box with a vertical scroll bar; Tab moves on.
QPlainTextEdit* newMultiLineBox(QWidget* parent, const QString& name);
// A flat picture button (a toolbar picture by key) with a tool tip.
QToolButton* newPictureButton(
    QWidget* parent, const QString& name, const QString& picture, const QString& tip);

// Centres a dialog on its owner's window (on the screen without one), or on the screen.
void centreOnOwner(QWidget* dialog);
void centreOnScreen(QWidget* dialog);

} // namespace elements::parts
