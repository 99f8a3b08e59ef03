#pragma once
// Provisional until the window kit lands: generated markup and how far the
// caret moves back from its end.
#include "core/Globals.h"
#include "core/Render.h"

#include <QString>

struct GeneratedText {
    QString text;
    int caretBackOffset = 0;
    bool operator==(const GeneratedText&) const = default;
};

inline void InsertGeneratedText(const GeneratedText& generated)
{
    WorkText = generated.text;
    CaretBackOffset = generated.caretBackOffset;
    InsertGeneratedText();
}
