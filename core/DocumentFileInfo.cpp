/*
 * Joins two stores into one file format: a map from slot to encoding, mark and common break, and
 * the box's line states for the break after each line. Setting a format fills both, reading merges
 * them, and forgetting a slot erases just the map entry.
 */
#include "core/DocumentFileInfo.h"

#include "core/EditorShell.h"
#include "core/Globals.h"
#include "platform/editbox/RichTextBox.h"

#include <QPointer>
#include <map>

namespace {

struct Record {
    // Becomes null when the box is destroyed, so an old record cannot match a later box in the
    // same slot.
    QPointer<RichTextBox> box;
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
    LineBreak commonBreak = LineBreak::Lf;
};

std::map<int, Record>& records()
{
    static std::map<int, Record> map;
    return map;
}

RichTextBox* boxOf(int slot)
{
    return Shell ? Shell->txtEdit[slot] : nullptr;
}

bool isBreakState(int state)
{
    return state >= int(LineBreak::CrLf) && state <= int(LineBreak::Cr);
}

} // namespace

QVector<int> lineStatesFromBreaks(const QList<LineBreak>& breaks, int lineCount)
{
    // Lines beyond the list of breaks keep -1, surplus breaks are dropped, and a negative count
    // gives an empty result.
    QVector<int> states(qMax(0, lineCount), -1);
    const int n = qMin(int(breaks.size()), int(states.size()));
    for (int i = 0; i < n; ++i)
        states[i] = int(breaks[i]);
    return states;
}

QList<LineBreak> breaksFromLineStates(const QVector<int>& states, LineBreak common)
{
    QList<LineBreak> breaks;
    if (states.isEmpty())
        return breaks;
    breaks.reserve(states.size() - 1);
    // Three states give two breaks: CrLf, -1, -1 with a common Lf yields CrLf, Lf.
    for (int i = 0; i + 1 < states.size(); ++i)
        breaks.append(isBreakState(states[i]) ? LineBreak(states[i]) : common);
    return breaks;
}

void setDocumentFileFormat(int slot, const TextFormat& format)
{
    RichTextBox* box = boxOf(slot);
    if (!box)
        return;
    Record& record = records()[slot];
    record.box = box;
    record.encoding = format.encoding;
    record.byteOrderMark = format.byteOrderMark;
    record.commonBreak = format.commonBreak;
    box->setLineStates(lineStatesFromBreaks(format.breaks, box->document()->blockCount()));
}

TextFormat documentFileFormat(int slot)
{
    TextFormat format;
    RichTextBox* box = boxOf(slot);
    const auto found = records().find(slot);
    if (found != records().end() && box && found->second.box == box) {
        format.encoding = found->second.encoding;
        format.byteOrderMark = found->second.byteOrderMark;
        format.commonBreak = found->second.commonBreak;
    }
    // Runs after the record is merged, since stateless lines take its common break; without a
    // matching record they take the default one.
    if (box)
        format.breaks = breaksFromLineStates(box->lineStates(), format.commonBreak);
    return format;
}

void forgetDocumentFileFormat(int slot)
{
    records().erase(slot);
}
