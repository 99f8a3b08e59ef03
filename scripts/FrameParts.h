#pragma once
// Building blocks the frames of the script generator are laid out from.
#include "kit/Controls.h"
#include "kit/WindowHelpers.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace scriptframes {

inline const QString kWebFilter
    = QStringLiteral("Web Files - (*.html & *.htm)|*.html;*.htm|All Files - (*.*)|*.*");
inline const QString kSoundFilter
    = QStringLiteral("Web Files - (*.mid & *.wav)|*.mid;*.wav|All Files - (*.*)|*.*");
inline const QString kFirstLine = QStringLiteral("This is the first line of text. ");

inline QLabel* description(const QString& name)
{
    auto* label = named(new QLabel, name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

inline QVBoxLayout* frameLayout(QFrame* frame)
{
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(6);
    return layout;
}

// A number box with its up-down arrows bound to it: the arrows write
// decimal text, and whatever the user types stays as typed.
inline QWidget* numberWithArrows(QLineEdit* box, UpDownArrows* arrows, int maximum)
{
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(tw::px(700));
    arrows->setBuddy(box);
    arrows->setRange(0, maximum);
    arrows->setIncrement(1);
    row->addWidget(box);
    row->addWidget(arrows);
    return holder;
}

} // namespace scriptframes
