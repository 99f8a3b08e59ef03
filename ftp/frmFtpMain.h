#pragma once
// The FTP window: local drive, folder and file lists on the left, the action
// buttons in the middle, the remote list on the right, the connection buttons
// and the protocol log along the bottom.
//
// Every remote operation goes through Ftp1, one at a time; the next step of a
// multi-step action starts when the client reports the end of the last one
// (Ftp1_OperationDone). Steps that wait a few seconds keep the event loop
// running, so a completion may be handled in the middle of another handler:
// each wait checks afterwards that the window still exists.
//
// The current host profile is held by the Host Setup dialog (frmFtpSetup),
// which the window keeps hidden while it is not shown: setup() creates it on
// demand, which loads the profile the host combo shows.
#include "ftp/RemoteList.h"
#include "platform/ControlArray.h"
#include "platform/ftp/FtpClient.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class BusyAnimation;
class DirListBox;
class DriveListBox;
class FileListBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class ProgressLabel;
class QAction;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolBar;
class QToolButton;
class RichTextBox;
class frmFtpSetup;

// The splitter grip: an invisible strip with the sizing pointer that reports
// the mouse's press, moves (x within the grip, twips) and release.
class SplitterGrip : public QWidget {
    Q_OBJECT
public:
    explicit SplitterGrip(QWidget* parent = nullptr);

signals:
    void pressed();
    void moved(int xTwips);
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class frmFtpMain : public QWidget {
    Q_OBJECT
public:
    // The window has no owner; `owner` is accepted for the opener's shape and ignored.
    explicit frmFtpMain(QWidget* owner = nullptr);
    ~frmFtpMain() override;

    // ---- controls ----
    QLabel* lblRemote = nullptr;
    QComboBox* cboRemoteHost = nullptr;
    QLabel* lblSound = nullptr;
    QComboBox* cboSound = nullptr;
    QLabel* lblCurRemote = nullptr;
    QLabel* lblCurDirectory = nullptr; // tag: the full remote path (property "tag")
    QGroupBox* fraLocal = nullptr;
    QLabel* lblLocal = nullptr;
    DriveListBox* drvLocal = nullptr;
    DirListBox* dirLocal = nullptr;
    FileListBox* filLocal = nullptr;
    SplitterGrip* imgSplitter = nullptr;
    QFrame* picSplitter = nullptr;
    QGroupBox* fraMidTop = nullptr;
    QPushButton* cmdMakeDir = nullptr;
    QPushButton* cmdRemoveDir = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdDelete = nullptr;
    // 1: "Above buttons affect Local files"; 2: "... Remote files".
    ControlArray<QLabel> imgArrow;
    QGroupBox* fraTransfer = nullptr;
    ControlArray<QRadioButton> optType; // 0 ASCII, 1 Binary
    QFrame* fraMidBottom = nullptr;
    QToolButton* cmdDnload = nullptr;
    QToolButton* cmdUpload = nullptr;
    QGroupBox* fraRemote = nullptr;
    QLabel* Label1 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    RemoteListView* ListView1 = nullptr;
    BusyAnimation* Ani1 = nullptr;
    // 1: bytes text (also error text); 0: the percentage, right-aligned.
    ControlArray<ProgressLabel> ProgressBar1;
    RichTextBox* txtDebug = nullptr;
    QFrame* fraBottom = nullptr;
    QPushButton* cmdConnect = nullptr;
    QPushButton* cmdDisconnect = nullptr;
    QPushButton* cmdSetup = nullptr;
    QPushButton* cmdAbort = nullptr; // property "tag": "1" while a transfer step runs
    QPushButton* cmdClose = nullptr;
    QTimer* Timer1 = nullptr;
    ftp::FtpClient* Ftp1 = nullptr;

    // ---- state ----
    int ActivePane = 0;
    bool InfoReplySeen = false;
    bool DeleteMode = false;
    bool UploadRunning = false;
    bool DownloadRunning = false;
    bool RemoteRmDirPending = false;
    bool OpenStartupRemoteDir = false;
    bool DosListing = false;
    bool ParentEntryPending = true;
    int ListingLineCount = 0;
    QString LastAttributes;
    QString RemoteTargetName;
    QString ShownRemotePath;
    qint16 QueueIndex = 0;
    bool SplitterDragging = false;
    // The files of the run under way: full local paths and sizes for uploads,
    // remote names and sizes for downloads and deletions.
    struct QueuedFile {
        QString name;
        qint64 size = 0;
    };
    QList<QueuedFile> UploadQueue;
    QList<QueuedFile> RemoteQueue;
    qint64 ExpectedSize = 0;
    QString ProgressPrefix;

    // The Host Setup dialog holding the current profile, created (hidden, its
    // load run) when there is none.
    frmFtpSetup* setup();
    // Whether it exists now, without creating it.
    frmFtpSetup* loadedSetup() const;
    // Shows it modally over this window.
    void showSetup();
    // The dialog is going: the next setup() builds a fresh one.
    void setupEnded(frmFtpSetup* dialog);

    // ---- the window ----
    void cmdSetup_Click();
    void cboRemoteHost_Click();
    void Toolbar1_ButtonClick(const QString& key);
    // Lays out the panes for a splitter position (twips), written back limited.
    void SizeControls(int& x);
    void SizeControls(int&& x) { SizeControls(x); }
    // Width and height the layout works with (twips): the window's outer size as designed.
    int layoutWidth() const;
    int layoutHeight() const;

    // ---- connection and sequencing ----
    void cmdConnect_Click();
    void cmdDisconnect_Click();
    void cmdAbort_Click();
    void Ftp1_OperationDone(int OperationCode, int ErrorCode, const QString& Text);
    void Ftp1_ProtocolLine(const QString& line);
    void Ftp1_ListingReady();
    void Timer1_Timer();
    void ChangeRemoteDir();
    void RefreshRemoteList();
    void ShowBusyAnimation(bool on);
    void ListView1_Click(int row);
    void ListView1_DblClick();
    // The entries of the last listing into the remote list.
    void PopulateListview();
    // The same for listing lines in hand.
    void populateFromLines(const QStringList& lines);
    // Every column as wide as the wider of its header and its widest entry.
    void AutoSizeRemoteColumns();
    // The transfer runs: queued from the selections, then one file per step,
    // each next step started by the completion of the one before.
    void startUpload();
    void startDownload();
    void QueueLocalFiles();
    void QueueRemoteFiles();
    void GetFiles();
    void PutFiles();
    void DelRemoteFiles();
    void Ftp1_TransferProgress(qint64 bytes);
    // The end-of-run sound cboSound names.
    void giveSound();
    // The local file list follows a download run at most four times a
    // second: listing the growing folder after every file made a long run
    // slower with each file.
    void refreshLocalSoon();
    QTimer* m_localRefresh = nullptr;
    // During a download run the protocol lines are held and written to the
    // log in one piece every kLogHoldMs, and at once when the run ends, fails
    // or asks something: a line (or a file) at a time, laying out, scrolling
    // and drawing the log cost more than the transfer of a small file.
    void holdLog(const QString& text);
    bool m_holdLog = false;
    QString m_heldLog;
    QTimer* m_logFlush = nullptr;
    static constexpr int kLogHoldMs = 50;
    // The red of a finished percentage, in the label's palette and set only
    // when it changes: a style sheet restyled the label twice for every file.
    void setProgressRed(bool red);
    bool m_progressRed = false;
    // Where the "Wav" sound is looked for: notify.wav beside the program.
    static QString notifySoundPath();

    // ---- file actions ----
    // Runs action `index` (1 MkDir, 2 RmDir, 3 Rename, 4 Delete, 6 Upload,
    // 7 Download, 9 Set as startup folder, 11 CHMOD) on the active side.
    void mnuPopUpItem_Click(int index);
    // The pane events that choose the active side and enable the buttons.
    void dirLocal_Click();
    void dirLocal_GotFocus();
    void dirLocal_MouseDown(Qt::MouseButton button);
    void filLocal_Click();
    void filLocal_GotFocus();
    void filLocal_MouseDown(Qt::MouseButton button);
    void ListView1_MouseDown(Qt::MouseButton button);
    // The pop-up menu; items 1 to 11 by action number (5, 8 and 10 separators).
    QMenu* mnuPopUp = nullptr;
    std::array<QAction*, 12> mnuPopUpItem {};
    QString LocalFolderPath;
    // The remote entry the remote actions act on, and the attributes handed
    // to the permissions dialog.
    QString SelectedEntryName;
    QString ChmodAttributes;
    // Shows the remote folder in the path label, shortened from the left to fit.
    void showRemotePath(const QString& path);
    void fitRemotePath();

    // Waits `seconds` with the event loop running; false when the window went
    // away meanwhile (the caller must return at once).
    bool wait(double seconds);
    // Milliseconds one second of the window's waits lasts (tests shorten them).
    static void setWaitMsPerSecond(int ms);
    static int waitMsPerSecond();

    // The log box's text, and appending to it with the caret at the end.
    void appendLog(const QString& text);
    // Writes out the server lines held back while a download was on the wire.
    void flushLog();

signals:
    // The window is about to go (its close ran).
    void unloading();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void buildPopUp();
    void connectPanes();
    void showLocalArrow();
    void clearProgress();
    void refreshEditorFolders();
    void refreshEditorFiles();
    // Local actions by the active side.
    void localMakeDir();
    void localRemoveDir();
    void localRename(bool folder);
    void localDelete();
    void remoteMakeDir();
    void remoteRemoveDir();
    void remoteRename();
    void setStartupFolder();
    void chmod();
    void load();
    void storeSettings();
    void disconnectedState();
    void fullReset();
    void lostConnection();
    void enablePanes();
    void disableForTransfer();
    void warn(const QString& text);
    void moveLocalTo(const QString& folder);
    void splitterPressed();
    void splitterMoved(int x);
    void splitterReleased();

    QPointer<frmFtpSetup> m_setup;
    bool m_closing = false;
};
