/*
 * Carries the shared work of tool windows: colour text, the arrow control, window places and
 * multi-line text. A remembered place runs from the settings through loadedPlace(), which works
 * purely in twips, to setWindowPlace(), which turns it into pixels. On closing, windowPlace()
 * measures the window and storeWindowPlace() writes the numbers back under the same keys. Those
 * keys start with the window's objectName, so the name must be set before a place is loaded or
 * stored.
 */
#include "kit/WindowHelpers.h"

#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "platform/VbColor.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <cctype>

// ---------------------------------------------------------------------------
// Twips and pixels

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    if (widget)
        tw::place(widget, left, top, width, height);
}

// ---------------------------------------------------------------------------
// HTML colours

QString htmlColor(const QColor& color)
{
    // A colour may be held in another model such as HSV; it is converted before its parts are
    // read. Alpha is dropped.
    const QColor rgb = color.toRgb();
    return QString::asprintf("#%02X%02X%02X", rgb.red(), rgb.green(), rgb.blue());
}

QString htmlColorFromNumber(int number)
{
    return htmlColor(VbColor::toQColor(number));
}

std::optional<QColor> colorFromHtml(const QString& text)
{
    if (text.size() != 7 || text[0] != u'#')
        return std::nullopt;
    // The range test comes first because isxdigit() is only defined for values that fit an
    // unsigned char. With all six digits checked here, the conversion below cannot fail.
    for (int i = 1; i < 7; ++i)
        if (text[i].unicode() > 0x7F || !std::isxdigit(text[i].unicode()))
            return std::nullopt;
    const int value = text.mid(1).toInt(nullptr, 16);
    // "#FF8000" gives 0xFF8000, which splits into red 255, green 128 and blue 0.
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// ---------------------------------------------------------------------------
// The up-down arrow control

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_up->setObjectName(QStringLiteral("up"));
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setObjectName(QStringLiteral("down"));
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : { m_up, m_down }) {
        b->setFocusPolicy(Qt::NoFocus);
        // While an arrow is held, Qt raises clicked again and again, and each one runs a full
        // step.
        b->setAutoRepeat(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setIconSize(QSize(7, 7));
        layout->addWidget(b);
    }
    setFocusPolicy(Qt::NoFocus);
    connect(m_up, &QToolButton::clicked, this, &UpDownArrows::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDownArrows::stepDown);
}

void UpDownArrows::setBuddy(QLineEdit* buddy)
{
    m_buddy = buddy;
}

// Swapped bounds are put in order, since qBound() needs the smaller one first: (100, 0) becomes 0
// to 100. The buddy's text is not adjusted until the next click.
void UpDownArrows::setRange(int minimum, int maximum)
{
    m_minimum = qMin(minimum, maximum);
    m_maximum = qMax(minimum, maximum);
}

void UpDownArrows::setIncrement(int increment)
{
    // The direction supplies the sign, so a negative increment would reverse the arrows and zero
    // would stop them; both become 1.
    m_increment = increment > 0 ? increment : 1;
}

QString UpDownArrows::steppedText(const QString& text, int step, int minimum, int maximum)
{
    // Added in 64 bits, so a number near the end of the int range is clamped and does not
    // overflow. "98" with step 5 in 0 to 100 gives 103, then "100".
    const qint64 next = qint64(vbValInt(text)) + step;
    return QString::number(qBound(qint64(minimum), next, qint64(maximum)));
}

void UpDownArrows::stepUp()
{
    step(+1);
}

void UpDownArrows::stepDown()
{
    step(-1);
}

// The box is rewritten before the click signals go out, so their handlers already read the new
// number. A number outside the range is brought to the bound whichever arrow is pressed: "150" in
// 0 to 100 becomes "100" on an up click.
void UpDownArrows::step(int direction)
{
    if (m_buddy) {
        const QString before = m_buddy->text();
        const QString after = steppedText(before, direction * m_increment, m_minimum, m_maximum);
        // Only a changed number rewrites the box: a click at a bound keeps the text as typed.
        if (vbValInt(after) != vbValInt(before)) {
            m_buddy->setText(after);
            emit valueChanged(vbValInt(after));
        }
    }
    if (direction > 0)
        emit upClicked();
    else
        emit downClicked();
}

// ---------------------------------------------------------------------------
// Window places

WindowPlace centredPlace(const WindowPlace& owner, int width, int height)
{
    WindowPlace place;
    // With the owner at 1500 and 9000 wide, a window 6000 wide lands at 1500 + 1500 = 3000. A
    // window wider than its owner sticks out equally on both sides, so the result can be negative.
    place.left = owner.left + (owner.width - width) / 2;
    place.top = owner.top + (owner.height - height) / 2;
    place.width = width;
    place.height = height;
    return place;
}

// The test against 0 has to come last for each axis. A width of 1200 on a screen of 1000 first
// gives left -200, then 0, which keeps the window's top left corner visible.
WindowPlace pullOntoScreen(WindowPlace place, int screenWidth, int screenHeight)
{
    if (place.top > screenHeight - place.height)
        place.top = screenHeight - place.height;
    if (place.top < 0)
        place.top = 0;
    if (place.left > screenWidth - place.width)
        place.left = screenWidth - place.width;
    if (place.left < 0)
        place.left = 0;
    return place;
}

namespace {

// Tells a missing or empty key (nothing) from a stored "0", which is a valid position.
std::optional<int> storedTwips(const QString& formName, const char* suffix)
{
    const QString text = configValue(formName + QLatin1String(suffix), QString());
    if (text.isEmpty())
        return std::nullopt;
    return vbValInt(text);
}

QWidget* mainWindow()
{
    return ownerWindow();
}

} // namespace

WindowPlace loadedPlace(const QString& formName, const WindowPlace& designed, const WindowPlace& owner,
    QSize screenTwips, bool withSize)
{
    WindowPlace place = designed;
    if (withSize) {
        // A stored size of zero or less is ignored, as it would leave a window with nothing to
        // see.
        if (auto w = storedTwips(formName, "Width"); w && *w > 0)
            place.width = *w;
        if (auto h = storedTwips(formName, "Height"); h && *h > 0)
            place.height = *h;
    }
    const auto top = storedTwips(formName, "Top");
    const auto left = storedTwips(formName, "Left");
    // The size is settled before this point because centring depends on it. Top and left fall back
    // separately, so one may be stored while the other is centred.
    const WindowPlace centred = centredPlace(owner, place.width, place.height);
    place.top = top ? *top : centred.top;
    place.left = left ? *left : centred.left;
    return pullOntoScreen(place, screenTwips.width(), screenTwips.height());
}

WindowPlace windowPlace(const QWidget* window)
{
    WindowPlace place;
    if (!window)
        return place;
    // The outer corner pairs with move(), and the inner size below with resize(), so a place that
    // is stored and loaded again does not drift by the frame's width.
    const QPoint corner = window->isWindow() ? window->frameGeometry().topLeft() : window->pos();
    place.left = tw::fromPx(corner.x());
    place.top = tw::fromPx(corner.y());
    place.width = tw::fromPx(window->width());
    place.height = tw::fromPx(window->height());
    return place;
}

void setWindowPlace(QWidget* window, const WindowPlace& place, bool withSize)
{
    if (!window)
        return;
    if (withSize)
        window->resize(tw::px(place.width), tw::px(place.height));
    window->move(tw::px(place.left), tw::px(place.top));
}

// The window's present size serves as the designed one, so size the window before calling this.
// Even without withSize that size is used for centring and for pulling the place onto the screen.
void loadWindowPlace(QWidget* window, bool withSize)
{
    if (!window)
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QSize screenTwips(tw::fromPx(screenRect.width()), tw::fromPx(screenRect.height()));

    WindowPlace owner;
    if (QWidget* main = mainWindow()) {
        owner = windowPlace(main);
        // The outer size centres better than the inner one when the frame is known.
        owner.width = tw::fromPx(main->frameGeometry().width());
        owner.height = tw::fromPx(main->frameGeometry().height());
    } else {
        // Without a main window the screen acts as the owner, which centres the window on it.
        owner = WindowPlace { 0, 0, screenTwips.width(), screenTwips.height() };
    }
    const WindowPlace designed = windowPlace(window);
    setWindowPlace(
        window, loadedPlace(window->objectName(), designed, owner, screenTwips, withSize), withSize);
}

SettingsResult storeWindowPlace(const QWidget* window, bool withSize)
{
    if (!window)
        return SettingsResult {};
    const QString name = window->objectName();
    const WindowPlace place = windowPlace(window);
    struct Item {
        const char* suffix;
        int value;
    };
    // Top and Left must stay first: without withSize only the first two items are written.
    const Item items[] = { { "Top", place.top }, { "Left", place.left }, { "Width", place.width },
        { "Height", place.height } };
    const int count = withSize ? 4 : 2;
    for (int i = 0; i < count; ++i) {
        // Stops at the first failure; items written before it stay stored.
        SettingsResult r = saveConfig(name + QLatin1String(items[i].suffix), QString::number(items[i].value));
        if (!r.ok)
            return r;
    }
    return SettingsResult {};
}

namespace {

// Stores the place of the window it watches each time that window closes.
class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget* window, bool withSize)
        : QObject(window)
        , m_window(window)
        , m_withSize(withSize)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Dialogs that end by accept or reject are hidden without a close event.
        const bool closing
            = event->type() == QEvent::Close || (event->type() == QEvent::Hide && !event->spontaneous());
        // Spontaneous hides come from the window system, as when a window is minimised, and store
        // nothing. A close followed by its hide stores twice under the same keys.
        if (watched == m_window && closing)
            storeWindowPlace(m_window, m_withSize); // a close handler has no one to report to
        // The event is only watched; the window still handles it itself.
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_withSize;
};

} // namespace

void rememberWindowPlace(QWidget* window, bool withSize)
{
    if (!window)
        return;
    loadWindowPlace(window, withSize);
    // The keeper is a child of the window, so it is deleted along with it. Call this once per
    // window, as each call adds another keeper.
    window->installEventFilter(new PlaceKeeper(window, withSize));
}

// The separator goes before each block but the first, so an empty box gives an empty string and a
// trailing empty line is kept as a final CR LF.
QString multiLineText(const QPlainTextEdit* box)
{
    QString text;
    // Built from the blocks: toPlainText() would turn U+00A0 into blanks.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        if (block != box->document()->begin())
            text += QStringLiteral("\r\n");
        text += block.text();
    }
    // Shift+Enter breaks a line inside a block.
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

void setMultiLineText(QPlainTextEdit* box, const QString& text)
{
    QString lines = text;
    // Pairs are replaced before lone CRs; the other way round "a\r\nb" would become "a\n\nb", with
    // an extra empty line.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box->setPlainText(lines);
}
