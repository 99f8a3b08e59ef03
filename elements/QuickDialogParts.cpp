/*
 * Gives the quick dialogs a common look: a frame of fixed size, controls with shared settings, and
 * a centred place. Sizes arrive in twips and become pixels in setUpDialog. Centring reads the
 * dialog's current size, so it has to come after the size is set. centreOnOwner hands over to
 * centreOnScreen when the dialog has no parent.
 */
#include "elements/QuickDialogParts.h"

#include "editor/ToolbarPictures.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

namespace elements::parts {

void setUpDialog(
    QDialog* dialog, const QString& formName, const QString& caption, int widthTwips, int heightTwips)
{
    dialog->setObjectName(formName);
    // CustomizeWindowHint turns off the default title bar hints, so just the ones listed here
    // apply.
    dialog->setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
    dialog->setFixedSize(tw::px(widthTwips), tw::px(heightTwips));
}

int captionMargin(const QWidget* control)
{
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
        return 24;
    if (qobject_cast<const QGroupBox*>(control))
        return 20;
    if (qobject_cast<const QPushButton*>(control))
        return 12;
    // Labels and picture buttons end up here too.
    return 4;
}

QPlainTextEdit* newMultiLineBox(QWidget* parent, const QString& name)
{
    auto* box = newControl<QPlainTextEdit>(parent, name);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    return box;
}

QToolButton* newPictureButton(
    QWidget* parent, const QString& name, const QString& picture, const QString& tip)
{
    auto* button = newControl<QToolButton>(parent, name);
    button->setAutoRaise(true);
    button->setIcon(QIcon(ToolbarPictures::picture(picture)));
    button->setToolTip(tip);
    // With Tab focus alone, a click does not take the focus out of the field being filled.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void centreOnOwner(QWidget* dialog)
{
    // The parent may be a widget inside a window, so the dialog is centred on the window around
    // it.
    const QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!owner) {
        centreOnScreen(dialog);
        return;
    }
    setWindowPlace(dialog, centredPlace(windowPlace(owner), tw::width(dialog), tw::height(dialog)), false);
}

void centreOnScreen(QWidget* dialog)
{
    const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // On a second screen the area's left and top need not be zero, so they go in with the size.
    const WindowPlace whole { tw::fromPx(area.left()), tw::fromPx(area.top()), tw::fromPx(area.width()),
        tw::fromPx(area.height()) };
    setWindowPlace(dialog, centredPlace(whole, tw::width(dialog), tw::height(dialog)), false);
}

} // namespace elements::parts
