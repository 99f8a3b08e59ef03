// The one reading of colour numbers that the colour passes, the editing box
// and the tool windows share.
#include "core/Rtf.h"
#include "platform/VbColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

QColor palette(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active)
{
    return QGuiApplication::palette().color(group, role);
}

} // namespace

TEST(ColourNumbers, OneReadingOfStoredText)
{
    struct Case {
        const char* text;
        QColor colour;
    };
    const Case cases[] = {
        { "255", QColor(255, 0, 0) },
        { "&HFF", QColor(255, 0, 0) }, // hexadecimal as Val reads it: red, not black
        { "&hff0000", QColor(0, 0, 255) }, { " 65280 ", QColor(0, 255, 0) },
        { "16777215", QColor(255, 255, 255) }, { "1.6E3", QColor(0x40, 0x06, 0) }, // 1600
        { "2.5", QColor(2, 0, 0) }, // halves to even
        { "", QColor(0, 0, 0) }, { "not a colour", QColor(0, 0, 0) },
        { "99999999999", QColor(0, 0, 0) }, // beyond 32 bits
        { "-16776961", QColor(255, 0, 0) }, // 0xFF0000FF: a top byte that is no system colour is not read
        // System colours in each stored spelling: the desktop palette's colour.
        { "&H8000000F", palette(QPalette::Button) }, { "2147483663", palette(QPalette::Button) },
        { "-2147483633", palette(QPalette::Button) }, { "-2147483643", palette(QPalette::Base) },
        { "&H80000008", palette(QPalette::Text) }, { "&H80000012", palette(QPalette::ButtonText) },
        { "&H80000011", palette(QPalette::Text, QPalette::Disabled) },
        { "&H800000FF", palette(QPalette::Window) }, // an unknown index
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VbColor::fromText(QString::fromLatin1(c.text)).rgb(), c.colour.rgb()) << c.text;
        // The colour passes read the same components.
        EXPECT_EQ(Red(QString::fromLatin1(c.text)), c.colour.red()) << c.text;
        EXPECT_EQ(Green(QString::fromLatin1(c.text)), c.colour.green()) << c.text;
        EXPECT_EQ(Blue(QString::fromLatin1(c.text)), c.colour.blue()) << c.text;
    }
}

TEST(ColourNumbers, WrittenAsDecimalOfTheLowThreeBytes)
{
    EXPECT_EQ(VbColor::toText(QColor(255, 0, 0)), QStringLiteral("255"));
    EXPECT_EQ(VbColor::toText(QColor(0x12, 0x34, 0x56, 0x80)), QStringLiteral("5649426")); // alpha dropped
    EXPECT_EQ(VbColor::numberFromText(QStringLiteral("&H8000000F")), int(0x8000000Fu));
    for (int number : { 0, 255, 0x123456, 0xFFFFFF })
        EXPECT_EQ(VbColor::numberFromText(VbColor::toText(VbColor::toQColor(number))), number);
}

TEST(ColourNumbers, ColourTableOfTheCodingColours)
{
    RtfStyle style { QStringLiteral("Courier New"), QStringLiteral("10"),
        { QStringLiteral("0"), QStringLiteral("&HFF"), QStringLiteral("32768"), QStringLiteral("&H8000000F"),
            QStringLiteral("16711680") } };
    const auto entries = BuildColorTable(style);
    EXPECT_EQ(entries[1], QStringLiteral("\\red255\\green0\\blue0;"));
    const QColor face = palette(QPalette::Button);
    EXPECT_EQ(entries[3],
        QStringLiteral("\\red%1\\green%2\\blue%3;").arg(face.red()).arg(face.green()).arg(face.blue()));
}
