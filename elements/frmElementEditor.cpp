/*
 * Builds a small modeless window in which markup is composed in txtInsert and then sent to the
 * active document in one go. Selecting an element in lstTags refills lstAttr; activating an entry
 * in either list adds text to txtInsert through insertIntoBox, and cmdOK_Click passes the whole
 * box to InsertGeneratedText. The list fillers take no arguments: they work through the globals
 * ElementListBox, TagPickList and AttributeListBox, which are set just before a fill and reset to
 * null after it. OK, Cancel and Escape all end in closeEvent, which stores the window's place
 * before Qt deletes the window.
 */
#include "elements/frmElementEditor.h"

#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "editor/EditorWindow.h"
#include "elements/Dictionary.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/editbox/RichTextBox.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <algorithm>

namespace {

// Sizes and positions are in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, so
// 6660 by 3615 would be 444 by 241 pixels.
constexpr int kWidthTwips = 6660;
constexpr int kHeightTwips = 3615;

const QString kTopKey = QStringLiteral("frmTagTop");
const QString kLeftKey = QStringLiteral("frmTagLeft");

// A stored place that is not a number counts as none stored.
std::optional<int> storedTwips(const QString& key)
{
    // An empty result tells loadPlace to use the centred value, so a stored 0 still counts as a
    // real position.
    const QString text = configValue(key);
    if (text.trimmed().isEmpty() || !vbIsNumeric(text))
        return std::nullopt;
    return vbValInt(text);
}

QLabel* label(const QString& name, const QString& caption, QWidget* parent, int left, int top, int width)
{
    QLabel* l = newLabel(parent, name, caption);
    placeTwips(l, left, top, width, 255);
    return l;
}

// The buttons share one row: 3150 plus the height of 375 ends at 3525, inside the window's 3615
// and below the frame, which ends at 3060.
QPushButton* button(const QString& name, const QString& caption, QWidget* parent, int left)
{
    QPushButton* b = newButton(parent, name, caption);
    placeTwips(b, left, 3150, 1030, 375);
    fitCaption(b);
    return b;
}

} // namespace

frmElementEditor::frmElementEditor(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(Forms::frmElementEditor);
    setWindowTitle(QStringLiteral("Quorvel Element Editor"));
    setModal(false);
    // Closing frees the window, so it has to be created with new and not used once the close has
    // been processed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tw::px(kWidthTwips), tw::px(kHeightTwips));
    buildControls();
    placeOnLoad();

    // The fill needs lstTags, so it comes after buildControls.
    ElementListBox = lstTags;
    FillElementList();
    ElementListBox = nullptr;
}

// Also runs when the owner is destroyed without a close event, so closeEvent alone cannot be
// relied on to clear the globals. The child lists still exist here, since QWidget's destructor
// deletes them later. A global that points at some other list is left as it is.
frmElementEditor::~frmElementEditor()
{
    // A reference never outlives the window it points into.
    if (TagPickList == lstTags)
        TagPickList = nullptr;
    if (AttributeListBox == lstAttr)
        AttributeListBox = nullptr;
    if (ElementListBox == lstTags)
        ElementListBox = nullptr;
}

void frmElementEditor::buildControls()
{
    Frame1 = newControl<QFrame>(this, QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    placeTwips(Frame1, 90, 60, 6500, 3000);

    lblTaglist
        = label(QStringLiteral("lblTaglist"), QStringLiteral("Element selection"), Frame1, 200, 150, 2800);
    lstTags = newControl<QListWidget>(Frame1, QStringLiteral("lstTags"));
    placeTwips(lstTags, 200, 400, 2800, 1225);

    Label1 = label(QStringLiteral("Label1"), QStringLiteral("Available Attributes"), Frame1, 3500, 150, 2800);
    lstAttr = newControl<QListWidget>(Frame1, QStringLiteral("lstAttr"));
    placeTwips(lstAttr, 3500, 400, 2800, 1225);

    lblInsrtText
        = label(QStringLiteral("lblInsrtText"), QStringLiteral("Insertable text"), Frame1, 200, 1740, 6100);
    txtInsert = newControl<QPlainTextEdit>(Frame1, QStringLiteral("txtInsert"));
    txtInsert->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInsert->setTabChangesFocus(true);
    placeTwips(txtInsert, 200, 2000, 6100, 870);

    cmdClear = button(QStringLiteral("cmdClear"), QStringLiteral("Clear"), this, 120);
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this, 4265);
    cmdOK = button(QStringLiteral("cmdOK"), QStringLiteral("OK"), this, 5510);

    lstTags->installEventFilter(this);
    lstAttr->installEventFilter(this);
    // This signal comes for keyboard moves as well as mouse clicks, so the attributes follow the
    // selection either way.
    connect(lstTags, &QListWidget::itemSelectionChanged, this, &frmElementEditor::lstTags_Click);
    connect(lstTags, &QListWidget::itemDoubleClicked, this, &frmElementEditor::lstTags_DblClick);
    connect(lstAttr, &QListWidget::itemDoubleClicked, this, &frmElementEditor::lstAttr_DblClick);
    connect(cmdOK, &QPushButton::clicked, this, &frmElementEditor::cmdOK_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmElementEditor::cmdClear_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmElementEditor::cmdCancel_Click);
}

// Each coordinate falls back on its own: a stored top of 500 with no stored left gives top 500 and
// the centred left. The pull onto the screen comes last, so it also applies to a place stored
// under a larger screen.
WindowPlace frmElementEditor::loadPlace(std::optional<int> storedTop, std::optional<int> storedLeft,
    const WindowPlace& owner, int width, int height, int screenWidth, int screenHeight)
{
    const WindowPlace centred = centredPlace(owner, width, height);
    WindowPlace place;
    place.top = storedTop.value_or(centred.top);
    place.left = storedLeft.value_or(centred.left);
    place.width = width;
    place.height = height;
    return pullOntoScreen(place, screenWidth, screenHeight);
}

void frmElementEditor::placeOnLoad()
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : this->screen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    // Without an owner the whole screen stands in for it, which centres the window on the screen.
    const WindowPlace ownerPlace = owner
        ? windowPlace(owner)
        : WindowPlace { 0, 0, tw::fromPx(screenSize.width()), tw::fromPx(screenSize.height()) };
    const WindowPlace place = loadPlace(storedTwips(kTopKey), storedTwips(kLeftKey), ownerPlace, kWidthTwips,
        kHeightTwips, tw::fromPx(screenSize.width()), tw::fromPx(screenSize.height()));
    setWindowPlace(this, place, false);
}

void frmElementEditor::storePlace()
{
    // A close event can arrive more than once; the first one decides what is stored.
    if (m_placeStored)
        return;
    m_placeStored = true;
    const WindowPlace place = windowPlace(this);
    SettingsStore::Batch batch;
    saveConfig(kTopKey, QString::number(place.top));
    saveConfig(kLeftKey, QString::number(place.left));
}

void frmElementEditor::lstTags_Click()
{
    TagPickList = lstTags;
    AttributeListBox = lstAttr;
    // Emptied first so that the attributes of the previously selected element do not stay in the
    // list.
    lstAttr->clear();
    FillAttributeList();
    TagPickList = nullptr;
    AttributeListBox = nullptr;
}

void frmElementEditor::insertIntoBox(const QString& text, int back)
{
    // textCursor returns a copy, so the box's own caret moves only with setTextCursor at the end.
    // After insertText the copy stands behind the new text, and `back` is counted from there; the
    // lower bound of 0 covers a `back` larger than the position.
    QTextCursor cursor = txtInsert->textCursor();
    cursor.insertText(text);
    cursor.setPosition(std::max(0, cursor.position() - back));
    txtInsert->setTextCursor(cursor);
}

void frmElementEditor::lstTags_DblClick()
{
    // The document's selection is wrapped only while the box is empty; after
    // that, templates go into what the user is composing.
    QString wrapped;
    if (txtInsert->document()->isEmpty() && EditorForm) {
        if (RichTextBox* box = EditorForm->txtEdit[ActiveDocument])
            wrapped = box->SelText();
    }
    txtInsert->setFocus(Qt::OtherFocusReason);
    const QListWidgetItem* picked = lstTags->currentItem();
    // The current item can be one that is not selected, so both are checked before anything is
    // inserted.
    if (!picked || !picked->isSelected())
        return;
    const auto made = elements::elementTemplate(picked->text(), wrapped, CaseSettings::current());
    if (made)
        insertIntoBox(made->text, made->caretBackOffset);
}

void frmElementEditor::lstAttr_DblClick()
{
    const QListWidgetItem* picked = lstAttr->currentItem();
    txtInsert->setFocus(Qt::OtherFocusReason);
    if (!picked || !picked->isSelected())
        return;
    // The 1 puts the caret between the two quotes. In an empty box, an item of 5 characters makes
    // a text of 7 and the caret goes to 6, ready for the value.
    insertIntoBox(picked->text() + QStringLiteral("\"\""), 1);
}

void frmElementEditor::cmdOK_Click()
{
    // The added line feed ends the piece with a line break, and the offset 0 asks for no step back
    // of the caret.
    InsertGeneratedText({ txtInsert->toPlainText() + QLatin1Char('\n'), 0 });
    close();
}

void frmElementEditor::cmdClear_Click()
{
    // With the box empty again, the next element template wraps the document's selection once
    // more.
    txtInsert->clear();
}

void frmElementEditor::cmdCancel_Click()
{
    close();
}

void frmElementEditor::reject()
{
    // The dialog's own reject only hides it, past the close handling.
    close();
}

bool frmElementEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == lstTags || watched == lstAttr)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool activates
            = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        if (activates && key->modifiers() == Qt::NoModifier) {
            if (watched == lstTags)
                lstTags_DblClick();
            else
                lstAttr_DblClick();
            // Reporting the key as handled keeps the list and the dialog from acting on it a
            // second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmElementEditor::closeEvent(QCloseEvent* event)
{
    TagPickList = nullptr;
    AttributeListBox = nullptr;
    // The geometry is read while the window still exists; accepting the event leads to its
    // deletion.
    storePlace();
    event->accept();
}
