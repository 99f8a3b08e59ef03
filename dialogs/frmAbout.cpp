#include "dialogs/frmAbout.h"

#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/Launcher.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace {

constexpr int kWidth = 4665;
constexpr int kHeight = 4020;
constexpr int kMajor = 2;
constexpr int kMinor = 30;
constexpr int kRevision = 223;

// The product's banner, as the splash shows it.
class Banner : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect area = rect();
        QLinearGradient g(area.topLeft(), area.bottomRight());
        g.setColorAt(0, QColor(0x10, 0x2a, 0x6b));
        g.setColorAt(1, QColor(0x3a, 0x7b, 0xd5));
        p.fillRect(area, g);
        p.setPen(QColor(0xff, 0xd7, 0x40));
        QFont title(QStringLiteral("Arial"));
        title.setPixelSize(34);
        title.setBold(true);
        title.setItalic(true);
        p.setFont(title);
        p.drawText(area.adjusted(0, -12, 0, 0), Qt::AlignCenter, QStringLiteral("Quorvel"));
        QFont small(QStringLiteral("Arial"));
        small.setPixelSize(11);
        p.setFont(small);
        p.setPen(Qt::white);
        p.drawText(area.adjusted(0, 0, 0, -6), Qt::AlignHCenter | Qt::AlignBottom,
            QStringLiteral("Brantlow Quorvel 2.30"));
    }
};

void openAddress(const QString& address)
{
    if (!address.isEmpty())
        Launcher::openUrl(QUrl(address));
}

} // namespace

QString aboutVersionText(int major, int minor, int revision)
{
    return QStringLiteral("Version Number: %1.%2.%3").arg(major).arg(minor).arg(revision);
}

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(Forms::frmAbout);
    setFixedSize(tw::px(kWidth), tw::px(kHeight));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    QFont font = this->font();
    font.setBold(true);
    setFont(font);

    fraAbout = named(new QFrame(this), QStringLiteral("fraAbout"));
    fraAbout->setStyleSheet(
        QStringLiteral("QFrame#fraAbout { background: black; border: 1px solid #808080; }"));
    placeTwips(fraAbout, 0, 0, kWidth, kHeight);

    Image1 = named(new Banner(fraAbout), QStringLiteral("Image1"));
    placeTwips(Image1, (kWidth - 3360) / 2, 150, 3360, 1425);

    lblVersion
        = newLabel(fraAbout, QStringLiteral("lblVersion"), aboutVersionText(kMajor, kMinor, kRevision));
    lblVersion->setFont(LinkLabel::linkFont(true));
    lblVersion->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    lblVersion->setAlignment(Qt::AlignCenter);
    placeTwips(lblVersion, 120, 1680, kWidth - 240, 285);

    lblAbout = newLabel(fraAbout, QStringLiteral("lblAbout"),
        QStringLiteral(
            "     This program written by Brantlow Corporation...  Any comments or bug reports can be "
            "sent directly to us at:\n\n\nWe can also be found online at:\n\n"));
    lblAbout->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblAbout->setWordWrap(true);
    lblAbout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placeTwips(lblAbout, 240, 2040, kWidth - 480, 1380);

    // The links lie over the empty lines the text leaves for them.
    const QFontMetrics lines(lblAbout->font());
    const auto placeLink = [this, &lines](LinkLabel* link, int lineIndex) {
        link->adjustSize();
        const int y = lblAbout->y() + lines.lineSpacing() * lineIndex;
        link->move((width() - link->width()) / 2, y);
        link->raise();
    };
    Label1 = named(new LinkLabel(kAboutMailAddress, fraAbout), QStringLiteral("Label1"));
    Label2 = named(new LinkLabel(kAboutWebAddress, fraAbout), QStringLiteral("Label2"));
    placeLink(Label1, 3);
    placeLink(Label2, 6);

    cmdAbout = newButton(fraAbout, QStringLiteral("cmdAbout"), QStringLiteral("Back to Quorvel"));
    cmdAbout->setStyleSheet(QStringLiteral("QPushButton { background: white; color: black; }"));
    placeTwips(cmdAbout, (kWidth - 1800) / 2, kHeight - 585, 1800, 375);
    fitCaption(cmdAbout);
    cmdAbout->setDefault(true);
    cmdAbout->setAutoDefault(true);

    connect(cmdAbout, &QPushButton::clicked, this, &QDialog::accept);
    connect(Label1, &LinkLabel::Click, this, [] {
        openAddress(kAboutMailAddress.isEmpty() ? QString() : QStringLiteral("mailto:") + kAboutMailAddress);
    });
    connect(Label2, &LinkLabel::Click, this, [] { openAddress(kAboutWebAddress); });

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - rect().center());
    }
}
