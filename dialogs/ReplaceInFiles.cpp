#include "dialogs/ReplaceInFiles.h"

#include "dialogs/FindReplace.h"
#include "platform/TextFile.h"

FileReplaceOutcome replaceInFile(
    const QString& path, const QString& find, const QString& replacement, bool matchCase)
{
    FileReplaceOutcome outcome;
    ReadTextResult read = readTextFile(path);
    if (!read) {
        outcome.status = FileReplaceOutcome::Status::ReadFailed;
        outcome.error = read.error;
        return outcome;
    }
    const TextFormat& format = read.document.format;
    ReplaceAllResult replaced = replaceAllOccurrences(
        read.document.text, format.breaks, format.commonBreak, find, replacement, matchCase);
    outcome.count = replaced.count;
    if (replaced.count == 0)
        return outcome;
    TextFormat written = format;
    written.breaks = std::move(replaced.breaks);
    const SaveTextResult saved = saveTextFile(path, replaced.text, written);
    if (!saved) {
        outcome.status = FileReplaceOutcome::Status::WriteFailed;
        outcome.error = saved.error;
        return outcome;
    }
    outcome.status = FileReplaceOutcome::Status::Replaced;
    outcome.characterReferences = saved.replacedCharacters;
    return outcome;
}
