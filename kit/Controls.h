#pragma once
// Control factories. Every control of a window carries its given name as its
// objectName ("cmdOK", and "Text2(3)" for element 3 of the control array
// Text2), so that tests and the window's own code find it by that name.
//
// Controls are created with a parent (placed in twips afterwards) or without
// one (for windows laid out by a layout, which reparents them).
#include "platform/FontFit.h"

#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// "Text2(3)": the name of element `index` of a control array.
QString indexedName(const QString& name, int index);

// Gives `widget` its name and hands it back.
template <typename T> T* named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}
template <typename T> T* named(T* widget, const QString& name, int index)
{
    widget->setObjectName(indexedName(name, index));
    return widget;
}

// A new control of any kind with its name.
template <typename T> T* newControl(QWidget* parent, const QString& name)
{
    return named(new T(parent), name);
}
template <typename T> T* newControl(QWidget* parent, const QString& name, int index)
{
    return named(new T(parent), name, index);
}

// A push button that is never the dialog's default by being focused (a
// window names its default and cancel buttons itself); a tip when given.
QPushButton* newButton(
    QWidget* parent, const QString& name, const QString& caption, const QString& tip = QString());
// A label with its text.
QLabel* newLabel(QWidget* parent, const QString& name, const QString& text);
// A one-line text box with its text.
QLineEdit* newTextBox(QWidget* parent, const QString& name, const QString& text = QString());
// A frame with a caption.
QGroupBox* newFrame(QWidget* parent, const QString& name, const QString& caption);
// An editable combo box whose typed text stays text: nothing typed is added to the list.
QComboBox* newComboBox(QWidget* parent, const QString& name, const QString& text = QString());

// The caption-fitting font step for a control that keeps its designed width:
// a button, label, check box, option button or frame whose caption the
// desktop's font makes wider than the control (less `margin` pixels) gets a
// font stepped down by half points (fittedFont) instead of a cut caption.
void fitCaption(QWidget* control, int margin = 10);
