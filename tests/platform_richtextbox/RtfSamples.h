#pragma once
// RTF in the form the colour passes write: their header, colour switches
// after resets, a paragraph mark after every line break, and the trailer of a
// whole document.
#include <QString>

namespace rtfsample {

// Colour table: 0 black, 1 blue, 2 red, 3 green, 4 grey.
// The first four as the box reads them back (0x00BBGGRR).
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 0xFF0000;
inline constexpr int kRed = 0x0000FF;
inline constexpr int kGreen = 0x008000;

inline QString header()
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil Courier New;}}{\\colortbl"
                          "\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;"
                          "\\red0\\green128\\blue0;\\red128\\green128\\blue128;}\\deflang1030\\pard "
                          "\\plain\\f0\\fs20\\cf0 ");
}

inline QString cf(int index)
{
    return QStringLiteral("\\plain\\f0\\fs20\\cf%1 ").arg(index);
}

inline QString document(const QString& body)
{
    return header() + body + QStringLiteral("\r\n\\par }");
}

inline QString piece(const QString& body)
{
    return header() + body + QStringLiteral("}");
}

} // namespace rtfsample
