/*
 * Gives each test a private settings store and a validator whose preferences it can operate like a
 * user. SetUp redirects XDG_CONFIG_HOME to a temporary folder and reloads the default store before
 * the editor fixture starts; TearDown closes the windows before it puts the old folder back.
 * Clicks go through showTabOf, since controls on an unselected tab are disabled. The stored values
 * are read and written through the same default store that SetUp reloaded.
 */
#include "PrefsFixture.h"

#include "core/Globals.h"
#include "platform/SettingsStore.h"
#include "platform/tidy/TidyObject.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <cstdlib>

void PrefsFixture::SetUp()
{
    m_oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    SettingsStore::reloadDefault();
    EditorFixture::SetUp();
}

void PrefsFixture::TearDown()
{
    closeValidator();
    EditorFixture::TearDown();
    qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
    SettingsStore::reloadDefault();
}

// Closing the old validator first makes a second call a real reload, in which the preferences read
// the stored values again.
void PrefsFixture::openValidator()
{
    closeValidator();
    m_validator = new frmTidyValidate(nullptr);
    m_validator->show();
}

void PrefsFixture::closeValidator()
{
    if (!m_validator)
        return;
    // Closing may already delete the window. The QPointer is null in that case, and deleting null
    // does nothing.
    if (m_validator->isVisible())
        m_validator->close();
    delete m_validator.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TidyOptions& PrefsFixture::engine() const
{
    EXPECT_NE(TidyValidator, nullptr);
    return TidyValidator->Options();
}

void PrefsFixture::click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    showTabOf(button);
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    button->click();
    // Deferred deletions otherwise wait for an event loop, so a window closed by the click would
    // still exist when the test looks.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PrefsFixture::validate()
{
    click(m_validator->cmdValidate);
    // Runs the event loop until the engine has finished, for at most 60 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_validator->isRunning(); }, 60000));
}

void PrefsFixture::pick(const QString& entry)
{
    const auto found = prefs()->lstSaved->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << entry.toStdString();
    prefs()->lstSaved->setCurrentItem(found.first());
}

QStringList PrefsFixture::entries() const
{
    QStringList texts;
    for (int i = 0; i < prefs()->lstSaved->count(); ++i)
        texts << prefs()->lstSaved->item(i)->text();
    return texts;
}

QString PrefsFixture::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The file is closed, and its bytes flushed, when it goes out of scope on return.
    return file.fileName();
}

QByteArray PrefsFixture::readFile(const QString& path) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QString PrefsFixture::stored(const QString& section, const QString& key)
{
    return SettingsStore::defaultStore()
        .value(kSettingsApp, section, key)
        .value_or(QStringLiteral("(missing)"));
}

// A control outside the option frames, such as OK or a button of the validator itself, leaves the
// selected tab alone.
void PrefsFixture::showTabOf(QWidget* control)
{
    if (!prefs())
        return;
    for (int i = 0; i < int(prefs()->fraConfig.size()); ++i)
        if (prefs()->fraConfig[size_t(i)]->isAncestorOf(control))
            prefs()->tbsOptions->setCurrentIndex(i);
}

void PrefsFixture::clickOn(QAbstractButton* button)
{
    click(button);
}

void PrefsFixture::store(const QString& section, const QString& key, const QString& value)
{
    ASSERT_TRUE(SettingsStore::defaultStore().setValue(kSettingsApp, section, key, value).ok);
}
