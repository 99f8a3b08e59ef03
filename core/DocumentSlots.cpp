/*
 * Reaches a document's controls, history and file format through its slot number. A DocumentSlot
 * stores just that number and looks the controls up again at each call, getting null while there
 * is no Shell, which its methods check before use. The free functions pass their work on to a
 * DocumentSlot or to the window.
 */
#include "core/DocumentSlots.h"

#include "core/DocumentFileInfo.h"
#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/OpenDocument.h"
#include "core/Undo.h"
#include "platform/TabControls.h"
#include "platform/Twips.h"

#include <QFileInfo>

int TabWidth = 2255;
int TabCaptionMaxWidth = 1950;
QString ActiveTabColor = QStringLiteral("10612985");
QString InactiveTabColor = QStringLiteral("7195111");

QString shortenedCaption(
    const QString& caption, const std::function<int(const QString&)>& widthTwips, int maxTwips)
{
    if (widthTwips(caption) <= maxTwips)
        return caption;
    QString text = caption;
    // "index.html" is tried as "index.htm...", then "index.ht...", and so on.
    do {
        // After the first pass the text ends in "...": cutting four removes
        // the dots and one more character of the name.
        text.chop(text.endsWith(QLatin1Char('.')) ? 4 : 1);
        // Cutting four from "..." leaves nothing, which ends the loop even when the dots alone are
        // wider than the limit.
        if (text.isEmpty())
            return QStringLiteral("...");
        text += QStringLiteral("...");
    } while (widthTwips(text) > maxTwips);
    return text;
}

void shortenDocumentCaption(int slot)
{
    TabCaption* label = Shell ? Shell->tabCaption[slot] : nullptr;
    if (!label)
        return;
    // The font measures in pixels and the limit is in twips, so the width, with two pixels added,
    // is converted before the comparison.
    const QString shortened = shortenedCaption(
        label->Caption(),
        [label](const QString& text) { return tw::fromPx(label->fontMetrics().horizontalAdvance(text) + 2); },
        TabCaptionMaxWidth);
    if (shortened != label->Caption())
        label->setCaption(shortened);
}

DocumentSlot DocumentSlot::active()
{
    return DocumentSlot(ActiveDocument);
}

bool DocumentSlot::exists() const
{
    // The template in slot 0 has a tab box too, so the number is tested as well as the array.
    return m_slot > 0 && Shell && Shell->picTabBox.exists(m_slot);
}

RichTextBox* DocumentSlot::box() const
{
    return Shell ? Shell->txtEdit[m_slot] : nullptr;
}

TabCaption* DocumentSlot::caption() const
{
    return Shell ? Shell->tabCaption[m_slot] : nullptr;
}

QString DocumentSlot::path() const
{
    const TabCaption* label = caption();
    // Without a caption the path is empty, which differs from the "Untitled" of a new document.
    return label ? label->Tag() : QString();
}

void DocumentSlot::setPath(const QString& pathOrUntitled) const
{
    TabCaption* label = caption();
    if (!label)
        return;
    // The tag keeps the full path that path() reads back. The caption holds just the file name and
    // may be cut to fit, so the path cannot be recovered from it.
    label->setTag(pathOrUntitled);
    label->setCaption(pathOrUntitled == kUntitled ? kUntitled : QFileInfo(pathOrUntitled).fileName());
    shortenDocumentCaption(m_slot);
}

bool DocumentSlot::isModified() const
{
    const TabCaption* label = caption();
    return label && label->ForeColor() != 0;
}

void DocumentSlot::setModified(bool modified) const
{
    if (TabCaption* label = caption())
        label->setForeColor(modified ? 255 : 0);
}

TextFormat DocumentSlot::fileFormat() const
{
    return documentFileFormat(m_slot);
}

void DocumentSlot::setFileFormat(const TextFormat& format) const
{
    setDocumentFileFormat(m_slot, format);
}

void DocumentSlot::activate() const
{
    if (exists())
        Shell->picTabBox_Click(m_slot);
}

void DocumentSlot::selectAll() const
{
    if (RichTextBox* edit = box()) {
        // Setting the start leaves a bare caret, so the length has to be set after it.
        edit->setSelStart(0);
        edit->setSelLength(int(edit->Text().size()));
    }
}

void DocumentSlot::setCaret(int position) const
{
    if (RichTextBox* edit = box())
        edit->setSelStart(position);
}

void DocumentSlot::clearHistory() const
{
    UndoTables.clearSlot(m_slot);
}

void DocumentSlot::remove() const
{
    // Tested before anything is cleared, so a call for the template, a gap or a missing window
    // leaves all state as it was.
    if (!Shell || m_slot <= 0 || !Shell->picTabBox.exists(m_slot))
        return;
    // The data keyed by this number goes first: slot numbers are reused, and a later document must
    // not inherit the history, format or pending open.
    clearHistory();
    forgetDocumentFileFormat(m_slot);
    forgetPendingOpen(m_slot);
    // RemoveDocumentTab takes no slot and works on the active document, so this one is made active
    // first, even when another tab was in front.
    ActiveDocument = m_slot;
    Shell->RemoveDocumentTab();
}

int documentCount()
{
    // The template is counted by the array and taken off here: boxes 0, 1 and 3 give two
    // documents.
    return Shell ? Shell->picTabBox.count() - (Shell->picTabBox.exists(0) ? 1 : 0) : 0;
}

void setDocumentModified(int slot, bool modified)
{
    DocumentSlot(slot).setModified(modified);
}

bool isDocumentModified(int slot)
{
    return DocumentSlot(slot).isModified();
}

void setDocumentCaption(int slot, const QString& pathOrUntitled)
{
    DocumentSlot(slot).setPath(pathOrUntitled);
}

void CreateDocumentTab()
{
    if (Shell)
        Shell->CreateDocumentTab();
}

void RemoveDocumentTab()
{
    DocumentSlot::active().remove();
}

void ActivateDocument()
{
    if (Shell)
        Shell->ActivateDocument();
}

void PaintTabs()
{
    if (Shell)
        Shell->PaintTabs();
}

void ShortenTabCaption()
{
    if (Shell)
        Shell->ShortenTabCaption();
}

bool NewDocument()
{
    // Without a window no document is made and the result is false.
    return Shell && Shell->NewDocument();
}

void ShowActiveFileStatus()
{
    if (Shell)
        Shell->ShowActiveFileStatus();
}
