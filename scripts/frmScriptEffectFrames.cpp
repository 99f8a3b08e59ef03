// The frames of the effect pages: date, time, sound, text effects and search.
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

void frmScript::buildDate(QFrame* frame)
{
    auto* layout = frameLayout(frame);
    labDate = description(QStringLiteral("labDate"));
    layout->addWidget(labDate);
    auto* group = new QGroupBox(QStringLiteral("Date format"));
    auto* grid = new QGridLayout(group);
    const QStringList captions = { "Day", "Month", "Month : Date", "Date : Month", "Date : Month : Year",
        "Month : Date :  Year", "Day : Month : Date : Year", "Day : Date : Month : Year" };
    for (int i = 0; i < 8; ++i) {
        auto* option = named(new QRadioButton(captions[i]), QStringLiteral("Option1"), i);
        Option1[size_t(i)] = option;
        grid->addWidget(option, i % 4, i / 4);
    }
    Option1[0]->setChecked(true);
    layout->addWidget(group);
    layout->addStretch(1);
}

void frmScript::buildAudio(QFrame* frame)
{
    auto* layout = frameLayout(frame);
    labAudio = description(QStringLiteral("labAudio"));
    layout->addWidget(labAudio);
    layout->addWidget(new QLabel(QStringLiteral("Audio file name to Play:")));
    auto* row = new QHBoxLayout;
    txtAudio = newTextBox(nullptr, QStringLiteral("txtAudio"));
    row->addWidget(txtAudio, 1);
    AudioToolBar = browseToolBar(frame, QStringLiteral("AudioToolBar"), txtAudio, kSoundFilter);
    row->addWidget(AudioToolBar);
    layout->addLayout(row);
    layout->addStretch(1);
}

void frmScript::buildScroller(QFrame* frame)
{
    auto* layout = frameLayout(frame);
    labScroller = description(QStringLiteral("labScroller"));
    layout->addWidget(labScroller);
    auto* columns = new QHBoxLayout;
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    for (int i = 0; i < 6; ++i) {
        auto* box = newTextBox(
            nullptr, indexedName(QStringLiteral("txtScroller"), i), i == 0 ? kFirstLine : QString());
        box->setCursorPosition(0);
        scrollerLimits[size_t(i)] = new KeepTextLengthLimit(box);
        box->setValidator(scrollerLimits[size_t(i)]);
        txtScroller[size_t(i)] = box;
        lines->addWidget(box);
    }
    columns->addLayout(lines, 3);
    auto* options = new QVBoxLayout;
    options->setSpacing(2);
    cboScrollerDelay = newComboBox(nullptr, QStringLiteral("cboScrollerDelay"), QStringLiteral("100"));
    cboScrollerPause = newComboBox(nullptr, QStringLiteral("cboScrollerPause"), QStringLiteral("1000"));
    cboScrollerLength = newComboBox(nullptr, QStringLiteral("cboScrollerLength"), QStringLiteral("40"));
    options->addWidget(new QLabel(QStringLiteral("Write delay")));
    options->addWidget(cboScrollerDelay);
    options->addWidget(new QLabel(QStringLiteral("Pause between lines")));
    options->addWidget(cboScrollerPause);
    options->addWidget(new QLabel(QStringLiteral("Characters per line")));
    options->addWidget(cboScrollerLength);
    options->addStretch(1);
    columns->addLayout(options, 2);
    layout->addLayout(columns, 1);
}

void frmScript::buildTime(QFrame* frame)
{
    auto* layout = frameLayout(frame);
    labTime = description(QStringLiteral("labTime"));
    layout->addWidget(labTime);
    auto* row = new QHBoxLayout;
    txtSysTime = newTextBox(nullptr, QStringLiteral("txtSysTime"));
    txtSysTime->setAlignment(Qt::AlignCenter);
    txtSysTime->setFixedWidth(tw::px(1800));
    row->addStretch(1);
    row->addWidget(txtSysTime);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
}

void frmScript::buildRevisedDate(QFrame* frame)
{
    auto* layout = frameLayout(frame);
    labRevisedDate = description(QStringLiteral("labRevisedDate"));
    layout->addWidget(labRevisedDate);
    chkTimeUsed = named(
        new QCheckBox(QStringLiteral("Include time in revision date")), QStringLiteral("chkTimeUsed"));
    chkTimeUsed->setChecked(true);
    layout->addWidget(chkTimeUsed);
    auto* grid = new QGridLayout;
    const QStringList texts = { "Last revised at", "on", "using Quorvel" };
    for (int i = 0; i < 3; ++i) {
        QLineEdit* box = newTextBox(nullptr, indexedName(QStringLiteral("txtDateRev"), i), texts[i]);
        txtDateRev[size_t(i)] = box;
        grid->addWidget(box, i, 0);
    }
    labRevisedTime
        = named(new QLabel(QStringLiteral("Hours : Min : Secs")), QStringLiteral("labRevisedTime"));
    grid->addWidget(labRevisedTime, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Date : Month : Year")), 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
}

void frmScript::buildSearch(QFrame* frame)
{
    auto* layout = frameLayout(frame);
    labSearch = description(QStringLiteral("labSearch"));
    layout->addWidget(labSearch);
    auto* columns = new QHBoxLayout;
    auto* group = new QGroupBox(QStringLiteral("Search Engines"));
    auto* grid = new QGridLayout(group);
    const QStringList captions = { "AltaVista", "YaHoo", "DejaNews", "Excite", "HotBot", "InfoSeek", "LyCos",
        "Magellan", "Webcrawler" };
    for (int i = 0; i < 9; ++i) {
        auto* box = named(new QCheckBox(captions[i]), QStringLiteral("chkSearch"), i);
        chkSearch[size_t(i)] = box;
        grid->addWidget(box, i % 3, i / 3);
    }
    columns->addWidget(group, 3);
    auto* side = new QVBoxLayout;
    cmdAll = named(new QPushButton(QStringLiteral("Check All")), QStringLiteral("cmdAll"));
    cmdUncheck = named(new QPushButton(QStringLiteral("Clear")), QStringLiteral("cmdUncheck"));
    side->addWidget(cmdAll);
    side->addWidget(cmdUncheck);
    side->addStretch(1);
    columns->addLayout(side, 1);
    layout->addLayout(columns);
    optSearchWindow = named(
        new QRadioButton(QStringLiteral("Search in a new window")), QStringLiteral("optSearchWindow"));
    optSearchFrame
        = named(new QRadioButton(QStringLiteral("Search in Frame")), QStringLiteral("optSearchFrame"));
    optSearchWindow->setChecked(true);
    auto* where = new QHBoxLayout;
    where->addWidget(optSearchWindow);
    where->addWidget(optSearchFrame);
    where->addStretch(1);
    layout->addLayout(where);
    layout->addStretch(1);
}

void frmScript::buildAutoScroll(QFrame* frame)
{
    auto* layout = frameLayout(frame);
    labAutoScroll = description(QStringLiteral("labAutoScroll"));
    layout->addWidget(labAutoScroll);
    layout->addWidget(new QLabel(QStringLiteral("Scroll Speed")));
    auto* speed = new QHBoxLayout;
    speed->addWidget(new QLabel(QStringLiteral("Slow")));
    Slider1 = named(new QSlider(Qt::Horizontal), QStringLiteral("Slider1"));
    Slider1->setRange(1, 20);
    Slider1->setPageStep(5);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setValue(10);
    speed->addWidget(Slider1, 1);
    speed->addWidget(new QLabel(QStringLiteral("Fast")));
    layout->addLayout(speed);
    auto* pause = new QHBoxLayout;
    txtAutoScroll = newTextBox(nullptr, QStringLiteral("txtAutoScroll"), QStringLiteral("2"));
    UpDown1 = named(new UpDownArrows, QStringLiteral("UpDown1"));
    pause->addWidget(numberWithArrows(txtAutoScroll, UpDown1, 3600));
    pause->addWidget(new QLabel(QStringLiteral("Seconds to pause before Auto Scroll activates")), 1);
    layout->addLayout(pause);
    layout->addStretch(1);
}

void frmScript::buildStatus(QFrame* frame)
{
    auto* layout = frameLayout(frame);
    labStatus = description(QStringLiteral("labStatus"));
    layout->addWidget(labStatus);
    auto* columns = new QHBoxLayout;
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    for (int i = 0; i < 6; ++i) {
        QLineEdit* box = newTextBox(
            nullptr, indexedName(QStringLiteral("txtStatus"), i), i == 0 ? kFirstLine : QString());
        box->setCursorPosition(0);
        txtStatus[size_t(i)] = box;
        lines->addWidget(box);
    }
    columns->addLayout(lines, 3);
    auto* options = new QVBoxLayout;
    options->setSpacing(2);
    optStatusWrite = named(new QRadioButton(QStringLiteral("Write text")), QStringLiteral("optStatusWrite"));
    optStatusFlash = named(new QRadioButton(QStringLiteral("Flash text")), QStringLiteral("optStatusFlash"));
    optStatusWrite->setChecked(true);
    options->addWidget(optStatusWrite);
    options->addWidget(optStatusFlash);
    cboStatusDelay = newComboBox(nullptr, QStringLiteral("cboStatusDelay"), QStringLiteral("100"));
    cboStatusPause = newComboBox(nullptr, QStringLiteral("cboStatusPause"), QStringLiteral("1000"));
    cboStatusPause->setEnabled(false);
    options->addWidget(new QLabel(QStringLiteral("Write delay")));
    options->addWidget(cboStatusDelay);
    options->addWidget(new QLabel(QStringLiteral("Flash delay")));
    options->addWidget(cboStatusPause);
    options->addStretch(1);
    columns->addLayout(options, 2);
    layout->addLayout(columns, 1);
}
