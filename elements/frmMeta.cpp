/*
 * Collects page information such as author, description and refresh time and writes it as a meta
 * block into the active document. load fills the boxes from the "Meta" settings section,
 * cmdSave_Click writes them back there, and fields takes the snapshot that both saving and
 * inserting start from. OK follows one of two paths, chosen by ChkMeta: a plain insert through
 * InsertGeneratedText, or replaceMetaStatements, which removes old tags, places the new block and
 * recolours the document. OK does not save the settings; Save Info does that.
 */
#include "elements/frmMeta.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "core/StatusLine.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/editbox/RichTextBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kWidth = 7320;
constexpr int kHeight = 5100;

const QString kSection = QStringLiteral("Meta");

QString stored(const QString& key, const QString& missing = QString())
{
    return GetSetting(kSettingsApp, kSection, key, missing);
}

// A multi-line box shows line feeds; its value, in the store and in the
// page, has the CR LF breaks of the editor's text.
QString boxValue(const QPlainTextEdit* box)
{
    // A text of "a", line feed, "b" has 3 characters in the box and 4 as a value. setBoxValue
    // undoes this, so a stored text comes back with the same breaks.
    QString text = box->toPlainText();
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

void setBoxValue(QPlainTextEdit* box, QString value)
{
    box->setPlainText(value.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

} // namespace

frmMeta::frmMeta(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmMeta);
    setWindowTitle(QStringLiteral("Quorvel Meta Editor"));
    setWindowFlags(
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(tw::px(kWidth), tw::px(kHeight));
    // The controls must exist before load writes into them.
    buildControls();
    load();
    if (owner)
        setWindowPlace(this, centredPlace(windowPlace(owner->window()), kWidth, kHeight), false);
}

void frmMeta::buildControls()
{
    // Each row holds the addresses of two member pointers, so the loop below creates the controls
    // and stores them in the members in one pass.
    struct Row {
        QLabel** label;
        const char* labelName;
        const char* caption;
        QLineEdit** box;
        const char* boxName;
    };
    const Row rows[] = {
        { &lblAuthor, "lblAuthor", "Author", &txtAuthor, "txtAuthor" },
        { &lblEmail, "lblEmail", "Email", &txtEmail, "txtEmail" },
        { &lblExpire, "lblExpire", "Expiration Date", &txtExpire, "txtExpire" },
        { &lblBase, "lblBase", "Base URL", &txtBase, "txtBase" },
        { &lblRefresh, "lblRefresh", "URL Refresh", &txtRefresh, "txtRefresh" },
    };
    for (int i = 0; i < 5; ++i) {
        // Rows are 420 twips apart: the tops run from 150 to 1830, and the refresh time placed by
        // hand below continues the series at 2250. Labels sit 45 lower than their boxes to line up
        // with the text.
        const int top = 150 + i * 420;
        *rows[i].label = newLabel(this, QLatin1String(rows[i].labelName), QLatin1String(rows[i].caption));
        placeTwips(*rows[i].label, 150, top + 45, 1530, 285);
        fitCaption(*rows[i].label, 4);
        *rows[i].box = newTextBox(this, QLatin1String(rows[i].boxName));
        placeTwips(*rows[i].box, 1710, top, 3210, 330);
    }
    lblTime = newLabel(this, QStringLiteral("lblTime"), QStringLiteral("Refresh Time"));
    placeTwips(lblTime, 150, 2295, 1530, 285);
    fitCaption(lblTime, 4);
    txtTime = newTextBox(this, QStringLiteral("txtTime"), QStringLiteral("0"));
    txtTime->setAlignment(Qt::AlignRight);
    // Typing is shut out, so the user changes the time with the arrows, within their range of 0 to
    // 60.
    txtTime->setReadOnly(true);
    placeTwips(txtTime, 1710, 2250, 660, 330);
    updnTime = named(new UpDownArrows(this), QStringLiteral("updnTime"));
    updnTime->setBuddy(txtTime);
    updnTime->setRange(0, 60);
    updnTime->setIncrement(1);
    placeTwips(updnTime, 2370, 2250, 255, 330);

    lblDesc = newLabel(this, QStringLiteral("lblDesc"), QStringLiteral("Description"));
    placeTwips(lblDesc, 150, 2715, 1530, 285);
    fitCaption(lblDesc, 4);
    txtDesc = named(new QPlainTextEdit(this), QStringLiteral("txtDesc"));
    placeTwips(txtDesc, 1710, 2670, 3210, 840);
    lblKeywords = newLabel(this, QStringLiteral("lblKeywords"), QStringLiteral("Keywords"));
    placeTwips(lblKeywords, 150, 3645, 1530, 285);
    fitCaption(lblKeywords, 4);
    txtKeywords = named(new QPlainTextEdit(this), QStringLiteral("txtKeywords"));
    placeTwips(txtKeywords, 1710, 3600, 3210, 840);
    for (QPlainTextEdit* box : { txtDesc, txtKeywords }) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves on to the next control here and does not type a tab into the text.
        box->setTabChangesFocus(true);
    }

    lblRobots = newLabel(this, QStringLiteral("lblRobots"), QStringLiteral("Search robots index?"));
    placeTwips(lblRobots, 5130, 195, 2040, 285);
    fitCaption(lblRobots, 4);
    Option1 = named(new QRadioButton(QStringLiteral("Yes"), this), QStringLiteral("Option1"));
    placeTwips(Option1, 5130, 510, 900, 300);
    Option2 = named(new QRadioButton(QStringLiteral("No"), this), QStringLiteral("Option2"));
    placeTwips(Option2, 6090, 510, 900, 300);
    Option1->setChecked(true);

    ChkMeta = named(
        new QCheckBox(QStringLiteral("Replace existing Meta Statements"), this), QStringLiteral("ChkMeta"));
    placeTwips(ChkMeta, 150, 4590, 4770, 330);
    fitCaption(ChkMeta, 24);

    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    placeTwips(cmdOK, 5130, 3600, 1020, 390);
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    placeTwips(cmdCancel, 6210, 3600, 1020, 390);
    cmdSave = newButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save Info"));
    placeTwips(cmdSave, 5130, 4080, 1020, 390);
    cmdClear = newButton(this, QStringLiteral("cmdClear"), QStringLiteral("Clear"));
    placeTwips(cmdClear, 6210, 4080, 1020, 390);
    for (QPushButton* button : { cmdOK, cmdCancel, cmdSave, cmdClear })
        fitCaption(button, 12);
    connect(cmdOK, &QPushButton::clicked, this, &frmMeta::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMeta::cmdCancel_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmMeta::cmdSave_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmMeta::cmdClear_Click);
}

void frmMeta::load()
{
    txtAuthor->setText(stored(QStringLiteral("Author")));
    txtEmail->setText(stored(QStringLiteral("Email")));
    txtExpire->setText(stored(QStringLiteral("Expire")));
    txtBase->setText(stored(QStringLiteral("Base")));
    txtRefresh->setText(stored(QStringLiteral("Refresh")));
    // With no time stored the box shows 0, the same value cmdClear_Click sets.
    txtTime->setText(stored(QStringLiteral("Time"), QStringLiteral("0")));
    setBoxValue(txtDesc, stored(QStringLiteral("Description")));
    setBoxValue(txtKeywords, stored(QStringLiteral("Keywords")));
    // The comparison is exact, so any spelling other than "True" counts as off. With nothing
    // stored the defaults give yes, and indexing is on.
    const bool yes = stored(QStringLiteral("Yes"), QStringLiteral("True")) == QLatin1String("True");
    const bool no = stored(QStringLiteral("No"), QStringLiteral("False")) == QLatin1String("True");
    // Two stored values for one pair of buttons: "No" wins only when it alone is set.
    Option1->setChecked(yes || !no);
    Option2->setChecked(!yes && no);
}

MetaFields frmMeta::fields() const
{
    MetaFields f;
    f.author = txtAuthor->text();
    f.email = txtEmail->text();
    f.expire = txtExpire->text();
    f.base = txtBase->text();
    f.refresh = txtRefresh->text();
    f.time = txtTime->text();
    f.description = boxValue(txtDesc);
    f.keywords = boxValue(txtKeywords);
    // Asks whether "No" is off, so indexing stays on unless the user refuses it.
    f.robotsIndex = !Option2->isChecked();
    return f;
}

void frmMeta::cmdSave_Click()
{
    const MetaFields f = fields();
    const auto truth = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    // The keys must match those in load, or a saved value would not come back. Both radio buttons
    // are stored, under "Yes" and "No", because load reads the two.
    const std::pair<QString, QString> pairs[] = {
        { QStringLiteral("Author"), f.author },
        { QStringLiteral("Email"), f.email },
        { QStringLiteral("Expire"), f.expire },
        { QStringLiteral("Base"), f.base },
        { QStringLiteral("Refresh"), f.refresh },
        { QStringLiteral("Time"), f.time },
        { QStringLiteral("Description"), f.description },
        { QStringLiteral("Keywords"), f.keywords },
        { QStringLiteral("Yes"), truth(Option1->isChecked()) },
        { QStringLiteral("No"), truth(Option2->isChecked()) },
    };
    SettingsStore::Batch batch;
    SettingsResult result;
    for (const auto& [key, value] : pairs) {
        // After the first failure the remaining pairs are skipped, which keeps that error for the
        // message.
        if (result)
            result = SaveSettingValue(kSection, kSettingsApp, key, value);
    }
    // The commit runs even after a failed pair. Its result counts only if the pairs went well, so
    // an earlier error is not overwritten.
    const SettingsResult written = batch.commit();
    if (result)
        result = written;
    if (!result) {
        Dialogs::MsgBox(QStringLiteral("The meta information could not be saved:\r\n") + result.error,
            Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, windowTitle(), 0, this);
    }
}

// Empties the form but not the store: the saved values return the next time the dialog is created
// unless Save Info follows. ChkMeta keeps its state.
void frmMeta::cmdClear_Click()
{
    for (QLineEdit* box : { txtAuthor, txtExpire, txtRefresh, txtEmail, txtBase })
        box->clear();
    txtDesc->clear();
    txtKeywords->clear();
    txtTime->setText(QStringLiteral("0"));
    // The radio buttons exclude each other, so checking this one unchecks Option2.
    Option1->setChecked(true);
}

void frmMeta::cmdOK_Click()
{
    const MetaFields f = fields();
    if (!ChkMeta->isChecked()) {
        // An empty block still goes through the service: it replaces the selection.
        InsertGeneratedText(
            GeneratedText { metaBlock(f, MetaMode::Insert, CaseSettings::current(), IndentString), 0 });
        accept();
        return;
    }
    // replaceMetaStatements runs the event loop, during which this dialog could be destroyed. The
    // guarded pointer turns null in that case, and accept is not called on a deleted object.
    QPointer<frmMeta> self = this;
    replaceMetaStatements(f);
    if (self)
        accept();
}

void frmMeta::replaceMetaStatements(const MetaFields& f)
{
    // Guarded because the document may be closed while events are processed below. With no active
    // box nothing is replaced, and cmdOK_Click still closes the dialog.
    QPointer<RichTextBox> box = DocumentSlot::active().box();
    if (!box)
        return;
    BusyCursor busy;
    // Both steps are worked out on plain text before the box is touched. The placement is computed
    // on removal.text, so its edit fits the box only once the removal edits are in; swapping the
    // two applyEdits calls below would put the block at the wrong position.
    const MetaRemoval removal = removeMetaTags(box->Text());
    const MetaPlacement placement = placeMetaBlock(
        removal.text, metaBlock(f, MetaMode::Replace, CaseSettings::current(), IndentString));
    RedrawGuard redrawOff(box);
    applyEdits(*box, removal.edits);
    applyEdits(*box, { placement.edit });
    box->setSelStart(placement.caret);
    UpdateLineStatus();
    // Copied before recolouring and event handling, so later changes to the global do not shift
    // the target. CaretBackOffset is zeroed here but read only at the end, so a value set in
    // between is still taken into account.
    const int caret = SavedCaret;
    CaretBackOffset = 0;
    // Receives the final text, made by applying the placement edit to removal.text, without
    // reading it back from the box.
    RecolorDocument(applyEdits(removal.text, { placement.edit }));
    QCoreApplication::processEvents();
    // The pointer has to be tested again, as the events just processed may have deleted the box.
    if (!box)
        return;
    box->setSelStart(caret - CaretBackOffset);
    UpdateLineStatus();
}

void frmMeta::cmdCancel_Click()
{
    // Names the base class on purpose: a plain reject() would call the override below, which calls
    // this handler again without end.
    QDialog::reject();
}

// Sends Escape down the same path as the Cancel button.
void frmMeta::reject()
{
    cmdCancel_Click();
}
