#pragma once
// Text to and from the bytes HTML Tidy reads and writes.
//
// The engine is handed bytes in the input encoding its options name and
// writes bytes in the output encoding. Converting at this seam, by the names
// libtidy itself reports, is what keeps a character from being mangled on the
// way through: a character the input encoding cannot hold is handed over as a
// numeric character reference (&#N;), which HTML Tidy reads back as that very
// character and writes out again in whatever form the output encoding allows.
#include <QByteArray>
#include <QString>

namespace TidyCharset {

// libtidy's names: raw, ascii, latin0, latin1, utf8, iso2022, mac, win1252,
// ibm858, utf16le, utf16be, utf16, big5, shiftjis.
bool isKnown(const QByteArray& tidyName);

// `referenced` (optional) receives how many characters became references.
QByteArray encode(const QString& text, const QByteArray& tidyName, int* referenced = nullptr);
QString decode(const QByteArray& bytes, const QByteArray& tidyName);

} // namespace TidyCharset
