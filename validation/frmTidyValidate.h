#pragma once
// The validator window: runs HTML Tidy over the active document, shows the
// report, the messages and the corrected text, and hands the corrected text
// back to the document that was validated or saves it or the messages.
//
// The window owns the engine (TidyValidator) from its load to its close. It
// remembers which document a run validated, so that Return Results writes
// there even when another tab became active meanwhile, and refuses when that
// document is gone or the run gave no corrected text: replacing a document by
// nothing would lose the user's work.
//
// HTML Tidy runs in its own process (platform/TidyRunner.h): the window stays
// live while it works, Cancel ends the run at once, and a page that crashes
// the engine ends only the worker. Neither a cancelled nor a crashed run
// changes the document or the last results.
#include "platform/tidy/TidyObject.h"
#include "platform/tidy/TidyRunner.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class RichTextBox;
class frmTidyConfig;

class frmTidyValidate : public QDialog {
    Q_OBJECT
public:
    explicit frmTidyValidate(QWidget* parent = nullptr);
    ~frmTidyValidate() override;

    QPushButton* cmdValidate = nullptr;
    QPushButton* cmdConfig = nullptr;
    QPushButton* cmdAboutTidy = nullptr;
    QPushButton* cmdCancel = nullptr;
    QGroupBox* fraComment = nullptr;
    RichTextBox* rtfComment = nullptr;
    QGroupBox* fraErrorLog = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QLabel* lblErrors = nullptr;
    QLabel* lblWarnings = nullptr;
    QGroupBox* fraCorrected = nullptr;
    RichTextBox* rtfRepaired = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdSaveErrorFile = nullptr;
    QPushButton* cmdSaveAs = nullptr;
    QPushButton* cmdreplaceToEdit = nullptr;
    // The preferences, loaded hidden with the window and unloaded with it.
    QPointer<frmTidyConfig> preferences;

    // The text handed to the engine by the last run.
    QString valstring;

    void cmdValidate_Click();
    void cmdreplaceToEdit_Click();
    void cmdReset_Click();
    void cmdSaveAs_Click();
    void cmdSaveErrorFile_Click();
    void cmdCancel_Click();
    void ColorValidatedText();
    // "Preferences...": the preferences shown modal over this window.
    void cmdConfig_Click();
    // A run is under way: Validate is disabled and Cancel stops the run.
    bool isRunning() const { return m_runner && m_runner->isRunning(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void setResultsState(bool results);
    void unloadPreferences();
    void runEnded(TidyWorker::End end, const TidyRunResult& run, const QString& why);
    void showRunning(bool running);
    void saveText(const QString& filter, const QString& defaultName, const QString& content,
        const QByteArray& encoding);

    std::unique_ptr<TidyObject> m_engine;
    TidyRunner* m_runner = nullptr;
    QPointer<RichTextBox> m_runBox;
    int m_runSlot = -1;
    QPointer<RichTextBox> m_validatedBox;
    int m_validatedSlot = -1;
    bool m_hasCorrectedText = false;
    bool m_closing = false;
};
