/*
 * Carries out three Tools menu commands on the active document's text box. Each command first asks
 * activeBox() for that box and ends without effect when there is none. Quick Start inserts text
 * that depends only on the case settings and the indent, the colour command writes a value over
 * the selection, and the spell check takes the selection first and then, if the user agrees, the
 * whole document. The modified mark is carried through the spell check as a plain value, so that
 * re-rendering the text does not decide it.
 */
#include "editor/ToolsMenu.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/StatusLine.h"
#include "editor/EditorWindow.h"
#include "kit/WindowHelpers.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"
#include "platform/LineBreak.h"
#include "platform/editbox/RichTextBox.h"
#include "platform/spell/SpellChecker.h"

#include <QCoreApplication>

namespace ToolsMenu {

namespace {

const QString kSpellTitle = QStringLiteral("Quorvel Spell Check");
// CC_RGBINIT: the colour dialog starts from the given colour.
constexpr int kColorFromGiven = 0x1;

// Null without a main window, so callers test the result before they use it.
RichTextBox* activeBox()
{
    return EditorForm ? EditorForm->txtEdit[ActiveDocument] : nullptr;
}

void selectRange(RichTextBox& box, int start, int length)
{
    // The length counts from the start position, so the start is set first.
    box.setSelStart(start);
    box.setSelLength(length);
}

} // namespace

GeneratedText quickStartText(const CaseSettings& s, const QString& indent)
{
    // Only markup pieces go through ElementCase and AttributeCase. Names, values and the DTD text
    // are joined on unchanged, so the case settings cannot alter them.
    auto tag = [&s](const char* piece) { return ElementCase(QString::fromLatin1(piece), s); };
    const QString name = AttributeCase(QStringLiteral(" name="), s);
    const QString content = AttributeCase(QStringLiteral(" content="), s);
    auto meta = [&](const QString& n, const QString& c) {
        return indent + tag("<META") + name + u'"' + n + u'"' + content + u'"' + c + u'"' + u'>' + kCrLf;
    };

    QString t;
    t += QStringLiteral("<!-- This document was created using Quorvel-->") + kCrLf;
    t += tag("<!DOCTYPE") + QStringLiteral(" HTML PUBLIC ")
        + QStringLiteral(
            "\"-//W3C//DTD HTML 4.0 Transitional//EN\" \"http://www.w3.org/TR/REC-html40/loose.dtd\">")
        + kCrLf;
    t += tag("<HTML>") + kCrLf + tag("<HEAD>") + kCrLf;
    t += indent + tag("<TITLE>") + QStringLiteral("Untitled") + tag("</TITLE>") + kCrLf;
    t += meta(QStringLiteral("generator"), QStringLiteral("Quorvel"));
    for (const char* n : { "author", "keywords", "description" })
        t += meta(QString::fromLatin1(n), QString());
    t += tag("</HEAD>") + kCrLf + tag("<BODY>") + kCrLf + kCrLf + kCrLf + tag("</BODY>") + kCrLf
        + tag("</HTML>");
    return { t, 19 };
}

QString colorValueText(int colourNumber)
{
    return htmlColorFromNumber(colourNumber);
}

void QuickStart()
{
    if (!activeBox())
        return;
    InsertGeneratedText(quickStartText(CaseSettings::current(), IndentString));
    setDocumentModified(ActiveDocument, true);
}

void ColorValue()
{
    RichTextBox* box = activeBox();
    if (!box)
        return;
    // CMDialog1 is shared with the settings window, so owner, colour and flags are set afresh for
    // this use. 255 is 0x0000FF with only the low, red byte set: the dialog starts on red, and
    // accepting that inserts "#FF0000".
    CMDialog1.Owner = EditorForm;
    CMDialog1.Color = 255;
    CMDialog1.Flags = kColorFromGiven;
    if (CMDialog1.ShowColor() != CommonDialog::Result::OK)
        return;
    // Straight into the box: the colour value is no generated markup, so no
    // colour pass, caret offset or snapshot.
    box->setSelText(colorValueText(CMDialog1.Color));
}

namespace {

// Re-renders the active document after a check and puts its modified mark
// as the check decided.
void rerenderChecked(RichTextBox& box, bool modified)
{
    // RecolorDocument() takes no argument, so the text is handed over in the shared WorkText
    // first. The mark is set last and so overrules whatever the re-render does to it.
    WorkText = box.Text();
    RecolorDocument();
    setDocumentModified(ActiveDocument, modified);
}

// The whole document, corrected in place.
void checkDocument(SpellChecker& checker, RichTextBox& box, bool modified)
{
    // The handler writes to this local by reference, so it is disconnected right after Check(),
    // before any return can end the local's life.
    bool changed = false;
    const auto connection
        = QObject::connect(&checker, &SpellChecker::TextChanged, [&changed] { changed = true; });
    const int caret = box.SelStart();
    checker.StringMode = false;
    checker.Interactive = true;
    checker.TextControl = &box;
    const SpellChecker::Outcome outcome = checker.Check();
    QObject::disconnect(connection);
    // The checker belongs to the main window and is used again, so the box is taken off it as soon
    // as the check ends, also when no dictionary was found.
    checker.TextControl = nullptr;
    if (outcome == SpellChecker::Outcome::NoDictionary) {
        Dialogs::MsgBox(checker.Error + QStringLiteral("\r\nNothing was checked."), Dialogs::Buttons::OK,
            Dialogs::Icon::Exclamation, kSpellTitle);
        return;
    }
    box.setSelLength(0);
    // A check that changed nothing puts back the mark the caller passed in, so a document that was
    // already modified stays so.
    if (changed)
        rerenderChecked(box, true);
    else
        setDocumentModified(ActiveDocument, modified);
    // Corrections can shorten the text: a caret remembered at 120 in a text that is now 100 long
    // goes to 100.
    box.setSelStart(std::min(caret, box.TextLength()));
    UpdateLineStatus();
    // A cancelled check keeps the corrections made so far but ends without this message.
    if (outcome == SpellChecker::Outcome::Completed)
        Dialogs::MsgBox(QStringLiteral("Spell check has been completed!"), Dialogs::Buttons::OK,
            Dialogs::Icon::Information, kSpellTitle);
}

} // namespace

void SpellCheck()
{
    RichTextBox* box = activeBox();
    if (!box || !EditorForm->WSpell1)
        return;
    SpellChecker& checker = *EditorForm->WSpell1;
    checker.Owner = EditorForm;
    if (box->Text().isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("No text in window to spell check!"), Dialogs::Buttons::OK,
            Dialogs::Icon::Exclamation, kSpellTitle);
        return;
    }
    // Read before any check runs. It becomes true below once the selection has been corrected, so
    // that a full check without changes does not clear the mark.
    bool modified = isDocumentModified(ActiveDocument);
    if (box->SelLength() > 0) {
        const int caret = box->SelStart();
        bool changed = false;
        const auto connection
            = QObject::connect(&checker, &SpellChecker::TextChanged, [&changed] { changed = true; });
        // In string mode the checker gets the selected text as a string; the document itself
        // changes only below, through setSelText().
        checker.StringMode = true;
        checker.Text = box->SelText();
        checker.Interactive = true;
        const SpellChecker::Outcome outcome = checker.Check();
        QObject::disconnect(connection);
        checker.StringMode = false;
        if (outcome == SpellChecker::Outcome::NoDictionary) {
            Dialogs::MsgBox(checker.Error + QStringLiteral("\r\nNothing was checked."), Dialogs::Buttons::OK,
                Dialogs::Icon::Exclamation, kSpellTitle);
            return;
        }
        const QString corrected = checker.Text;
        if (changed) {
            {
                // The guard spans the replacement, the re-render and the scroll back, and ends
                // before Refresh() paints the result.
                RedrawGuard frozen(box);
                box->setSelColor(VbColor::numberFromText(TextColor));
                box->setSelText(corrected);
                box->setSelLength(0);
                // Read before the re-render and restored after it, so that the view does not jump.
                const int firstVisible = box->GetFirstVisibleLine();
                rerenderChecked(*box, true);
                scrollToFirstVisibleLine(*box, firstVisible);
                // The corrected text may differ in length: "alot" at 10, corrected to "a lot", is
                // selected from 10 with length 5.
                selectRange(*box, caret, int(corrected.size()));
            }
            box->Refresh();
            modified = true;
        } else {
            selectRange(*box, caret, int(corrected.size()));
        }
        UpdateLineStatus();
        // Cancelling here also skips the offer of a full check, but corrections already made stay.
        if (outcome == SpellChecker::Outcome::Cancelled)
            return;
        const Dialogs::Answer more
            = Dialogs::MsgBox(QStringLiteral("The highlighted text spelling has been checked...") + kCrLf
                    + QStringLiteral("Would you like to check the entire document?"),
                Dialogs::Buttons::YesNo, Dialogs::Icon::None, kSpellTitle);
        if (more != Dialogs::Answer::Yes)
            return;
        box->setSelLength(0);
    }
    checkDocument(checker, *box, modified);
}

void registerHandlers()
{
    const QString items = QStringLiteral("mnuToolsItem");
    // The numbers are indexes within mnuToolsItem and must match the menu's own numbering.
    EditorWindow::setMenuHandler(items, 2, &QuickStart);
    EditorWindow::setMenuHandler(items, 15, &ColorValue);
    EditorWindow::setMenuHandler(items, 19, &SpellCheck);
}

} // namespace ToolsMenu
