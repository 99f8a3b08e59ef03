/*
 * Shows the font families with a live preview and hands the chosen name to a text box in another
 * window. The constructor fills the list once, from a replaceable source or the system's font
 * database. Clicks record the row in m_chosen and update the preview; OK looks up the receiving
 * box through FontListTarget, which the caller must set before opening the dialog.
 */
#include "elements/frmFontList.h"

#include "core/Globals.h"
#include "core/WindowRegistry.h"
#include "elements/QuickDialogParts.h"
#include "kit/FormNames.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <algorithm>

using namespace elements;

namespace {

// A static inside the function is created on first use, and the returned reference lets
// setFamilySource replace it.
std::function<QStringList()>& familySource()
{
    static std::function<QStringList()> source;
    return source;
}

// The face box of the window a target number names; nullptr while that
// window is not open.
QLineEdit* targetBox(int target)
{
    // The box is found by window name and object name at the moment of use, so no pointer to the
    // other window is kept. Renaming either control breaks the link without a compile error.
    QString form;
    QString box;
    switch (target) {
    case 1:
        form = Forms::frmStyles;
        box = QStringLiteral("txtFontFirst");
        break;
    case 2:
        form = Forms::frmStyles;
        box = QStringLiteral("txtFontSecond");
        break;
    case 3:
        form = Forms::frmFont;
        box = QStringLiteral("FontTextFace");
        break;
    default:
        return nullptr;
    }
    QWidget* window = WindowRegistry::find(form);
    return window ? window->findChild<QLineEdit*>(box) : nullptr;
}

} // namespace

// Affects dialogs created afterwards, as an open one has already read its list.
void frmFontList::setFamilySource(std::function<QStringList()> source)
{
    familySource() = std::move(source);
}

QStringList frmFontList::listedFamilies(const QStringList& families)
{
    QStringList listed;
    QSet<QString> seen;
    for (QString name : families) {
        // In "Courier [X]" the mark is found at 7 and the name is cut to "Courier". Without a
        // closing bracket at the end the name stays whole, and the test for more than 0 keeps a
        // name from being cut to nothing.
        const qsizetype foundry = name.indexOf(QLatin1String(" ["));
        if (foundry > 0 && name.endsWith(QLatin1Char(']')))
            name.truncate(foundry);
        name = name.trimmed();
        // The comparison is exact, so names that differ in case are both kept. They compare equal
        // in the sort below, which leaves them in their incoming order.
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        listed += name;
    }
    std::stable_sort(listed.begin(), listed.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return listed;
}

frmFontList::frmFontList(QWidget* owner)
    : QDialog(owner)
{
    parts::setUpDialog(this, Forms::frmFontList, QStringLiteral("Font Selection"), 4800, 4590);
    setAttribute(Qt::WA_DeleteOnClose);
    using parts::placed;

    txtFontList
        = placed(newTextBox(this, QStringLiteral("txtFontList"), QStringLiteral("Type preview text here")),
            120, 120, 4560, 735);
    txtFontList->setAlignment(Qt::AlignCenter);
    lstFontList = placed(newControl<QListWidget>(this, QStringLiteral("lstFontList")), 120, 960, 4560, 3000);
    cmdCancel = placed(
        newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel")), 2385, 4080, 1095, 375);
    cmdOK = placed(newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK")), 3585, 4080, 1095, 375);

    connect(lstFontList, &QListWidget::itemClicked, this, &frmFontList::lstFontList_Click);
    connect(lstFontList, &QListWidget::itemDoubleClicked, this, &frmFontList::lstFontList_DblClick);
    connect(cmdOK, &QPushButton::clicked, this, &frmFontList::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFontList::cmdCancel_Click);

    rememberWindowPlace(this);

    const QStringList families = familySource() ? familySource()() : QFontDatabase::families();
    lstFontList->addItems(listedFamilies(families));
    QFont preview = txtFontList->font();
    preview.setPointSize(12);
    // The preview begins with row 0, the initial value of m_chosen, so OK without a click hands
    // over the face on show.
    if (lstFontList->count() > 0)
        preview.setFamily(lstFontList->item(0)->text());
    txtFontList->setFont(preview);
}

void frmFontList::lstFontList_Click()
{
    const int row = lstFontList->currentRow();
    if (row < 0)
        return;
    m_chosen = row;
    QFont preview = txtFontList->font();
    preview.setFamily(lstFontList->item(row)->text());
    txtFontList->setFont(preview);
}

void frmFontList::lstFontList_DblClick()
{
    // Records the row first, because cmdOK_Click reads m_chosen and not the list's current row.
    lstFontList_Click();
    cmdOK_Click();
}

void frmFontList::cmdOK_Click()
{
    // No families at all: nothing to hand over.
    if (const QListWidgetItem* face = lstFontList->item(m_chosen)) {
        // If the receiving window has closed meanwhile, the name is dropped and the dialog still
        // ends normally.
        if (QLineEdit* box = targetBox(FontListTarget))
            box->setText(face->text());
    }
    accept();
}

void frmFontList::cmdCancel_Click()
{
    reject();
}
