/*
 * Walks the unknown words of a string or a text box and applies the answers the user gives. Word
 * positions come from pageWords() once, and a running shift corrects them as replacements change
 * the length. Each unknown word goes to the installed SpellPrompt, unless an earlier "change all"
 * answer already settles it. Changes are applied one by one, so cancelling keeps those already
 * made.
 */
#include "platform/spell/SpellChecker.h"

#include "platform/editbox/RichTextBox.h"
#include "platform/spell/PageWords.h"
#include "platform/spell/SpellPrompt.h"

#include <QHash>

SpellChecker::SpellChecker(QObject* parent)
    : QObject(parent)
{
}

SpellDictionary& SpellChecker::dictionary() const
{
    return m_dictionary ? *m_dictionary : SpellDictionary::shared();
}

SpellChecker::Outcome SpellChecker::Check()
{
    WordCount = 0;
    UnknownCount = 0;
    Error.clear();
    SpellDictionary& dict = dictionary();
    // When loading fails, both counts stay 0 and the text is not touched.
    if (!dict.load()) {
        Error = dict.error();
        return Outcome::NoDictionary;
    }
    RichTextBox* box = StringMode ? nullptr : TextControl;
    if (!StringMode && !box)
        return Outcome::Completed;

    // The words are found once in the text as it was; every change moves the
    // words after it by the change of length.
    QString text = StringMode ? Text : box->Text();
    const std::vector<WordSpan> words = pageWords(text);
    // Lives for this one check and compares exactly, so an answer for "teh" does not cover "Teh".
    QHash<QString, QString> changeAll;
    qsizetype shift = 0;
    for (const WordSpan& span : words) {
        ++WordCount;
        // If "alot" at 0 becomes "a lot", shift is 1 and a word found at 5 is now at 6.
        const qsizetype at = span.start + shift;
        const QString word = text.mid(at, span.length);
        if (dict.isKnown(word))
            continue;
        ++UnknownCount;
        if (!Interactive)
            continue;

        QString replacement;
        const auto remembered = changeAll.constFind(word);
        if (remembered != changeAll.constEnd()) {
            replacement = *remembered;
        } else {
            if (box) {
                box->setSelStart(int(at));
                box->setSelLength(int(span.length));
            }
            const SpellReply reply = spellPrompt().ask({ word, dict.suggestions(word) }, Owner);
            switch (reply.action) {
            case SpellReply::Action::Cancel:
                return Outcome::Cancelled;
            case SpellReply::Action::Ignore:
                // Inside this switch, continue goes on to the next word, while break goes on to
                // the replacement below.
                continue;
            case SpellReply::Action::IgnoreAll:
                dict.ignoreAll(word);
                continue;
            case SpellReply::Action::Add:
                dict.addWord(word);
                continue;
            case SpellReply::Action::ChangeAll:
                changeAll.insert(word, reply.replacement);
                [[fallthrough]];
            case SpellReply::Action::Change:
                replacement = reply.replacement;
                break;
            }
        }
        // An unchanged word raises no signal and leaves the box alone.
        if (replacement == word)
            continue;
        text.replace(at, span.length, replacement);
        if (box) {
            // The selection is set again because a remembered change never went through the one
            // made before asking.
            box->setSelStart(int(at));
            box->setSelLength(int(span.length));
            box->setSelText(replacement);
        } else {
            // Updated before the signal, so a listener that reads Text already sees this change.
            Text = text;
        }
        shift += replacement.size() - span.length;
        emit TextChanged();
    }
    return Outcome::Completed;
}
