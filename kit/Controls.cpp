/*
 * Builds Qt controls that carry their object name from the start, and shrinks the font of a
 * caption that does not fit. Each factory passes its new control through named(), which returns
 * the concrete type, so further setup can follow on the same pointer. fitCaption() reads the
 * caption through captionOf() and leaves the choice of size to fittedFont().
 */
#include "kit/Controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString indexedName(const QString& name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    auto* button = named(new QPushButton(caption, parent), name);
    // Qt turns autoDefault on for a button whose parent is a QDialog, and Enter would then press
    // it when focused.
    button->setAutoDefault(false);
    if (!tip.isEmpty())
        button->setToolTip(tip);
    return button;
}

QLabel* newLabel(QWidget* parent, const QString& name, const QString& text)
{
    return named(new QLabel(text, parent), name);
}

QLineEdit* newTextBox(QWidget* parent, const QString& name, const QString& text)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setText(text);
    return box;
}

QGroupBox* newFrame(QWidget* parent, const QString& name, const QString& caption)
{
    return named(new QGroupBox(caption, parent), name);
}

QComboBox* newComboBox(QWidget* parent, const QString& name, const QString& text)
{
    auto* box = named(new QComboBox(parent), name);
    // Must come before setEditText(), which has no effect while the box has no line edit.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setEditText(text);
    return box;
}

namespace {
QString captionOf(const QWidget* control)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(control))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(control))
        return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(control))
        return g->title();
    return QString();
}
} // namespace

// Call it once the control has its final width: a control 100 pixels wide with margin 10 leaves
// the caption 90.
void fitCaption(QWidget* control, int margin)
{
    if (!control)
        return;
    const QString caption = captionOf(control);
    if (caption.isEmpty())
        return;
    const int room = control->width() - margin;
    control->setFont(fittedFont(control->font(),
        [&](const QFont& font) { return QFontMetrics(font).horizontalAdvance(caption) <= room; }));
}
