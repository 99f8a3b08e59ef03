#pragma once
// The validator's preferences "HTML Tidy Validator Preferences": one control
// per HTML Tidy option on five tabs, and on the first tab the option sets and
// the configuration-file mode.
//
// The controls are the option state; the engine (TidyValidator) mirrors them:
// every change of a control writes its option at once. Applying a set, and
// switching the configuration-file mode off, reset the engine and then write
// every option explicitly: a control that already shows a value raises no
// change, so relying on the change handlers would leave its option at the
// library's default.
//
// The tabs are a QTabBar over a stack of frames rather than a QTabWidget,
// which would take Ctrl+Tab and Ctrl+Shift+Tab for itself: here Ctrl+Tab
// walks the tabs that exist and Ctrl+Shift+Tab does nothing.
//
// The validator creates the window hidden when it loads, shows it from
// "Preferences...", and unloads it when it closes; OK and closing only hide it.
#include "validation/TidyPrefs.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QWindow>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;
class TidyOptions;

class frmTidyConfig : public QDialog {
    Q_OBJECT
public:
    explicit frmTidyConfig(QWidget* owner = nullptr);
    ~frmTidyConfig() override;

    // The clock the exported file's header reads; an empty function restores the real one.
    static void setClock(std::function<QDateTime()> clock);

    // ---- the window ----
    QTabBar* tbsOptions = nullptr;
    QStackedWidget* stkFrames = nullptr;
    std::array<QGroupBox*, 6> fraConfig {};
    QPushButton* cmdOK = nullptr;

    // ---- "General": option sets ----
    QGroupBox* fraSets = nullptr;
    QListWidget* lstSaved = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtSettingsName = nullptr;
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdResave = nullptr;
    QPushButton* cmdSaveConfig = nullptr;

    // ---- "General": export and configuration file ----
    QGroupBox* fraExp = nullptr;
    QPushButton* cmdExportSettings = nullptr;
    QGroupBox* fraFile = nullptr;
    QCheckBox* chkConfig = nullptr;
    QLabel* lblFilePath = nullptr;
    QLineEdit* txtFilePath = nullptr;
    QPushButton* cmdFilePathBrowse = nullptr;
    QLabel* lblWarned = nullptr;

    // ---- the option controls (tidyControlTable) ----
    QComboBox* cboDoctype = nullptr;
    QCheckBox* chkAltDoctype = nullptr;
    QLineEdit* txtPubIdent = nullptr;
    QCheckBox* chkTidyMark = nullptr;
    QCheckBox* chkHideEndtags = nullptr;
    QCheckBox* chkEnclosetext = nullptr;
    QCheckBox* chkEncloseBlockText = nullptr;
    QLineEdit* txtNewEmptyTags = nullptr;
    QLineEdit* txtNewInlineTags = nullptr;
    QLineEdit* txtNewBlockLevelTags = nullptr;
    QLineEdit* txtNewPreTags = nullptr;
    QCheckBox* chkClean = nullptr;
    QCheckBox* chkDropFontTags = nullptr;
    QCheckBox* chkLogicalEmphasis = nullptr;
    QCheckBox* chkDropEmptyParas = nullptr;
    QCheckBox* chkWord2000 = nullptr;
    QCheckBox* chkFixBadComments = nullptr;
    QCheckBox* chkFixBackslash = nullptr;
    QLineEdit* txtAltText = nullptr;
    QComboBox* cboCharEncoding = nullptr;
    QCheckBox* chkNumericEntities = nullptr;
    QCheckBox* chkQuoteMarks = nullptr;
    QCheckBox* chkQuoteNbsp = nullptr;
    QCheckBox* chkQuoteAmpersand = nullptr;
    QComboBox* cboIndent = nullptr;
    QLineEdit* txtIndentSpaces = nullptr;
    QLineEdit* txtWrap = nullptr;
    QLineEdit* txtTabSize = nullptr;
    QCheckBox* chkIndentAttributes = nullptr;
    QCheckBox* chkWrapAttributes = nullptr;
    QCheckBox* chkWrapScriptLiterals = nullptr;
    QCheckBox* chkWrapAsp = nullptr;
    QCheckBox* chkWrapJste = nullptr;
    QCheckBox* chkWrapPhp = nullptr;
    QCheckBox* chkBreakBeforeBr = nullptr;
    QCheckBox* chkUppercaseTags = nullptr;
    QCheckBox* chkUppercaseAttributes = nullptr;
    QCheckBox* chkShowWarnings = nullptr;

    // ---- what the handlers do ----
    // Writes every option from the controls, in the table's order.
    void ResetOptions();
    // Adds the stored sets named in the section to the list.
    void GetallSettingstoTidy(QListWidget* list, const QString& application, const QString& section);
    // Resets the engine and puts a built-in or stored set into the controls and the engine.
    void ApplySettingsSet(const QString& name);
    void cmdLoad_Click();
    void cmdSaveConfig_Click();
    void cmdResave_Click();
    void cmdDelete_Click();
    void lstSaved_Click();
    void cmdExportSettings_Click();
    void cmdFilePathBrowse_Click();
    void cmdOK_Click();
    void tbsOptions_Click();
    // The values of every option control, by control name.
    TidyControlValues controlValues() const;
    // Stores the window's place; the validator calls it when it unloads the window.
    void unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void buildTabs();
    void buildGeneral(QGroupBox* frame);
    void buildOptionTab(QGroupBox* frame, int tab);
    void connectHandlers();
    void load();

    // Option writing.
    TidyOptions* engine() const;
    void writeOption(const QString& option, const QVariant& value);
    void writeControl(const TidyControlRow& row);
    void writeDoctype();
    void numberChanged(QLineEdit* box, const QString& option);
    void setControlValue(const TidyControlRow& row, const QString& value);
    QString controlValue(const TidyControlRow& row) const;
    QWidget* control(const TidyControlRow& row) const;

    // Configuration-file mode.
    void loadConfigFileMode();
    void chkConfig_Click();
    void lockForConfigFile(bool locked);
    void focusWindowChanged(QWindow* window);
    void showActivationMessage();

    // Option sets.
    void loadOptionSets();
    void selectEntry(int index);
    bool storeSet(const QString& name);

    bool m_applying = false;
    bool m_restoringNumber = false;
    bool m_noteDue = false;
    bool m_awaitingActivation = false;
    QPointer<QWindow> m_lastFocus;
};
