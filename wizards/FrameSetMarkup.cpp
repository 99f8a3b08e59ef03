/*
 * Turns the wizard's counts, names and switches into nested FRAMESET text, and reads the count
 * boxes those numbers come from. groupsOf and framesOf hold each count to its range for both
 * frameCount and frameSetMarkup, so the number reported equals the number of FRAME lines written.
 */
#include "wizards/FrameSetMarkup.h"

#include "kit/WindowHelpers.h"

int countFromText(const QString& text, int minimum, int maximum)
{
    // With limits 2 and 3, "7" gives 3 and "1" gives 2.
    return qBound(minimum, vbValInt(text), maximum);
}

QString countAfterArrow(const QString& text, bool up, int minimum, int maximum)
{
    // Not clamped: with a maximum of 3, "7" stays 7 on an up click.
    int value = vbValInt(text);
    if (up && value < maximum)
        ++value;
    else if (!up && value > minimum)
        --value;
    return QString::number(value);
}

namespace {

using Options = FrameSetOptions;

int groupsOf(const Options& o)
{
    return qBound(Options::kMinGroups, o.groups, Options::kMaxGroups);
}

int framesOf(const Options& o, int group)
{
    // The group must come from a loop bounded by groupsOf, which keeps the index inside the array.
    return qBound(Options::kMinFrames, o.frames[group], Options::kMaxFrames);
}

// The star takes what the percentages leave, so thirds need not add up to 100. Counts other than 3
// read as two parts.
QString sizeList(int parts)
{
    return parts == 3 ? QStringLiteral("33%,33%,*") : QStringLiteral("50%,*");
}

QString quoted(const QString& value)
{
    return u'"' + value + u'"';
}

} // namespace

int FrameSetOptions::frameCount() const
{
    int total = 0;
    for (int g = 0; g < groupsOf(*this); ++g)
        total += framesOf(*this, g);
    return total;
}

GeneratedText frameSetMarkup(const FrameSetOptions& options, const CaseSettings& cases, const QString& indent)
{
    const QChar lf = u'\n';
    // Rows divide the outer frame set by " rows" and each row by " cols";
    // columns the other way round.
    const QString across = AttributeCase(QStringLiteral(" cols"), cases);
    const QString down = AttributeCase(QStringLiteral(" rows"), cases);
    // For columns the outer tag reads rows ="100%" cols ="50%,*"; for rows the two names swap.
    const QString& fixed = options.columns ? down : across;
    const QString& dividing = options.columns ? across : down;
    // Inner sets divide along the direction the outer set leaves whole.
    const QString& inner = fixed;
    const QString frameSetStart = ElementCase(QStringLiteral("<FRAMESET"), cases);
    const QString frameSetEnd = ElementCase(QStringLiteral("</FRAMESET>"), cases);

    const QString frameStart = indent + indent + ElementCase(QStringLiteral("<FRAME"), cases)
        + AttributeCase(QStringLiteral(" name="), cases);
    // Begins with the quote that closes the name, so the name itself never passes through the case
    // helpers.
    const QString frameMiddle = u'"' + AttributeCase(QStringLiteral(" src="), cases) + QStringLiteral("\"\"")
        + AttributeCase(QStringLiteral(" scrolling="), cases) + quoted(options.scrolling)
        + (options.noResize ? AttributeCase(QStringLiteral(" noresize"), cases) : QString()) + u'>' + lf;
    // Runs on across groups: with 2 and 1 frames, the second group's frame takes names[2].
    int next = 0;
    auto frameLine = [&] {
        const QString name = next < options.names.size() ? options.names[next] : QString();
        ++next;
        return frameStart + u'"' + name + frameMiddle;
    };

    const int groups = groupsOf(options);
    QString text = frameSetStart + fixed + QStringLiteral(" =") + quoted(QStringLiteral("100%")) + dividing
        + QStringLiteral(" =") + quoted(sizeList(groups)) + u'>' + lf;
    for (int g = 0; g < groups; ++g) {
        const int frames = framesOf(options, g);
        if (frames == 1) {
            text += frameLine();
            continue;
        }
        text += indent + frameSetStart + inner + QStringLiteral(" =") + quoted(sizeList(frames)) + u'>' + lf;
        for (int f = 0; f < frames; ++f)
            text += frameLine();
        text += indent + frameSetEnd + lf;
    }
    text += frameSetEnd + lf;

    GeneratedText result;
    result.text = text;
    result.caretBackOffset = 0;
    return result;
}
