#include "editor/frmSplash.h"

#include "core/Globals.h"
#include "editor/EditorWindow.h"
#include "editor/Layout.h"
#include "editor/Startup.h"
#include "kit/FormNames.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

frmSplash::frmSplash(PaneFactory paneFactory, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_paneFactory(std::move(paneFactory))
{
    setObjectName(Forms::frmSplash);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tw::px(4890), tw::px(3120));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    lblProductName = new QLabel(QStringLiteral("HTML Editor"), this);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    lblProductName->setFont(f);
    lblProductName->setStyleSheet(QStringLiteral("color: white;"));
    lblProductName->setAlignment(Qt::AlignCenter);
    tw::place(lblProductName, 210, 2160, 4470, 600);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);

    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

bool frmSplash::activate()
{
    // The load may show a message (a command-line file that cannot be read)
    // whose own event loop lets the timer end the splash meanwhile: after
    // every step that runs events, the splash is used only if it is still there.
    QPointer<frmSplash> self(this);
    show();
    repaint();
    // Let the window system map and paint the splash before the long load.
    QApplication::processEvents();
    if (!self)
        return EditorForm != nullptr;
    Timer1->start(3500);
    raise();
    if (m_loaded) {
        if (EditorForm)
            EditorForm->show();
        return EditorForm != nullptr;
    }
    m_loaded = true;
    EditorWindow* window = Startup::loadMainWindow(m_paneFactory);
    if (!window)
        return false;
    if (!self)
        return true;
    // The splash stays above the main window until its timer ends it; the
    // main window maps only once the event loop runs, so raise again then.
    raise();
    QTimer::singleShot(0, this, [this] { raise(); });
    QTimer::singleShot(250, this, [this] { raise(); });
    return true;
}

void frmSplash::Timer1_Timer()
{
    close();
}

void frmSplash::mousePressEvent(QMouseEvent*)
{
    activate();
}

void frmSplash::paintEvent(QPaintEvent*)
{
    // The picture: a banner with the product's name over a deep blue gradient.
    QPainter p(this);
    const QRect picture(tw::px(210), tw::px(180), tw::px(4470), tw::px(1890));
    QLinearGradient g(picture.topLeft(), picture.bottomRight());
    g.setColorAt(0, QColor(0x10, 0x2a, 0x6b));
    g.setColorAt(1, QColor(0x3a, 0x7b, 0xd5));
    p.fillRect(picture, g);
    p.setPen(QColor(0xff, 0xd7, 0x40));
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(40);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    p.drawText(picture.adjusted(0, -14, 0, 0), Qt::AlignCenter, QStringLiteral("Quorvel"));
    QFont small(QStringLiteral("Arial"));
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(Qt::white);
    p.drawText(picture.adjusted(0, 0, 0, -10), Qt::AlignHCenter | Qt::AlignBottom,
        QStringLiteral("Brantlow Quorvel 2.30"));
}
