// The FTP window: its controls, layout, settings, host selection and close.
// The connection and the sequencing of remote operations are in
// FtpMainSequence.cpp.
#include "ftp/frmFtpMain.h"

#include "core/Globals.h"
#include "core/Settings.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "ftp/HostProfiles.h"
#include "ftp/frmFtpSetup.h"
#include "kit/Controls.h"
#include "kit/FormNames.h"
#include "kit/ProgressLabel.h"
#include "kit/WindowHelpers.h"
#include "platform/Dialogs.h"
#include "platform/editbox/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace HostProfiles;

namespace {

// The layout's rules are written for the window's outer size; the inner size
// plus the frame of a sizable window as designed gives it.
constexpr int kFrameWidthTwips = 120;
constexpr int kFrameHeightTwips = 405;
constexpr int kDesignedWidth = 7300;
constexpr int kDesignedHeight = 6550;
constexpr int kMinimumWidth = 6400;
constexpr int kMinimumHeight = 6450;
// Further right than the designed window allows: with a layout width of 7300 + 120 = 7420,
// SizeControls() pulls it back to 7420 - 4020 = 3400.
constexpr int kDesignedSplitter = 7140;

QString setting(const QString& key, const QString& fallback = QString())
{
    return GetSetting(kSettingsApp, kWindowSection, key, fallback);
}

void saveSetting(const QString& key, const QString& value)
{
    SaveSettingValue(kWindowSection, kSettingsApp, key, value);
}

QLabel* arrowLabel(QWidget* parent, int index, QStyle::StandardPixmap picture, const QString& tip)
{
    auto* arrow = named(new QLabel(parent), QStringLiteral("imgArrow"), index);
    arrow->setPixmap(parent->style()->standardIcon(picture).pixmap(24, 24));
    arrow->setAlignment(Qt::AlignCenter);
    arrow->setToolTip(tip);
    return arrow;
}

} // namespace

// A bare handle that moves nothing itself: it turns the left button's press, drag and release into
// signals, and the window does the rest.
SplitterGrip::SplitterGrip(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::SizeHorCursor);
}

void SplitterGrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pressed();
}

void SplitterGrip::mouseMoveEvent(QMouseEvent* event)
{
    // The position is relative to the grip, in twips, and negative to the left of it. Qt keeps
    // sending moves to the pressed widget, so the drag goes on outside its narrow strip.
    if (event->buttons() & Qt::LeftButton)
        emit moved(tw::fromPx(int(event->position().x())));
}

void SplitterGrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit released();
}

// ---------------------------------------------------------------------------

frmFtpMain::frmFtpMain(QWidget*)
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(Forms::frmFtpMain);
    setWindowTitle(QStringLiteral("Quorvel FTP"));
    // Closing destroys the window with its children, so pointers to it must not be kept beyond
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with the main window; an open FTP window does not keep it running.
    setAttribute(Qt::WA_QuitOnClose, false);
    Ftp1 = new ftp::FtpClient(this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    // The order matters: signals need the controls, and load() comes last so that a change of host
    // made there already reaches cboRemoteHost_Click().
    buildControls();
    buildPopUp();
    connectControls();
    load();
}

frmFtpMain::~frmFtpMain()
{
    // Deleted here, while this window's members still exist; left to the base class, child widgets
    // go only after them. After a normal close the pointer is already null and this does nothing.
    delete m_setup.data();
}

// Creates every control at its designed place in twips. Those places are only a start:
// resizeEvent() and SizeControls() move most of them, while tops and lefts not set there stay as
// given here.
void frmFtpMain::buildControls()
{
    QFont bold = font();
    bold.setBold(true);

    lblRemote = newLabel(this, QStringLiteral("lblRemote"), QStringLiteral("Remote Host"));
    placeTwips(lblRemote, 50, -10, 1800, 210);
    cboRemoteHost = newControl<QComboBox>(this, QStringLiteral("cboRemoteHost"));
    placeTwips(cboRemoteHost, 40, 170, 1815, 315);
    lblSound = newLabel(this, QStringLiteral("lblSound"), QStringLiteral("Sound"));
    placeTwips(lblSound, 2985, -10, 900, 210);
    cboSound = newControl<QComboBox>(this, QStringLiteral("cboSound"));
    cboSound->addItems({ QStringLiteral("None"), QStringLiteral("Ding"), QStringLiteral("Wav") });
    placeTwips(cboSound, 2720, 170, 915, 315);
    lblCurRemote = newLabel(this, QStringLiteral("lblCurRemote"), QStringLiteral("Current Remote Path:"));
    lblCurRemote->move(tw::px(3720), 0);
    lblCurRemote->adjustSize();
    lblCurDirectory = newLabel(this, QStringLiteral("lblCurDirectory"), QString());
    lblCurDirectory->setFont(bold);
    lblCurDirectory->move(tw::px(3720), tw::px(240));
    lblCurDirectory->adjustSize();

    fraLocal = newFrame(this, QStringLiteral("fraLocal"), QString());
    placeTwips(fraLocal, 30, 480, 2610, 4370);
    lblLocal = newLabel(fraLocal, QStringLiteral("lblLocal"), QStringLiteral("Local"));
    placeTwips(lblLocal, 90, 90, 1200, 240);
    drvLocal = named(new DriveListBox(fraLocal), QStringLiteral("drvLocal"));
    placeTwips(drvLocal, 70, 360, 2430, 315);
    dirLocal = named(new DirListBox(fraLocal), QStringLiteral("dirLocal"));
    placeTwips(dirLocal, 75, 720, 2430, 1665);
    filLocal = named(new FileListBox(fraLocal), QStringLiteral("filLocal"));
    filLocal->setSelectionMode(QAbstractItemView::ExtendedSelection);
    placeTwips(filLocal, 60, 2460, 2460, 1650);
    // The lists start at the current folder, as the platform's own do.
    drvLocal->setDrive(QDir::currentPath());
    dirLocal->setPath(QDir::currentPath());
    filLocal->setPath(QDir::currentPath());

    fraMidTop = newFrame(this, QStringLiteral("fraMidTop"), QString());
    placeTwips(fraMidTop, 2720, 480, 915, 2335);
    cmdMakeDir = newButton(fraMidTop, QStringLiteral("cmdMakeDir"), QStringLiteral("MkDir"));
    cmdRemoveDir = newButton(fraMidTop, QStringLiteral("cmdRemoveDir"), QStringLiteral("RmDir"));
    cmdRename = newButton(fraMidTop, QStringLiteral("cmdRename"), QStringLiteral("Rename"));
    cmdDelete = newButton(fraMidTop, QStringLiteral("cmdDelete"), QStringLiteral("Delete"));
    // The four buttons touch each other at 180, 580, 980 and 1380 and end at 1780, leaving the
    // arrow at 1900 free.
    int top = 180;
    for (QPushButton* b : { cmdMakeDir, cmdRemoveDir, cmdRename, cmdDelete }) {
        placeTwips(b, 55, top, 800, 400);
        fitCaption(b, 6);
        top += 400;
    }
    imgArrow.insert(1,
        arrowLabel(fraMidTop, 1, QStyle::SP_ArrowLeft, QStringLiteral("Above buttons affect Local files")));
    imgArrow.insert(2,
        arrowLabel(fraMidTop, 2, QStyle::SP_ArrowRight, QStringLiteral("Above buttons affect Remote files")));
    // Both arrows lie on the same spot, so only one may be visible at a time; the left one, for
    // local files, begins.
    placeTwips(imgArrow[1], 55, 1900, 800, 400);
    placeTwips(imgArrow[2], 55, 1900, 800, 400);
    imgArrow[2]->hide();

    fraTransfer = newFrame(this, QStringLiteral("fraTransfer"), QString());
    placeTwips(fraTransfer, 2720, 2880, 915, 785);
    // The index is part of the stored setting's name, "optType(0)" for ASCII and "optType(1)" for
    // Binary, so the two must not be swapped.
    optType.insert(
        0, named(new QRadioButton(QStringLiteral("ASCII"), fraTransfer), QStringLiteral("optType"), 0));
    optType.insert(
        1, named(new QRadioButton(QStringLiteral("Binary"), fraTransfer), QStringLiteral("optType"), 1));
    placeTwips(optType[0], 60, 120, 840, 270);
    placeTwips(optType[1], 60, 420, 840, 270);
    fitCaption(optType[0], 22);
    fitCaption(optType[1], 22);
    // The default for a first run; load() puts a stored choice over it. Binary leaves a file's
    // bytes unchanged.
    optType[1]->setChecked(true);

    fraMidBottom = newControl<QFrame>(this, QStringLiteral("fraMidBottom"));
    placeTwips(fraMidBottom, 2720, 3830, 880, 950);
    cmdDnload = newControl<QToolButton>(fraMidBottom, QStringLiteral("cmdDnload"));
    cmdDnload->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    cmdDnload->setIconSize(QSize(24, 24));
    cmdDnload->setToolTip(QStringLiteral("Download"));
    placeTwips(cmdDnload, 40, 0, 800, 450);
    cmdUpload = newControl<QToolButton>(fraMidBottom, QStringLiteral("cmdUpload"));
    cmdUpload->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    cmdUpload->setIconSize(QSize(24, 24));
    cmdUpload->setToolTip(QStringLiteral("Upload"));
    placeTwips(cmdUpload, 40, 480, 800, 450);

    fraRemote = newFrame(this, QStringLiteral("fraRemote"), QString());
    placeTwips(fraRemote, 3690, 480, 3135, 4455);
    Label1 = newLabel(fraRemote, QStringLiteral("Label1"), QStringLiteral("Remote"));
    placeTwips(Label1, 105, 150, 1200, 240);
    Toolbar1 = newControl<QToolBar>(fraRemote, QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(16, 16));
    struct Button {
        const char* key;
        const char* tip;
        QStyle::StandardPixmap picture;
    };
    for (const Button& b : { Button { "Help", "Server Commands", QStyle::SP_MessageBoxQuestion },
             Button { "List", "List", QStyle::SP_FileDialogListView },
             Button { "Details", "Details", QStyle::SP_FileDialogDetailedView } }) {
        QAction* action = Toolbar1->addAction(style()->standardIcon(b.picture), QLatin1String(b.tip));
        action->setObjectName(QLatin1String(b.key));
        action->setToolTip(QLatin1String(b.tip));
        // The lambda takes its own copy, since the loop's table is gone by the time a button is
        // clicked. The key must match a name tested in Toolbar1_ButtonClick().
        const QString key = QLatin1String(b.key);
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
    Toolbar1->move(tw::px(1800), tw::px(120));
    Toolbar1->adjustSize();
    ListView1 = named(new RemoteListView(fraRemote), QStringLiteral("ListView1"));
    placeTwips(ListView1, 105, 490, 2925, 3825);
    // Created after the list in the same frame, so it is stacked above it.
    Ani1 = named(new BusyAnimation(fraRemote), QStringLiteral("Ani1"));
    Ani1->move(tw::px(720), tw::px(1800));
    Ani1->hide();

    imgSplitter = named(new SplitterGrip(this), QStringLiteral("imgSplitter"));
    placeTwips(imgSplitter, 2580, 600, 150, 4785);
    // More than the line seen during a drag: while hidden, its left edge is the window's memory of
    // the splitter's place, read by resizeEvent() and written by storeSettings().
    picSplitter = newControl<QFrame>(this, QStringLiteral("picSplitter"));
    picSplitter->setAutoFillBackground(true);
    QPalette grey = picSplitter->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    picSplitter->setPalette(grey);
    placeTwips(picSplitter, kDesignedSplitter, 600, 72, 4800);
    picSplitter->hide();

    // Number 1 is the left, wide text and 0 the right-aligned one at the window's edge;
    // SizeControls() depends on this.
    ProgressBar1.insert(1, named(new ProgressLabel(this), QStringLiteral("ProgressBar1(1)")));
    ProgressBar1.insert(0, named(new ProgressLabel(this), QStringLiteral("ProgressBar1(0)")));
    ProgressBar1[1]->setFont(bold);
    ProgressBar1[0]->setFont(bold);
    ProgressBar1[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(ProgressBar1[1], 80, 5700, 5200, 240);
    placeTwips(ProgressBar1[0], 6720, 5700, 1800, 240);

    txtDebug = newControl<RichTextBox>(this, QStringLiteral("txtDebug"));
    txtDebug->setReadOnly(true);
    txtDebug->setWordWrapMode(QTextOption::NoWrap);
    placeTwips(txtDebug, 30, 5040, 6735, 495);

    fraBottom = newControl<QFrame>(this, QStringLiteral("fraBottom"));
    placeTwips(fraBottom, 30, 6000, 7159, 500);
    cmdConnect = newButton(fraBottom, QStringLiteral("cmdConnect"), QStringLiteral("Connect"));
    cmdDisconnect = newButton(fraBottom, QStringLiteral("cmdDisconnect"), QStringLiteral("Disconnect"));
    cmdSetup = newButton(fraBottom, QStringLiteral("cmdSetup"), QStringLiteral("Setup Host"));
    cmdAbort = newButton(fraBottom, QStringLiteral("cmdAbort"), QStringLiteral("Abort"));
    cmdClose = newButton(fraBottom, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    const int lefts[] = { 60, 1370, 2700, 4050, 5880 };
    QPushButton* bottom[] = { cmdConnect, cmdDisconnect, cmdSetup, cmdAbort, cmdClose };
    for (int i = 0; i < 5; ++i) {
        placeTwips(bottom[i], lefts[i], 150, 1200, 300);
        fitCaption(bottom[i]);
    }
    cmdDisconnect->setEnabled(false);
    cmdAbort->hide();
    cmdAbort->setProperty("tag", QStringLiteral("0"));

    // At this width the layout width is 6400 + 120 = 6520, so the splitter's limits in
    // SizeControls(), 1900 and 6520 - 4020 = 2500, cannot cross.
    setMinimumSize(tw::px(kMinimumWidth), tw::px(kMinimumHeight));
}

void frmFtpMain::connectControls()
{
    connect(cmdConnect, &QPushButton::clicked, this, &frmFtpMain::cmdConnect_Click);
    connect(cmdDisconnect, &QPushButton::clicked, this, &frmFtpMain::cmdDisconnect_Click);
    connect(cmdAbort, &QPushButton::clicked, this, &frmFtpMain::cmdAbort_Click);
    connect(cmdSetup, &QPushButton::clicked, this, &frmFtpMain::cmdSetup_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // An emptied list reports -1, which is no choice of a host.
    connect(cboRemoteHost, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            cboRemoteHost_Click();
    });
    // Queued: a completion's next steps wait with the event loop running, and
    // the client must be out of its own socket handling by then, or the
    // replies they wait for could not be read.
    connect(
        Ftp1, &ftp::FtpClient::OperationDone, this, &frmFtpMain::Ftp1_OperationDone, Qt::QueuedConnection);
    // Direct, unlike OperationDone: these slots run inside the client's own handling, so they must
    // not wait for a reply.
    connect(Ftp1, &ftp::FtpClient::ProtocolLine, this, &frmFtpMain::Ftp1_ProtocolLine);
    connect(Ftp1, &ftp::FtpClient::ListingReady, this, &frmFtpMain::Ftp1_ListingReady);
    connect(Timer1, &QTimer::timeout, this, &frmFtpMain::Timer1_Timer);
    connect(Ftp1, &ftp::FtpClient::TransferProgress, this, &frmFtpMain::Ftp1_TransferProgress);
    // The numbers are the items of mnuPopUpItem_Click(), so a button and the menu item of the same
    // number take one path. Number 5 has no button.
    const std::pair<QAbstractButton*, int> actions[] = { { cmdMakeDir, 1 }, { cmdRemoveDir, 2 },
        { cmdRename, 3 }, { cmdDelete, 4 }, { cmdUpload, 6 }, { cmdDnload, 7 } };
    for (const auto& [button, index] : actions)
        connect(
            button, &QAbstractButton::clicked, this, [this, index = index] { mnuPopUpItem_Click(index); });
    connect(ListView1, &RemoteListView::entryClicked, this, &frmFtpMain::ListView1_Click);
    connectPanes();
    connect(ListView1, &RemoteListView::entryDoubleClicked, this, [this] { ListView1_DblClick(); });
    connect(imgSplitter, &SplitterGrip::pressed, this, &frmFtpMain::splitterPressed);
    connect(imgSplitter, &SplitterGrip::moved, this, &frmFtpMain::splitterMoved);
    connect(imgSplitter, &SplitterGrip::released, this, &frmFtpMain::splitterReleased);
    // The local lists follow each other: the drive shows its folders, the folder its files.
    connect(drvLocal, &QComboBox::activated, this, [this] { dirLocal->setPath(drvLocal->Drive()); });
    connect(dirLocal, &DirListBox::Change, this, [this] { filLocal->setPath(dirLocal->Path()); });
}

// ---------------------------------------------------------------------------
// Load.

void frmFtpMain::load()
{
    ActivePane = 0;
    InfoReplySeen = DeleteMode = UploadRunning = DownloadRunning = RemoteRmDirPending = false;

    const std::optional<int> splitter = vbCInt(setting(QStringLiteral("splitter")));
    // Stored unlimited; SizeControls() limits it to the window's width at each layout.
    tw::setLeft(picSplitter, splitter ? *splitter : kDesignedSplitter);

    // The designed size comes first, so that it holds where loadWindowPlace() sets nothing else.
    resize(tw::px(kDesignedWidth), tw::px(kDesignedHeight));
    loadWindowPlace(this, true);

    imgArrow[1]->move(imgArrow[1]->x(), tw::px(1900));
    imgArrow[2]->move(imgArrow[2]->x(), tw::px(1900));
    tw::setTop(imgSplitter, tw::top(fraLocal) + 100);
    tw::setHeight(imgSplitter, tw::height(fraLocal) - 50);
    tw::setTop(picSplitter, tw::top(fraLocal) + 100);
    tw::setHeight(picSplitter, tw::height(fraLocal) - 50);

    // Must run before the stored host index is checked against the count below.
    FillHostList(cboRemoteHost, kApplication, kHostsSection);

    for (QWidget* w : std::initializer_list<QWidget*> {
             cmdMakeDir, cmdRemoveDir, cmdRename, cmdDelete, cmdUpload, cmdDnload })
        w->setEnabled(false);

    if (cboRemoteHost->count() > 0) {
        // The host is remembered by its place in the list. A stored 5 with only three hosts is
        // ignored.
        const int startup = vbValInt(setting(kHostStartupKey, QStringLiteral("0")));
        if (startup >= 0 && startup < cboRemoteHost->count())
            cboRemoteHost->setCurrentIndex(startup);
    } else {
        // With no host there is nothing to connect to, so Host Setup opens by itself and its
        // button is off meanwhile, as after a click on it.
        cmdSetup->setEnabled(false);
        // Once the window is up, so that the dialog stands over it.
        QTimer::singleShot(0, this, [this] {
            // The window may have been hidden before the event loop got here; then the button is
            // given back. If the window is destroyed first, Qt drops the call, because the window
            // is its context.
            if (isVisible())
                showSetup();
            else
                cmdSetup->setEnabled(true);
        });
    }

    // Without a stored value the third entry, "Wav", is chosen.
    const int sound = vbValInt(setting(QStringLiteral("Sound"), QStringLiteral("2")));
    if (sound >= 0 && sound < cboSound->count())
        cboSound->setCurrentIndex(sound);
    for (int i = 0; i < 2; ++i) {
        // The two buttons exclude each other, so a stored "True" unchecks its neighbour, and a
        // "False" for the checked one has no effect. The pair never ends up with none checked.
        const std::optional<bool> on
            = readFlag(GetSetting(kSettingsApp, QStringLiteral("FTP"), QStringLiteral("optType(%1)").arg(i)));
        if (on)
            optType[i]->setChecked(*on);
    }
    // setView() ignores numbers other than 2 and 3, so a damaged setting leaves the report.
    if (const std::optional<int> view = vbCInt(setting(QStringLiteral("viewStat"))))
        ListView1->setView(*view);

    // A leftover of an earlier run.
    const QString temp
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/FTP_TEMP");
    // isFile() follows links, so the second test is needed for a link to a folder or to nothing. A
    // real folder of this name is left alone, and for a link only the link itself goes.
    if (QFileInfo(temp).isFile() || QFileInfo(temp).isSymLink())
        QFile::remove(temp);

    DosListing = false;
    ParentEntryPending = true;
    if (ListView1->View() == RemoteListView::ReportView)
        AutoSizeRemoteColumns();
}

// ---------------------------------------------------------------------------
// Layout.

int frmFtpMain::layoutWidth() const
{
    return tw::fromPx(width()) + kFrameWidthTwips;
}

int frmFtpMain::layoutHeight() const
{
    return tw::fromPx(height()) + kFrameHeightTwips;
}

void frmFtpMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A minimized window's size says nothing about the layout wanted when it returns.
    if (isMinimized())
        return;
    const int W = layoutWidth();
    const int H = layoutHeight();
    // At the designed height H is 6550 + 405 = 6955: both frames become 4680 high and, starting at
    // 480, end at 5160, just above the log at 5205.
    tw::setHeight(fraRemote, H - 2275);
    tw::setHeight(fraLocal, H - 2275);
    tw::setWidth(txtDebug, W - 180);
    tw::setTop(txtDebug, H - 1750);
    tw::setWidth(fraBottom, W - tw::left(fraBottom) - 120);
    tw::setTop(fraBottom, H - 1015);
    // The button's width of 1200 and a margin of 60 keep it at the right end of the bar.
    tw::setLeft(cmdClose, tw::width(fraBottom) - 1260);
    // The file list takes all height gained or lost; the drive and folder lists above it keep
    // theirs. The frame's height must be set before this.
    tw::setHeight(filLocal, tw::height(fraLocal) - 2450);
    // SizeControls() limits the copy, not picSplitter itself. A splitter pushed left by a narrow
    // window therefore returns to its place when the window grows again.
    int x = tw::left(picSplitter);
    SizeControls(x);
}

void frmFtpMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Passes only the change into the minimized state; restoring or maximizing ends here.
    if (event->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    // While the window is minimized the editor keeps the focus.
    if (EditorForm) {
        EditorForm->picTabBox_Click(ActiveDocument);
        if (RichTextBox* box = EditorForm->txtEdit[ActiveDocument])
            box->setFocus();
    }
}

// Lays out everything that depends on the splitter, with x as the width of the local frame in
// twips. x is brought within its limits and handed back changed. The heights of the frames must be
// right already, because the lists, the grip and the animation are fitted to them.
void frmFtpMain::SizeControls(int& x)
{
    const int W = layoutWidth();
    const int H = layoutHeight();
    // At least 1900 stays for the local lists, and 4020 for the middle column and the remote list.
    if (x < 1900)
        x = 1900;
    if (x > W - 4020)
        x = W - 4020;

    tw::setWidth(fraLocal, x);
    tw::setLeft(imgSplitter, x);
    // The middle column starts at x + 100 and is 915 wide, so it ends at x + 1015, clear of the
    // remote frame at x + 1100.
    tw::setLeft(fraMidTop, x + 100);
    tw::setLeft(fraTransfer, x + 100);
    tw::setWidth(drvLocal, x - 180);
    tw::setWidth(dirLocal, x - 180);
    tw::setWidth(filLocal, x - 150);
    tw::setLeft(fraMidBottom, tw::left(fraLocal) + x + 70);
    tw::setLeft(fraRemote, x + 1100);
    // Reads the left edge set in the line before, so the two may not change places.
    tw::setWidth(fraRemote, W - tw::left(fraRemote) - 150);
    tw::setLeft(lblCurRemote, x + 1100);
    tw::setLeft(lblCurDirectory, x + 1100);

    // Uses the left margin on both sides; the frame's new size has to be set first.
    tw::setWidth(ListView1, tw::width(fraRemote) - 2 * tw::left(ListView1));
    tw::setHeight(ListView1, tw::height(fraRemote) - 600);
    Ani1->move(ListView1->x() + (ListView1->width() - Ani1->width()) / 2,
        ListView1->y() + (ListView1->height() - Ani1->height()) / 2);
    tw::setLeft(Toolbar1, tw::width(ListView1) - 1120);

    tw::setTop(ProgressBar1[1], H - 1210);
    tw::setTop(ProgressBar1[0], H - 1210);
    tw::setLeft(ProgressBar1[0], W - tw::width(ProgressBar1[0]) - 200);
    // Fills the space up to the right-hand text, less its own left edge of 80 and a gap of 60, but
    // never under 1000. The right-hand text must have been placed by now.
    tw::setWidth(ProgressBar1[1], std::max(1000, tw::left(ProgressBar1[0]) - 80 - 60));

    tw::setTop(imgSplitter, tw::top(fraLocal) + 100);
    tw::setHeight(imgSplitter, tw::height(fraLocal) - 50);
    tw::setTop(picSplitter, tw::top(fraLocal) + 100);
    tw::setHeight(picSplitter, tw::height(fraLocal) - 50);

    tw::setLeft(cboSound, tw::left(fraMidTop));
    tw::setLeft(lblSound, tw::left(fraMidTop) + 190);

    // The path is taken afresh from the label's tag property rather than from its text, so each
    // new layout starts from the same value before fitRemotePath() runs.
    ShownRemotePath = lblCurDirectory->property("tag").toString();
    lblCurDirectory->setText(ShownRemotePath);
    fitRemotePath();

    // Only the report has columns to fit.
    if (ListView1->View() == RemoteListView::ReportView)
        AutoSizeRemoteColumns();
}

void frmFtpMain::splitterPressed()
{
    // The line starts on the grip itself. A click without any movement thus leaves the panes where
    // they are.
    picSplitter->setGeometry(imgSplitter->x(), imgSplitter->y(), std::max(1, imgSplitter->width() / 2),
        imgSplitter->height() - tw::px(20));
    picSplitter->show();
    picSplitter->raise();
    SplitterDragging = true;
}

void frmFtpMain::splitterMoved(int x)
{
    // A move counts only after splitterPressed() has placed the line.
    if (!SplitterDragging)
        return;
    // The grip stands still during the drag, so its left edge plus x is the place in the window:
    // 2580 and -300 give 2280. The inner max keeps the upper bound from falling below the lower
    // one, which std::clamp requires.
    const int left = std::clamp(tw::left(imgSplitter) + x, 500, std::max(500, layoutWidth() - 500));
    tw::setLeft(picSplitter, left);
}

void frmFtpMain::splitterReleased()
{
    int x = tw::left(picSplitter);
    // The panes are laid out once, at the end of the drag. The line may have been dropped at 600,
    // where the panes stop at 1900.
    SizeControls(x);
    picSplitter->hide();
    SplitterDragging = false;
}

// ---------------------------------------------------------------------------
// The toolbar, Setup Host and host selection.

void frmFtpMain::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("List")) {
        ListView1->setView(RemoteListView::ListView);
    } else if (key == QLatin1String("Details")) {
        ListView1->setView(RemoteListView::ReportView);
        // Rows may have arrived while the names were shown, so the widths are worked out at the
        // switch.
        AutoSizeRemoteColumns();
    } else if (key == QLatin1String("Help")) {
        // With an empty remote list the button does nothing.
        if (ListView1->count() >= 1)
            WindowRegistry::open(Forms::frmFtpCommands, WindowRegistry::ShowMode::Modal);
    }
}

// Creates the dialog at the first need and returns the same one until it ends. It can exist
// without being shown: its boxes hold the chosen host's profile, which cboRemoteHost_Click() fills
// in.
frmFtpSetup* frmFtpMain::setup()
{
    if (!m_setup) {
        // Known before its load runs: the load's host selection comes back here.
        m_setup = new frmFtpSetup(this);
        m_setup->load();
    }
    return m_setup;
}

// May return null and never creates the dialog, for callers that must not bring it into being,
// such as the firewall window.
frmFtpSetup* frmFtpMain::loadedSetup() const
{
    return m_setup.data();
}

void frmFtpMain::setupEnded(frmFtpSetup* dialog)
{
    // A dialog that is not the current one must not clear the pointer to its successor.
    if (m_setup == dialog)
        m_setup = nullptr;
}

void frmFtpMain::showSetup()
{
    frmFtpSetup* dialog = setup();
    // open() shows the dialog modal to this window and returns at once; it is centred afterwards,
    // by the size it then has.
    dialog->open();
    dialog->move(geometry().center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

void frmFtpMain::cmdSetup_Click()
{
    // Guards against a second opening; nothing in this function enables the button again.
    cmdSetup->setEnabled(false);
    showSetup();
}

void frmFtpMain::cboRemoteHost_Click()
{
    const int index = cboRemoteHost->currentIndex();
    // Builds the dialog if needed, still hidden, because its boxes are where the profile is read
    // to.
    frmFtpSetup* s = setup();
    if (QListWidgetItem* item = s->List1->item(index))
        item->setSelected(false);
    if (index < 0 || cboRemoteHost->count() == 0)
        return;

    // What the last profile left in the boxes must not reach another server.
    s->remotehostname->setText(itemName(cboRemoteHost->itemText(index)));
    for (QLineEdit* box :
        { s->remotehostadress, s->UserName, s->Password, s->MailAddr, s->txtRemote, s->txtLocal })
        box->clear();
    const QString key = keyOf(cboRemoteHost, index);
    const SettingPairs pairs = GetAllSettings(kApplication, key);
    // Only a warning: the function goes on with the boxes blank, and the host is still remembered
    // as the start-up one.
    if (pairs.isEmpty()) {
        warn(QStringLiteral("The host \"%1\" is no longer stored. Choose another host or set it up again.")
                 .arg(itemName(cboRemoteHost->itemText(index))));
    }
    for (const auto& [name, value] : pairs) {
        // Names are compared in upper case, so their stored spelling does not matter, and an
        // unknown name is passed over.
        const QString upper = name.toUpper();
        if (upper == QLatin1String("PWD")) {
            s->Password->setText(restoreSecret(passwordAccount(key), value, nullptr));
        } else if (upper == QLatin1String("USERNAME")) {
            s->UserName->setText(value);
            // The box only: its reaction would load the dialog's own profile
            // over the boxes read so far, the address among them.
            const bool anonymous = value.toUpper() == QLatin1String("ANONYMOUS");
            const QSignalBlocker quiet(s->Anom);
            s->Anom->setChecked(anonymous);
            // With Anom's signals blocked, the echo mode has to be set here. For an anonymous
            // login the password is shown in clear.
            s->Password->setEchoMode(anonymous ? QLineEdit::Normal : QLineEdit::Password);
        } else if (upper == QLatin1String("HOSTADD")) {
            s->remotehostadress->setText(value);
        } else if (upper == QLatin1String("MAILADDR")) {
            s->MailAddr->setText(value);
        } else if (upper == QLatin1String("REMOTEDIR")) {
            s->txtRemote->setText(value);
        } else if (upper == QLatin1String("LOCALDIR")) {
            s->txtLocal->setText(value);
        } else {
            // Each option is a pair of buttons stored under an indexed name: "OPTSYNC(1)" sets the
            // second button of optSync. A value that is no flag leaves its button as it was.
            for (auto [array, controls] : { std::pair { "OPTDISABLEPASV", &s->optDisablePASV },
                     std::pair { "OPTFIREWALL", &s->optFirewall }, std::pair { "OPTSYNC", &s->optSync } }) {
                for (int i = 0; i < 2; ++i) {
                    if (upper != QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i))
                        continue;
                    if (const std::optional<bool> flag = readFlag(value))
                        (*controls)[i]->setChecked(*flag);
                }
            }
        }
    }
    saveSetting(kHostStartupKey, QString::number(index));
    // Read after the loop, when the remote folder, if stored, is in its box.
    OpenStartupRemoteDir = !s->txtRemote->text().isEmpty();
    moveLocalTo(s->txtLocal->text());
}

// Points the local lists and the process's current folder at the given folder, and falls back to
// the home folder when any part of that fails.
void frmFtpMain::moveLocalTo(const QString& folder)
{
    LocalStartDrive = folder;
    LocalStartFolder = folder;
    // Without a folder in the profile only the drive box is set, to the program's own folder; the
    // current folder stays.
    if (folder.isEmpty()) {
        drvLocal->setDrive(QCoreApplication::applicationDirPath());
        return;
    }
    // Stops at the first failure. The current folder comes last, so it changes only when both
    // lists could follow; a list that has already moved is put right by the fallback below.
    const bool moved = QFileInfo(folder).isDir() && drvLocal->setDrive(folder) && dirLocal->setPath(folder)
        && QDir::setCurrent(folder);
    if (moved) {
        filLocal->setPath(dirLocal->Path());
        return;
    }
    // A folder that is gone: the home folder instead.
    const QString home = QDir::homePath();
    drvLocal->setDrive(home);
    dirLocal->setPath(home);
    filLocal->setPath(home);
    // The remembered start follows the fallback, so it does not name a folder that could not be
    // opened.
    LocalStartDrive = home;
    LocalStartFolder = home;
    QDir::setCurrent(home);
}

// ---------------------------------------------------------------------------
// Close.

void frmFtpMain::storeSettings()
{
    // Lives to the end of the function and so spans every write below, the window's place
    // included.
    SettingsStore::Batch batch;
    // Stores -1 when no host is chosen, which load() passes over.
    saveSetting(kHostStartupKey, QString::number(cboRemoteHost->currentIndex()));
    // The place last asked for, not the limited one, so a narrow window at closing does not lose
    // it.
    saveSetting(QStringLiteral("splitter"), QString::number(tw::left(picSplitter)));
    saveSetting(QStringLiteral("Sound"), QString::number(cboSound->currentIndex()));
    saveSetting(QStringLiteral("viewStat"), QString::number(ListView1->View()));
    for (int i = 0; i < 2; ++i)
        saveSetting(QStringLiteral("optType(%1)").arg(i),
            optType[i]->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    storeWindowPlace(this, true);
}

void frmFtpMain::closeEvent(QCloseEvent* event)
{
    // The window never refuses to close.
    event->accept();
    // A second close event may arrive while the first is at work; saving and unloading must happen
    // once.
    if (m_closing)
        return;
    m_closing = true;
    // Stopped first, so that no tick comes in the middle of the steps below.
    Timer1->stop();
    // Has to run while the controls still hold their values.
    storeSettings();
    if (EditorForm) {
        // Transfers may have added or changed local files, so the editor's own lists are read
        // again.
        EditorForm->dirList->Refresh();
        EditorForm->filList->Refresh();
    }
    // Goes before the firewall window is unloaded and while this window is still whole.
    delete m_setup.data();
    // The check avoids asking the registry to unload a window that was not opened.
    for (const QString& name : { Forms::frmFtpFirewall, Forms::frmFtpInput, Forms::frmFtpRename })
        if (WindowRegistry::isLoaded(name))
            WindowRegistry::unload(name);
    // Receivers still find the window and its client alive here; Qt deletes the window only after
    // the close.
    emit unloading();
    if (EditorForm && ActiveDocument > 0)
        EditorForm->picTabBox_Click(ActiveDocument);
}

void frmFtpMain::warn(const QString& text)
{
    // Comes before the box, because MsgBox() does not return until the user has answered.
    flushLog();
    Dialogs::MsgBox(text, Dialogs::Buttons::OK, Dialogs::Icon::Exclamation,
        QStringLiteral("Quorvel FTP Warning!"), 0, this);
}
