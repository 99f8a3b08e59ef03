/*
 * Runs a modal step-by-step dialog that asks how a page is split into frames and inserts the
 * resulting frame set markup. Six stacked panels are built at once and one is shown at a time. The
 * path is 0, 1, 3, 5 for rows and 0, 2, 4, 5 for columns. The counts live in the text boxes and
 * the frame names in the two previews, so moving between panels only changes what is visible.
 * Entries are brought into range when Next is pressed, and Finish gathers them into one options
 * record, passes the generated text on and closes.
 */
#include "wizards/frmFrame.h"

#include "core/CaseHelpers.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/FontFit.h"
#include "wizards/FramePreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Designed sizes, in twips.
// The window was designed at 6285 x 5625 twips with its frame; this is what
// stays inside a fixed single border and a caption.
constexpr int kClientWidth = 6195;
// Both client sizes come from the designed outer size: 6285 less 90 gives 6195, and 5625 less 360
// gives 5265.
constexpr int kClientHeight = 5265;
// The panel ends at 60 + 4665 = 4725, which leaves 105 twips above the buttons at 4830. A taller
// panel has to move kButtonTop and kClientHeight with it.
constexpr int kPanelLeft = 105;
constexpr int kPanelTop = 60;
constexpr int kPanelWidth = 6015;
constexpr int kPanelHeight = 4665;
constexpr int kTextLeft = 240;
constexpr int kTextWidth = kPanelWidth - 2 * kTextLeft;
constexpr int kButtonTop = 4830;
constexpr int kButtonWidth = 1155;
constexpr int kButtonHeight = 345;
constexpr int kNextLeft = 4380;
constexpr int kGridLeft = 1680;
constexpr int kGridTop = 1500;
constexpr int kGridWidth = 2745;
// Three rows of 375 make exactly kGridThreeRows. kGridTwoRows is 20 more than two rows, so the
// second row is not clipped.
constexpr int kGridRow = 375;
constexpr int kGridThreeRows = 1125;
constexpr int kGridTwoRows = 770;
// The caption takes 1830 of the grid's 2745 twips, and the count box beside it gets the remaining
// 915.
constexpr int kGridCaptionWidth = 1830;
constexpr int kDiagram = 1155;
constexpr int kPreviewLeft = 1080;
constexpr int kPreviewTop = 780;

const QColor kCyan(0x00, 0xFF, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kGrey(0xC0, 0xC0, 0xC0);

// Builds object names in the form of a control array element, so "Text2" with index 4 gives
// "Text2(4)".
QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The little picture beside an orientation option: a white square in three
// rows or three columns, its six lines in the colour the window gives it.
class Diagram : public QWidget {
public:
    Diagram(bool columns, QWidget* parent)
        : QWidget(parent)
        , m_columns(columns)
    {
    }
    // The colour is stored first and update() then queues a repaint, so several changes in a row
    // cost a single paint.
    void setLineColor(const QColor& color)
    {
        m_color = color;
        update();
    }
    QColor lineColor() const { return m_color; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const int w = 3;
        const QRect r = rect();
        p.fillRect(0, 0, r.width(), w, m_color);
        p.fillRect(0, r.height() - w, r.width(), w, m_color);
        p.fillRect(0, 0, w, r.height(), m_color);
        p.fillRect(r.width() - w, 0, w, r.height(), m_color);
        // Multiplying before dividing keeps the thirds even when the side is not a multiple of 3:
        // 77 gives 25 and 51, not 25 and 50. Subtracting w / 2, which is 1, centres the three
        // pixel line, so in a 90 pixel square the lines cover 29 to 31 and 59 to 61.
        for (int i = 1; i <= 2; ++i) {
            if (m_columns)
                p.fillRect(r.width() * i / 3 - w / 2, 0, w, r.height(), m_color);
            else
                p.fillRect(0, r.height() * i / 3 - w / 2, r.width(), w, m_color);
        }
    }

private:
    bool m_columns;
    QColor m_color = kBlack;
};

// The label is placed here, before it is returned, because fitWrapped reads its size and needs the
// final one.
QLabel* wrappedText(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tw::place(label, left, top, width, height);
    return label;
}

QLabel* plainLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The designed heights were for a narrower font than the desktop's: a text
// that does not fit its place at the window's font steps down until it does.
void fitWrapped(QLabel* label)
{
    // The text is wrapped at the label's real width in a rectangle 10000 pixels high, so the
    // height that comes back is what the text needs and not what it was allowed. A font is
    // accepted once that height is no more than the label's own.
    const int width = label->width();
    const int height = label->height();
    label->setFont(fittedFont(label->font(), [&](const QFont& font) {
        return QFontMetrics(font)
                   .boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap | Qt::AlignLeft, label->text())
                   .height()
            <= height;
    }));
}

} // namespace

frmFrame::frmFrame(QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(Forms::frmFrame);
    setWindowTitle(QStringLiteral("Quorvel Frame Editor"));
    // The dialog deletes itself once it closes, also through accept() or reject(), so it must be
    // created with new, and a caller must not use the pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(tw::px(kClientWidth), tw::px(kClientHeight));

    // All six panels, both previews and the buttons must exist before showPanel(0) and the lines
    // after it, which use these pointers without a null check.
    buildOrientationPanel();
    buildCountPanel(1);
    buildCountPanel(2);
    buildGroupPanel(3);
    buildGroupPanel(4);
    buildLastPanel();
    buildButtons();

    // Load: panel 0 in front, the others and both previews hidden, Back off,
    // Finish on Next's place and hidden.
    showPanel(0);
    rowsPreview->hide();
    columnsPreview->hide();
    cmdBack->setEnabled(false);
    cmdFinish->hide();

    // The place is worked out from the owner's top-level window, so an owner that is a child
    // widget still centres the dialog on the whole window. Without an owner no position is set
    // here.
    if (owner) {
        const WindowPlace place = centredPlace(windowPlace(owner->window()), kClientWidth, kClientHeight);
        setWindowPlace(this, place, false);
    }
}

// Creates one page at the shared panel position and records it in Frame1 under its index, the
// number that showPanel and visiblePanel work with. The panels lie on top of each other, so
// exactly one should be visible.
QFrame* frmFrame::buildPanel(int index, const QString& text, int textHeight)
{
    auto* panel = new QFrame(this);
    panel->setObjectName(indexed("Frame1", index));
    panel->setFrameShape(QFrame::StyledPanel);
    tw::place(panel, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    fitWrapped(wrappedText(panel, text, kTextLeft, 240, kTextWidth, textHeight));
    Frame1[index] = panel;
    return panel;
}

void frmFrame::buildOrientationPanel()
{
    QFrame* panel = buildPanel(0,
        QStringLiteral("Welcome to the Quorvel Frame Editor, which will guide you through the process of "
                       "creating frames for your web page."),
        600);
    fitWrapped(wrappedText(panel,
        QStringLiteral(
            "The first step is to choose whether you would like the frames to divide your page by rows or by "
            "columns."),
        kTextLeft, 960, kTextWidth, 600));

    const int top = 2040;
    // Centres the 315 high option on the 1155 high picture: 2040 + 840 / 2 = 2460.
    const int optionTop = top + (kDiagram - 315) / 2;
    optRows = new QRadioButton(QStringLiteral("Rows"), panel);
    optRows->setObjectName(QStringLiteral("optRows"));
    tw::place(optRows, 480, optionTop, 1080, 315);
    auto* rows = new Diagram(false, panel);
    rows->setObjectName(QStringLiteral("picRows"));
    tw::place(rows, 1620, top, kDiagram, kDiagram);
    // The member is a plain widget pointer because Diagram exists only in this source file. The
    // option handlers and diagramColor cast it back, so nothing but a Diagram may be stored here.
    picRows = rows;

    optCols = new QRadioButton(QStringLiteral("Columns"), panel);
    optCols->setObjectName(QStringLiteral("optCols"));
    tw::place(optCols, 3060, optionTop, 1200, 315);
    auto* cols = new Diagram(true, panel);
    cols->setObjectName(QStringLiteral("picCols"));
    tw::place(cols, 4320, top, kDiagram, kDiagram);
    picCols = cols;

    // A change of choice makes both buttons emit toggled, one going on and the other off. Testing
    // the flag lets just the newly chosen one recolour the pictures.
    connect(optRows, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optRows_Click();
    });
    connect(optCols, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optCols_Click();
    });
    // The choice is made after the connections and after both pictures exist, because the handler
    // it triggers recolours both of them.
    optRows->setChecked(true);
    optRows_Click();
}

// Panel 1 asks for rows and uses array slot 0, panel 2 asks for columns and uses slot 1. The same
// 0 and 1 select the box in takeGroups and options().
void frmFrame::buildCountPanel(int index)
{
    const bool columns = index == 2;
    QFrame* panel = buildPanel(index,
        columns ? QStringLiteral("How many columns would you like (2 - 3) ?")
                : QStringLiteral("How many rows would you like (2 - 3) ?"),
        600);
    const int box = columns ? 1 : 0;
    txtRow[box] = new QLineEdit(QStringLiteral("2"), panel);
    txtRow[box]->setObjectName(indexed("txtRow", box));
    tw::place(txtRow[box], 2520, 1260, 615, 345);
    UpDown1[box] = new UpDownArrows(panel);
    UpDown1[box]->setObjectName(indexed("UpDown1", box));
    tw::place(UpDown1[box], 3135, 1260, 255, 345);
    // The lambdas capture the box pointer by value, so each pair of arrows stays tied to its own
    // box after this method returns. The 2 is the lowest count the arrows may reach.
    QLineEdit* target = txtRow[box];
    connect(UpDown1[box], &UpDownArrows::upClicked, this, [this, target] { arrowClicked(target, true, 2); });
    connect(
        UpDown1[box], &UpDownArrows::downClicked, this, [this, target] { arrowClicked(target, false, 2); });
}

// Panel 3 serves rows and panel 4 serves columns. All three lines are built whatever count was
// chosen, and showGroupRows later hides the third when it isn't needed.
void frmFrame::buildGroupPanel(int index)
{
    const bool columns = index == 4;
    QFrame* panel = buildPanel(index,
        columns
            ? QStringLiteral("Each of these columns may be divided into one to three frames.  How would tou "
                             "like them divided ?")
            : QStringLiteral(
                "Each of these rows may be divided into one to three frames.  How would you like them "
                "divided ?"),
        900);

    auto* grid = new QFrame(panel);
    grid->setObjectName(indexed("Picture1", columns ? 1 : 0));
    grid->setFrameShape(QFrame::NoFrame);
    tw::place(grid, kGridLeft, kGridTop, kGridWidth, kGridThreeRows);
    grids[columns ? 1 : 0] = grid;

    QFont bold = font();
    bold.setBold(true);
    QFont count = font();
    count.setPointSizeF(12);
    for (int row = 0; row < 3; ++row) {
        // The columns' captions are numbered downwards from 11.
        const int captionIndex = columns ? 11 - row : row;
        auto* caption = new QLineEdit(
            (columns ? QStringLiteral("Column %1") : QStringLiteral("Row %1")).arg(row + 1), grid);
        caption->setObjectName(indexed("Text1", captionIndex));
        caption->setFont(bold);
        caption->setReadOnly(true);
        caption->setEnabled(false);
        caption->setFocusPolicy(Qt::NoFocus);
        // The caption is disabled, so without the Disabled group in this loop it would be drawn in
        // the style's faded colours instead of black on grey.
        QPalette grey = caption->palette();
        for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            grey.setColor(group, QPalette::Base, kGrey);
            grey.setColor(group, QPalette::Text, Qt::black);
        }
        caption->setPalette(grey);
        tw::place(caption, 0, row * kGridRow, kGridCaptionWidth, kGridRow);
        Text1[captionIndex] = caption;

        // Rows use slots 0 to 2 and columns 3 to 5, for both the boxes and their arrows. The
        // second column is therefore Text2[4].
        const int box = (columns ? 3 : 0) + row;
        Text2[box] = new QLineEdit(QStringLiteral("1"), grid);
        Text2[box]->setObjectName(indexed("Text2", box));
        Text2[box]->setFont(count);
        Text2[box]->setAlignment(Qt::AlignCenter);
        tw::place(Text2[box], kGridCaptionWidth, row * kGridRow, kGridWidth - kGridCaptionWidth, kGridRow);

        // The arrows belong to the panel and not to the grid, so their place adds the grid's
        // offset. It also means that shrinking the grid does not clip them and they have to be
        // hidden separately.
        UpDown2[box] = new UpDownArrows(panel);
        UpDown2[box]->setObjectName(indexed("UpDown2", box));
        tw::place(UpDown2[box], kGridLeft + kGridWidth + 15, kGridTop + row * kGridRow, 255, kGridRow);
        QLineEdit* target = Text2[box];
        connect(
            UpDown2[box], &UpDownArrows::upClicked, this, [this, target] { arrowClicked(target, true, 1); });
        connect(UpDown2[box], &UpDownArrows::downClicked, this,
            [this, target] { arrowClicked(target, false, 1); });
    }
    auto* tip = plainLabel(panel, QStringLiteral("Tip :  Click Next to see a preview"));
    tw::place(tip, kTextLeft, 3960, kTextWidth, 315);
}

void frmFrame::buildLastPanel()
{
    // The heading is looked up again below as the panel's first label. That lookup has to stay
    // ahead of the code that adds Frame2, which brings labels of its own.
    QFrame* panel = buildPanel(5,
        QStringLiteral(
            "The last step in creating your frames is defining their individual attributes.    When "
            "you're done, click Finish to insert the frame code into Quorvel's editor."),
        600);
    // The text stands a little higher here, above the preview.
    panel->findChild<QLabel*>()->move(tw::px(kTextLeft), tw::px(150));

    rowsPreview = new FramePreview(false, panel);
    columnsPreview = new FramePreview(true, panel);
    // Both previews share one position, and showPreview decides which of them is seen. The lambda
    // captures the preview so that a click reports the box together with the preview it belongs
    // to.
    for (FramePreview* preview : { rowsPreview, columnsPreview }) {
        tw::move(preview, kPreviewLeft, kPreviewTop);
        connect(preview, &FramePreview::boxClicked, this, [this, preview](int i) { selectBox(preview, i); });
    }

    Frame2 = new QFrame(panel);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);
    const int stripWidth = kPanelWidth - 240;
    tw::place(Frame2, 120, 3690, stripWidth, 795);

    auto* nameLabel = plainLabel(Frame2, QStringLiteral("Name"));
    Text3 = new QLineEdit(QStringLiteral("Frame 1"), Frame2);
    Text3->setObjectName(QStringLiteral("Text3"));
    auto* scrollLabel = plainLabel(Frame2, QStringLiteral("Scrolling"));
    Combo1 = new QComboBox(Frame2);
    Combo1->setObjectName(indexed("Combo1", 1));
    Combo1->setEditable(true);
    Combo1->addItems({ QStringLiteral("AUTO"), QStringLiteral("YES"), QStringLiteral("NO") });
    Combo1->setCurrentIndex(0);
    // Typing must never add entries to the list or change the typed case.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer the typed text stays exactly as entered, and options() passes it on as
    // the scrolling value even when it is not one of the three entries.
    Combo1->setCompleter(nullptr);
    Check1 = new QCheckBox(QStringLiteral("No resize"), Frame2);
    Check1->setObjectName(QStringLiteral("Check1"));

    // One line from the left, each caption as wide as its text in the font
    // the window has; the Name box takes what is left, and the strip's font
    // steps down when even a short box would not fit.
    const int top = 240;
    const int height = 345;
    const int comboWidth = 1020;
    const int minimumName = 1200;
    // Font metrics are in pixels while the layout is in twips, so the width is converted and then
    // given 60 twips of slack.
    auto textWidth = [](const QFont& font, const QString& s) {
        return tw::fromPx(QFontMetrics(font).horizontalAdvance(s)) + 60;
    };
    // Adds up everything on the line except the Name box. The gaps and the combo box come to 2070
    // twips, and the three captions are added in the font being tried. The placing code below
    // repeats these gaps, so a change in one needs the same change in the other.
    auto fixedWidth = [&](const QFont& font) {
        return 150 + textWidth(font, nameLabel->text()) + 60 + 210 + textWidth(font, scrollLabel->text()) + 60
            + comboWidth + 180 + textWidth(font, Check1->text()) + 300 + 90;
    };
    const QFont font = fittedFont(
        Frame2->font(), [&](const QFont& f) { return fixedWidth(f) + minimumName <= stripWidth; });
    for (QWidget* w : Frame2->findChildren<QWidget*>())
        w->setFont(font);
    // The strip is 5775 wide. If the captions take 1800, the fixed part is 3870 and the box gets
    // its full 1905; if they take 2400, the fixed part is 4470 and the box shrinks to 1305.
    const int nameWidth = qMin(1905, stripWidth - fixedWidth(font));
    int left = 150;
    tw::place(nameLabel, left, top, textWidth(font, nameLabel->text()), height);
    left += textWidth(font, nameLabel->text()) + 60;
    tw::place(Text3, left, top, nameWidth, height);
    left += nameWidth + 210;
    tw::place(scrollLabel, left, top, textWidth(font, scrollLabel->text()), height);
    left += textWidth(font, scrollLabel->text()) + 60;
    tw::place(Combo1, left, top, comboWidth, height);
    left += comboWidth + 180;
    tw::place(Check1, left, top, stripWidth - left - 60, height);

    // Every edit goes straight to the selected preview box, so no separate step is needed to store
    // a name before Finish.
    connect(Text3, &QLineEdit::textChanged, this, &frmFrame::renameSelected);
}

void frmFrame::buildButtons()
{
    auto button = [this](const char* name, const QString& caption, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // A focused push button in a dialog becomes the default one; none may be.
        b->setAutoDefault(false);
        b->setDefault(false);
        tw::place(b, left, kButtonTop, kButtonWidth, kButtonHeight);
        return b;
    };
    // Works out to 1800 for Cancel and 3195 for Back. Back ends 30 twips before Next, while Cancel
    // stands 240 away from Back.
    cmdCancel = button("cmdCancel", QStringLiteral("Cancel"), kNextLeft - 2 * kButtonWidth - 270);
    cmdBack = button("cmdBack", QStringLiteral("< Back  "), kNextLeft - kButtonWidth - 30);
    cmdNext = button("cmdNext", QStringLiteral("  Next >"), kNextLeft);
    // Finish lies exactly on Next, so whichever of the two is shown, the other must be hidden.
    cmdFinish = button("cmdFinish", QStringLiteral(" Finish"), kNextLeft);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFrame::cmdCancel_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmFrame::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmFrame::cmdNext_Click);
    connect(cmdFinish, &QPushButton::clicked, this, &frmFrame::cmdFinish_Click);
}

// The wizard keeps no step counter; the visible panel is the current step. isVisibleTo ignores
// whether the dialog itself is on screen, so this also works before it is shown. The -1 falls into
// the default case of both Next and Back.
int frmFrame::visiblePanel() const
{
    for (int i = 0; i < kPanels; ++i)
        if (Frame1[i]->isVisibleTo(this))
            return i;
    return -1;
}

// The cast is unchecked, so the argument must be picRows or picCols.
QColor frmFrame::diagramColor(const QWidget* diagram) const
{
    return static_cast<const Diagram*>(diagram)->lineColor();
}

void frmFrame::showPanel(int index)
{
    for (int i = 0; i < kPanels; ++i)
        Frame1[i]->setVisible(i == index);
    Frame1[index]->raise();
}

void frmFrame::optRows_Click()
{
    static_cast<Diagram*>(picRows)->setLineColor(kCyan);
    static_cast<Diagram*>(picCols)->setLineColor(kBlack);
}

void frmFrame::optCols_Click()
{
    static_cast<Diagram*>(picRows)->setLineColor(kBlack);
    static_cast<Diagram*>(picCols)->setLineColor(kCyan);
}

// The new count depends on the text in the box at the time of the click, so a typed number is the
// starting point for the next step.
void frmFrame::arrowClicked(QLineEdit* box, bool up, int minimum)
{
    box->setText(countAfterArrow(box->text(), up, minimum, FrameSetOptions::kMaxFrames));
}

// Writes the accepted count back into the box, so what the user sees is what the next panel and
// the markup are built from. takeFrames does the same for one row or column.
int frmFrame::takeGroups(int box)
{
    const int groups
        = countFromText(txtRow[box]->text(), FrameSetOptions::kMinGroups, FrameSetOptions::kMaxGroups);
    txtRow[box]->setText(QString::number(groups));
    return groups;
}

int frmFrame::takeFrames(int box)
{
    const int frames
        = countFromText(Text2[box]->text(), FrameSetOptions::kMinFrames, FrameSetOptions::kMaxFrames);
    Text2[box]->setText(QString::number(frames));
    return frames;
}

// Reads without writing back, which lets options() stay const. All three slots are filled even
// when two groups are in use, so the result has to be read together with the group count.
std::array<int, 3> frmFrame::framesOf(bool columns) const
{
    std::array<int, 3> frames {};
    for (int g = 0; g < 3; ++g)
        frames[g] = countFromText(
            Text2[(columns ? 3 : 0) + g]->text(), FrameSetOptions::kMinFrames, FrameSetOptions::kMaxFrames);
    return frames;
}

// Applies to the third line only, since the count is 2 or 3. Its text is kept while hidden, so
// going back and choosing three again brings the earlier number back.
void frmFrame::showGroupRows(bool columns, int groups)
{
    const int third = columns ? 5 : 2;
    const bool shown = groups == 3;
    tw::setHeight(grids[columns ? 1 : 0], shown ? kGridThreeRows : kGridTwoRows);
    // Hidden rather than cut off by the grid, so Tab cannot reach them.
    Text1[columns ? 9 : 2]->setVisible(shown);
    Text2[third]->setVisible(shown);
    UpDown2[third]->setVisible(shown);
}

void frmFrame::showPreview(bool columns)
{
    FramePreview* preview = columns ? columnsPreview : rowsPreview;
    FramePreview* other = columns ? rowsPreview : columnsPreview;
    const int box = columns ? 1 : 0;
    // Counts are settled before anything is drawn, and only for the groups in use: two columns
    // touch Text2[3] and Text2[4] and leave Text2[5] as it was.
    const int groups = takeGroups(box);
    for (int g = 0; g < groups; ++g)
        takeFrames((columns ? 3 : 0) + g);

    showPanel(5);
    other->hide();
    preview->show();
    preview->raise();
    preview->layOut(groups, framesOf(columns));
    cmdFinish->show();
    cmdNext->hide();
    preview->centreLabels();
    // Selecting the first box fills Text3 with its name. With the focus there and the text marked,
    // typing at once replaces that name.
    selectBox(preview, 0);
    Text3->setFocus(Qt::OtherFocusReason);
    Text3->selectAll();
}

// Moves one panel forward. Back is enabled at the start because any step from here leaves the
// first panel.
void frmFrame::cmdNext_Click()
{
    cmdBack->setEnabled(true);
    switch (visiblePanel()) {
    case 0:
        showPanel(optRows->isChecked() ? 1 : 2);
        txtRow[optRows->isChecked() ? 0 : 1]->setFocus(Qt::OtherFocusReason);
        break;
    case 1:
    case 2: {
        // Read before showPanel changes the visible panel, as the answer picks the next panel, the
        // count box and the first box to focus.
        const bool columns = visiblePanel() == 2;
        showGroupRows(columns, takeGroups(columns ? 1 : 0));
        showPanel(columns ? 4 : 3);
        Text2[columns ? 3 : 0]->setFocus(Qt::OtherFocusReason);
        break;
    }
    case 3:
        showPreview(false);
        break;
    case 4:
        showPreview(true);
        break;
    default:
        break;
    }
}

void frmFrame::cmdBack_Click()
{
    switch (visiblePanel()) {
    case 1:
    case 2:
        showPanel(0);
        cmdBack->setEnabled(false);
        (optRows->isChecked() ? optRows : optCols)->setFocus(Qt::OtherFocusReason);
        break;
    case 3:
        showPanel(1);
        break;
    case 4:
        showPanel(2);
        break;
    case 5: {
        // Which preview is showing tells whether the user came from rows or columns, so it must be
        // read before both are hidden. Asking relative to the panel keeps the answer right
        // although showPanel has not yet run.
        const bool rows = !columnsPreview->isVisibleTo(Frame1[5]);
        showPanel(rows ? 3 : 4);
        rowsPreview->hide();
        columnsPreview->hide();
        break;
    }
    default:
        break;
    }
    // Common to all steps back: no preview box stays selected for renaming, and Next takes its
    // place back from Finish.
    rowsPreview->clearSelection();
    columnsPreview->clearSelection();
    cmdFinish->hide();
    cmdNext->show();
    // The focus may still be on a control of the panel just hidden. It then moves to Back, or to
    // Next when Back is disabled on the first panel.
    if (!focusWidget() || !focusWidget()->isVisibleTo(this))
        cmdBack->isEnabled() ? cmdBack->setFocus() : cmdNext->setFocus();
}

// The selection has to move before the text is set. setText triggers renameSelected, which writes
// to the selected box, so with the old box still selected that one would take the new name. Only
// the name follows the selection; Combo1 and Check1 hold one value for the whole set.
void frmFrame::selectBox(FramePreview* preview, int index)
{
    rowsPreview->clearSelection();
    columnsPreview->clearSelection();
    preview->select(index);
    Text3->setText(preview->name(index));
}

void frmFrame::renameSelected(const QString& name)
{
    // Takes the first preview with a selection and stops. selectBox clears both before selecting,
    // so at most one should qualify, and with none selected the edit changes nothing.
    for (FramePreview* preview : { rowsPreview, columnsPreview })
        if (preview->selected() >= 0) {
            preview->setName(preview->selected(), name);
            return;
        }
}

// Collects the result for the chosen direction only; numbers and names entered for the other one
// are ignored. Counts are limited again here, so the record does not depend on the boxes having
// been tidied by Next.
FrameSetOptions frmFrame::options() const
{
    FrameSetOptions o;
    o.columns = optCols->isChecked();
    o.groups = countFromText(
        txtRow[o.columns ? 1 : 0]->text(), FrameSetOptions::kMinGroups, FrameSetOptions::kMaxGroups);
    o.frames = framesOf(o.columns);
    o.names = (o.columns ? columnsPreview : rowsPreview)->names();
    o.scrolling = Combo1->currentText();
    o.noResize = Check1->isChecked();
    return o;
}

void frmFrame::cmdFinish_Click()
{
    // The text is generated and inserted while the controls still exist, because accept() closes
    // the dialog and so leads to its deletion.
    InsertGeneratedText(frameSetMarkup(options(), CaseSettings::current(), IndentString));
    accept();
}

void frmFrame::cmdCancel_Click()
{
    // Closes without inserting anything, and the dialog is deleted here as well, so the entries
    // are lost.
    reject();
}
