/*
 * Asks for a class or id name and writes an empty CSS rule for it into the active document.
 * ClassKind has to be set before the dialog is constructed, since load() takes the captions from
 * it. OK turns the name into ClassSelector, gets the rule into SelectorRule by one of two ways and
 * puts it over the selection. Every way out runs through finish(), which empties the shared
 * strings.
 */
#include "styles/frmStyClass.h"

#include "core/CaseHelpers.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Selectors.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/editbox/RichTextBox.h"
#include "styles/StyleMarkup.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

// Wider than the designed 3420 twips: the caption and the options need it.
constexpr int kWidth = 4200;
constexpr int kHeight = 1950;

const QString kFieldError = QStringLiteral("Incomplete Field Error");

// Reads the shared string at each call, so the answer holds only until finish() clears ClassKind.
bool isClass()
{
    return ClassKind == QLatin1String("class");
}

} // namespace

frmStyClass::frmStyClass(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmStyClass);
    setWindowFlags(
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(tw::px(kWidth), tw::px(kHeight));

    lblName = newLabel(this, QStringLiteral("lblName"), QString());
    placeTwips(lblName, 120, 165, 1200, 285);
    txtName = newTextBox(this, QStringLiteral("txtName"));
    placeTwips(txtName, 1380, 120, 2700, 315);

    fraType = newFrame(this, QStringLiteral("fraType"), QStringLiteral("Type"));
    placeTwips(fraType, 120, 540, 3960, 870);
    optStyClass[0]
        = named(new QRadioButton(QStringLiteral("With Selector"), fraType), QStringLiteral("optStyClass"), 0);
    placeTwips(optStyClass[0], 120, 255, 1860, 285);
    optStyClass[1]
        = named(new QRadioButton(QStringLiteral("Document Wide"), fraType), QStringLiteral("optStyClass"), 1);
    placeTwips(optStyClass[1], 120, 540, 1860, 285);
    auto* types = new QButtonGroup(this);
    types->addButton(optStyClass[0], 0);
    types->addButton(optStyClass[1], 1);
    // Checked before the handlers are connected, so optStyClass_Click does not run for it; the
    // selector list is enabled from the start, which suits "With Selector".
    optStyClass[0]->setChecked(true);
    cboStyClass = newComboBox(fraType, QStringLiteral("cboStyClass"));
    placeTwips(cboStyClass, 2040, 240, 1800, 315);

    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    placeTwips(cmdCancel, 1740, 1500, 1110, 375);
    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    placeTwips(cmdOK, 2970, 1500, 1110, 375);
    // Enter means OK.
    cmdOK->setDefault(true);
    for (QWidget* control : std::initializer_list<QWidget*> { lblName, optStyClass[0], optStyClass[1] })
        fitCaption(control, control == lblName ? 2 : 24);

    // A switch of option fires toggled on both buttons; only the one going on is acted upon.
    for (int i = 0; i < 2; ++i)
        connect(optStyClass[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optStyClass_Click(i);
        });
    connect(cmdOK, &QPushButton::clicked, this, &frmStyClass::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmStyClass::cmdCancel_Click);
    // Needs the label and the selector list, so it comes after all controls are built.
    load();
    if (owner)
        setWindowPlace(this, centredPlace(windowPlace(owner->window()), kWidth, kHeight), false);
}

frmStyClass::~frmStyClass() = default;

void frmStyClass::load()
{
    setWindowTitle(isClass() ? QStringLiteral("Quorvel Class Editor") : QStringLiteral("Quorvel Id Editor"));
    lblName->setText(isClass() ? QStringLiteral("Class Name") : QStringLiteral("ID Name"));
    fitCaption(lblName, 2);
    // FillSelectorList takes its target from the shared SelectorCombo. The pointer is lent for
    // this call only and set back to null, so that it never outlives the dialog's list.
    SelectorCombo = cboStyClass;
    FillSelectorList();
    SelectorCombo = nullptr;
    // Starts with no selector chosen, so that cmdOK_Click can tell a missing choice by its empty
    // text.
    cboStyClass->setCurrentIndex(-1);
    cboStyClass->setEditText(QString());
}

void frmStyClass::optStyClass_Click(int index)
{
    cboStyClass->setEnabled(index == 0);
}

// Both checks return before anything shared is written, so the dialog stays open with its input
// kept. The name is checked first, and the selector only counts for "With Selector".
void frmStyClass::cmdOK_Click()
{
    if (txtName->text().isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Please enter a name!"), Dialogs::Buttons::OK,
            Dialogs::Icon::Exclamation, kFieldError, 0, this);
        return;
    }
    const bool withSelector = optStyClass[0]->isChecked();
    if (withSelector && cboStyClass->currentText().isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Please choose a Selector!"), Dialogs::Buttons::OK,
            Dialogs::Icon::Exclamation, kFieldError, 0, this);
        return;
    }
    // Must precede either way of building the rule. The name "note" becomes ".note" for a class
    // and "#note" for an id.
    ClassSelector = classSelectorFor(ClassKind, txtName->text());
    if (withSelector) {
        // The list is lent again, this time for InsertSelectorRule; the rule is picked up from
        // SelectorRule below.
        SelectorCombo = cboStyClass;
        InsertSelectorRule();
        SelectorCombo = nullptr;
    } else {
        SelectorRule = classRule(ClassSelector, false, QString(), CaseSettings::current());
    }
    if (RichTextBox* box = activeDocumentBox()) {
        // Straight over the selection: a short skeleton, neither re-rendered
        // nor given an undo step of its own. A selector the list does not
        // know gives no rule, and then the selection is kept rather than
        // replaced by nothing.
        if (!SelectorRule.isEmpty())
            box->setSelText(SelectorRule);
        // Four back from the end: between the CR and the LF of the empty line.
        box->setSelStart(std::max(0, box->SelStart() - 4));
        box->SetFocus();
    }
    finish(true);
}

void frmStyClass::cmdCancel_Click()
{
    finish(false);
}

// Escape and the title bar's close button arrive here, and so also pass through finish().
void frmStyClass::reject()
{
    cmdCancel_Click();
}

void frmStyClass::finish(bool written)
{
    ClassKind.clear();
    ClassSelector.clear();
    SelectorRule.clear();
    // The base class is called by name: a plain reject() would come back through the override and
    // finish() without end.
    if (written)
        QDialog::accept();
    else
        QDialog::reject();
}
