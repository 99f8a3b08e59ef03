// Text to and from the bytes HTML Tidy reads and writes.
#include "platform/tidy/TidyCharset.h"

#include <gtest/gtest.h>

TEST(TidyCharset, EverySingleByteEncodingRoundTripsAllBytes)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    for (const char* name : { "latin1", "win1252", "mac", "ibm858", "latin0" }) {
        SCOPED_TRACE(name);
        const QString text = TidyCharset::decode(all, name);
        // One character per byte, including bytes to which a table assigns no character; a dropped
        // or merged byte would show in the size.
        ASSERT_EQ(text.size(), 256);
        // Starting at -1 shows that encode really writes the count, since 0 is the expected
        // result.
        int referenced = -1;
        EXPECT_EQ(
            TidyCharset::encode(text, name, &referenced).toHex().toStdString(), all.toHex().toStdString());
        EXPECT_EQ(referenced, 0);
    }
}

TEST(TidyCharset, KnownCharactersOfEachTable)
{
    // Windows-1252 has no character for byte 81. It becomes the control character U+0081, which
    // keeps the round trip lossless.
    EXPECT_EQ(TidyCharset::decode("\x80\x81\x9f", "win1252"), QString::fromUtf8("\u20ac\u0081\u0178"));
    EXPECT_EQ(TidyCharset::decode("\x80\x8e\xa5", "mac"), QString::fromUtf8("\u00c4\u00e9\u2022"));
    EXPECT_EQ(TidyCharset::decode("\xa4", "latin0"), QString::fromUtf8("\u20ac"));
}

TEST(TidyCharset, WhatTheEncodingCannotHoldGoesInAsAReference)
{
    struct Case {
        const char* encoding;
        const char* text;
        const char* bytes;
        int referenced;
    };
    // A reference holds the decimal code point: é is U+00E9, so &#233;. The cake U+1F370 takes two
    // UTF-16 units in a QString but must give one reference, &#127856;, and count once. utf8 and
    // raw can hold every character here, so their count is 0.
    const Case cases[] = {
        { "ascii", "caf\u00e9", "caf&#233;", 1 },
        { "latin1", "caf\u00e9 \u20ac", "caf\xe9 &#8364;", 1 },
        { "win1252", "\u20ac \u4e00", "\x80 &#19968;", 1 },
        { "mac", "\u00e9\U0001F370", "\x8e&#127856;", 1 },
        { "iso2022", "\u6771", "&#26481;", 1 },
        { "utf8", "\u6771\U0001F370", "\xe6\x9d\xb1\xf0\x9f\x8d\xb0", 0 },
        { "raw", "\u00e9", "\xc3\xa9", 0 },
        { "shiftjis", "\u6771\u00e9", "\x93\x8c&#233;", 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        int referenced = -1;
        EXPECT_EQ(TidyCharset::encode(QString::fromUtf8(c.text), c.encoding, &referenced).toStdString(),
            std::string(c.bytes));
        EXPECT_EQ(referenced, c.referenced);
    }
}

// The UTF-16 text includes a character outside the basic plane, so surrogate pairs have to survive
// the trip in both byte orders.
TEST(TidyCharset, Utf16AndEightBitRawOutputDecode)
{
    const QString text = QString::fromUtf8("caf\u00e9 \U0001F370");
    for (const char* name : { "utf16le", "utf16be", "utf16" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(
            TidyCharset::decode(TidyCharset::encode(text, name), name).toStdString(), text.toStdString());
    }
    // Raw output of an 8-bit page is not UTF-8: each byte stands for itself.
    EXPECT_EQ(TidyCharset::decode("caf\xe9", "raw"), QString::fromUtf8("caf\u00e9"));
}
