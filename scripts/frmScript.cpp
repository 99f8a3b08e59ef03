#include "scripts/frmScript.h"

#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "editor/EditorWindow.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"
#include "platform/LineBreak.h"
#include "platform/StatusBar.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"
#include "scripts/ScriptControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>

namespace {

std::function<QTime()>& clockSource()
{
    static std::function<QTime()> source;
    return source;
}

const QStringList kTabCaptions = { "Auto Jump", "Browser Check", "Combo Script", "Date", "Audio Play",
    "Text Scroller", "New Window", "Time", "Revised Date", "Search Engine", "Auto Scroll", "Statusbar Text" };

// Outer size as designed; the client area is what is left inside the border and caption.
constexpr int kClientWidthTwips = 6795;
constexpr int kClientHeightTwips = 4960;
constexpr int kFrameHeightTwips = 3350;

void fillNumbers(QComboBox* box, int from, int to, int step)
{
    for (int n = from; n <= to; n += step)
        box->addItem(QString::number(n));
}

void setComboText(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    box->setEditText(text);
}

} // namespace

void frmScript::setClock(std::function<QTime()> clock)
{
    clockSource() = std::move(clock);
}

frmScript::frmScript(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(Forms::frmScript);
    setWindowTitle(QStringLiteral("Quorvel Script Editor"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    TabStrip = named(new ScriptTabStrip(kTabCaptions, 4, this), QStringLiteral("TabStrip"));
    placeTwips(TabStrip, 80, 80, 6700, 4300);

    buildFrames();

    cmdClose = newButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    placeTwips(cmdClose, 3800, 4440, 1410, 375);
    cmdAdd = newButton(this, QStringLiteral("cmdAdd"), QStringLiteral("Add Script File"));
    placeTwips(cmdAdd, 5340, 4440, 1410, 375);
    // Enter in a box does not press a button here; Esc closes (QDialog's reject).
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));

    connectHandlers();
    load();
}

frmScript::~frmScript() = default;

void frmScript::load()
{
    setFixedSize(tw::px(kClientWidthTwips), tw::px(kClientHeightTwips));
    for (QFrame* frame : fraScript) {
        placeTwips(frame, 180, 930, 6500, kFrameHeightTwips);
        frame->hide();
    }
    // The frames stand on the strip's panel, below its rows of tabs and
    // inside its lower edge, whatever height the font gives the rows.
    const int panelTop = TabStrip->y() + TabStrip->tabsHeight() + 4;
    const int panelBottom = TabStrip->geometry().bottom() - 4;
    for (QFrame* frame : fraScript) {
        const int top = std::max(frame->y(), panelTop);
        frame->setGeometry(frame->x(), top, frame->width(), std::min(frame->height(), panelBottom - top));
    }
    fraScript[0]->show();

    Timer1->setInterval(1000);

    fillNumbers(cboScrollerDelay, 10, 1000, 10);
    fillNumbers(cboStatusDelay, 10, 1000, 10);
    fillNumbers(cboScrollerPause, 250, 5000, 250);
    fillNumbers(cboStatusPause, 250, 5000, 250);
    fillNumbers(cboScrollerLength, 10, 200, 1);
    setComboText(cboScrollerDelay, QStringLiteral("100"));
    setComboText(cboStatusDelay, QStringLiteral("100"));
    setComboText(cboScrollerPause, QStringLiteral("1000"));
    setComboText(cboStatusPause, QStringLiteral("1000"));
    setComboText(cboScrollerLength, QStringLiteral("40"));
    applyScrollerLimit();

    labJump->setText(
        QStringLiteral(
            "This script is used to make an automatic jump to another site in x seconds. The script is "
            "executed when the document is done loading. This means that if you insert an image on the "
            "page, the seconds will start counting after the image has finished loading. This way the "
            "viewer will always see the image before being sent to the next page.")
        + kCrLf + QStringLiteral("This will work with all browsers 2.0 or later."));
    labCombo->setText(QStringLiteral("This script is used to add a dropdown combo box to your web page for a "
                                     "list of URL's you would like to go "
                                     "visit. Just fill in the Name and the URL and add it to the list. When "
                                     "your list is complete, select Add "
                                     "Script File."));
    labDate->setText(QStringLiteral("This script is used to add the Day, Date, Month and Year, in various "
                                    "combinations, to your documents."));
    labAudio->setText(QStringLiteral("This script is used to play an audio file as a background sound while "
                                     "the web page is being viewed.")
        + kCrLf + QStringLiteral("This will work with Internet Explorer, Netscape or Opera.") + kCrLf + kCrLf
        + QStringLiteral("Note!  The sound file must be located in the directory shown on the left for "
                         "preview within Quorvel."));
    labScroller->setText(
        QStringLiteral("This script is used to add a form text box to your document which will type "
                       "in the lines of texts that are typed below."));
    labNewWindow->setText(
        QStringLiteral("This script opens a new window on the users page. Uses include Logo's, Menus "
                       "or anything you want to view in a separate window."));
    labTime->setText(
        QStringLiteral("This script is used to show the system time in a small text box as shown below. "
                       "No settings or options to select."));
    labRevisedDate->setText(QStringLiteral("This script is used to add a revision date to your web page that "
                                           "updates the Date Revised automatically when "
                                           "the page is Saved. Select if you want to include the Time and if "
                                           "you want to change the statements."));
    labSearch->setText(
        QStringLiteral("This script add a search function on your web page to several different search "
                       "engines without the need to re-type the search phrase.."));
    labAutoScroll->setText(QStringLiteral("This script is used to add an automatic scroll function to your "
                                          "document upon load. It will pause the "
                                          "specified amount of time and scroll at the speed you select."));
    labStatus->setText(QStringLiteral("This script is used to add text to the status bar which will type in "
                                      "pre-defined lines of text or flash a single line of text."));

    // Centred on the screen, as designed.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    Timer1->start();
}

void frmScript::connectHandlers()
{
    connect(TabStrip, &ScriptTabStrip::Click, this, &frmScript::TabStrip_Click);
    connect(Timer1, &QTimer::timeout, this, &frmScript::Timer1_Timer);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAdd, &QPushButton::clicked, this, &frmScript::cmdAdd_Click);

    // Ctrl+Tab moves to the next tab (after the last comes the first); Ctrl+Shift+Tab does nothing.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this,
        [this] { TabStrip->setSelectedItem(TabStrip->SelectedItem() % TabStrip->tabCount() + 1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, [] {});
    auto* previousTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    connect(previousTab, &QShortcut::activated, this, [] {});

    connect(chkNetscape, &QCheckBox::toggled, this,
        [this] { browserCheckChanged(chkNetscape, cboNetscape, chkIE); });
    connect(chkIE, &QCheckBox::toggled, this, [this] { browserCheckChanged(chkIE, cboIE, chkNetscape); });
    for (QRadioButton* option : { optOKtext, optOKmess, optOKurl, optOKdo })
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                okOptionChanged();
        });

    connect(txtComboName, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            cmdComboAdd->setEnabled(true);
    });
    connect(cmdComboAdd, &QPushButton::clicked, this, &frmScript::cmdComboAdd_Click);
    connect(cmdComboNew, &QPushButton::clicked, this, &frmScript::cmdComboNew_Click);
    connect(cmdComboRemove, &QPushButton::clicked, this, &frmScript::cmdComboRemove_Click);
    connect(lstCombo, &QListWidget::itemClicked, this, [this] { lstCombo_Click(); });
    connect(lstCombo, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lstCombo_Click();
    });

    for (QLineEdit* box : txtScroller)
        connect(box, &QLineEdit::textChanged, this, &frmScript::applyScrollerLimit);
    connect(cboScrollerLength, &QComboBox::editTextChanged, this, &frmScript::applyScrollerLimit);

    connect(optStatusWrite, &QRadioButton::toggled, this, &frmScript::statusOptionChanged);
    connect(optStatusFlash, &QRadioButton::toggled, this, &frmScript::statusOptionChanged);
    connect(chkTimeUsed, &QCheckBox::toggled, this, &frmScript::chkTimeUsed_Click);
    connect(cmdAll, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : chkSearch)
            box->setChecked(true);
    });
    connect(cmdUncheck, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : chkSearch)
            box->setChecked(false);
    });
}

void frmScript::TabStrip_Click()
{
    for (QFrame* frame : fraScript)
        frame->hide();
    const int index = TabStrip->SelectedItem() - 1;
    if (index >= 0 && index < int(fraScript.size()))
        fraScript[size_t(index)]->show();
}

void frmScript::Timer1_Timer()
{
    const QTime now = clockSource() ? clockSource()() : QTime::currentTime();
    txtSysTime->setText(clockPreviewText(now, QLocale::system()));
}

void frmScript::browseInto(const QString& buttonKey, QLineEdit* target, const QString& filter)
{
    if (buttonKey != QLatin1String("SysFile"))
        return;
    CommonDialog& dialog = CMDialog1;
    dialog.Filter = filter;
    dialog.Owner = this;
    if (dialog.ShowOpen() != CommonDialog::Result::OK)
        return;
    // The page names the file without its folder.
    target->setText(dialog.FileTitle);
}

int frmScript::visibleFrame() const
{
    for (int i = 0; i < int(fraScript.size()); ++i)
        if (!fraScript[size_t(i)]->isHidden())
            return i;
    return -1;
}

AutoJumpOptions frmScript::autoJumpOptions() const
{
    return { txtHref->text(), txtTime->text() };
}

BrowserCheckOptions frmScript::browserCheckOptions() const
{
    auto side = [](QRadioButton* text, QRadioButton* alert, QRadioButton* url, QLineEdit* textBox,
                    QLineEdit* urlBox) {
        BrowserCheckSide s;
        s.action = text->isChecked() ? BrowserCheckAction::DisplayText
            : alert->isChecked()     ? BrowserCheckAction::DisplayAlert
            : url->isChecked()       ? BrowserCheckAction::GotoUrl
                                     : BrowserCheckAction::DoNothing;
        s.text = textBox->text();
        s.url = urlBox->text();
        return s;
    };
    BrowserCheckOptions o;
    o.netscape = chkNetscape->isChecked();
    o.netscapeVersion = cboNetscape->currentText();
    o.ie = chkIE->isChecked();
    o.ieVersion = cboIE->currentText();
    o.ok = side(optOKtext, optOKmess, optOKurl, txtOKtext, txtOKurl);
    o.notOk = side(optNotOKtext, optNotOKmess, optNotOKurl, txtNotOKtext, txtNotOKurl);
    return o;
}

ComboScriptOptions frmScript::comboScriptOptions() const
{
    ComboScriptOptions o;
    for (int row = 0; row < lstCombo->count(); ++row)
        o.entries.append({ lstCombo->item(row)->text(), ComboUrls[size_t(row + 1)] });
    o.buttonCaption = txtButCaption->text();
    return o;
}

NewWindowOptions frmScript::newWindowOptions() const
{
    NewWindowOptions o;
    o.url = txtWindowUrl->text();
    o.width = txtWindowWidth->text();
    o.height = txtWindowHeight->text();
    o.left = txtWindowLeft->text();
    o.top = txtWindowTop->text();
    for (size_t i = 0; i < Check1.size(); ++i)
        o.features[i] = Check1[i]->isChecked();
    return o;
}

DateOptions frmScript::dateOptions() const
{
    // The first selected button counts.
    for (size_t i = 0; i < Option1.size(); ++i)
        if (Option1[i]->isChecked())
            return { DateFormat(i) };
    return {};
}

AudioPlayOptions frmScript::audioPlayOptions() const
{
    return { txtAudio->text() };
}

TextScrollerOptions frmScript::textScrollerOptions() const
{
    TextScrollerOptions o;
    for (size_t i = 0; i < txtScroller.size(); ++i)
        o.lines[i] = txtScroller[i]->text();
    o.delay = cboScrollerDelay->currentText();
    o.pause = cboScrollerPause->currentText();
    o.length = cboScrollerLength->currentText();
    return o;
}

RevisedDateOptions frmScript::revisedDateOptions() const
{
    return { chkTimeUsed->isChecked(), txtDateRev[0]->text(), txtDateRev[1]->text(), txtDateRev[2]->text() };
}

SearchOptions frmScript::searchOptions() const
{
    SearchOptions o;
    for (size_t i = 0; i < chkSearch.size(); ++i)
        o.services[i] = chkSearch[i]->isChecked();
    o.inFrame = optSearchFrame->isChecked();
    return o;
}

AutoScrollOptions frmScript::autoScrollOptions() const
{
    return { Slider1->value(), txtAutoScroll->text() };
}

StatusBarOptions frmScript::statusBarOptions() const
{
    StatusBarOptions o;
    o.flash = optStatusFlash->isChecked();
    for (size_t i = 0; i < txtStatus.size(); ++i)
        o.lines[i] = txtStatus[i]->text();
    o.delay = cboStatusDelay->currentText();
    o.flashDelay = cboStatusPause->currentText();
    return o;
}

ScriptPageResult frmScript::buildPage(int kind, const CaseSettings& cases) const
{
    switch (kind) {
    case 0:
        return { autoJumpPage(autoJumpOptions(), cases), QString() };
    case 1:
        return { browserCheckPage(browserCheckOptions(), cases), QString() };
    case 2:
        return { comboScriptPage(comboScriptOptions(), cases), QString() };
    case 3:
        return { datePage(dateOptions(), cases), QString() };
    case 4:
        return { audioPlayPage(audioPlayOptions(), cases), QString() };
    case 5:
        return textScrollerPage(textScrollerOptions(), cases);
    case 6:
        return { newWindowPage(newWindowOptions(), cases), QString() };
    case 7:
        return { timePage(cases), QString() };
    case 8:
        return { revisedDatePage(revisedDateOptions(), cases), QString() };
    case 9:
        return { searchPage(searchOptions(), cases), QString() };
    case 10:
        return autoScrollPage(autoScrollOptions(), cases);
    case 11:
        return { statusBarPage(statusBarOptions(), cases), QString() };
    default:
        return {};
    }
}

std::optional<QString> frmScript::pageText(int kind, const CaseSettings& cases) const
{
    return buildPage(kind, cases).page;
}

void frmScript::refuseBox(const QString& boxName)
{
    QString text;
    if (boxName == QLatin1String("cboScrollerPause"))
        text = QStringLiteral("The box \"Pause between lines\" needs a whole number of milliseconds "
                              "from -32768 to 32767.");
    else
        text = QStringLiteral("The box \"Seconds to pause before Auto Scroll activates\" needs a number "
                              "of seconds, such as 2 or 0.5.");
    Dialogs::MsgBox(text, Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
    // Back to the box, with its text selected for typing over.
    if (auto* combo = findChild<QComboBox*>(boxName)) {
        combo->setFocus();
        if (QLineEdit* edit = combo->lineEdit())
            edit->selectAll();
    } else if (auto* box = findChild<QLineEdit*>(boxName)) {
        box->setFocus();
        box->selectAll();
    }
}

void frmScript::cmdAdd_Click()
{
    ScriptPageResult built = buildPage(visibleFrame(), CaseSettings::current());
    // A box whose number the page needs holds none: say which, write nothing
    // and keep the window open for the user to put it right.
    if (!built.refusedBox.isEmpty()) {
        refuseBox(built.refusedBox);
        return;
    }
    std::optional<QString>& page = built.page;
    if (!page)
        return;

    // At the document limit NewDocument refuses (and says so). The page must
    // then not land on the active document, over its selection: nothing is
    // written and the window stays open with everything the user filled in.
    const bool opened = NewDocument();
    const DocumentSlot document = DocumentSlot::active();
    const RichTextBox* box = document.box();
    if (!opened || !box || !box->Text().isEmpty() || document.isModified()) {
        if (opened && box)
            Dialogs::MsgBox(QStringLiteral("No empty document could be opened for the script page."),
                Dialogs::Buttons::OK, Dialogs::Icon::Exclamation, QString(), 0, this);
        return;
    }

    ShowActiveFileStatus();
    InsertGeneratedText({ *page, 0 });
    document.setModified(true);
    page.reset();
    accept();
}
