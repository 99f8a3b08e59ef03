#pragma once
// The words of a page that a spell check looks at. Markup is never offered:
// tags (and comments, declarations, processing instructions), character
// references, the contents of SCRIPT and STYLE elements, and tokens with a
// digit in them ("h1", "2nd", "0A14C8") are passed over. A word is a run of
// letters, with apostrophes kept inside it ("don't"); anything else ends it.
//
// A "<" starts markup only when a letter, "/", "!" or "?" follows it, so the
// text of "a < b" is still checked; markup left open runs to the end.
#include <QStringView>
#include <vector>

struct WordSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const WordSpan&) const = default;
};

std::vector<WordSpan> pageWords(QStringView text);
