#pragma once
// Searching and replacing text, as pure functions of the text, and the
// values the find dialogs share.
//
// Case-blind comparison folds one character at a time with upperLetters'
// mapping, which keeps every length, so an offset found in the folded text is
// the offset in the original ("ß" stays one character; QString::toUpper would
// make it two and shift every hit after it).
//
// Replace All is one scan: hits are taken leftmost first and never overlap,
// and the output is built from the original text and the hits, so every
// character outside a hit keeps its case. The scan can carry a list of line
// breaks along (a file's own break after each line), so that a hit that adds
// or removes lines leaves the break of every other line where it was.
#include "platform/TextFile.h"

#include <QList>
#include <QString>
#include <QStringView>

// ---- the values the find dialogs share (they outlive the dialogs) ----

// The text searched for; copied from Find What before every search.
extern QString FindText;
// The replacement of the replace-all commands.
extern QString ReplaceText;
// 0 case-blind, 1 (or any non-zero value) case-sensitive.
extern int MatchCase;
// Set whenever the search changes; cleared by every FindNext.
extern bool NewSearch;
// Single replacements made since the last report of FindNext.
extern int ReplaceCount;
// The last message shown and its answer.
extern QString PromptText;
extern int PromptAnswer;
// The advanced dialog's last Replace With text and its whole log.
extern QString ExtReplaceText;
extern QString FindReplaceLog;

// ---- search ----

// The first position at or after `from` where `find` occurs in `text`, or -1.
// An empty `find` is never found; a hit must end inside the text.
qsizetype findOccurrence(QStringView text, QStringView find, qsizetype from, bool matchCase);

// Where FindNext starts: one past the caret when the search goes on from the
// place it last stopped (no new search, caret still where it was recorded),
// else at the caret.
qsizetype searchStart(qsizetype caret, qsizetype lastFindCaret, bool newSearch);

// The report of a search that found nothing more, after `replaced` single
// replacements (or of a Replace All that made that many).
QString findReportText(const QString& findText, int replaced);

// Every break of `text` (a lone CR, a lone LF or CR LF) as CR LF: how a break
// typed in a box stands for the documents' own.
QString withCrLfBreaks(const QString& text);

// ---- replace all ----

struct ReplaceAllResult {
    QString text;
    int count = 0;
    // The breaks of the output, when breaks were carried.
    QList<LineBreak> breaks;
};

// The one scan. A hit is `find` at a position (folded when !matchCase); the
// output takes `replacement` for each hit and the text's own characters
// elsewhere. An empty text or find gives the text unchanged and 0.
ReplaceAllResult replaceAllOccurrences(
    const QString& text, const QString& find, const QString& replacement, bool matchCase);

// The same, carrying `breaks` (one per break of `text`: CR LF, a lone CR and
// a lone LF each count as one) along: a break copied from the text keeps its
// entry, a break inside a hit loses it, a break of the replacement gets
// `newBreak`.
ReplaceAllResult replaceAllOccurrences(const QString& text, const QList<LineBreak>& breaks,
    LineBreak newBreak, const QString& find, const QString& replacement, bool matchCase);

// The case-sensitive scan over `text` in place; returns the count.
int ReplaceAllInText(QString& text, const QString& find, const QString& replacement);
