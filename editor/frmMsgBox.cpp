/*
 * Asks what to do with the modified active document and carries out the answer itself. The click
 * methods save or drop documents through the global slot functions and report to the caller
 * through ProceedFlag, which stays or becomes false when closing must stop. m_answered tells a
 * button's answer from a window that was merely closed. The constructor sets the text first and
 * then lets layOut() fit the window to it.
 */
#include "editor/frmMsgBox.h"

#include "core/DocumentFileInfo.h"
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/SaveDocument.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "platform/TabControls.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>

namespace {

// Designed sizes in twips.
constexpr int kWidth = 6840;
constexpr int kHeight = 1275;
constexpr int kLabelLeft = 765;
constexpr int kLabelTop = 75;
constexpr int kLabelWidth = 5910;
constexpr int kButtonTop = 800;
constexpr int kButtonWidth = 1100;
constexpr int kButtonHeight = 345;

void removeActive()
{
    DocumentSlot::active().remove();
}

// Zero without a main window, so loops over the tabs then do nothing.
int tabBoxCount()
{
    return EditorForm ? EditorForm->picTabBox.count() : 0;
}

} // namespace

frmMsgBox::frmMsgBox(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmMsgBox);
    setWindowTitle(QStringLiteral("Quorvel"));
    setModal(true);
    setWindowFlags(
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    picIcon = newControl<QLabel>(this, QStringLiteral("picIcon"));
    picIcon->setGeometry(tw::px(90), tw::px(120), tw::px(585), tw::px(570));
    picIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    picIcon->setAlignment(Qt::AlignCenter);

    lblMsgBox = newControl<QLabel>(this, QStringLiteral("lblMsgBox"));
    lblMsgBox->setWordWrap(true);
    // A path may hold characters that Qt would take for markup; as plain text they show as they
    // are.
    lblMsgBox->setTextFormat(Qt::PlainText);
    lblMsgBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    struct ButtonDesign {
        QPushButton** button;
        const char* name;
        const char* caption;
        int left;
        void (frmMsgBox::*click)();
    };
    // Each row ties a member, its place and its click method together. A further button also needs
    // an entry in the list in layOut(), or it stays behind when the others move down.
    const ButtonDesign buttons[] = {
        { &cmdYes, "cmdYes", "Yes", 120, &frmMsgBox::cmdYes_Click },
        { &cmdYesAll, "cmdYesAll", "Yes to All", 1275, &frmMsgBox::cmdYesAll_Click },
        { &cmdNo, "cmdNo", "No", 2835, &frmMsgBox::cmdNo_Click },
        { &cmdNoAll, "cmdNoAll", "No to All", 4005, &frmMsgBox::cmdNoAll_Click },
        { &cmdCancel, "cmdCancel", "Cancel", 5610, &frmMsgBox::cmdCancel_Click },
    };
    for (const ButtonDesign& s : buttons) {
        QPushButton* button = newButton(this, QString::fromLatin1(s.name), QString::fromLatin1(s.caption));
        button->setGeometry(tw::px(s.left), tw::px(kButtonTop), tw::px(kButtonWidth), tw::px(kButtonHeight));
        fitCaption(button);
        connect(button, &QPushButton::clicked, this, s.click);
        *s.button = button;
    }
    cmdCancel->setDefault(true);

    // The name is that of the document active now and is not updated later. Without a main window
    // or a tab caption the untitled name stands in.
    const TabCaption* label = EditorForm ? EditorForm->tabCaption[ActiveDocument] : nullptr;
    lblMsgBox->setText(saveChangesLabel(label ? label->Tag() : kUntitled));
    layOut();
    WindowRegistry::loaded(this);
}

void frmMsgBox::layOut()
{
    const QFontMetrics metrics(lblMsgBox->font());
    // The label wraps at blanks; a path without blanks cannot wrap, so the
    // label (and the window) grows to the widest word.
    int widest = 0;
    static const QRegularExpression blanks(QStringLiteral("[ \n]"));
    for (const QString& word : lblMsgBox->text().split(blanks, Qt::SkipEmptyParts))
        widest = qMax(widest, metrics.horizontalAdvance(word) + 2);
    int labelWidth = tw::px(kLabelWidth);
    int windowWidth = tw::px(kWidth);
    if (tw::fromPx(widest) > 5950) {
        // Never wider than the screen: the label then breaks the word.
        const QScreen* screen = EditorForm ? EditorForm->screen() : QGuiApplication::primaryScreen();
        // 925 twips is the width needed beside the label: 765 to its left and 160 to its right. A
        // word 8000 wide on a screen of 20000 has room for 19075, so the label gets 8000 and the
        // window 8925. With no screen known there is no limit.
        const int room = screen ? screen->availableGeometry().width() - tw::px(925) : widest;
        labelWidth = qMax(tw::px(kLabelWidth), qMin(widest, room));
        windowWidth = labelWidth + tw::px(925);
    }
    // The height depends on where the lines wrap, so it is asked for only once the width is final.
    const int labelHeight = lblMsgBox->heightForWidth(labelWidth);
    lblMsgBox->setGeometry(tw::px(kLabelLeft), tw::px(kLabelTop), labelWidth, labelHeight);

    int buttonTop = tw::px(kButtonTop);
    int windowHeight = tw::px(kHeight);
    // A label 900 twips high puts the buttons at 1060 and makes the window 1060 + 345 + 130 = 1535
    // high, where 130 is the designed margin 1275 - 800 - 345.
    if (tw::fromPx(labelHeight) > 590) {
        buttonTop = labelHeight + tw::px(160);
        // Sizes here are the inner size: the designed bottom margin below
        // the buttons stays, the frame's share of the 480 twips does not.
        windowHeight = buttonTop + tw::px(kButtonHeight) + tw::px(kHeight - kButtonTop - kButtonHeight);
    }
    for (QPushButton* button : { cmdYes, cmdYesAll, cmdNo, cmdNoAll, cmdCancel })
        button->move(button->x(), buttonTop);
    setFixedSize(windowWidth, windowHeight);
}

void frmMsgBox::cmdYes_Click()
{
    // A cancelled Save As or save-error question, or a write that failed,
    // keeps the prompt up for another choice.
    if (SaveDocument() != SaveOutcome::Saved)
        ProceedFlag = false;
    if (!ProceedFlag)
        return;
    // The tab goes only after the save has succeeded.
    removeActive();
    m_answered = true;
    accept();
}

void frmMsgBox::cmdYesAll_Click()
{
    // The number of passes is fixed at the start, and each pass works on whichever document is
    // active then. A save that does not succeed ends the loop with the prompt still open;
    // documents saved before it have already been removed.
    const int passes = tabBoxCount();
    for (int pass = 0; pass < passes && EditorForm; ++pass) {
        if (!isDocumentModified(ActiveDocument))
            continue;
        if (SaveDocument() != SaveOutcome::Saved)
            ProceedFlag = false;
        if (!ProceedFlag)
            return;
        removeActive();
    }
    m_answered = true;
    accept();
}

void frmMsgBox::cmdNo_Click()
{
    // A save cancelled before under this prompt no longer stops Close All.
    ProceedFlag = true;
    removeActive();
    m_answered = true;
    accept();
}

void frmMsgBox::cmdNoAll_Click()
{
    ProceedFlag = true;
    // Counted once because the tabs get fewer with each removal: with three tabs, comparing with
    // the live count would end the loop after two.
    const int passes = tabBoxCount();
    for (int pass = 0; pass < passes && EditorForm; ++pass)
        removeActive();
    m_answered = true;
    accept();
}

void frmMsgBox::cmdCancel_Click()
{
    // Flag and answer are both set before reject(), which therefore finds the question answered.
    ProceedFlag = false;
    m_answered = true;
    reject();
}

// Qt's close handling calls this for the close box, with m_answered still false.
void frmMsgBox::reject()
{
    // The close box counts as Cancel.
    if (!m_answered)
        ProceedFlag = false;
    m_answered = true;
    QDialog::reject();
}

// Keys that the focused control handles itself do not arrive here.
void frmMsgBox::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc both press Cancel, the default and the cancel button.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdCancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
