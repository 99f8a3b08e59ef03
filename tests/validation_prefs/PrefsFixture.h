#pragma once
// The validator with its preferences over an offscreen main window, each test
// with a settings store of its own (option sets and modes live there).
#include "testkit/EditorFixture.h"
#include "validation/frmTidyConfig.h"
#include "validation/frmTidyValidate.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class QAbstractButton;

// Compared as std::string so that a failure shows the text.
#define EXPECT_TEXT(actual, expected)                                                                        \
    EXPECT_EQ(QString(actual).toStdString(), QString(expected).toStdString())

class PrefsFixture : public EditorFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the validator (and so loads its preferences) anew.
    void openValidator();
    void closeValidator();
    frmTidyConfig* prefs() const { return m_validator ? m_validator->preferences.data() : nullptr; }
    TidyOptions& engine() const;

    void click(QAbstractButton* button);
    // Validates the active document and waits for the engine.
    void validate();
    // Picks the list entry with this text (as a click does).
    void pick(const QString& entry);
    QStringList entries() const;

    // A file in the test's own folder.
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& path) const;
    // Selects the tab that holds the control (an option tab's controls are
    // disabled while another tab is selected), then clicks it.
    void showTabOf(QWidget* control);
    void clickOn(QAbstractButton* button);
    // A value of the test's settings store; "(missing)" when there is none.
    static QString stored(const QString& section, const QString& key);
    static void store(const QString& section, const QString& key, const QString& value);

    QTemporaryDir folder;
    QPointer<frmTidyValidate> m_validator;

private:
    QTemporaryDir m_config;
    QByteArray m_oldConfigHome;
};
