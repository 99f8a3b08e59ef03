// The production provider, driven as a user would: the real Qt dialog comes
// up modal and a key press or an accept answers it.
#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs action on the modal dialog once it is up.
void whenModal(std::function<void(QWidget*)> action)
{
    // The dialog call that follows this one blocks in its own event loop, so the action has to be
    // armed beforehand and fire from inside that loop. The timer lives on the heap because it must
    // outlast this function, and it polls every 10 ms because the dialog is not up yet when it
    // starts.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped before the action runs, so a tick handled while the action is busy cannot run it
        // a second time.
        timer->stop();
        // Deleting at once would destroy the timer, and this running lambda with it, in the middle
        // of its own signal; deleteLater waits for the event loop.
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

struct KeyCase {
    const char* name;
    Dialogs::Buttons buttons;
    // Zero-based: 1 with Yes/No makes No the default, 2 with Yes/No/Cancel makes Cancel the
    // default.
    int defaultButton;
    Qt::Key key;
    Dialogs::Answer expected;
};

} // namespace

// Each case arms whenModal first and then blocks in MsgBox until the key closes the box. That is
// why the lambda may write to the loop's locals by reference: they are still alive when it runs.
TEST(QtDialogs, MessageBoxKeysGiveTheVbAnswers)
{
    const KeyCase cases[] = {
        { "escape on Yes/No is No", Dialogs::Buttons::YesNo, 0, Qt::Key_Escape, Dialogs::Answer::No },
        { "escape on Yes/No/Cancel is Cancel", Dialogs::Buttons::YesNoCancel, 0, Qt::Key_Escape,
            Dialogs::Answer::Cancel },
        { "escape on OK/Cancel is Cancel", Dialogs::Buttons::OKCancel, 0, Qt::Key_Escape,
            Dialogs::Answer::Cancel },
        { "escape on OK is OK", Dialogs::Buttons::OK, 0, Qt::Key_Escape, Dialogs::Answer::OK },
        { "enter takes the second button as default", Dialogs::Buttons::YesNo, 1, Qt::Key_Return,
            Dialogs::Answer::No },
        { "enter takes the first button by default", Dialogs::Buttons::YesNoCancel, 0, Qt::Key_Return,
            Dialogs::Answer::Yes },
        { "enter takes the third button as default", Dialogs::Buttons::YesNoCancel, 2, Qt::Key_Return,
            Dialogs::Answer::Cancel },
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        QString title;
        int buttonCount = 0;
        whenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            // Read before the key press, while the box still has its buttons, and compared below
            // with the number of buttons the chosen set should have.
            buttonCount = int(modal->findChildren<QPushButton*>().size());
            QTest::keyClick(modal, c.key);
        });
        EXPECT_EQ(c.expected,
            Dialogs::MsgBox(QStringLiteral("Save changes?"), c.buttons, Dialogs::Icon::Question, QString(),
                c.defaultButton));
        // MsgBox was given an empty title, so this is the title the box falls back to.
        EXPECT_EQ(QStringLiteral("Quorvel"), title);
        EXPECT_EQ(Dialogs::buttonsOf(c.buttons).size(), buttonCount);
    }
}

TEST(QtDialogs, MessageBoxShowsItsOwnTitleTextAndIcon)
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(nullptr, box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // Clicking the button ends the modal loop, so title, text and icon have to be read before
        // it.
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(Dialogs::Answer::OK,
        Dialogs::MsgBox(QStringLiteral("[a.htm] Disk full"), Dialogs::Buttons::OK, Dialogs::Icon::Exclamation,
            QStringLiteral("Quorvel Save Error")));
    EXPECT_EQ(QStringLiteral("Quorvel Save Error"), title);
    EXPECT_EQ(QStringLiteral("[a.htm] Disk full"), text);
    // The Exclamation icon is shown as Qt's Warning icon.
    EXPECT_EQ(QMessageBox::Warning, icon);
}

TEST(QtDialogs, SaveDialogGetsQtFiltersAndReportsTheChosenFilter)
{
    QTemporaryDir dir;
    QStringList filters;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(nullptr, dialog);
        filters = dialog->nameFilters();
        // Index 1 is the second filter, the text one; value() gives an empty string instead of
        // failing if the list is too short.
        dialog->selectNameFilter(filters.value(1));
        // The file does not exist, which a save dialog accepts.
        dialog->selectFile(dir.path() + QStringLiteral("/page.txt"));
        // Queued, so the dialog closes from its own event loop after this lambda has returned, not
        // underneath it.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    Dialogs::FileDialogRequest request;
    request.kind = Dialogs::FileDialogKind::Save;
    request.initialDir = dir.path();
    // Description and patterns alternate between bars, with semicolons between patterns; this
    // string holds two filters.
    request.filter = QStringLiteral("HTML Files (*.htm;*.html)|*.htm;*.html|Text (*.txt)|*.txt");
    const Dialogs::FileDialogResult result = Dialogs::provider().fileDialog(request);
    EXPECT_EQ((QStringList { QStringLiteral("HTML Files (*.htm *.html)"), QStringLiteral("Text (*.txt)") }),
        filters);
    ASSERT_FALSE(result.cancelled);
    EXPECT_EQ(QStringList { dir.path() + QStringLiteral("/page.txt") }, result.paths);
    // The filter index counts from 1, so the second filter, at index 1 in the Qt list, is reported
    // as 2.
    EXPECT_EQ(2, result.filterIndex);
}

TEST(QtDialogs, RejectedFileDialogIsAnExplicitCancel)
{
    whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    Dialogs::FileDialogRequest request;
    request.multiSelect = true;
    const Dialogs::FileDialogResult result = Dialogs::provider().fileDialog(request);
    EXPECT_TRUE(result.cancelled);
    // A cancel is told by its own flag, and the path list stays empty beside it.
    EXPECT_TRUE(result.paths.isEmpty());
}

// Patterns in the description's brackets are replaced by the real ones, separated by spaces, and
// *.* becomes *. A trailing bar adds no filter, an empty description takes the pattern as its
// name, and a description without patterns gives no filter at all.
TEST(QtDialogs, VbFiltersBecomeQtNameFilters)
{
    const struct {
        const char* vb;
        QStringList qt;
    } cases[] = {
        { "HTML Files (*.htm;*.html)|*.htm;*.html|All Files (*.*)|*.*",
            { "HTML Files (*.htm *.html)", "All Files (*)" } },
        { "Text|*.txt", { "Text (*.txt)" } },
        { "Style sheets (*.css)|*.css|", { "Style sheets (*.css)" } },
        { "Pictures (*.gif; *.jpg)|*.gif; *.jpg", { "Pictures (*.gif *.jpg)" } },
        { "|*.log", { "*.log (*.log)" } },
        { "", {} },
        { "Broken pair without patterns", {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.qt, Dialogs::qtNameFilters(QString::fromUtf8(c.vb))) << c.vb;
}
