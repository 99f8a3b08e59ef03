#pragma once
// The script generator "Quorvel Script Editor": twelve ready-made scripts, one
// per tab. The window gathers the visible tab's options, has the page built
// by the pure page builders and hands it to the editor as a new "Untitled"
// document. It reads and writes no settings: every opening starts from the
// designed state, and closing unloads it.
//
// Controls are public and carry their designed names (also as objectName),
// so the rest of the program and the tests reach them by name.
#include "core/CaseHelpers.h"
#include "scripts/DateTimePages.h"
#include "scripts/EffectPages.h"
#include "scripts/NavigationPages.h"
#include "scripts/SearchPage.h"

#include <QDialog>
#include <QList>
#include <QTime>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;
class QToolBar;
class KeepTextLengthLimit;
class ScriptTabStrip;
class UpDownArrows;

class frmScript : public QDialog {
    Q_OBJECT
public:
    explicit frmScript(QWidget* owner = nullptr);
    ~frmScript() override;

    // The clock the time preview reads; an empty function restores the real one.
    static void setClock(std::function<QTime()> clock);

    // ---- the strip, the frames and the two buttons ----
    ScriptTabStrip* TabStrip = nullptr;
    std::array<QFrame*, 12> fraScript {};
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdAdd = nullptr;
    QTimer* Timer1 = nullptr;

    // ---- 0 "Auto Jump" ----
    QLineEdit* txtHref = nullptr;
    QLineEdit* txtTime = nullptr;
    UpDownArrows* updnTime = nullptr;
    QToolBar* JumpToolBar = nullptr;
    QLabel* labJump = nullptr;

    // ---- 1 "Browser Check" ----
    QCheckBox* chkNetscape = nullptr;
    QComboBox* cboNetscape = nullptr;
    QCheckBox* chkIE = nullptr;
    QComboBox* cboIE = nullptr;
    QRadioButton* optOKtext = nullptr;
    QRadioButton* optOKmess = nullptr;
    QRadioButton* optOKurl = nullptr;
    QRadioButton* optOKdo = nullptr;
    QLineEdit* txtOKtext = nullptr;
    QLineEdit* txtOKurl = nullptr;
    QToolBar* BrwOKtoolbar = nullptr;
    QRadioButton* optNotOKtext = nullptr;
    QRadioButton* optNotOKmess = nullptr;
    QRadioButton* optNotOKurl = nullptr;
    QRadioButton* optNotOKdo = nullptr;
    QLineEdit* txtNotOKtext = nullptr;
    QLineEdit* txtNotOKurl = nullptr;
    QToolBar* BrwNotOKtoolbar = nullptr;

    // ---- 2 "Combo Script" ----
    QListWidget* lstCombo = nullptr;
    QLineEdit* txtComboName = nullptr;
    QLineEdit* txtComboURL = nullptr;
    QPushButton* cmdComboAdd = nullptr;
    QPushButton* cmdComboNew = nullptr;
    QPushButton* cmdComboRemove = nullptr;
    QLineEdit* txtButCaption = nullptr;
    QLabel* labCombo = nullptr;
    // Slot k (1 to 100) holds the address of the k-th entry; slot 0 stays empty.
    std::array<QString, 101> ComboUrls;

    // ---- 3 "Date" ----
    std::array<QRadioButton*, 8> Option1 {};
    QLabel* labDate = nullptr;

    // ---- 4 "Audio Play" ----
    QLineEdit* txtAudio = nullptr;
    QToolBar* AudioToolBar = nullptr;
    QLabel* labAudio = nullptr;

    // ---- 5 "Text Scroller" ----
    std::array<QLineEdit*, 6> txtScroller {};
    std::array<KeepTextLengthLimit*, 6> scrollerLimits {};
    QComboBox* cboScrollerDelay = nullptr;
    QComboBox* cboScrollerPause = nullptr;
    QComboBox* cboScrollerLength = nullptr;
    QLabel* labScroller = nullptr;

    // ---- 6 "New Window" ----
    std::array<QCheckBox*, 6> Check1 {};
    QLineEdit* txtWindowWidth = nullptr;
    QLineEdit* txtWindowHeight = nullptr;
    QLineEdit* txtWindowLeft = nullptr;
    QLineEdit* txtWindowTop = nullptr;
    QLineEdit* txtWindowUrl = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QLabel* labNewWindow = nullptr;

    // ---- 7 "Time" ----
    QLineEdit* txtSysTime = nullptr;
    QLabel* labTime = nullptr;

    // ---- 8 "Revised Date" ----
    QCheckBox* chkTimeUsed = nullptr;
    std::array<QLineEdit*, 3> txtDateRev {};
    QLabel* labRevisedTime = nullptr;
    QLabel* labRevisedDate = nullptr;

    // ---- 9 "Search Engine" ----
    std::array<QCheckBox*, 9> chkSearch {};
    QPushButton* cmdAll = nullptr;
    QPushButton* cmdUncheck = nullptr;
    QRadioButton* optSearchWindow = nullptr;
    QRadioButton* optSearchFrame = nullptr;
    QLabel* labSearch = nullptr;

    // ---- 10 "Auto Scroll" ----
    QSlider* Slider1 = nullptr;
    QLineEdit* txtAutoScroll = nullptr;
    UpDownArrows* UpDown1 = nullptr;
    QLabel* labAutoScroll = nullptr;

    // ---- 11 "Statusbar Text" ----
    std::array<QLineEdit*, 6> txtStatus {};
    QRadioButton* optStatusWrite = nullptr;
    QRadioButton* optStatusFlash = nullptr;
    QComboBox* cboStatusDelay = nullptr;
    QComboBox* cboStatusPause = nullptr;
    QLabel* labStatus = nullptr;

    // ---- what the handlers do ----
    void TabStrip_Click();
    void Timer1_Timer();
    // The browse of a one-button toolbar into its box; acts for the "SysFile" key only.
    void browseInto(const QString& buttonKey, QLineEdit* target, const QString& filter);
    void browserCheckChanged(QCheckBox* box, QComboBox* versions, QCheckBox* other);
    void okOptionChanged();
    void cmdComboAdd_Click();
    void cmdComboNew_Click();
    void cmdComboRemove_Click();
    void lstCombo_Click();
    void applyScrollerLimit();
    void chkTimeUsed_Click();
    void statusOptionChanged();
    void cmdAdd_Click();

    // The index of the visible frame (the page kind); -1 when none is.
    int visibleFrame() const;
    // The page for a kind from the controls as they stand, or the name of the
    // box whose text it cannot use; neither for a kind that has no page.
    ScriptPageResult buildPage(int kind, const CaseSettings& cases) const;
    // The page alone; nothing when there is none or a box is refused.
    std::optional<QString> pageText(int kind, const CaseSettings& cases) const;

    AutoJumpOptions autoJumpOptions() const;
    BrowserCheckOptions browserCheckOptions() const;
    ComboScriptOptions comboScriptOptions() const;
    NewWindowOptions newWindowOptions() const;
    DateOptions dateOptions() const;
    AudioPlayOptions audioPlayOptions() const;
    TextScrollerOptions textScrollerOptions() const;
    RevisedDateOptions revisedDateOptions() const;
    SearchOptions searchOptions() const;
    AutoScrollOptions autoScrollOptions() const;
    StatusBarOptions statusBarOptions() const;

private:
    void buildFrames();
    void buildAutoJump(QFrame* frame);
    void buildBrowserCheck(QFrame* frame);
    void buildComboScript(QFrame* frame);
    void buildDate(QFrame* frame);
    void buildAudio(QFrame* frame);
    void buildScroller(QFrame* frame);
    void buildNewWindow(QFrame* frame);
    void buildTime(QFrame* frame);
    void buildRevisedDate(QFrame* frame);
    void buildSearch(QFrame* frame);
    void buildAutoScroll(QFrame* frame);
    void buildStatus(QFrame* frame);
    void connectHandlers();
    void load();
    void selectComboEntry(int row);
    void setBrowserCheckEnabled(bool enabled);
    void refuseBox(const QString& boxName);
    QToolBar* browseToolBar(QFrame* frame, const QString& name, QLineEdit* target, const QString& filter);
};
