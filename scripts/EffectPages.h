#pragma once
// The pages that animate the visitor's page or play a sound: a background
// sound, a text field that types lines, an automatic scroll and status bar
// text. Texts go into the page as they stand; the numbers the scripts compute
// with are read from their boxes and refused when they are no numbers.
#include "core/CaseHelpers.h"

#include <QString>
#include <array>
#include <optional>

// A page, or the name of the box whose text the page cannot use.
struct ScriptPageResult {
    std::optional<QString> page;
    QString refusedBox; // the control's name, set only when refused
};

struct AudioPlayOptions {
    QString file; // usually a bare file name
};

struct TextScrollerOptions {
    std::array<QString, 6> lines { QStringLiteral("This is the first line of text. ") };
    QString delay = QStringLiteral("100"); // per typed character, as typed
    QString pause = QStringLiteral("1000"); // at the end of a line, read as a whole number
    QString length = QStringLiteral("40"); // width of the text field, as typed
};

struct AutoScrollOptions {
    int position = 10; // slider, 1 ("Slow") to 20 ("Fast")
    QString seconds = QStringLiteral("2"); // before scrolling starts, decimals allowed
};

struct StatusBarOptions {
    bool flash = false; // flash the first line instead of typing all of them
    std::array<QString, 6> lines { QStringLiteral("This is the first line of text. ") };
    QString delay = QStringLiteral("100"); // per typed character, as typed
    QString flashDelay = QStringLiteral("1000"); // per flash, as typed
};

// ---- the numbers the pages compute with ----

// The pause between lines as a whole number, rounded with halves to even and
// held to -32768..32767; nothing for a text that is no number or lies outside.
std::optional<int> scrollerPause(const QString& text);
// How far one scroll moves and how often it comes, from the slider position.
int scrollStep(int position);
int scrollInterval(int position);
// Seconds as milliseconds in decimal, without trailing zeros and without the
// errors of binary fractions ("1.1" gives "1100"); nothing for a text that is
// no number.
std::optional<QString> startDelayMilliseconds(const QString& seconds);
// The index of the last message the status page writes (0 with none).
int lastMessageIndex(const std::array<QString, 6>& lines);

// ---- the pages ----

QString audioPlayPage(const AudioPlayOptions& options, const CaseSettings& cases);
// Refused ("cboScrollerPause") when the pause is no 16-bit whole number.
ScriptPageResult textScrollerPage(const TextScrollerOptions& options, const CaseSettings& cases);
// Refused ("txtAutoScroll") when the start delay is no number.
ScriptPageResult autoScrollPage(const AutoScrollOptions& options, const CaseSettings& cases);
QString statusBarPage(const StatusBarOptions& options, const CaseSettings& cases);
