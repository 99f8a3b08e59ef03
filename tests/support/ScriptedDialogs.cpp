/*
 * Stands in for the real dialogs by matching each request against a queue of prepared answers.
 * Every dialog method first records what was asked, then calls take() for the front entry, and
 * turns that entry into the result the program expects. Problems are reported as non-fatal test
 * failures, so the program under test always gets some answer and carries on. Providers can be
 * nested, but must be destroyed in the reverse order of their creation, because each one restores
 * its predecessor.
 */
#include "support/ScriptedDialogs.h"

#include <QPrinter>
#include <gtest/gtest.h>

namespace {

// Remembers which provider is current, so nesting restores correctly.
Dialogs::Provider* g_current = nullptr;

const char* answerName(Dialogs::Answer answer)
{
    switch (answer) {
    case Dialogs::Answer::OK:
        return "OK";
    case Dialogs::Answer::Cancel:
        return "Cancel";
    case Dialogs::Answer::Yes:
        return "Yes";
    case Dialogs::Answer::No:
        return "No";
    case Dialogs::Answer::Retry:
        return "Retry";
    case Dialogs::Answer::Abort:
        return "Abort";
    case Dialogs::Answer::Ignore:
        return "Ignore";
    }
    return "?";
}

} // namespace

const char* toString(ScriptedDialogs::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::Kind::Message:
        return "message box";
    case ScriptedDialogs::Kind::File:
        return "file dialog";
    case ScriptedDialogs::Kind::Color:
        return "colour dialog";
    case ScriptedDialogs::Kind::Font:
        return "font dialog";
    case ScriptedDialogs::Kind::Print:
        return "print dialog";
    case ScriptedDialogs::Kind::Folder:
        return "folder dialog";
    }
    return "dialog";
}

// The outermost instance finds no predecessor, so its destructor passes null to setProvider().
ScriptedDialogs::ScriptedDialogs()
    : m_previous(g_current)
{
    g_current = this;
    Dialogs::setProvider(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // One failure is added for each leftover entry, so a test with two unused answers reports
    // both. ADD_FAILURE does not return or throw, which keeps it usable in a destructor.
    for (const Entry& entry : m_queue) {
        ADD_FAILURE() << "an answer for a " << toString(entry.kind) << " was never used"
                      << (entry.expectedText.isEmpty()
                                 ? std::string()
                                 : " (expected text: \"" + entry.expectedText.toStdString() + "\")");
    }
    g_current = m_previous;
    Dialogs::setProvider(m_previous);
}

// An empty expected string switches that check off, so this cannot be used to demand an empty text
// or title.
void ScriptedDialogs::answerMessage(
    Dialogs::Answer answer, const QString& expectedText, const QString& expectedTitle)
{
    Entry& entry = enqueue(Kind::Message);
    entry.answer = answer;
    entry.expectedText = expectedText;
    entry.expectedTitle = expectedTitle;
}

void ScriptedDialogs::answerMessageContaining(Dialogs::Answer answer, const QString& part)
{
    answerMessage(answer, part);
    // The entry just queued is at the back, so the flag lands on it and not on an older answer.
    m_queue.back().textIsPart = true;
}

// A handler replaces all the checks: its answer is returned as it is, even when the box has no
// such button.
void ScriptedDialogs::answerMessageWith(
    std::function<Dialogs::Answer(const Dialogs::MessageBoxRequest&)> handler)
{
    enqueue(Kind::Message).handler = std::move(handler);
}

void ScriptedDialogs::answerFile(const QStringList& paths, int filterIndex)
{
    Entry& entry = enqueue(Kind::File);
    entry.paths = paths;
    entry.filterIndex = filterIndex;
}

void ScriptedDialogs::cancelFile()
{
    enqueue(Kind::File).cancelled = true;
}

void ScriptedDialogs::answerColor(const QColor& color)
{
    enqueue(Kind::Color).color = color;
}

void ScriptedDialogs::cancelColor()
{
    enqueue(Kind::Color).cancelled = true;
}

void ScriptedDialogs::answerFont(const QFont& font)
{
    enqueue(Kind::Font).font = font;
}

void ScriptedDialogs::cancelFont()
{
    enqueue(Kind::Font).cancelled = true;
}

void ScriptedDialogs::answerPrint(bool confirmed, int copies)
{
    Entry& entry = enqueue(Kind::Print);
    entry.confirmed = confirmed;
    entry.copies = copies;
}

void ScriptedDialogs::answerFolder(const QString& folder)
{
    enqueue(Kind::Folder).folder = folder;
}

void ScriptedDialogs::cancelFolder()
{
    enqueue(Kind::Folder).cancelled = true;
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const Shown& shown : m_shown) {
        if (shown.kind == Kind::Message)
            texts += shown.text;
    }
    return texts;
}

// The reference is for filling in the entry at once. Further push_back calls on a deque leave it
// valid, but it dangles once take() removes the entry.
ScriptedDialogs::Entry& ScriptedDialogs::enqueue(Kind kind)
{
    m_queue.push_back(Entry {});
    m_queue.back().kind = kind;
    return m_queue.back();
}

// A dialog of the wrong kind does not use up the answer. With a File and then a Message answer
// queued, a colour dialog fails the test and both entries stay, so a file dialog after it still
// gets its paths.
std::optional<ScriptedDialogs::Entry> ScriptedDialogs::take(Kind kind, const QString& what)
{
    if (m_queue.empty()) {
        ADD_FAILURE() << "unexpected " << toString(kind) << ": \"" << what.toStdString()
                      << "\" (no answer queued); answered Cancel";
        return std::nullopt;
    }
    if (m_queue.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << toString(kind) << ": \"" << what.toStdString()
                      << "\" while the next queued answer is for a " << toString(m_queue.front().kind)
                      << "; answered Cancel";
        return std::nullopt;
    }
    // Copied out and removed before use, so a handler may queue more answers or bring up another
    // dialog, which then sees the next entry.
    Entry entry = m_queue.front();
    m_queue.pop_front();
    return entry;
}

Dialogs::Answer ScriptedDialogs::messageBox(const Dialogs::MessageBoxRequest& request)
{
    Shown shown;
    shown.kind = Kind::Message;
    shown.text = request.text;
    shown.title = Dialogs::effectiveTitle(request.title);
    shown.message = request;
    // Recorded before an answer is looked for, so unexpected boxes are listed too and a handler
    // finds its own box in lastShown().
    m_shown += shown;

    const QList<Dialogs::Answer> buttons = Dialogs::buttonsOf(request.buttons);
    // The answer for a box that has no usable entry: what Escape would give, or the last button
    // when Escape gives nothing.
    const Dialogs::Answer fallback = Dialogs::escapeAnswer(request.buttons).value_or(buttons.last());
    const std::optional<Entry> entry = take(Kind::Message, request.text);
    if (!entry)
        return fallback;
    if (entry->handler)
        return entry->handler(request);
    // A mismatch marks the test as failed, but the queued answer is still returned below.
    if (!entry->expectedText.isEmpty()) {
        if (entry->textIsPart) {
            EXPECT_TRUE(request.text.contains(entry->expectedText))
                << "message box text \"" << request.text.toStdString() << "\" lacks \""
                << entry->expectedText.toStdString() << "\"";
        } else {
            EXPECT_EQ(entry->expectedText.toStdString(), request.text.toStdString()) << "message box text";
        }
    }
    if (!entry->expectedTitle.isEmpty()) {
        EXPECT_EQ(entry->expectedTitle.toStdString(), shown.title.toStdString())
            << "title of the message box \"" << request.text.toStdString() << "\"";
    }
    // An answer the box does not offer could send the program down a path no user can reach. Retry
    // queued for a box with only OK fails the test and returns the fallback.
    if (!buttons.contains(entry->answer)) {
        ADD_FAILURE() << "the queued answer " << answerName(entry->answer)
                      << " is not a button of the message box \"" << request.text.toStdString() << "\"";
        return fallback;
    }
    return entry->answer;
}

Dialogs::FileDialogResult ScriptedDialogs::fileDialog(const Dialogs::FileDialogRequest& request)
{
    Shown shown;
    shown.kind = Kind::File;
    shown.text = request.title;
    shown.title = request.title;
    shown.file = request;
    m_shown += shown;

    Dialogs::FileDialogResult result;
    // A cancelled dialog hands back the filter index it was asked with.
    result.filterIndex = request.filterIndex;
    const std::optional<Entry> entry = take(Kind::File, request.title);
    if (!entry || entry->cancelled)
        return result;
    // The failure does not stop the answer; all the paths are still returned.
    if (entry->paths.size() > 1 && !request.multiSelect)
        ADD_FAILURE() << "several files answered to a file dialog without multi-select";
    result.cancelled = false;
    result.paths = entry->paths;
    // An index of 0 means none was given. If the request has 1, an answer of 2 returns 2 and an
    // answer of 0 leaves 1.
    if (entry->filterIndex > 0)
        result.filterIndex = entry->filterIndex;
    return result;
}

std::optional<QColor> ScriptedDialogs::colorDialog(const QColor& initial, QWidget*)
{
    Shown shown;
    shown.kind = Kind::Color;
    shown.initialColor = initial;
    m_shown += shown;
    // The colour's name, in the form #rrggbb, only identifies the dialog in a failure message.
    const std::optional<Entry> entry = take(Kind::Color, initial.name());
    if (!entry || entry->cancelled)
        return std::nullopt;
    return entry->color;
}

std::optional<QFont> ScriptedDialogs::fontDialog(const Dialogs::FontRequest& request)
{
    Shown shown;
    shown.kind = Kind::Font;
    shown.initialFont = request.initial;
    m_shown += shown;
    const std::optional<Entry> entry = take(Kind::Font, request.initial.family());
    if (!entry || entry->cancelled)
        return std::nullopt;
    return entry->font;
}

// There is no printer here, so only the confirmation counts and a queued copy count is ignored.
bool ScriptedDialogs::printDialog(QWidget*)
{
    Shown shown;
    shown.kind = Kind::Print;
    m_shown += shown;
    const std::optional<Entry> entry = take(Kind::Print, QStringLiteral("Print"));
    return entry && entry->confirmed;
}

bool ScriptedDialogs::printSetup(QPrinter& printer, int flags, QWidget*)
{
    Shown shown;
    shown.kind = Kind::Print;
    shown.printFlags = flags;
    // Read before the answer is applied, so the record holds the count the program had set.
    shown.printCopies = printer.copyCount();
    m_shown += shown;
    const std::optional<Entry> entry = take(Kind::Print, QStringLiteral("Print"));
    // Without a confirmed answer the printer is left untouched.
    if (!entry || !entry->confirmed)
        return false;
    printer.setCopyCount(entry->copies);
    return true;
}

std::optional<QString> ScriptedDialogs::folderDialog(const Dialogs::FolderRequest& request)
{
    Shown shown;
    shown.kind = Kind::Folder;
    shown.text = request.title;
    shown.title = request.title;
    shown.folder = request;
    m_shown += shown;
    const std::optional<Entry> entry = take(Kind::Folder, request.title);
    if (!entry || entry->cancelled)
        return std::nullopt;
    // An empty folder queued with answerFolder() still counts as a choice; only nullopt means
    // cancelled.
    return entry->folder;
}
