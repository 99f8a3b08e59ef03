/*
 * Holds the fixed table behind the characters palette and finds an entry by its number. The
 * palette walks the table in order to lay out its grid, then uses the number to get from a clicked
 * cell back to the reference it writes. Position and number agree for the first 84 entries and
 * part in the last row.
 */
#include "elements/CharacterCells.h"

namespace elements {

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid.
const std::array<SpecialCharacter, kSpecialColumns * kSpecialRows>& specialCharacters()
{
// A macro because QStringLiteral needs the literal itself, which a function parameter could not
// supply. In the table below, an entry too many does not compile, but a missing one does: the
// array is then filled up with empty cells numbered 0, and the palette would put a blank box in
// slot 0. The text "tm" is also compared by the palette to choose a smaller font, so the two must
// change together.
#define C(shown, entity, index)                                                                              \
    SpecialCharacter                                                                                         \
    {                                                                                                        \
        QStringLiteral(shown), QStringLiteral(entity), index                                                 \
    }
    // The soft hyphen shows as a hyphen: Qt draws U+00AD only where it breaks a line.
    static const std::array<SpecialCharacter, kSpecialColumns* kSpecialRows> cells = { {
        C("\u00C1", "&Aacute;", 0),
        C("\u00E1", "&aacute;", 1),
        C("\u00C2", "&Acirc;", 2),
        C("\u00E2", "&acirc;", 3),
        C("\u00C6", "&AElig;", 4),
        C("\u00E6", "&aelig;", 5),
        C("\u00C0", "&Agrave;", 6),
        C("\u00E0", "&agrave;", 7),
        C("\u00C5", "&Aring;", 8),
        C("\u00E5", "&aring;", 9),
        C("\u00C3", "&Atilde;", 10),
        C("\u00E3", "&atilde;", 11),
        C("\u00C4", "&Auml;", 12),
        C("\u00E4", "&auml;", 13),
        C("\u00C7", "&Ccedil;", 14),
        C("\u00E7", "&ccedil;", 15),
        C("\u00C9", "&Eacute;", 16),
        C("\u00E9", "&eacute;", 17),
        C("\u00CA", "&Ecirc;", 18),
        C("\u00EA", "&ecirc;", 19),
        C("\u00C8", "&Egrave;", 20),
        C("\u00E8", "&egrave;", 21),
        C("\u00CB", "&Euml;", 22),
        C("\u00EB", "&euml;", 23),
        C("\u00CD", "&Iacute;", 24),
        C("\u00ED", "&iacute;", 25),
        C("\u00CE", "&Icirc;", 26),
        C("\u00EE", "&icirc;", 27),
        C("\u00CC", "&Igrave;", 28),
        C("\u00EC", "&igrave;", 29),
        C("\u00CF", "&Iuml;", 30),
        C("\u00EF", "&iuml;", 31),
        C("\u00D1", "&Ntilde;", 32),
        C("\u00F1", "&ntilde;", 33),
        C("\u00D3", "&Oacute;", 34),
        C("\u00F3", "&oacute;", 35),
        C("\u00D4", "&Ocirc;", 36),
        C("\u00F4", "&ocirc;", 37),
        C("\u00D2", "&Ograve;", 38),
        C("\u00F2", "&ograve;", 39),
        C("\u00D8", "&Oslash;", 40),
        C("\u00F8", "&oslash;", 41),
        C("\u00D5", "&Otilde;", 42),
        C("\u00F5", "&otilde;", 43),
        C("\u00D6", "&Ouml;", 44),
        C("\u00F6", "&ouml;", 45),
        C("\u00DA", "&Uacute;", 46),
        C("\u00FA", "&uacute;", 47),
        C("\u00DB", "&Ucirc;", 48),
        C("\u00FB", "&ucirc;", 49),
        C("\u00D9", "&Ugrave;", 50),
        C("\u00F9", "&ugrave;", 51),
        C("\u00DC", "&Uuml;", 52),
        C("\u00FC", "&uuml;", 53),
        C("\u00DD", "&Yacute;", 54),
        C("\u00FD", "&yacute;", 55),
        C("\u00FF", "&yuml;", 56),
        C("\u00A3", "&pound;", 57),
        C("\u00D0", "&ETH;", 58),
        C("\u00F0", "&eth;", 59),
        C("\u00DF", "&szlig;", 60),
        C("\u00FE", "&thorn;", 61),
        C("\u00BC", "&frac14;", 62),
        C("\u00BD", "&frac12;", 63),
        C("\u00BE", "&frac34;", 64),
        C("\u00B6", "&para;", 65),
        C("\u00B9", "&sup1;", 66),
        C("\u00B2", "&sup2;", 67),
        C("\u00B3", "&sup3;", 68),
        C("\u00B7", "&middot;", 69),
        C("\u00AB", "&laquo;", 70),
        C("\u00BB", "&raquo;", 71),
        C("<", "&lt;", 72),
        C(">", "&gt;", 73),
        C("&", "&amp;", 74),
        C("\"", "&quot;", 75),
        C("-", "&shy;", 76),
        C("sp", "&nbsp;", 77),
        C("\u00A9", "&copy;", 78),
        C("\u00AE", "&reg;", 79),
        C("tm", "&#153;", 80),
        C("\u00A2", "&cent;", 81),
        C("\u00B1", "&plusmn;", 82),
        C("\u00B0", "&deg;", 83),
        C("\u00BF", "&iquest;", 89),
        C("\u00A1", "&iexcl;", 88),
        C("\u00B5", "&micro;", 87),
        C("\u00AF", "&macron;", 86),
        C("\u00A7", "&sect;", 84),
        C("\u00A8", "&uml;", 85),
    } };
#undef C
    return cells;
}

// Searches by number, not by position: 84 finds the section sign, which stands at position 88,
// while position 84 holds the inverted question mark.
const SpecialCharacter* specialCharacter(int index)
{
    for (const SpecialCharacter& cell : specialCharacters())
        if (cell.index == index)
            return &cell;
    // Reached for -1 too, the palette's value before the first click, so its insert handler writes
    // nothing then.
    return nullptr;
}

} // namespace elements
