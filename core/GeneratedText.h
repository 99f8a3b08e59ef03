#pragma once
// What a generator hands to the insertion service: the text to put at the
// caret and how far the caret goes back from the end of the insertion, in
// editing-box positions (a line break counts two).
#include <QString>

struct GeneratedText {
    QString text;
    int caretBackOffset = 0;
    bool operator==(const GeneratedText&) const = default;
};
