#pragma once
// Colour numbers, the one reading and writing of them: the settings, the
// editor's coding colours and every tool window hold a colour as the decimal
// text of a number laid out as 0x00BBGGRR, red in the low byte.
//
// A number whose top byte is 0x80 names a system colour by its low byte
// (0x8000000F is the button face); it reads as the desktop palette's colour
// for that role, so an old setting that chose "the window background" still
// shows the window background. Any other top byte is no part of the colour:
// the low three bytes are read.
#include <QColor>
#include <QString>

namespace VbColor {

// The number a stored text holds, read as vbVal() reads it: "255" and "&HFF"
// are red, "" and junk are 0 (black); decimal text of either the signed or
// the unsigned 32-bit form ("-2147483633", "2147483663") and "&H8000000F"
// name the same system colour. Beyond 32 bits the text reads as 0.
int numberFromText(const QString& text);

// The colour of a number (system colours through the palette).
QColor toQColor(int colourNumber);
QColor fromText(const QString& text);

// The number of a colour (alpha is dropped), and its stored decimal text.
int fromQColor(const QColor& colour);
QString toText(const QColor& colour);

// Components of the colour a number reads as (0..255).
int red(int colourNumber);
int green(int colourNumber);
int blue(int colourNumber);

inline int rgb(int r, int g, int b)
{
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

} // namespace VbColor
