/*
 * Offers a fixed list of CSS selectors in a combo box and turns the one picked into an empty rule
 * in the active document. The combo, the class suffix and the finished rule travel through the
 * globals SelectorCombo, ClassSelector and SelectorRule, so SelectorCombo must be set before
 * FillSelectorList or InsertSelectorRule can do anything. registerSelectorList installs the fill
 * as a hook and ties the toolbar's combo to cboStySelect_Click, which builds the rule, writes it
 * and lets go of the combo.
 */
#include "core/Selectors.h"

#include "core/CoreHooks.h"
#include "core/EditorShell.h"
#include "core/Globals.h"
#include "platform/LineBreak.h"
#include "platform/editbox/RichTextBox.h"

#include <QComboBox>
#include <QVariant>
#include <algorithm>

// The size is written here and in the header: one entry too many does not compile, one too few
// leaves an empty view at the end of the table.
const std::array<std::string_view, 91> kSelectorTable = {
    "A",
    "A:ACTIVE",
    "A:HOVER",
    "A:LINK",
    "A:VISITED",
    "ABBR",
    "ACRONYM",
    "ADDRESS",
    "APPLET",
    "AREA",
    "B",
    "BDO",
    "BIG",
    "BLOCKQUOTE",
    "BODY",
    "BR",
    "BUTTON",
    "CAPTION",
    "CENTER",
    "CITE",
    "CODE",
    "COL",
    "COLGROUP",
    "DD",
    "DEL",
    "DFN",
    "DIR",
    "DIV",
    "DL",
    "DT",
    "EM",
    "FIELDSET",
    "FONT",
    "FORM",
    "FRAME",
    "FRAMESET",
    "H1",
    "H2",
    "H3",
    "H4",
    "H5",
    "H6",
    "HR",
    "I",
    "IFRAME",
    "IMG",
    "INPUT",
    "INS",
    "ISINDEX",
    "KBD",
    "LABEL",
    "LEGEND",
    "LI",
    "LINK",
    "LISTING",
    "MAP",
    "MENU",
    "NOFRAMES",
    "NOSCRIPT",
    "OBJECT",
    "OL",
    "OPTGROUP",
    "OPTION",
    "P",
    "P:AFTER",
    "P:BEFORE",
    "P:FIRST-LETTER",
    "P:FIRST-LINE",
    "PRE",
    "Q",
    "S",
    "SAMP",
    "SELECT",
    "SMALL",
    "SPAN",
    "STRIKE",
    "STRONG",
    "SUB",
    "SUP",
    "TABLE",
    "TBODY",
    "TD",
    "TEXTAREA",
    "TFOOT",
    "TH",
    "THEAD",
    "TR",
    "TT",
    "U",
    "UL",
    "VAR",
};

namespace {

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

QStringList selectorEntries(const CaseSettings& settings)
{
    QStringList entries;
    entries.reserve(qsizetype(kSelectorTable.size()));
    for (std::string_view selector : kSelectorTable)
        entries << ElementCase(latin1(selector), settings);
    return entries;
}

QString selectorRule(const QString& selector, const QString& classSelector, const CaseSettings& settings)
{
    if (selector.isEmpty())
        return classSelector;
    for (std::string_view entry : kSelectorTable) {
        const QString upper = latin1(entry);
        // Only the two pure spellings match: "td" and "TD" are found, while "Td" runs through the
        // loop to the empty result.
        if (selector != upper && selector != lowerLetters(upper))
            continue;
        // The class goes between the element and its pseudo-class ("P.note:FIRST-LINE").
        const qsizetype colon = upper.indexOf(QLatin1Char(':'));
        // Without a colon the split is the full length and the pseudo part is empty;
        // "P:FIRST-LINE" splits at 1 into "P" and ":FIRST-LINE".
        const qsizetype split = colon < 0 ? upper.size() : colon;
        return ElementCase(upper.left(split), settings) + classSelector
            + ElementCase(upper.mid(split), settings) + QStringLiteral(" {") + kCrLf + kCrLf
            + QStringLiteral("}") + kCrLf;
    }
    return QString();
}

void FillSelectorList()
{
    if (!SelectorCombo)
        return;
    SelectorCombo->addItems(selectorEntries(CaseSettings::current()));
}

void InsertSelectorRule()
{
    // Cleared before the check, so that a missing combo leaves no rule from an earlier call.
    SelectorRule.clear();
    if (!SelectorCombo)
        return;
    SelectorRule = selectorRule(SelectorCombo->currentText(), ClassSelector, CaseSettings::current());
}

void cboStySelect_Click()
{
    if (!Shell || !Shell->cboStySelect)
        return;
    SelectorCombo = Shell->cboStySelect;
    InsertSelectorRule();
    RichTextBox* box = Shell->txtEdit[ActiveDocument];
    if (!SelectorRule.isEmpty() && box) {
        // Written straight over the selection: a short skeleton, neither
        // colour-coded nor given an undo step of its own.
        box->setSelText(SelectorRule);
        box->SetFocus();
        // The lower bound holds when the caret stands fewer than four characters into the text.
        box->setSelStart(std::max(0, box->SelStart() - 4));
    }
    // QComboBox emits activated only for a user's choice, so this reset does not start the handler
    // again.
    SelectorCombo->setCurrentIndex(-1);
    SelectorCombo = nullptr;
}

void registerSelectorList()
{
    coreHooks().FillSelectorList = [] {
        FillSelectorList();
        // The load fills the main window's own list once; that is where its
        // Click is connected, once per window.
        auto* combo = SelectorCombo;
        if (!combo || combo->objectName() != QLatin1String("cboStySelect")
            || combo->property("quorvelClickConnected").toBool())
            return;
        // The mark lives on the combo itself; without it a second fill would connect again and run
        // the handler twice for one choice.
        combo->setProperty("quorvelClickConnected", true);
        QObject::connect(combo, &QComboBox::activated, combo, [](int) { cboStySelect_Click(); });
    };
}
