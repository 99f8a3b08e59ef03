/*
 * Builds a frameless black dialog in its constructor: paragraphs and links stacked in one column,
 * with a button below that closes it. Each link label's text is also its address, so a click opens
 * whatever the label shows. The dialog is modal and closes through accept.
 */
#include "validation/frmTidyAbout.h"

#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/Launcher.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Paragraphs take the link labels' font, so both kinds of text match.
QFont aboutFont(bool bold)
{
    return LinkLabel::linkFont(bold);
}

void openUrl(const QUrl& url)
{
    Launcher::openUrl(url);
}

} // namespace

frmTidyAbout::frmTidyAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(Forms::frmTidyAbout);
    setModal(true);
    setFixedSize(tw::px(4680), tw::px(3075));
    // The type selector limits the black background to the dialog itself; without it the rule
    // would pass down to the button and the labels.
    setStyleSheet(QStringLiteral("frmTidyAbout { background: black; }"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    const auto paragraph = [this, layout](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setFont(aboutFont(true));
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        layout->addWidget(label);
    };
    paragraph(QStringLiteral("HTML Tidy, the engine of this validator, was first written at the World Wide "
                             "Web Consortium:"));
    lblVisitOlem
        = named(new LinkLabel(QStringLiteral("https://www.w3.org/"), this), QStringLiteral("lblVisitOlem"));
    layout->addWidget(lblVisitOlem, 0, Qt::AlignHCenter);
    paragraph(QStringLiteral("Its component in Quorvel is built on the HTML Tidy library:"));
    lblVisitUlmar = named(
        new LinkLabel(QStringLiteral("https://www.html-tidy.org/"), this), QStringLiteral("lblVisitUlmar"));
    layout->addWidget(lblVisitUlmar, 0, Qt::AlignHCenter);
    layout->addStretch();

    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("Back To Quorvel"));
    cmdOK->setDefault(true);
    cmdOK->setFixedSize(tw::px(1800), tw::px(375));
    fitCaption(cmdOK);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The address is read at the click, not when connecting.
    connect(lblVisitOlem, &LinkLabel::Click, this, [this] { openUrl(QUrl(lblVisitOlem->text())); });
    connect(lblVisitUlmar, &LinkLabel::Click, this, [this] { openUrl(QUrl(lblVisitUlmar->text())); });

    // Centred on the screen, not on the validator.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // availableGeometry leaves out task bars and docks. For an area of 1920 by 1040 and a
        // window of 312 by 205, the centres (959, 519) and (155, 102) give the corner (804, 417).
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}
