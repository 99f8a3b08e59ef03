/*
 * Runs searches in the active document by copying the dialog's fields into shared globals
 * (FindText, ReplaceText, MatchCase, NewSearch) before calling FindNext, which takes no arguments.
 * Changing the text or the case option restarts the search from the top of the document. The two
 * replace handlers work on the editor's own selection and record undo last, after checking that
 * the document they started on is still there. Cancel, by button, Enter or Esc, hands the fields
 * back to the globals; closeEvent then stores the place and brings the main window forward.
 */
#include "dialogs/frmFind.h"

#include "core/DocumentSlots.h"
#include "core/EditorShell.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "core/StatusLine.h"
#include "core/Undo.h"
#include "dialogs/DocumentReplace.h"
#include "dialogs/FindNext.h"
#include "dialogs/FindReplace.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "platform/editbox/RichTextBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Smallest size of the dialog in twips; layOut goes beyond it when the font needs more room.
constexpr int kWidth = 5010;
constexpr int kHeight = 1635;

// Called when the search text or the case option changes, so that hits above the old caret are
// found again. Without an open document there is nothing to move.
void caretToStart()
{
    if (RichTextBox* box = activeDocumentBox())
        box->setSelStart(0);
}

void showMainWindow()
{
    if (QWidget* main = ownerWindow()) {
        main->show();
        main->activateWindow();
    }
}

} // namespace

frmFind::frmFind(QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
{
    setObjectName(Forms::frmFind);
    setWindowTitle(QStringLiteral("Find & Replace"));
    setModal(false);
    // The object is deleted after it closes, so whatever must outlive it goes to globals or
    // settings before that.
    setAttribute(Qt::WA_DeleteOnClose);

    Label1[0] = named(new QLabel(QStringLiteral("Find What:"), this), QStringLiteral("Label1(0)"));
    Label1[1] = named(new QLabel(QStringLiteral("Replace With:"), this), QStringLiteral("Label1(1)"));
    txtFind = named(new QLineEdit(this), QStringLiteral("txtFind"));
    txtReplace = named(new QLineEdit(this), QStringLiteral("txtReplace"));
    chkCase = named(new QCheckBox(QStringLiteral("Match Case"), this), QStringLiteral("chkCase"));
    cmdFind = named(new QPushButton(QStringLiteral("Find"), this), QStringLiteral("cmdFind"));
    cmdReplace = named(new QPushButton(QStringLiteral("Replace"), this), QStringLiteral("cmdReplace"));
    cmdReplaceAll
        = named(new QPushButton(QStringLiteral("Replace All"), this), QStringLiteral("cmdReplaceAll"));
    cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("cmdCancel"));
    // QDialog makes its push buttons auto-default, and a focused one would then take Enter away
    // from Cancel.
    for (QPushButton* button : { cmdFind, cmdReplace, cmdReplaceAll })
        button->setAutoDefault(false);
    // Cancel is the button Enter presses, as Esc does.
    cmdCancel->setDefault(true);
    // The search field starts empty; txtFind_Change enables these three once it has text.
    for (QPushButton* button : { cmdFind, cmdReplace, cmdReplaceAll })
        button->setEnabled(false);

    connect(txtFind, &QLineEdit::textChanged, this, [this] { txtFind_Change(); });
    connect(chkCase, &QCheckBox::clicked, this, [this] { chkCase_Click(); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    connect(cmdReplace, &QPushButton::clicked, this, [this] { cmdReplace_Click(); });
    connect(cmdReplaceAll, &QPushButton::clicked, this, [this] { cmdReplaceAll_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // layOut comes first because placeOnLoad centres the dialog by its final width and height.
    layOut();
    placeOnLoad();
}

// Works in twips. With the least row height of 315 the text boxes start at 120 and 495 and the
// check box at 870, with gaps of 60. Four buttons of 315, each followed by 45, bring top to 120 +
// 4 * 360 = 1560, and 75 more gives 1635, which is kHeight.
void frmFind::layOut()
{
    // The designed sizes assume a narrower font: the label column and the
    // buttons grow to their captions, the dialog with them.
    const QFontMetrics metrics(font());
    const int labelWidth = std::max(1275,
        tw::fromPx(std::max(metrics.horizontalAdvance(Label1[0]->text()),
                       metrics.horizontalAdvance(Label1[1]->text()))
            + 8));
    int buttonWidth = 1215;
    for (QPushButton* button : { cmdFind, cmdReplace, cmdReplaceAll, cmdCancel })
        buttonWidth = std::max(buttonWidth, tw::fromPx(metrics.horizontalAdvance(button->text()) + 20));
    const int boxLeft = 120 + labelWidth;
    const int boxWidth = 2400;
    const int buttonLeft = boxLeft + boxWidth + 120;
    const int rowHeight = std::max(315, tw::fromPx(txtFind->sizeHint().height()));
    const int buttonHeight = std::max(315, tw::fromPx(cmdFind->sizeHint().height()));
    tw::place(Label1[0], 120, 150, labelWidth, 255);
    tw::place(txtFind, boxLeft, 120, boxWidth, rowHeight);
    tw::place(Label1[1], 120, 180 + rowHeight + 30, labelWidth, 255);
    tw::place(txtReplace, boxLeft, 180 + rowHeight, boxWidth, rowHeight);
    tw::place(chkCase, boxLeft, 240 + 2 * rowHeight, boxWidth, 300);
    int top = 120;
    for (QPushButton* button : { cmdFind, cmdReplace, cmdReplaceAll, cmdCancel }) {
        tw::place(button, buttonLeft, top, buttonWidth, buttonHeight);
        top += buttonHeight + 45;
    }
    const int width = std::max(kWidth, buttonLeft + buttonWidth + 120);
    const int height = std::max(kHeight, top + 75);
    setFixedSize(tw::px(width), tw::px(height));
}

// The dialog's middle, not its top edge, goes to a third of the owner's height. For an owner of
// 12000 by 9000 at 0, 0 and a dialog of 5250 by 1635, x is 6000 - 2625 = 3375 and y is 3000 - 817
// = 2183.
QPoint frmFind::defaultPlace(const QRect& owner, QSize dialog)
{
    return QPoint(owner.left() + owner.width() / 2 - dialog.width() / 2,
        owner.top() + owner.height() / 3 - dialog.height() / 2);
}

// Each coordinate falls back on its own: an empty setting means none is stored, so a stored top
// can go with a computed left. Qt's pixels are turned into twips before the arithmetic.
void frmFind::placeOnLoad()
{
    const QString storedTop = GetSetting(kSettingsApp, kConfigSection, QStringLiteral("frmFindTop"));
    const QString storedLeft = GetSetting(kSettingsApp, kConfigSection, QStringLiteral("frmFindLeft"));
    const QSize size(tw::fromPx(width()), tw::fromPx(height()));
    // Without a main window this stays an empty rectangle at 0, 0, and the fallback comes out
    // negative by half the dialog's size before pullOntoScreen gets it.
    QRect owner(0, 0, 0, 0);
    if (QWidget* main = ownerWindow()) {
        const QRect frame = main->frameGeometry();
        owner = QRect(tw::fromPx(frame.x()), tw::fromPx(frame.y()), tw::fromPx(frame.width()),
            tw::fromPx(frame.height()));
    }
    const QPoint fallback = defaultPlace(owner, size);
    WindowPlace place;
    place.width = size.width();
    place.height = size.height();
    place.top = storedTop.isEmpty() ? fallback.y() : vbValInt(storedTop);
    place.left = storedLeft.isEmpty() ? fallback.x() : vbValInt(storedLeft);
    QScreen* screen = ownerWindow() && ownerWindow()->screen() ? ownerWindow()->screen()
                                                               : QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    place = pullOntoScreen(place, tw::fromPx(screenRect.width()), tw::fromPx(screenRect.height()));
    setWindowPlace(this, place, false);
}

void frmFind::txtFind_Change()
{
    NewSearch = true;
    caretToStart();
    if (!txtFind->text().isEmpty()) {
        cmdFind->setEnabled(true);
        cmdReplace->setEnabled(true);
        cmdReplaceAll->setEnabled(true);
    } else {
        cmdFind->setEnabled(false);
    }
}

void frmFind::chkCase_Click()
{
    MatchCase = chkCase->isChecked() ? 1 : 0;
    NewSearch = true;
    caretToStart();
}

void frmFind::cmdFind_Click()
{
    FindText = txtFind->text();
    FindNext();
}

// Replaces what is selected now, then moves on to the next hit. With nothing selected it does
// nothing, not even search, so a Find has to come first.
void frmFind::cmdReplace_Click()
{
    RichTextBox* box = activeDocumentBox();
    if (!box || box->SelText().isEmpty())
        return;
    const int caret = box->SelStart();
    const int slot = ActiveDocument;
    // Text and caret are taken before setSelText changes them, because undo needs the state from
    // before the replacement.
    snapshotBeforeChange(slot, box->Text(), caret);
    box->setSelText(txtReplace->text());
    FindText = txtFind->text();
    ++ReplaceCount;
    FindNext();
    // If the search left another document active, or none, the undo calls below are skipped, as
    // they are meant for the document that was changed.
    if (!activeDocumentBox() || ActiveDocument != slot)
        return;
    PushUndoSnapshot();
    Shell->setUndoEnabled(true);
    UndoTables.setCaret(UndoDocument, UndoLevel, QString::number(caret));
}

// Runs FindNext once as a probe: if it leaves nothing selected, or another box active, the method
// ends without a report. Otherwise replaceAllInDocument does the whole job and returns the count.
void frmFind::cmdReplaceAll_Click()
{
    RichTextBox* box = activeDocumentBox();
    if (!box)
        return;
    ReplaceText = txtReplace->text();
    const int slot = ActiveDocument;
    int count = 0;
    int caret = 0;
    {
        // Lives for the inner block, so the box is released on the early return too, and before
        // the message box opens.
        RedrawGuard frozen(box);
        FindText = txtFind->text();
        FindNext();
        if (activeDocumentBox() != box || box->SelLength() == 0)
            return;
        // View and caret are copied from globals before the replacing, to be put back after it.
        const int view = FirstVisibleLine;
        caret = SavedCaret;
        count = replaceAllInDocument(slot, FindText, ReplaceText, chkCase->isChecked());
        box->setSelStart(caret);
        scrollToFirstVisibleLine(*box, view - 1);
        UpdateLineStatus();
    }
    Dialogs::MsgBox(findReportText(FindText, count), Dialogs::Buttons::OK, Dialogs::Icon::Information,
        QString(), 0, ownerWindow());
    // The message box runs its own event loop, so the document may be gone when it returns; the
    // slot is looked up again. A count of 0 changed nothing and needs no undo.
    if (count > 0 && Shell && DocumentSlot(slot).exists()) {
        Shell->setUndoEnabled(true);
        UndoTables.setCaret(slot, UndoLevel, QString::number(caret));
    }
}

void frmFind::cmdCancel_Click()
{
    FindText = txtFind->text();
    MatchCase = chkCase->isChecked() ? 1 : 0;
    close();
}

// QDialog's own reject would end the dialog without handing over its fields, so Esc takes the
// Cancel route.
void frmFind::reject()
{
    cmdCancel_Click();
}

// The title bar's close button comes straight here, so work needed on every closing belongs here.
// QDialog::closeEvent is not called: it would call reject(), which closes again. m_closing keeps
// the place from being stored twice if another close event arrives.
void frmFind::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        m_closing = true;
        storeWindowPlace(this);
        showMainWindow();
    }
    event->accept();
}
