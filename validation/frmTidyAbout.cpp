#include "validation/frmTidyAbout.h"

#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

frmTidyAbout::UrlOpener& urlOpener()
{
    static frmTidyAbout::UrlOpener opener;
    return opener;
}

bool openUrl(const QUrl& url)
{
    if (urlOpener())
        return urlOpener()(url);
    return QDesktopServices::openUrl(url);
}

QFont aboutFont(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(bold);
    return font;
}

} // namespace

LinkLabel::LinkLabel(const QString& address, QWidget* parent)
    : QLabel(address, parent)
{
    QFont font = aboutFont(false);
    font.setUnderline(true);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setColour("red");
    adjustSize();
}

void LinkLabel::setColour(const char* colour)
{
    setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    setColour("yellow");
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    setColour("red");
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void frmTidyAbout::setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

frmTidyAbout::frmTidyAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(Forms::frmTidyAbout);
    setModal(true);
    setFixedSize(tw::px(4680), tw::px(3075));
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
    connect(lblVisitOlem, &LinkLabel::Click, this, [this] { openUrl(QUrl(lblVisitOlem->text())); });
    connect(lblVisitUlmar, &LinkLabel::Click, this, [this] { openUrl(QUrl(lblVisitUlmar->text())); });

    // Centred on the screen, not on the validator.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}
