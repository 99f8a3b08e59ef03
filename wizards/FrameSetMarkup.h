#pragma once
// The frame set wizard's text, and the reading of its count boxes that the
// wizard's steps, its preview and the text all share.
#include "wizards/TableMarkup.h"

#include <array>

// A group is one row (rows orientation) or one column of the outer frame set.
struct FrameSetOptions {
    static constexpr int kMinGroups = 2;
    static constexpr int kMaxGroups = 3;
    static constexpr int kMinFrames = 1;
    static constexpr int kMaxFrames = 3;
    static constexpr int kMaxNames = kMaxGroups * kMaxFrames;

    bool columns = false; // false: the page is divided into rows
    int groups = 2;
    std::array<int, kMaxGroups> frames { 1, 1, 1 }; // frames in each group; beyond `groups` ignored
    // The name of frame j in document order; a missing entry is an empty name.
    QStringList names;
    QString scrolling = QStringLiteral("AUTO");
    bool noResize = false;

    // The number of frames written, with every count held to its range.
    int frameCount() const;
};

// The one reading of a count box: its leading number, held to [minimum,
// maximum]; a text without a number reads as the minimum. The boxes accept
// typing, and a count beyond its range would lay out boxes the preview does
// not have.
int countFromText(const QString& text, int minimum, int maximum);

// An arrow click on a count box: up adds one while the number is below
// `maximum`, down takes one while it is above `minimum`; the number is written
// back plain. A typed number beyond the range is stepped, not snapped ("7"
// goes down to "6"), and an unchanged one is written back too (" 3 " is "3").
QString countAfterArrow(const QString& text, bool up, int minimum, int maximum);

// One outer FRAMESET of 2 or 3 groups; a group of one frame is a FRAME line,
// a group of two or three an inner FRAMESET with its frames. Lines end with a
// line feed alone; frame lines always carry two indent units. Names and the
// scrolling text are written as given: no case, no trimming, no escaping.
// Counts out of range are held to it. The caret stays behind the text.
GeneratedText frameSetMarkup(
    const FrameSetOptions& options, const CaseSettings& caseSettings, const QString& indent);
