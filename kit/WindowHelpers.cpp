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
#include <cmath>
#include <limits>

// ---------------------------------------------------------------------------
// Twips and pixels

void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    if (widget)
        tw::place(widget, left, top, width, height);
}

// ---------------------------------------------------------------------------
// Colour numbers

QColor colorFromNumber(int number)
{
    return QColor(VbColor::red(number), VbColor::green(number), VbColor::blue(number));
}

int colorNumber(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return VbColor::rgb(rgb.red(), rgb.green(), rgb.blue());
}

QColor colorFromNumberText(const QString& text)
{
    const double value = vbVal(text);
    // Junk beyond 64 bits reads as black rather than overflowing.
    if (!std::isfinite(value) || std::fabs(value) > 9.0e18)
        return colorFromNumber(0);
    return colorFromNumber(int(quint32(quint64(vbRound(value)))));
}

QString colorNumberText(const QColor& color)
{
    return QString::number(colorNumber(color));
}

QString htmlColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return QString::asprintf("#%02X%02X%02X", rgb.red(), rgb.green(), rgb.blue());
}

QString htmlColorFromNumber(int number)
{
    return htmlColor(colorFromNumber(number));
}

// ---------------------------------------------------------------------------
// Reading numbers

namespace {

bool isSkippedBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int digitValue(QChar c, int base)
{
    int v = -1;
    if (isDigit(c))
        v = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        v = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        v = c.unicode() - u'A' + 10;
    return v >= 0 && v < base ? v : -1;
}

// "&H" / "&O" integers: 16-bit when they fit, else 32-bit, both signed.
double radixValue(const QString& digits, int base)
{
    quint64 value = 0;
    for (QChar c : digits) {
        const int d = digitValue(c, base);
        if (d < 0)
            break;
        value = value * base + quint64(d);
        if (value > 0xFFFFFFFFull)
            return 0; // beyond 32 bits there is no sensible number to give
    }
    if (value <= 0xFFFF)
        return double(qint16(quint16(value)));
    return double(qint32(quint32(value)));
}

// The number the text starts with, in a plain spelling ("-12.5E3") that
// QString::toDouble reads, or empty when there is none. `end` is how much
// of `compact` was used.
QString numberPrefix(const QString& compact, int* end)
{
    int i = 0;
    const int n = int(compact.size());
    QString out;
    if (i < n && (compact[i] == u'+' || compact[i] == u'-'))
        out += compact[i++];
    int mantissaDigits = 0;
    while (i < n && isDigit(compact[i])) {
        out += compact[i++];
        ++mantissaDigits;
    }
    if (i < n && compact[i] == u'.') {
        out += compact[i++];
        while (i < n && isDigit(compact[i])) {
            out += compact[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        *end = 0;
        return QString();
    }
    if (i < n && (compact[i] == u'e' || compact[i] == u'E' || compact[i] == u'd' || compact[i] == u'D')) {
        int j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < n && (compact[j] == u'+' || compact[j] == u'-'))
            exponent += compact[j++];
        int expDigits = 0;
        while (j < n && isDigit(compact[j])) {
            exponent += compact[j++];
            ++expDigits;
        }
        if (expDigits > 0) {
            out += exponent;
            i = j;
        }
    }
    *end = i;
    return out;
}

} // namespace

std::optional<QColor> colorFromHtml(const QString& text)
{
    if (text.size() != 7 || text[0] != u'#')
        return std::nullopt;
    int value = 0;
    for (int i = 1; i < 7; ++i) {
        const int d = digitValue(text[i], 16);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + d;
    }
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

double vbVal(const QString& text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text)
        if (!isSkippedBlank(c))
            compact += c;

    if (compact.size() >= 2 && compact[0] == u'&') {
        const QChar kind = compact[1].toUpper();
        if (kind == u'H')
            return radixValue(compact.mid(2), 16);
        if (kind == u'O')
            return radixValue(compact.mid(2), 8);
    }
    int end = 0;
    const QString number = numberPrefix(compact, &end);
    if (number.isEmpty())
        return 0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0;
}

qint64 vbRound(double value)
{
    if (!std::isfinite(value))
        return 0;
    return qint64(std::nearbyint(value)); // the default rounding mode sends halves to even
}

int vbValInt(const QString& text)
{
    const double value = vbVal(text);
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(vbRound(value));
}

bool vbIsNumeric(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    if (trimmed.size() >= 3 && trimmed[0] == u'&') {
        const QChar kind = trimmed[1].toUpper();
        const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base == 0)
            return false;
        for (int i = 2; i < trimmed.size(); ++i)
            if (digitValue(trimmed[i], base) < 0)
                return false;
        return true;
    }
    int end = 0;
    const QString number = numberPrefix(trimmed, &end);
    return !number.isEmpty() && end == trimmed.size();
}

namespace {
std::optional<qint64> strictRounded(const QString& text, qint64 low, qint64 high)
{
    if (!vbIsNumeric(text))
        return std::nullopt;
    const double value = vbVal(text);
    if (!std::isfinite(value) || value < double(low) - 0.5 || value > double(high) + 0.5)
        return std::nullopt;
    const qint64 rounded = vbRound(value);
    if (rounded < low || rounded > high)
        return std::nullopt;
    return rounded;
}
} // namespace

std::optional<int> vbCInt(const QString& text)
{
    const auto v = strictRounded(text, -32768, 32767);
    return v ? std::optional<int>(int(*v)) : std::nullopt;
}

std::optional<qint32> vbCLng(const QString& text)
{
    const auto v
        = strictRounded(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    return v ? std::optional<qint32>(qint32(*v)) : std::nullopt;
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

void UpDownArrows::setRange(int minimum, int maximum)
{
    m_minimum = qMin(minimum, maximum);
    m_maximum = qMax(minimum, maximum);
}

void UpDownArrows::setIncrement(int increment)
{
    m_increment = increment > 0 ? increment : 1;
}

QString UpDownArrows::steppedText(const QString& text, int step, int minimum, int maximum)
{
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
    place.left = owner.left + (owner.width - width) / 2;
    place.top = owner.top + (owner.height - height) / 2;
    place.width = width;
    place.height = height;
    return place;
}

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

std::optional<int> storedTwips(const QString& formName, const char* suffix)
{
    const QString text
        = GetSetting(kSettingsApp, kConfigSection, formName + QLatin1String(suffix), QString());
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
        if (auto w = storedTwips(formName, "Width"); w && *w > 0)
            place.width = *w;
        if (auto h = storedTwips(formName, "Height"); h && *h > 0)
            place.height = *h;
    }
    const auto top = storedTwips(formName, "Top");
    const auto left = storedTwips(formName, "Left");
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
    const Item items[] = { { "Top", place.top }, { "Left", place.left }, { "Width", place.width },
        { "Height", place.height } };
    const int count = withSize ? 4 : 2;
    for (int i = 0; i < count; ++i) {
        SettingsResult r = SaveSettingValue(kConfigSection, kSettingsApp,
            name + QLatin1String(items[i].suffix), QString::number(items[i].value));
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
        if (watched == m_window && closing)
            storeWindowPlace(m_window, m_withSize); // a close handler has no one to report to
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
    window->installEventFilter(new PlaceKeeper(window, withSize));
}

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
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box->setPlainText(lines);
}
