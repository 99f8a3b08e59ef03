#include "elements/frmAttr.h"

#include "core/CaseHelpers.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "editor/EditorWindow.h"
#include "elements/Dictionary.h"
#include "elements/ElementListText.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "platform/editbox/RichTextBox.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QResizeEvent>

namespace {

constexpr int kDefaultWidth = 2000;
constexpr int kDefaultHeight = 5850;
constexpr int kListLeft = 75;
constexpr int kListTop = 240;

const QString kTopKey = QStringLiteral("frmAttrTop");
const QString kLeftKey = QStringLiteral("frmAttrLeft");
const QString kHeightKey = QStringLiteral("frmAttrHeight");
const QString kWidthKey = QStringLiteral("frmAttrWidth");

// Focus back to the document the insertion went to; a tool window has to
// hand the activation back to the main window first.
void focusDocument(RichTextBox* box)
{
    if (!box)
        return;
    if (QWidget* main = box->window())
        main->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
}

} // namespace

frmAttr::frmAttr(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(Forms::frmAttr);
    setWindowTitle(QStringLiteral("Element List"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(tw::px(kMinimumTwips), tw::px(kMinimumTwips));
    buildControls();

    const QSize screen = screenTwipsOf(this);
    StoredPlace stored;
    stored.width = storedConfigTwips(kWidthKey);
    stored.height = storedConfigTwips(kHeightKey);
    stored.top = storedConfigTwips(kTopKey);
    stored.left = storedConfigTwips(kLeftKey);
    // This window's frame is not known before it is shown; the owner's is a
    // fair guess, and puts the outer corners on each other.
    WindowPlace corner = ownerOuterPlace(this, screen);
    if (const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        corner.width -= tw::fromPx(main->frameGeometry().width() - main->width());
        corner.height -= tw::fromPx(main->frameGeometry().height() - main->height());
    }
    m_place.apply(this, loadPlace(stored, corner, screen, defaultWidth()), true);
    layoutHalves();

    ElementListBox = lstTags;
    FillElementList();
    ElementListBox = nullptr;
}

frmAttr::~frmAttr()
{
    // A reference never outlives the window it points into.
    if (TagPickList == lstTags)
        TagPickList = nullptr;
    if (AttributeListBox == lstAttr)
        AttributeListBox = nullptr;
    if (ElementListBox == lstTags)
        ElementListBox = nullptr;
}

void frmAttr::buildControls()
{
    fraTags = newFrame(this, QStringLiteral("fraTags"), QStringLiteral("Elements"));
    lstTags = newControl<QListWidget>(fraTags, QStringLiteral("lstTags"));
    fraAttr = newFrame(this, QStringLiteral("fraAttr"), QStringLiteral("Available Attributes"));
    lstAttr = newControl<QListWidget>(fraAttr, QStringLiteral("lstAttr"));
    for (QListWidget* list : { lstTags, lstAttr }) {
        list->setSortingEnabled(false);
        list->viewport()->installEventFilter(this);
    }
    connect(lstTags, &QListWidget::itemSelectionChanged, this, &frmAttr::lstTags_Click);
    // A double-click only: Enter on the list would also activate an item.
    connect(lstTags, &QListWidget::itemDoubleClicked, this, &frmAttr::lstTags_DblClick);
    connect(lstAttr, &QListWidget::itemDoubleClicked, this, &frmAttr::lstAttr_DblClick);
}

int frmAttr::defaultWidth()
{
    return std::max(kDefaultWidth, captionFitTwips(QStringLiteral("Element List")));
}

WindowPlace frmAttr::loadPlace(
    const StoredPlace& stored, const WindowPlace& ownerOuter, QSize screen, int defaultWidth)
{
    WindowPlace place;
    place.width = std::max(stored.width.value_or(defaultWidth), kMinimumTwips);
    place.height = std::max(stored.height.value_or(kDefaultHeight), kMinimumTwips);
    place.top = stored.top.value_or(ownerOuter.top + ownerOuter.height - place.height);
    place.left = stored.left.value_or(ownerOuter.left + ownerOuter.width - place.width);
    return pullOntoScreen(place, screen.width(), screen.height());
}

void frmAttr::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layoutHalves();
}

void frmAttr::layoutHalves()
{
    if (isMinimized() || !fraTags)
        return;
    const int inner = tw::fromPx(height());
    const int width = tw::fromPx(this->width());
    const int half = inner / 2;
    placeTwips(fraTags, 0, 0, width, half);
    placeTwips(fraAttr, 0, half, width, half);
    placeTwips(lstTags, kListLeft, kListTop, width - 150, half - 300);
    placeTwips(lstAttr, kListLeft, kListTop, width - 150, half - 300);
}

bool frmAttr::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress
        && (watched == lstTags->viewport() || watched == lstAttr->viewport()))
        list_MouseDown();
    return QDialog::eventFilter(watched, event);
}

void frmAttr::list_MouseDown()
{
    if (RichTextBox* box = activeDocumentBox())
        LastFindCaret = box->SelStart();
}

void frmAttr::lstTags_Click()
{
    lstAttr->clear();
    TagPickList = lstTags;
    AttributeListBox = lstAttr;
    FillAttributeList();
    TagPickList = nullptr;
    AttributeListBox = nullptr;
}

void frmAttr::lstTags_DblClick()
{
    RichTextBox* box = activeDocumentBox();
    const QListWidgetItem* picked = lstTags->currentItem();
    if (!box || !picked || !picked->isSelected())
        return;
    const auto made = elements::elementListTemplate(picked->text(), box->SelText(), CaseSettings::current());
    if (!made)
        return;
    InsertGeneratedText(*made);
    // The insertion may have run the message loop; the document may be gone.
    focusDocument(activeDocumentBox());
}

void frmAttr::lstAttr_DblClick()
{
    RichTextBox* box = activeDocumentBox();
    if (!box)
        return;
    const QListWidgetItem* picked = lstAttr->currentItem();
    const QString entry = picked && picked->isSelected() ? picked->text() : QString();
    const bool inside = elements::caretInsideTag(box->Text(), SavedCaret);
    box->setSelColor(VbColor::numberFromText(elements::attributeTypingColor(inside, ColorLevel())));
    box->setSelText(entry + QStringLiteral("\"\""));
    box->setSelStart(box->SelStart() - 1);
    // After the caret moved: a moved caret takes the colour before it.
    box->setSelColor(VbColor::numberFromText(TextColor));
    focusDocument(box);
}

void frmAttr::storePlace()
{
    if (m_placeStored)
        return;
    m_placeStored = true;
    const WindowPlace place = m_place.current(this);
    SettingsStore::Batch batch;
    saveConfig(kTopKey, QString::number(place.top));
    saveConfig(kLeftKey, QString::number(place.left));
    saveConfig(kHeightKey, QString::number(place.height));
    saveConfig(kWidthKey, QString::number(place.width));
}

void frmAttr::reject()
{
    // The dialog's own reject only hides it, past the close handling and
    // without unloading it.
    close();
}

void frmAttr::closeEvent(QCloseEvent* event)
{
    TagPickList = nullptr;
    AttributeListBox = nullptr;
    ElementListBox = nullptr;
    storePlace();
    event->accept();
}
