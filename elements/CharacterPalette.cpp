/*
 * Builds the modeless characters window and carries a character from the grid into the active
 * document. Cells only report mouse moves, presses and clicks by number; the form decides what is
 * highlighted, enlarged or inserted. A click on a grid cell records its number and shows the
 * enlarged cell, and a click on that one looks the number up again to find the reference. The
 * window's place is read while it is constructed and written once when it closes.
 */
#include "elements/CharacterPalette.h"

#include "core/Render.h"
#include "core/Settings.h"
#include "elements/CharacterCells.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "platform/editbox/RichTextBox.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <algorithm>

namespace {

// Less than the cell size, so neighbouring cells overlap by 15 twips, one pixel at 96 dots per
// inch, and their frames share a line.
constexpr int kPitch = 285;
constexpr int kCellTwips = 300;
constexpr int kEnlargedTwips = 560;
constexpr int kMargin = 60;
// Five pitches and one full cell: 5 * 285 + 300 = 1725 twips; the height is 14 * 285 + 300 = 4290.
constexpr int kGridWidth = (elements::kSpecialColumns - 1) * kPitch + kCellTwips;
constexpr int kGridHeight = (elements::kSpecialRows - 1) * kPitch + kCellTwips;
constexpr int kFormWidth = kGridWidth + 2 * kMargin;
constexpr int kFormHeight = kGridHeight + 2 * kMargin;
constexpr int kNavy = 8388608;
constexpr int kWhite = 16777215;

const QString kTopKey = QStringLiteral("frmSpecCharTop");
const QString kLeftKey = QStringLiteral("frmSpecCharLeft");

// The background shows only because the cell's constructor turns on auto-fill.
void paintCell(QLabel* cell, int back, int fore)
{
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, VbColor::toQColor(back));
    palette.setColor(QPalette::WindowText, VbColor::toQColor(fore));
    cell->setPalette(palette);
}

// A pressed widget keeps receiving the mouse, so a release can lie outside it; dragging off before
// letting go cancels the click.
bool inside(const QWidget* widget, const QMouseEvent* event)
{
    return widget->rect().contains(event->position().toPoint());
}

} // namespace

SpecCharCell::SpecCharCell(QWidget* parent, int index)
    : QLabel(parent)
    , m_index(index)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // Without tracking, Qt reports moves only while a button is held, and hovering would highlight
    // nothing.
    setMouseTracking(true);
    // The arrow over every cell, rather than pushing an override cursor on each move.
    setCursor(Qt::ArrowCursor);
    // Painted directly, as setHighlighted(false) would return early on a new cell.
    paintCell(this, kWhite, 0);
}

void SpecCharCell::setHighlighted(bool on)
{
    if (on == m_highlighted)
        return;
    m_highlighted = on;
    paintCell(this, on ? kNavy : kWhite, on ? kWhite : 0);
}

void SpecCharCell::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(m_index);
    event->accept();
}

void SpecCharCell::mousePressEvent(QMouseEvent* event)
{
    // Sent for any button, whereas clicked needs the left one.
    emit pressed(m_index);
    event->accept();
}

void SpecCharCell::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && inside(this, event))
        emit clicked(m_index);
}

frmSpecChar::frmSpecChar(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(Forms::frmSpecChar);
    setWindowTitle(QStringLiteral("Characters"));
    setModal(false);
    // Closing deletes the window, so a plain pointer to it does not outlive the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Wide enough for the caption; the grid stands in the middle.
    m_width = std::max(kFormWidth, captionFitTwips(windowTitle()));
    setFixedSize(tw::px(m_width), tw::px(kFormHeight));
    // Needs m_width, which centres the grid.
    buildControls();

    const QSize screen = screenTwipsOf(this);
    const WindowPlace place = loadPlace(storedConfigTwips(kTopKey), storedConfigTwips(kLeftKey),
        ownerOuterPlace(this, screen), m_width, kFormHeight, screen);
    m_place.apply(this, place, false);
}

void frmSpecChar::buildControls()
{
    picContainer = newControl<QWidget>(this, QStringLiteral("picContainer"));
    picContainer->setFocusPolicy(Qt::ClickFocus);
    // Its clicks are its own, not the form's.
    picContainer->setAttribute(Qt::WA_NoMousePropagation);
    placeTwips(picContainer, (m_width - kGridWidth) / 2, kMargin, kGridWidth, kGridHeight);

    QFont small(QStringLiteral("Serif"), 6);
    small.setStyleHint(QFont::Serif);
    const auto& cells = elements::specialCharacters();
    // The position i gives the place in the grid, the cell's number its slot in txtChar. Entry 84
    // stands in row 14, column 0, but goes into slot 89.
    for (size_t i = 0; i < cells.size(); ++i) {
        const elements::SpecialCharacter& cell = cells[i];
        auto* box = named(new SpecCharCell(picContainer, cell.index), QStringLiteral("txtChar"), cell.index);
        box->setText(cell.shown);
        if (cell.shown == QLatin1String("tm"))
            box->setFont(small);
        const int column = int(i) % elements::kSpecialColumns;
        const int row = int(i) / elements::kSpecialColumns;
        placeTwips(box, column * kPitch, row * kPitch, kCellTwips, kCellTwips);
        txtChar[size_t(cell.index)] = box;
        connect(box, &SpecCharCell::moved, this, &frmSpecChar::txtChar_MouseMove);
        // Cells refuse the focus themselves, so a press gives it to their container.
        connect(box, &SpecCharCell::pressed, picContainer, [this] { picContainer->setFocus(); });
        connect(box, &SpecCharCell::clicked, this, &frmSpecChar::txtChar_Click);
    }

    // A child of the form, since the grid's container would cut it off at its edge. Its number -1
    // keeps it apart from the grid, and it is not in txtChar, so hovering never changes its
    // colours.
    txtCharInsert = named(new SpecCharCell(this, -1), QStringLiteral("txtCharInsert"));
    QFont large = txtCharInsert->font();
    large.setPointSize(18);
    txtCharInsert->setFont(large);
    txtCharInsert->setHighlighted(true);
    txtCharInsert->setMouseTracking(false);
    txtCharInsert->resize(tw::px(kEnlargedTwips), tw::px(kEnlargedTwips));
    txtCharInsert->hide();
    connect(txtCharInsert, &SpecCharCell::pressed, picContainer, [this] { picContainer->setFocus(); });
    connect(txtCharInsert, &SpecCharCell::clicked, this, &frmSpecChar::txtCharInsert_Click);
}

WindowPlace frmSpecChar::loadPlace(std::optional<int> storedTop, std::optional<int> storedLeft,
    const WindowPlace& ownerOuter, int width, int height, QSize screen)
{
    WindowPlace place = centredPlace(ownerOuter, width, height);
    // Each coordinate falls back on its own: a stored top without a stored left keeps the top and
    // centres the left. The pull onto the screen comes last so that it also corrects a stored
    // place.
    place.top = storedTop.value_or(place.top);
    place.left = storedLeft.value_or(place.left);
    return pullOntoScreen(place, screen.width(), screen.height());
}

void frmSpecChar::txtChar_MouseMove(int index)
{
    // The walk over all cells runs only when the pointer reaches another one. Nothing clears the
    // highlight when the pointer leaves the grid.
    if (m_highlighted != index) {
        for (SpecCharCell* cell : txtChar)
            cell->setHighlighted(cell->index() == index);
        m_highlighted = index;
    }
    // Any move over a grid cell hides the enlarged character, even over an uncovered edge of its
    // own cell.
    txtCharInsert->hide();
}

void frmSpecChar::txtChar_Click(int index)
{
    if (index < 0 || index >= kCells)
        return;
    const SpecCharCell* cell = txtChar[size_t(index)];
    m_enlarged = index;
    txtCharInsert->setText(cell->text());
    // The cell's position is relative to the container, so the container's own is added to get
    // form coordinates.
    txtCharInsert->move(picContainer->pos() + cell->pos() + QPoint(tw::px(20), tw::px(20)));
    txtCharInsert->show();
    txtCharInsert->raise();
    picContainer->setFocus();
}

void frmSpecChar::txtCharInsert_Click()
{
    // The enlarged cell stays shown afterwards, so further clicks insert the character again.
    RichTextBox* box = activeDocumentBox();
    if (!box)
        return;
    // By cell, not by the text shown: the soft hyphen shows as a plain hyphen.
    if (const elements::SpecialCharacter* cell = elements::specialCharacter(m_enlarged))
        box->setSelText(cell->entity);
    // The palette is the active window after the click; the document's window is activated so that
    // typing goes on in the box.
    if (QWidget* main = box->window())
        main->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
}

void frmSpecChar::Form_Click()
{
    txtCharInsert->hide();
}

void frmSpecChar::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void frmSpecChar::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && inside(this, event))
        Form_Click();
}

void frmSpecChar::storePlace()
{
    // Only the first call writes, should the window receive more than one close event.
    if (m_placeStored)
        return;
    m_placeStored = true;
    const WindowPlace place = m_place.current(this);
    SettingsStore::Batch batch;
    saveConfig(kTopKey, QString::number(place.top));
    saveConfig(kLeftKey, QString::number(place.left));
}

void frmSpecChar::reject()
{
    // The dialog's own reject only hides it, past the close handling and
    // without unloading it.
    close();
}

void frmSpecChar::closeEvent(QCloseEvent* event)
{
    // Escape and the close box both end here, while the window still exists to be measured.
    storePlace();
    event->accept();
}
