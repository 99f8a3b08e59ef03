/*
 * Builds the preferences window from the control table and keeps the engine's options in step with
 * it. The constructor creates the pages, then connects the handlers, then sizes and fills the
 * window; a valid change to an option control afterwards goes through writeOption to the engine at
 * once, without waiting for OK. Control values are read and set by table row, so a whole state can
 * pass as one map of texts. The flags m_applying, m_restoringNumber and m_noteDue hold back
 * messages and nested handling while the window changes itself or is being shown.
 */
#include "validation/frmTidyConfig.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/LineBreak.h"
#include "platform/tidy/TidyObject.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Designed sizes in twips; the window grows where the desktop's font needs more room.
constexpr int kWindowWidth = 6225;
constexpr int kWindowHeight = 5350;
constexpr int kFrameWidth = 5805;
constexpr int kFrameHeight = 3795;

QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text)
{
    QLabel* label = newLabel(parent, name, text);
    // "<PRE>" in a caption is text, not markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

frmTidyConfig::frmTidyConfig(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmTidyConfig);
    setWindowTitle(QStringLiteral("HTML Tidy Validator Preferences"));
    setWindowFlags(
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);

    // The order matters: the handlers use the controls that buildTabs creates, and the design
    // values set while building reach no engine because nothing is connected yet.
    buildTabs();
    connectHandlers();
    load();
}

frmTidyConfig::~frmTidyConfig() = default;

void frmTidyConfig::buildTabs()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(tw::px(60), tw::px(60), tw::px(60), tw::px(60));
    outer->setSpacing(0);

    tbsOptions = named(new QTabBar(this), QStringLiteral("tbsOptions"));
    tbsOptions->setExpanding(false);
    tbsOptions->setDrawBase(false);
    // at() needs a valid index, so each list must hold an entry for all six tabs. The caption is
    // also kept as tab data, which stays with the tab if its position changes.
    for (int i = 0; i < 6; ++i) {
        tbsOptions->addTab(tidyTabCaptions().at(i));
        tbsOptions->setTabToolTip(i, tidyTabTips().at(i));
        tbsOptions->setTabData(i, tidyTabCaptions().at(i));
    }
    outer->addWidget(tbsOptions);

    auto* pane = named(new QFrame(this), QStringLiteral("picPane"));
    pane->setFrameShape(QFrame::StyledPanel);
    auto* paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(tw::px(105), tw::px(90), tw::px(105), tw::px(90));
    stkFrames = named(new QStackedWidget(pane), QStringLiteral("stkFrames"));
    paneLayout->addWidget(stkFrames);
    outer->addWidget(pane);

    for (int i = 0; i < 6; ++i) {
        // The group box is made without a parent and is taken over by the stack in addWidget. That
        // must come before the pages are filled, since buildOptionTab looks its controls up from
        // the window downwards.
        fraConfig[size_t(i)]
            = named(new QGroupBox(tidyFrameCaptions().at(i)), QStringLiteral("fraConfig"), i);
        stkFrames->addWidget(fraConfig[size_t(i)]);
    }
    buildGeneral(fraConfig[0]);
    for (int tab = 1; tab <= 5; ++tab)
        buildOptionTab(fraConfig[size_t(tab)], tab);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, tw::px(60), 0, 0);
    buttons->addStretch();
    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setMinimumSize(tw::px(1095), tw::px(375));
    buttons->addWidget(cmdOK);
    outer->addLayout(buttons);
}

void frmTidyConfig::buildGeneral(QGroupBox* frame)
{
    auto* layout = new QVBoxLayout(frame);
    layout->setSpacing(tw::px(60));

    fraSets = newFrame(frame, QStringLiteral("fraSets"), QStringLiteral("Settings Files"));
    auto* sets = new QGridLayout(fraSets);
    sets->setVerticalSpacing(tw::px(45));
    lstSaved = newControl<QListWidget>(fraSets, QStringLiteral("lstSaved"));
    lstSaved->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSaved->setMinimumWidth(tw::px(2400));
    lblName = newLabel(fraSets, QStringLiteral("lblName"), QStringLiteral("Settings Name:"));
    txtSettingsName = newTextBox(fraSets, QStringLiteral("txtSettingsName"));
    cmdSaveConfig
        = newButton(fraSets, QStringLiteral("cmdSaveConfig"), QStringLiteral("Create New Settings"));
    cmdResave = newButton(fraSets, QStringLiteral("cmdResave"), QStringLiteral("Save Settings"));
    cmdLoad = newButton(fraSets, QStringLiteral("cmdLoad"), QStringLiteral("Load Settings"));
    cmdDelete = newButton(fraSets, QStringLiteral("cmdDelete"), QStringLiteral("Delete Settings"));
    // The list spans six rows beside the four rows of fields and buttons; the stretch on row 5
    // takes the spare height, so that those stay together at the top.
    sets->addWidget(lstSaved, 0, 0, 6, 1);
    sets->addWidget(lblName, 0, 1, 1, 2);
    sets->addWidget(txtSettingsName, 1, 1, 1, 2);
    sets->addWidget(cmdSaveConfig, 2, 1);
    sets->addWidget(cmdResave, 2, 2);
    sets->addWidget(cmdLoad, 3, 1);
    sets->addWidget(cmdDelete, 3, 2);
    sets->setRowStretch(5, 1);
    layout->addWidget(fraSets, 1);

    fraExp = newFrame(frame, QStringLiteral("fraExp"), QStringLiteral("Export Settings"));
    auto* exp = new QVBoxLayout(fraExp);
    cmdExportSettings = newButton(fraExp, QStringLiteral("cmdExportSettings"),
        QStringLiteral("Export Current Settings to HTMLTidy Configuration File (.txt format)"));
    exp->addWidget(cmdExportSettings);
    layout->addWidget(fraExp);

    fraFile = newFrame(frame, QStringLiteral("fraFile"), QStringLiteral("Use HTMLTidy Configuration File"));
    auto* file = new QGridLayout(fraFile);
    file->setVerticalSpacing(tw::px(45));
    chkConfig = newControl<QCheckBox>(fraFile, QStringLiteral("chkConfig"));
    chkConfig->setText(
        QStringLiteral("Use Configuration File (Selection will disable all other options in panel)"));
    lblFilePath = newLabel(fraFile, QStringLiteral("lblFilePath"), QStringLiteral("File Name/Path:"));
    txtFilePath = newTextBox(fraFile, QStringLiteral("txtFilePath"));
    cmdFilePathBrowse
        = newButton(fraFile, QStringLiteral("cmdFilePathBrowse"), QStringLiteral("Select File..."));
    lblWarned = plainLabel(fraFile, QStringLiteral("lblWarned"),
        QStringLiteral(
            "(Note: If Configuration File is not correctly formatted, erratic results may occur!)"));
    lblWarned->setWordWrap(true);
    file->addWidget(chkConfig, 0, 0, 1, 3);
    file->addWidget(lblFilePath, 1, 0);
    file->addWidget(txtFilePath, 1, 1);
    file->addWidget(cmdFilePathBrowse, 1, 2);
    file->addWidget(lblWarned, 2, 0, 1, 3);
    layout->addWidget(fraFile);

    lblFilePath->setEnabled(false);
    txtFilePath->setEnabled(false);
    cmdFilePathBrowse->setEnabled(false);
}

// Lays out the table's rows for one page in table order, with labels in column 0 and boxes in
// column 1. The counter line is the next free grid row. A row added to the table appears here
// without further code, but a new combo needs its own list below and a new member needs its own
// lookup at the end.
void frmTidyConfig::buildOptionTab(QGroupBox* frame, int tab)
{
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(tw::px(30));
    grid->setColumnStretch(1, 1);
    int line = 0;
    for (const auto& row : tidyControlTable()) {
        if (row.tab != tab)
            continue;
        const QString name = QLatin1String(row.control);
        const QString caption = QString::fromUtf8(row.caption);
        switch (row.kind) {
        case TidyControlKind::Check: {
            auto* box = newControl<QCheckBox>(frame, name);
            box->setText(caption);
            box->setChecked(isTickedValue(QLatin1String(row.design)));
            // The public identifier's box stands beside its check box.
            grid->addWidget(box, line, 0, 1, name == QLatin1String("chkAltDoctype") ? 1 : 2);
            // continue goes on with the next table row and leaves line unchanged, so the
            // identifier's box lands in the same grid row. This relies on txtPubIdent following
            // chkAltDoctype directly in the table.
            if (name == QLatin1String("chkAltDoctype"))
                continue;
            ++line;
            break;
        }
        case TidyControlKind::Text:
        case TidyControlKind::Number: {
            auto* box = newTextBox(frame, name, QLatin1String(row.design));
            if (row.kind == TidyControlKind::Number) {
                box->setMaxLength(row.maxLength);
                box->setAlignment(Qt::AlignRight);
                box->setMaximumWidth(tw::px(900));
            }
            if (name == QLatin1String("txtPubIdent")) {
                box->setEnabled(false);
                grid->addWidget(box, line, 1);
            } else {
                grid->addWidget(plainLabel(frame, QStringLiteral("lbl") + name.mid(3), caption), line, 0);
                if (row.kind == TidyControlKind::Number)
                    grid->addWidget(box, line, 1, Qt::AlignLeft);
                else
                    grid->addWidget(box, line, 1);
            }
            ++line;
            break;
        }
        case TidyControlKind::Combo: {
            auto* box = newComboBox(frame, name);
            const QStringList entries = name == QLatin1String("cboDoctype") ? tidyDoctypeEntries()
                : name == QLatin1String("cboIndent")                        ? tidyIndentEntries()
                                                                            : tidyEncodingEntries();
            box->addItems(entries);
            // Adding entries to an empty combo makes the first one current, so the design text is
            // set afterwards; otherwise the encoding would start as "raw" rather than "ascii".
            box->setEditText(QLatin1String(row.design));
            box->setMinimumWidth(tw::px(1800));
            grid->addWidget(plainLabel(frame, QStringLiteral("lbl") + name.mid(3), caption), line, 0);
            grid->addWidget(box, line, 1, Qt::AlignLeft);
            ++line;
            break;
        }
        }
    }
    grid->setRowStretch(line, 1);

    // The members by their names, from the controls just built.
    const auto find = [this](auto*& member, const char* name) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(member)>>;
        // This method runs once for each option page, so a lookup may find nothing yet and leaves
        // the member null for a later run. After the fifth run the members named below are set,
        // which connectHandlers relies on.
        if (!member)
            member = findChild<T*>(QLatin1String(name));
    };
    find(cboDoctype, "cboDoctype");
    find(chkAltDoctype, "chkAltDoctype");
    find(txtPubIdent, "txtPubIdent");
    find(chkTidyMark, "chkTidyMark");
    find(chkHideEndtags, "chkHideEndtags");
    find(chkEnclosetext, "chkEnclosetext");
    find(chkEncloseBlockText, "chkEncloseBlockText");
    find(txtNewEmptyTags, "txtNewEmptyTags");
    find(txtNewInlineTags, "txtNewInlineTags");
    find(txtNewBlockLevelTags, "txtNewBlockLevelTags");
    find(txtNewPreTags, "txtNewPreTags");
    find(chkClean, "chkClean");
    find(chkDropFontTags, "chkDropFontTags");
    find(chkLogicalEmphasis, "chkLogicalEmphasis");
    find(chkDropEmptyParas, "chkDropEmptyParas");
    find(chkWord2000, "chkWord2000");
    find(chkFixBadComments, "chkFixBadComments");
    find(chkFixBackslash, "chkFixBackslash");
    find(txtAltText, "txtAltText");
    find(cboCharEncoding, "cboCharEncoding");
    find(chkNumericEntities, "chkNumericEntities");
    find(chkQuoteMarks, "chkQuoteMarks");
    find(chkQuoteNbsp, "chkQuoteNbsp");
    find(chkQuoteAmpersand, "chkQuoteAmpersand");
    find(cboIndent, "cboIndent");
    find(txtIndentSpaces, "txtIndentSpaces");
    find(txtWrap, "txtWrap");
    find(txtTabSize, "txtTabSize");
    find(chkIndentAttributes, "chkIndentAttributes");
    find(chkWrapAttributes, "chkWrapAttributes");
    find(chkWrapScriptLiterals, "chkWrapScriptLiterals");
    find(chkWrapAsp, "chkWrapAsp");
    find(chkWrapJste, "chkWrapJste");
    find(chkWrapPhp, "chkWrapPhp");
    find(chkBreakBeforeBr, "chkBreakBeforeBr");
    find(chkUppercaseTags, "chkUppercaseTags");
    find(chkUppercaseAttributes, "chkUppercaseAttributes");
    find(chkShowWarnings, "chkShowWarnings");
}

void frmTidyConfig::connectHandlers()
{
    connect(tbsOptions, &QTabBar::currentChanged, this, &frmTidyConfig::tbsOptions_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmTidyConfig::cmdOK_Click);

    // Ctrl+Tab walks the tabs that exist, the first after the last; Ctrl+Shift+Tab does nothing.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // The count is read at each press, so the walk still wraps if there are fewer tabs. With six
    // tabs, index 5 goes to (5 + 1) % 6 = 0.
    connect(next, &QShortcut::activated, this,
        [this] { tbsOptions->setCurrentIndex((tbsOptions->currentIndex() + 1) % tbsOptions->count()); });
    for (const auto& keys : { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab) }) {
        auto* previous = new QShortcut(keys, this);
        connect(previous, &QShortcut::activated, this, [] {});
    }

    for (const auto& row : tidyControlTable()) {
        const QString option = QLatin1String(row.option);
        QWidget* widget = control(row);
        // chkAltDoctype and txtPubIdent are left out of this loop, since they decide Doctype
        // together with the combo and have their own handlers below.
        if (auto* box = qobject_cast<QCheckBox*>(widget); box && box != chkAltDoctype) {
            const bool inverted = row.inverted;
            // The lambda holds copies, because the loop's locals are gone when the box is toggled.
            // For an inverted row a tick writes false.
            connect(box, &QCheckBox::toggled, this,
                [this, option, inverted](bool ticked) { writeOption(option, ticked != inverted); });
        } else if (row.kind == TidyControlKind::Text && widget != txtPubIdent) {
            auto* box = static_cast<QLineEdit*>(widget);
            connect(box, &QLineEdit::textChanged, this, [this, option](const QString& text) {
                // Clearing first means that a text the engine refuses leaves the option empty
                // instead of keeping the former text.
                writeOption(option, QString());
                if (!text.isEmpty())
                    writeOption(option, text);
            });
        } else if (row.kind == TidyControlKind::Number) {
            auto* box = static_cast<QLineEdit*>(widget);
            connect(box, &QLineEdit::textChanged, this, [this, box, option] { numberChanged(box, option); });
        }
    }

    connect(cboDoctype, &QComboBox::editTextChanged, this,
        [this](const QString& text) { writeOption(QStringLiteral("Doctype"), text); });
    connect(chkAltDoctype, &QCheckBox::toggled, this, [this](bool ticked) {
        // Just one of the two inputs is enabled after a toggle, and writeDoctype then sends the
        // value now in force.
        cboDoctype->setEnabled(!ticked);
        txtPubIdent->setEnabled(ticked);
        writeDoctype();
    });
    connect(txtPubIdent, &QLineEdit::textChanged, this, [this](const QString& text) {
        // While the box is clear the combo decides Doctype, so a change to the identifier must not
        // overwrite it.
        if (!chkAltDoctype->isChecked())
            return;
        writeOption(QStringLiteral("Doctype"), QString());
        if (!text.isEmpty())
            writeOption(QStringLiteral("Doctype"), text);
    });
    connect(cboCharEncoding, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // The handler runs for each keystroke; a partial text such as "utf" gives -1 and is passed
        // over until "utf8" gives 3.
        if (const int number = tidyEncodingNumber(text); number >= 0)
            writeOption(QStringLiteral("CharEncoding"), number);
    });
    connect(cboIndent, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (const int number = tidyIndentNumber(text); number >= 0)
            writeOption(QStringLiteral("Indent"), number);
    });

    connect(lstSaved, &QListWidget::currentRowChanged, this, [this](int row) {
        // The signal carries -1 when no row is current, for example after the list is cleared.
        if (row >= 0)
            lstSaved_Click();
    });
    connect(cmdLoad, &QPushButton::clicked, this, &frmTidyConfig::cmdLoad_Click);
    connect(cmdSaveConfig, &QPushButton::clicked, this, &frmTidyConfig::cmdSaveConfig_Click);
    connect(cmdResave, &QPushButton::clicked, this, &frmTidyConfig::cmdResave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmTidyConfig::cmdDelete_Click);
    connect(cmdExportSettings, &QPushButton::clicked, this, &frmTidyConfig::cmdExportSettings_Click);
    connect(cmdFilePathBrowse, &QPushButton::clicked, this, &frmTidyConfig::cmdFilePathBrowse_Click);
    connect(chkConfig, &QCheckBox::toggled, this, &frmTidyConfig::chkConfig_Click);
    connect(txtFilePath, &QLineEdit::textChanged, this, [](const QString& text) {
        SaveSettingValue(QStringLiteral("Validator"), kSettingsApp, QStringLiteral("tidytxtFilePath"), text);
    });
    // The signal comes from the application and concerns its other windows too; naming this window
    // as receiver ends the connection when it is destroyed.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &frmTidyConfig::focusWindowChanged);
}

void frmTidyConfig::load()
{
    // The frames take what the desktop's font needs, at least their designed size.
    QSize frame(tw::px(kFrameWidth), tw::px(kFrameHeight));
    for (QGroupBox* box : fraConfig)
        frame = frame.expandedTo(box->sizeHint());
    stkFrames->setFixedSize(frame);
    // The layout has to take in the stack's new size before sizeHint is read, or the window would
    // be fixed from stale figures.
    layout()->activate();
    setFixedSize(sizeHint().expandedTo(QSize(tw::px(kWindowWidth), tw::px(kWindowHeight))));
    // The first tab became current while building, before the handler was connected, so the pages
    // are put in step by hand.
    tbsOptions_Click();

    loadOptionSets();
    loadConfigFileMode();
    loadWindowPlace(this);
}

// Enables only the selected page and brings it to the front. Tabs and pages are paired by
// position, so tabs must keep the pages' order. With no tab left the index is -1: every page is
// disabled and the stack stays as it is.
void frmTidyConfig::tbsOptions_Click()
{
    const int selected = tbsOptions->currentIndex();
    for (int i = 0; i < int(fraConfig.size()); ++i)
        fraConfig[size_t(i)]->setEnabled(i == selected && i < tbsOptions->count());
    if (selected >= 0)
        stkFrames->setCurrentIndex(selected);
}

void frmTidyConfig::unload()
{
    storeWindowPlace(this);
}

void frmTidyConfig::closeEvent(QCloseEvent* event)
{
    // Closing hides the window, as OK does; it is unloaded with the validator.
    unload();
    event->accept();
}

void frmTidyConfig::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimized window is restored,
    // and is not a new showing.
    if (event->spontaneous())
        return;
    // Each showing brings the configuration-file note once; the activation
    // that the showing itself causes is part of it.
    m_noteDue = true;
    m_awaitingActivation = QGuiApplication::focusWindow() != windowHandle();
    // Waits for the event loop, so the note follows the showing instead of interrupting it. The
    // flag is cleared before the message, so code that runs during the message does not find it
    // still due.
    QTimer::singleShot(0, this, [this] {
        if (!m_noteDue)
            return;
        m_noteDue = false;
        showActivationMessage();
    });
}

// Escape arrives here; going through close() makes closeEvent run, which stores the window's
// place.
void frmTidyConfig::reject()
{
    close();
}

// ---------------------------------------------------------------------------
// Option writing

TidyOptions* frmTidyConfig::engine() const
{
    // Looked up at each call and not kept, since the validator may not exist; every caller has to
    // allow for null.
    return TidyValidator ? &TidyValidator->Options() : nullptr;
}

void frmTidyConfig::writeOption(const QString& option, const QVariant& value)
{
    // A value the engine refuses leaves the option as it was.
    if (TidyOptions* options = engine())
        options->set(option, value);
}

void frmTidyConfig::writeDoctype()
{
    // A ticked box with an empty identifier still sends the combo's text.
    if (chkAltDoctype->isChecked() && !txtPubIdent->text().isEmpty())
        writeOption(QStringLiteral("Doctype"), txtPubIdent->text());
    else
        writeOption(QStringLiteral("Doctype"), cboDoctype->currentText());
}

// Pushes one control's current value to the engine in the form its option takes: a truth value, a
// text or a number. Each of the three Doctype rows leads to writeDoctype, so they cannot overwrite
// one another.
void frmTidyConfig::writeControl(const TidyControlRow& row)
{
    const QString option = QLatin1String(row.option);
    if (option == QLatin1String("Doctype")) {
        writeDoctype();
        return;
    }
    const QString value = controlValue(row);
    switch (row.kind) {
    case TidyControlKind::Check:
        writeOption(option, isTickedValue(value) != row.inverted);
        return;
    case TidyControlKind::Text:
    case TidyControlKind::Number:
        // An empty box leaves its option as the engine has it.
        if (!value.isEmpty())
            writeOption(option, value);
        return;
    case TidyControlKind::Combo: {
        const int number
            = option == QLatin1String("CharEncoding") ? tidyEncodingNumber(value) : tidyIndentNumber(value);
        if (number >= 0)
            writeOption(option, number);
        return;
    }
    }
}

// Sends the state of the controls to the engine; it restores no defaults. Doctype is written once
// up front and its three rows are then skipped, as writeControl would send the same value for
// each.
void frmTidyConfig::ResetOptions()
{
    writeDoctype();
    for (const auto& row : tidyControlTable())
        if (QLatin1String(row.option) != QLatin1String("Doctype"))
            writeControl(row);
}

// Called for each change of a number box. Valid text is written; anything else, the empty text
// included, is put back: typing "4a" over a stored 4 brings a message and then "4" again.
void frmTidyConfig::numberChanged(QLineEdit* box, const QString& option)
{
    const QString text = box->text();
    if (isTidyNumberText(text)) {
        writeOption(option, text);
        return;
    }
    // setText below calls this method again through textChanged. If the restored text is itself no
    // number, an empty one for example, this return keeps a second message from appearing and the
    // restoring from starting over.
    if (m_restoringNumber)
        return;
    // While a set is applied its own values arrive; a bad one is put right without a word.
    if (!m_applying) {
        QString message = QStringLiteral("Positive numeric values are required!");
        if (box == txtWrap)
            message += kCrLf + QStringLiteral("An entry of the number \"0\" results in ") + kCrLf
                + QStringLiteral("wrapping being disabled.");
        Dialogs::MsgBox(message, Dialogs::Buttons::OK, Dialogs::Icon::None, QString(), 0, this);
    }
    const TidyOptions* options = engine();
    const TidyControlRow* row = tidyControlRow(box->objectName());
    // The engine's value is preferred, as it is the one in force; without an engine the design
    // value from the table serves.
    const QString restored = options ? options->value(option).toString()
        : row                        ? QString::fromLatin1(row->design)
                                     : QString();
    m_restoringNumber = true;
    box->setText(restored);
    m_restoringNumber = false;
}

QWidget* frmTidyConfig::control(const TidyControlRow& row) const
{
    return findChild<QWidget*>(QLatin1String(row.control));
}

// Counterpart of setControlValue. A check box gives its plain state here; the inversion is left to
// the code that writes the option.
QString frmTidyConfig::controlValue(const TidyControlRow& row) const
{
    QWidget* widget = control(row);
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        return box->text();
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box->currentText();
    return QString();
}

// Setting a control fires its handler, so a changed value can also reach the engine; a value equal
// to the shown one fires nothing.
void frmTidyConfig::setControlValue(const TidyControlRow& row, const QString& value)
{
    QWidget* widget = control(row);
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        box->setChecked(isTickedValue(value));
    else if (auto* box = qobject_cast<QLineEdit*>(widget))
        box->setText(value);
    else if (auto* box = qobject_cast<QComboBox*>(widget))
        box->setEditText(value);
}

// Takes a snapshot with an entry for each table row, in the form tidyConfigFileText reads.
TidyControlValues frmTidyConfig::controlValues() const
{
    TidyControlValues values;
    for (const auto& row : tidyControlTable())
        values.insert(QLatin1String(row.control), controlValue(row));
    return values;
}
