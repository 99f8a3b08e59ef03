#include "elements/QuickDialogParts.h"

#include "editor/ToolbarPictures.h"
#include "kit/WindowHelpers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

namespace elements::parts {

namespace {

// Room the control itself takes besides its caption (indicator, frame).
int captionRoom(const QWidget* control)
{
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
        return 24;
    if (qobject_cast<const QPushButton*>(control))
        return 12;
    if (qobject_cast<const QGroupBox*>(control))
        return 20;
    return 0;
}

QString captionOf(const QWidget* control)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(control))
        return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(control))
        return l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(control))
        return g->title();
    return QString();
}

} // namespace

void fitCaption(QWidget* control)
{
    QString caption = captionOf(control);
    caption.remove(QLatin1Char('&'));
    const int room = control->width() - captionRoom(control);
    QFont font = control->font();
    while (QFontMetrics(font).horizontalAdvance(caption) > room && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        control->setFont(font);
    }
}

void centreOnOwner(QWidget* dialog)
{
    const QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!owner) {
        centreOnScreen(dialog);
        return;
    }
    const WindowPlace place = centredPlace(windowPlace(owner), tw::width(dialog), tw::height(dialog));
    setWindowPlace(dialog, place, false);
}

void centreOnScreen(QWidget* dialog)
{
    const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const WindowPlace whole { tw::fromPx(area.left()), tw::fromPx(area.top()), tw::fromPx(area.width()),
        tw::fromPx(area.height()) };
    setWindowPlace(dialog, centredPlace(whole, tw::width(dialog), tw::height(dialog)), false);
}

void setUpDialog(
    QDialog* dialog, const QString& formName, const QString& caption, int widthTwips, int heightTwips)
{
    dialog->setObjectName(formName);
    dialog->setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
    dialog->setFixedSize(tw::px(widthTwips), tw::px(heightTwips));
}

QLabel* label(
    QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    placeTwips(l, left, top, width, height);
    fitCaption(l);
    return l;
}

QLineEdit* lineEdit(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    placeTwips(e, left, top, width, height);
    return e;
}

QPlainTextEdit* multiLineEdit(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* e = new QPlainTextEdit(parent);
    e->setObjectName(name);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    e->setTabChangesFocus(true);
    placeTwips(e, left, top, width, height);
    return e;
}

QComboBox* editableCombo(
    QWidget* parent, const QString& name, const QStringList& entries, int left, int top, int width)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(entries);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    placeTwips(c, left, top, width, 315);
    return c;
}

QComboBox* listCombo(
    QWidget* parent, const QString& name, const QStringList& entries, int left, int top, int width)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(entries);
    c->setCurrentIndex(-1);
    placeTwips(c, left, top, width, 315);
    return c;
}

QPushButton* button(
    QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    placeTwips(b, left, top, width, height);
    fitCaption(b);
    return b;
}

QCheckBox* checkBox(
    QWidget* parent, const QString& name, const QString& caption, int left, int top, int width)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    placeTwips(c, left, top, width, 255);
    fitCaption(c);
    return c;
}

QRadioButton* radio(
    QWidget* parent, const QString& name, const QString& caption, int left, int top, int width)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    placeTwips(r, left, top, width, 255);
    fitCaption(r);
    return r;
}

QGroupBox* frame(
    QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    placeTwips(g, left, top, width, height);
    fitCaption(g);
    return g;
}

QToolButton* pictureButton(QWidget* parent, const QString& name, const QString& picture, const QString& tip,
    int left, int top, int size)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setIcon(QIcon(ToolbarPictures::picture(picture)));
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::TabFocus);
    placeTwips(b, left, top, size, size);
    return b;
}

} // namespace elements::parts
