#pragma once
// Reading numbers. Stored settings and the user's number boxes hold text that
// has always been read leniently; these functions keep that reading.
#include <QString>
#include <QtGlobal>
#include <optional>

// The lenient reading of a text as a number:
// - blanks, tabs, CR and LF are skipped wherever they stand ("1 2" is 12);
// - an optional sign, digits, an optional "." with more digits and an
//   optional exponent ("E" or "D", optional sign, digits) are read;
// - "&H" and "&O" start hexadecimal and octal integers; a value that fits 16
//   bits is read as a signed 16-bit number ("&HFFFF" is -1), else one that
//   fits 32 bits as a signed 32-bit number;
// - reading stops at the first character that cannot continue the number,
//   and a text without a number ("", "abc", "-") gives 0.
double vbVal(const QString& text);

// Rounds to the nearest integer with halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2), as assigning a fraction to an integer always did.
qint64 vbRound(double value);

// vbVal() rounded with vbRound() and held to the range of int (a value beyond
// it becomes the nearest bound instead of failing). For counts and sizes in boxes.
int vbValInt(const QString& text);

// Whether the whole text is a number: blanks at either end allowed, then an
// optional sign, digits with an optional "." and fraction, an optional
// exponent, or an "&H"/"&O" integer. "" and "1x" are not numbers.
bool vbIsNumeric(const QString& text);

// Strict conversions of a text: nothing when the text is not a number
// (vbIsNumeric) or its rounded value leaves the range. Rounding as vbRound().
// vbCInt is the 16-bit range -32768..32767, vbCLng the 32-bit range.
std::optional<int> vbCInt(const QString& text);
std::optional<qint32> vbCLng(const QString& text);
