// Undo over whole edit sequences, as a user makes them: after every step of
// a sequence, Ctrl+Z must give the text just before the last change (at the
// granularity of line changes) and never a text the document did not have.
// Each prefix of a sequence is replayed on a freshly loaded document and
// then undone once, so every step is checked with the history it leaves.
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Undo.h"
#include "editor/FileMenu.h"
#include "editor/Register.h"
#include "editor/TagSettingsMenu.h"
#include "platform/editbox/RichTextBox.h"
#include "support/ScriptedDialogs.h"
#include "testkit/EditorFixture.h"

#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace {

class UndoSequence : public EditorFixture {
protected:
    struct Step {
        const char* what;
        std::function<void(UndoSequence&)> act;
        // What Ctrl+Z shows right after this step.
        QString undoGives;
    };
    struct Sequence {
        const char* name;
        QString initial;
        int caret;
        ColorCodingLevel level;
        std::vector<Step> steps;
    };

    void SetUp() override
    {
        EditorFixture::SetUp();
        registerEditor();
        ElementsUpper = false;
        ASSERT_TRUE(dir.isValid());
    }

    // Replays every prefix of the sequence and undoes once after it.
    void check(const Sequence& sequence)
    {
        for (size_t upTo = 0; upTo < sequence.steps.size(); ++upTo) {
            setLevel(sequence.level);
            load(sequence.initial, sequence.caret);
            setDocumentCaption(ActiveDocument, dir.filePath(QStringLiteral("page.htm")));
            QStringList had { box->Text() };
            for (size_t i = 0; i <= upTo; ++i) {
                sequence.steps[i].act(*this);
                had << box->Text();
            }
            const Step& last = sequence.steps[upTo];
            drive->key(Qt::Key_Z, Qt::ControlModifier);
            const QString shown = box->Text();
            EXPECT_EQ(shown.toStdString(), last.undoGives.toStdString())
                << sequence.name << ": Undo after step " << upTo + 1 << " (" << last.what << ")";
            EXPECT_TRUE(had.contains(shown))
                << sequence.name << ": Undo after " << last.what << " shows a text the document never had";
            // Undo is offered exactly when it would change the text.
            const QString before = box->Text();
            const bool offered = undoEnabled();
            drive->key(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(offered, box->Text() != before) << sequence.name << " after " << last.what;
        }
    }

    // ---- steps ----
    static Step type(const char* text, QString undoGives)
    {
        return { text, [t = QString::fromUtf8(text)](UndoSequence& f) { f.drive->type(t); }, undoGives };
    }
    static Step enter(QString undoGives)
    {
        return { "Enter", [](UndoSequence& f) { f.drive->key(Qt::Key_Return); }, undoGives };
    }
    // Selects the `count` characters before the caret and cuts them.
    static Step cut(int count, QString undoGives)
    {
        return { "Cut",
            [count](UndoSequence& f) {
                for (int i = 0; i < count; ++i)
                    f.drive->key(Qt::Key_Left, Qt::ShiftModifier);
                f.drive->key(Qt::Key_X, Qt::ControlModifier);
            },
            undoGives };
    }
    static Step paste(const char* text, QString undoGives)
    {
        return { "Paste", [t = QString::fromUtf8(text)](UndoSequence& f) { f.drive->paste(t); }, undoGives };
    }
    // A generator's insertion at the caret, which ends inside the new element.
    static Step insert(QString undoGives)
    {
        return { "insert",
            [](UndoSequence&) {
                WorkText = QStringLiteral("<B></B>");
                CaretBackOffset = 4;
                InsertGeneratedText();
                CaretBackOffset = 0;
            },
            undoGives };
    }
    static Step convert(QString undoGives)
    {
        return { "Convert Elements", [](UndoSequence&) { mnuOptionsTagItem_Click(7); }, undoGives };
    }
    static Step undo(QString undoGives)
    {
        return { "Undo", [](UndoSequence& f) { f.drive->key(Qt::Key_Z, Qt::ControlModifier); }, undoGives };
    }
    static Step clickEnd(QString undoGives)
    {
        return { "click at the end", [](UndoSequence& f) { f.drive->clickAt(f.box->TextLength()); },
            undoGives };
    }
    static Step clickAt(int position, QString undoGives)
    {
        return { "click", [position](UndoSequence& f) { f.drive->clickAt(position); }, undoGives };
    }
    static Step del(QString undoGives)
    {
        return { "Delete", [](UndoSequence& f) { f.drive->key(Qt::Key_Delete); }, undoGives };
    }
    static Step closeAllCancelled(QString undoGives)
    {
        return { "Close All, cancelled",
            [](UndoSequence&) {
                ScriptedDialogs dialogs;
                dialogs.answerMessage(Dialogs::Answer::Cancel);
                EditorForm->mnuFileItem_Click(10);
                EXPECT_FALSE(ProceedFlag);
            },
            undoGives };
    }
    static Step saveAll(QString undoGives)
    {
        return { "Save All", [](UndoSequence&) { EditorForm->mnuFileItem_Click(7); }, undoGives };
    }

    QTemporaryDir dir;
};

TEST_F(UndoSequence, EachUndoReturnsToTheTextBeforeTheLastChange)
{
    const QString nl = QStringLiteral("\r\n");
    const QString first = QStringLiteral("first") + nl;
    const QString tagged = first + QStringLiteral("abc XY<B>b</B>");
    const std::vector<Sequence> sequences = {
        { "cut, paste, insert, convert, undo, then file commands", QString(), 0, ColorCodingLevel::Full,
            {
                type("first", QString()),
                enter(QString()),
                type("abc def", first),
                // The cut text comes back, with what was typed before it.
                cut(3, first + QStringLiteral("abc def")),
                paste("XY", first + QStringLiteral("abc ")),
                insert(first + QStringLiteral("abc XY")),
                type("b", first + QStringLiteral("abc XY<B></B>")),
                convert(tagged),
                undo(first + QStringLiteral("abc XY<B></B>")),
                clickEnd(first + QStringLiteral("abc XY<B></B>")),
                // An edit after an Undo stacks on the text it restored.
                type("c", tagged),
                // The history restarts from the text as it stands: nothing to undo.
                closeAllCancelled(tagged + QStringLiteral("c")),
                enter(tagged + QStringLiteral("c")),
                type("d", tagged + QStringLiteral("c") + nl),
                saveAll(tagged + QStringLiteral("c") + nl + QStringLiteral("d")),
            } },
        { "an edit after Undo is undone by the next Undo", QString(), 0, ColorCodingLevel::Full,
            {
                type("a", QString()),
                enter(QString()),
                type("b", QStringLiteral("a") + nl),
                enter(QStringLiteral("a") + nl),
                undo(QString()),
                type("c", QStringLiteral("a") + nl),
                enter(QStringLiteral("a") + nl),
                undo(QString()),
                undo(QString()),
            } },
        { "no step repeats the text on top", QStringLiteral("<p>"), 3, ColorCodingLevel::None,
            {
                type("ab", QStringLiteral("<p>")),
                insert(QStringLiteral("<p>ab")),
                clickEnd(QStringLiteral("<p>ab")),
                clickAt(0, QStringLiteral("<p>ab")),
                del(QStringLiteral("<p>ab<B></B>")),
                del(QStringLiteral("p>ab<B></B>")),
                undo(QStringLiteral("<p>ab<B></B>")),
            } },
    };
    for (const Sequence& sequence : sequences)
        check(sequence);
}

} // namespace

namespace {

// Line changes on a page of many lines, more of them than a history keeps
// between whole copies, some typed and taken back before the line is left:
// Undo after Undo walks back through every text the line changes left, in
// order, down to the page as loaded.
TEST_F(UndoSequence, ManyLineChangesAreUndoneOneByOneInOrder)
{
    QString page;
    for (int i = 0; i < 30; ++i)
        page += QStringLiteral("<p class=\"c\">line %1</p>\r\n").arg(i);
    for (const ColorCodingLevel level : { ColorCodingLevel::Full, ColorCodingLevel::None }) {
        setLevel(level);
        load(page, 0);
        QStringList texts { box->Text() };
        for (int step = 0; step < 45; ++step) {
            drive->clickAt(box->LineIndex((step * 7) % 30) + 3);
            drive->type(QStringLiteral("x"));
            if (step % 5 == 4) {
                // Typed and taken back: leaving the line leaves the text as it was.
                drive->key(Qt::Key_Backspace);
                drive->clickAt(box->LineIndex((step * 7 + 3) % 30));
            } else {
                drive->key(Qt::Key_Return);
            }
            if (box->Text() != texts.last())
                texts << box->Text();
        }
        for (qsizetype back = texts.size() - 2; back >= 0; --back) {
            drive->key(Qt::Key_Z, Qt::ControlModifier);
            ASSERT_EQ(box->Text().toStdString(), texts[back].toStdString())
                << "level " << int(level) << ", Undo number " << texts.size() - 1 - back;
        }
        EXPECT_FALSE(undoEnabled()) << "level " << int(level);
    }
}

} // namespace
