/*
 * Lays out a fixed-size, frameless notice; showing and closing it is left to the caller.
 */
#include "editor/frmMsgBox2.h"

#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/LineBreak.h"

#include <QFont>
#include <QFrame>
#include <QLabel>

frmMsgBox2::frmMsgBox2(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(Forms::frmMsgBox2);
    setModal(false);
    // The size comes first, as the frame below is measured from rect().
    setFixedSize(tw::px(2985), tw::px(1320));

    auto* frame = newControl<QFrame>(this, QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(rect().adjusted(4, 4, -4, -4));

    labText = newControl<QLabel>(frame, QStringLiteral("labText"));
    labText->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    labText->setFont(font);
    labText->setGeometry(frame->rect());
    labText->setText(
        QStringLiteral("Please wait ...") + kCrLf + kCrLf + QStringLiteral("converting Tag case"));

    if (owner) {
        const QRect area = owner->frameGeometry();
        // Half the window's own size off the owner's centre gives the top left corner. Without an
        // owner no position is set.
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}
