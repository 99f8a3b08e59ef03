#pragma once
// Small pieces every tool window of the wizards, the style sheet editor, the
// script generator, the validator and the FTP window needs alike: twips
// places, HTML colours, the up-down arrow control, remembering a window's
// place, and the text of multi-line boxes with CR LF breaks. Colour numbers
// (platform/VbColor.h) and the lenient reading of numbers (platform/VbNumbers.h)
// come with it. Openers are in kit/WindowOpener.h, control factories and the
// caption font step in kit/Controls.h, form names in kit/FormNames.h.
#include "platform/Twips.h"
#include "platform/VbColor.h"
#include "platform/VbNumbers.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QToolButton;
struct SettingsResult;

// ---------------------------------------------------------------------------
// Twips and pixels. Window layouts are designed in twips; the screen has 15
// twips to the pixel.

// Moves and sizes a child widget by a place in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

// ---------------------------------------------------------------------------
// HTML colours. Colour numbers are read and written by platform/VbColor.h.

// "#RRGGBB" with upper-case hexadecimal digits.
QString htmlColor(const QColor& color);
QString htmlColorFromNumber(int number);
// Reads "#RRGGBB" (either case, the "#" required); nothing for any other text.
std::optional<QColor> colorFromHtml(const QString& text);

// ---------------------------------------------------------------------------
// The up-down arrow control: two small arrow buttons beside a box.
//
// Bound to a line edit (its buddy), a click reads the box's number with
// vbValInt(), steps it by the increment within [minimum, maximum] and writes
// the result back as decimal text; the box's text is never touched otherwise
// (not when bound, not when the range changes). Unbound, a click only raises
// upClicked()/downClicked() and the window does the rest. Both signals are
// raised on every click, also at a bound where the number does not change.
// The arrows repeat while held and never take the focus.

class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    void setBuddy(QLineEdit* buddy);
    QLineEdit* buddy() const { return m_buddy; }
    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setIncrement(int increment);
    int increment() const { return m_increment; }

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

    // What a click would do, without a window: the buddy's new text.
    static QString steppedText(const QString& text, int step, int minimum, int maximum);

public slots:
    void stepUp();
    void stepDown();

signals:
    void upClicked();
    void downClicked();
    // After a click changed the buddy's number.
    void valueChanged(int value);

private:
    void step(int direction);

    QLineEdit* m_buddy = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_increment = 1;
};

// ---------------------------------------------------------------------------
// Window places. A tool window that remembers its place keeps it in section
// "Config" under its form name (its objectName) followed by "Top" and "Left",
// and a sizable one also "Width" and "Height", as decimal twips. Left and top
// are the outer corner of the window; width and height its inner size.

struct WindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowPlace&) const = default;
};

// Left and top that centre a window of the given size on the owner's place.
WindowPlace centredPlace(const WindowPlace& owner, int width, int height);

// Pulls a place back onto a screen of the given size (all twips): a top
// beyond the screen height less the window height becomes that value, then a
// negative top becomes 0; likewise the left with the widths. A window larger
// than the screen so ends at 0.
WindowPlace pullOntoScreen(WindowPlace place, int screenWidth, int screenHeight);

// The place a window loads at: the stored keys (an empty or missing Top or
// Left gives the place centred on `owner`; an empty or missing Width or Height
// keeps `designed`'s size), pulled onto the screen. withSize reads Width and
// Height too.
WindowPlace loadedPlace(const QString& formName, const WindowPlace& designed, const WindowPlace& owner,
    QSize screenTwips, bool withSize);

// The place of a window in twips, and setting it.
WindowPlace windowPlace(const QWidget* window);
void setWindowPlace(QWidget* window, const WindowPlace& place, bool withSize);

// Puts a window at its remembered place (centred on the main window when
// none is stored; on the screen when there is no main window), pulled onto
// the window's screen. The form name is the window's objectName.
void loadWindowPlace(QWidget* window, bool withSize = false);
// Stores the window's place; a failure of the store reaches the caller.
SettingsResult storeWindowPlace(const QWidget* window, bool withSize = false);

// Loads the place now and stores it whenever the window closes.
void rememberWindowPlace(QWidget* window, bool withSize = false);

// ---------------------------------------------------------------------------
// Multi-line boxes. Their text reaches markup with CR LF line breaks, as the
// editing box and the stored texts have them; the widget itself holds LF.

// The box's text with every line break as CR LF; non-breaking spaces kept.
QString multiLineText(const QPlainTextEdit* box);
// Puts text into the box; CR LF, a lone CR or LF each give one line break.
void setMultiLineText(QPlainTextEdit* box, const QString& text);
