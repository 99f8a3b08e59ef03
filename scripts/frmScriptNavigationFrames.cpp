// The frames of the script generator: the twelve panels, the browse buttons
// and the frames of the four navigation pages. Each frame is a borderless
// panel on the tab strip; Qt layouts place the controls inside it.
#include "scripts/FrameParts.h"
#include "scripts/ScriptControls.h"
#include "scripts/frmScript.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using namespace scriptframes;

QToolBar* frmScript::browseToolBar(QFrame*, const QString& name, QLineEdit* target, const QString& filter)
{
    auto* bar = named(new QToolBar, name);
    bar->setIconSize(QSize(16, 16));
    bar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; }"));
    QAction* button
        = bar->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("Select File"));
    button->setData(QStringLiteral("SysFile"));
    button->setObjectName(QStringLiteral("SysFile"));
    button->setToolTip(QStringLiteral("Select File"));
    connect(bar, &QToolBar::actionTriggered, this,
        [this, target, filter](QAction* action) { browseInto(action->data().toString(), target, filter); });
    return bar;
}

void frmScript::buildFrames()
{
    for (int i = 0; i < 12; ++i) {
        auto* frame = named(new QFrame(this), QStringLiteral("fraScript"), i);
        frame->setFrameShape(QFrame::NoFrame);
        fraScript[size_t(i)] = frame;
    }
    buildAutoJump(fraScript[0]);
    buildBrowserCheck(fraScript[1]);
    buildComboScript(fraScript[2]);
    buildDate(fraScript[3]);
    buildAudio(fraScript[4]);
    buildScroller(fraScript[5]);
    buildNewWindow(fraScript[6]);
    buildTime(fraScript[7]);
    buildRevisedDate(fraScript[8]);
    buildSearch(fraScript[9]);
    buildAutoScroll(fraScript[10]);
    buildStatus(fraScript[11]);
}

void frmScript::buildAutoJump(QFrame* frame)
{
    auto* layout = frameLayout(frame);
    labJump = description(QStringLiteral("labJump"));
    layout->addWidget(labJump);
    layout->addWidget(new QLabel(QStringLiteral("Jump to URL:")));
    auto* urlRow = new QHBoxLayout;
    urlRow->addWidget(new QLabel(QStringLiteral("http://")));
    txtHref = newTextBox(nullptr, QStringLiteral("txtHref"));
    urlRow->addWidget(txtHref, 1);
    JumpToolBar = browseToolBar(frame, QStringLiteral("JumpToolBar"), txtHref, kWebFilter);
    JumpToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    urlRow->addWidget(JumpToolBar);
    layout->addLayout(urlRow);
    auto* timeRow = new QHBoxLayout;
    txtTime = newTextBox(nullptr, QStringLiteral("txtTime"), QStringLiteral("0"));
    updnTime = named(new UpDownArrows, QStringLiteral("updnTime"));
    timeRow->addWidget(numberWithArrows(txtTime, updnTime, 3600));
    timeRow->addWidget(new QLabel(QStringLiteral("Time to pause before Auto Jump activates")), 1);
    layout->addLayout(timeRow);
    layout->addStretch(1);
}

void frmScript::buildBrowserCheck(QFrame* frame)
{
    auto* layout = frameLayout(frame);
    layout->setContentsMargins(0, 2, 0, 2);
    const QStringList versions = { QStringLiteral(">=  \"2.0\""), QStringLiteral(">=  \"3.0\""),
        QStringLiteral(">=  \"4.0\""), QStringLiteral(">=  \"5.0\"") };
    auto* browsers = new QHBoxLayout;
    chkNetscape = named(new QCheckBox(QStringLiteral("Netscape")), QStringLiteral("chkNetscape"));
    cboNetscape = newComboBox(nullptr, QStringLiteral("cboNetscape"), QString());
    chkIE = named(new QCheckBox(QStringLiteral("Internet Explorer")), QStringLiteral("chkIE"));
    cboIE = newComboBox(nullptr, QStringLiteral("cboIE"), QString());
    for (QComboBox* box : { cboNetscape, cboIE }) {
        box->addItems(versions);
        box->setCurrentIndex(0);
        box->setEnabled(false);
    }
    browsers->addWidget(chkNetscape);
    browsers->addWidget(cboNetscape, 1);
    browsers->addSpacing(8);
    browsers->addWidget(chkIE);
    browsers->addWidget(cboIE, 1);
    layout->addLayout(browsers);

    // The two sides share one shape: four options, the text and the address.
    auto side = [this, frame](const QString& title, const QString& prefix, QRadioButton*& text,
                    QRadioButton*& alert, QRadioButton*& url, QRadioButton*& nothing, QLineEdit*& textBox_,
                    QLineEdit*& urlBox, QToolBar*& bar, const QString& barName, const QString& defaultText) {
        auto* group = new QGroupBox(title);
        auto* column = new QVBoxLayout(group);
        column->setContentsMargins(3, 2, 3, 3);
        column->setSpacing(2);
        text = named(
            new QRadioButton(QStringLiteral("Display text")), QStringLiteral("opt%1text").arg(prefix));
        alert = named(
            new QRadioButton(QStringLiteral("Display Alert")), QStringLiteral("opt%1mess").arg(prefix));
        url = named(new QRadioButton(QStringLiteral("goto URL")), QStringLiteral("opt%1url").arg(prefix));
        nothing
            = named(new QRadioButton(QStringLiteral("Do nothing")), QStringLiteral("opt%1do").arg(prefix));
        text->setChecked(true);
        auto* options = new QGridLayout;
        options->setVerticalSpacing(0);
        options->setHorizontalSpacing(2);
        options->addWidget(text, 0, 0);
        options->addWidget(alert, 0, 1);
        options->addWidget(url, 1, 0);
        options->addWidget(nothing, 1, 1);
        column->addLayout(options);
        column->addWidget(new QLabel(QStringLiteral("Text / Alert")));
        textBox_ = newTextBox(nullptr, QStringLiteral("txt%1text").arg(prefix), defaultText);
        textBox_->setCursorPosition(0);
        column->addWidget(textBox_);
        auto* urlRow = new QHBoxLayout;
        urlRow->setSpacing(2);
        urlRow->addWidget(new QLabel(QStringLiteral("URL  http://")));
        urlBox = newTextBox(nullptr, QStringLiteral("txt%1url").arg(prefix));
        urlRow->addWidget(urlBox, 1);
        bar = browseToolBar(frame, barName, urlBox, kWebFilter);
        urlRow->addWidget(bar);
        column->addLayout(urlRow);
        for (QWidget* w : std::initializer_list<QWidget*> { text, alert, url, nothing, textBox_, urlBox })
            w->setEnabled(false);
        return group;
    };
    auto* sides = new QHBoxLayout;
    sides->setSpacing(4);
    sides->addWidget(side(QStringLiteral("If OK then:"), QStringLiteral("OK"), optOKtext, optOKmess, optOKurl,
        optOKdo, txtOKtext, txtOKurl, BrwOKtoolbar, QStringLiteral("BrwOKtoolbar"),
        QStringLiteral("Entrance OK, your browser meets requirements")));
    sides->addWidget(side(QStringLiteral("If Not OK then:"), QStringLiteral("NotOK"), optNotOKtext,
        optNotOKmess, optNotOKurl, optNotOKdo, txtNotOKtext, txtNotOKurl, BrwNotOKtoolbar,
        QStringLiteral("BrwNotOKtoolbar"),
        QStringLiteral("Entrance failed, your browser doesn't meets requirements")));
    txtOKtext->setReadOnly(true);
    layout->addLayout(sides);
    layout->addStretch(1);
}

void frmScript::buildComboScript(QFrame* frame)
{
    auto* layout = frameLayout(frame);
    labCombo = description(QStringLiteral("labCombo"));
    layout->addWidget(labCombo);
    auto* columns = new QHBoxLayout;
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(new QLabel(QStringLiteral("Combo List")));
    lstCombo = named(new QListWidget, QStringLiteral("lstCombo"));
    lstCombo->setSelectionMode(QAbstractItemView::SingleSelection);
    lstCombo->setSortingEnabled(false);
    listColumn->addWidget(lstCombo, 1);
    columns->addLayout(listColumn, 2);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    grid->addWidget(new QLabel(QStringLiteral("Name")), 0, 0);
    txtComboName = newTextBox(nullptr, QStringLiteral("txtComboName"));
    grid->addWidget(txtComboName, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("URL")), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("http://")), 1, 1);
    txtComboURL = newTextBox(nullptr, QStringLiteral("txtComboURL"));
    grid->addWidget(txtComboURL, 1, 2);
    auto* buttons = new QHBoxLayout;
    cmdComboAdd = named(new QPushButton(QStringLiteral("Add")), QStringLiteral("cmdComboAdd"));
    cmdComboNew = named(new QPushButton(QStringLiteral("New")), QStringLiteral("cmdComboNew"));
    cmdComboRemove = named(new QPushButton(QStringLiteral("Remove")), QStringLiteral("cmdComboRemove"));
    cmdComboAdd->setEnabled(false);
    cmdComboRemove->setEnabled(false);
    buttons->addWidget(cmdComboAdd);
    buttons->addWidget(cmdComboNew);
    buttons->addWidget(cmdComboRemove);
    grid->addLayout(buttons, 2, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Button Caption")), 3, 0, 1, 2);
    txtButCaption = newTextBox(nullptr, QStringLiteral("txtButCaption"), QStringLiteral("GoTo"));
    grid->addWidget(txtButCaption, 3, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(2, 1);
    columns->addLayout(grid, 3);
    layout->addLayout(columns, 1);
}

void frmScript::buildNewWindow(QFrame* frame)
{
    auto* layout = frameLayout(frame);
    labNewWindow = description(QStringLiteral("labNewWindow"));
    layout->addWidget(labNewWindow);
    auto* columns = new QHBoxLayout;
    auto* group = new QGroupBox(QStringLiteral("New Window Options"));
    auto* checks = new QGridLayout(group);
    const QStringList captions = { "Toolbar", "Location", "Resizable", "Status", "Scrollbars", "Menu" };
    for (int i = 0; i < 6; ++i) {
        auto* box = named(new QCheckBox(captions[i]), QStringLiteral("Check1"), i);
        Check1[size_t(i)] = box;
        checks->addWidget(box, i % 3, i / 3);
    }
    columns->addWidget(group, 3);
    auto* sizes = new QGridLayout;
    auto sizeBox
        = [&](int row, int column, const QString& caption, const QString& name, const QString& text) {
              sizes->addWidget(new QLabel(caption), row, column * 2);
              QLineEdit* box = newTextBox(nullptr, name, text);
              box->setFixedWidth(tw::px(700));
              sizes->addWidget(box, row, column * 2 + 1);
              return box;
          };
    txtWindowWidth
        = sizeBox(0, 0, QStringLiteral("Width"), QStringLiteral("txtWindowWidth"), QStringLiteral("150"));
    txtWindowHeight
        = sizeBox(1, 0, QStringLiteral("Height"), QStringLiteral("txtWindowHeight"), QStringLiteral("400"));
    txtWindowLeft
        = sizeBox(0, 1, QStringLiteral("Left"), QStringLiteral("txtWindowLeft"), QStringLiteral("10"));
    txtWindowTop = sizeBox(1, 1, QStringLiteral("Top"), QStringLiteral("txtWindowTop"), QStringLiteral("10"));
    sizes->setRowStretch(2, 1);
    columns->addLayout(sizes, 2);
    layout->addLayout(columns);
    auto* urlRow = new QHBoxLayout;
    urlRow->addWidget(new QLabel(QStringLiteral("URL")));
    txtWindowUrl = newTextBox(nullptr, QStringLiteral("txtWindowUrl"));
    urlRow->addWidget(txtWindowUrl, 1);
    Toolbar1 = browseToolBar(frame, QStringLiteral("Toolbar1"), txtWindowUrl, kWebFilter);
    urlRow->addWidget(Toolbar1);
    layout->addLayout(urlRow);
    layout->addStretch(1);
}
