/*
 * Sets up the editor window over a temporary folder and turns steps named by a list entry's text
 * into mouse events. showFolder() picks the folder through dirList, and listed() and
 * folderEntries() read back what the two lists then hold. click() and doubleClick() both take
 * their point from centreOf(). whileModal() puts its work on a zero timer before it calls open(),
 * so that the work runs inside the modal window's own event loop.
 */
#include "PaneFixture.h"

#include "dialogs/Register.h"
#include "editor/PaneLists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

void PaneFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    EditorFixture::SetUp();
    registerDialogs();
    showFolder(dir.path());
}

void PaneFixture::TearDown()
{
    for (QMenu* menu : { window->mnufilList, window->mnudirList })
        if (menu)
            menu->hide();
    EditorFixture::TearDown();
    // dir removes its folder when the fixture is destroyed, after TearDown, so the process must
    // not still be standing in it.
    QDir::setCurrent(QDir::tempPath());
}

QString PaneFixture::makeFile(const QString& relative, const QByteArray& bytes)
{
    const QString path = at(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QString PaneFixture::makeFolder(const QString& relative)
{
    EXPECT_TRUE(QDir().mkpath(at(relative)));
    return at(relative);
}

void PaneFixture::showFolder(const QString& folder)
{
    ASSERT_TRUE(window->dirList->setPath(folder));
    // The file list has to have followed the folder list. cleanPath gives the expected side its
    // normal spelling, such as a/b for a/b/.
    ASSERT_EQ(window->filList->Path(), QDir::cleanPath(folder));
}

QStringList PaneFixture::listed() const
{
    QStringList names;
    for (int i = 0; i < window->filList->count(); ++i)
        names << window->filList->item(i)->text();
    return names;
}

QStringList PaneFixture::folderEntries() const
{
    QStringList names;
    for (int i = 0; i < window->dirList->count(); ++i)
        names << window->dirList->item(i)->text().trimmed();
    return names;
}

namespace {
QPoint centreOf(QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().trimmed() == text) {
            // visualItemRect is in viewport coordinates, so an entry scrolled out of sight would
            // give a point outside the viewport.
            list->scrollToItem(list->item(i));
            return list->visualItemRect(list->item(i)).center();
        }
    ADD_FAILURE() << "no entry " << text.toStdString();
    return {};
}
} // namespace

void PaneFixture::click(QListWidget* list, const QString& text, Qt::MouseButton button)
{
    QTest::mouseClick(list->viewport(), button, Qt::NoModifier, centreOf(list, text));
}

void PaneFixture::doubleClick(QListWidget* list, const QString& text)
{
    const QPoint p = centreOf(list, text);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

bool PaneFixture::whileModal(
    const QString& formName, const std::function<void()>& open, const std::function<void(QWidget*)>& drive)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != formName)
            return;
        seen = true;
        EXPECT_EQ(modal->parentWidget(), static_cast<QWidget*>(EditorForm));
        drive(modal);
        if (modal == QApplication::activeModalWidget())
            modal->close(); // a failed step must not leave the loop running
    });
    open();
    // Deletions asked for with deleteLater() wait for an event loop; this carries them out before
    // the caller goes on.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seen;
}

bool PaneFixture::modalCameUp(const QString& formName, const std::function<void()>& open)
{
    return whileModal(formName, open, [](QWidget*) {});
}
