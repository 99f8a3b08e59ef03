// The user button dialog over an offscreen main window: what reaches the
// store, the toolbar's tips and the document.
#include "core/Globals.h"
#include "core/Settings.h"
#include "editor/EditorWindow.h"
#include "editor/Toolbars.h"
#include "editor/frmUserDef.h"
#include "platform/TabControls.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Opens the user button dialog from the options menu of an offscreen main window and follows what
// is typed in it to the stored settings, the toolbar tips and the document. The dialog is modal,
// so the tests hand their steps to a helper that runs them from a timer while the dialog is open.
// The UDBaction and UDBtip settings of the 14 buttons are the shared state, emptied before each
// test. The text field holds \n breaks, while stored and inserted text has \r\n.
class UserDef : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        for (int n = 1; n <= 14; ++n) {
            saveConfig(QStringLiteral("UDBaction%1").arg(n), QString());
            saveConfig(QStringLiteral("UDBtip%1").arg(n), QString());
        }
    }

    // Runs `whileOpen` on the dialog Options > User Defined Toolbar brings up.
    void withDialog(const std::function<void(frmUserDef&)>& whileOpen)
    {
        // Tells a dialog that never opened, or was of another type, from steps that ran without a
        // failure.
        bool ran = false;
        // Queued before the menu click, since that click does not return until the dialog closes;
        // the timer fires in the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmUserDef*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->parentWidget(), static_cast<QWidget*>(EditorForm));
            ran = true;
            whileOpen(*dialog);
            // The steps may have closed the dialog already. If not, Cancel ends it, as the menu
            // click would otherwise not return.
            if (dialog->isVisible())
                dialog->cmdCancel->click();
        });
        EditorForm->mnuOptionsItem_Click(14);
        EXPECT_TRUE(ran);
        // Deletions put off by deleteLater are carried out now, so that no old dialog lingers into
        // the next call.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    static QString tipOf(int n)
    {
        // User button n has the odd number 2n - 1: button 3 is 5, button 14 is 27.
        return EditorWindow::toolbarButton(EditorForm->Toolbar11, 2 * n - 1)->toolTip();
    }

    static void clickUserButton(int n) { Toolbars::Toolbar11_ButtonClick(QStringLiteral("USER%1").arg(n)); }
};

TEST_F(UserDef, OpensOnButtonOneWithTheStoredValuesAndTheDesignedCaptions)
{
    saveConfig(QStringLiteral("UDBaction1"), QStringLiteral("<HR>"));
    withDialog([](frmUserDef& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("User Defined Toolbar"));
        ASSERT_EQ(d.TabStrip->tabCount(), 14);
        // The number is padded to two places, so the captions of 1 and 14 are equally long.
        EXPECT_EQ(d.TabStrip->tabCaption(1), QStringLiteral("UDB  1"));
        EXPECT_EQ(d.TabStrip->tabCaption(9), QStringLiteral("UDB  9"));
        EXPECT_EQ(d.TabStrip->tabCaption(14), QStringLiteral("UDB 14"));
        EXPECT_EQ(d.TabStrip->SelectedItem(), 1);
        EXPECT_EQ(d.fraUDB->title(), QStringLiteral("User Defined Button  1"));
        EXPECT_EQ(d.txtUDB->toPlainText(), QStringLiteral("<HR>"));
        EXPECT_EQ(d.txtTip->text(), QStringLiteral("Undefined"));
        EXPECT_TRUE(d.cmdOK->isDefault());
        // Every tab shows whole, whatever the desktop's font.
        int tabs = 0;
        // The tab bar counts from 0, while the tab strip's captions and selection count from 1.
        for (int i = 0; i < d.TabStrip->tabCount(); ++i)
            tabs += d.TabStrip->tabBar()->naturalTabWidth(i);
        EXPECT_LE(tabs, d.TabStrip->width());
    });
}

TEST_F(UserDef, SaveStoresTheShownButtonStaysOpenAndTheTabsDropWhatWasNotSaved)
{
    withDialog([this](frmUserDef& d) {
        d.TabStrip->setSelectedItem(3);
        EXPECT_EQ(d.fraUDB->title(), QStringLiteral("User Defined Button  3"));
        d.txtUDB->setPlainText(QStringLiteral("<DIV>\n</DIV>"));
        d.txtTip->setText(QStringLiteral("Division"));
        d.cmdOK->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.TabStrip->SelectedItem(), 3);
        EXPECT_EQ(configValue(QStringLiteral("UDBaction3")), QStringLiteral("<DIV>\r\n</DIV>"));
        EXPECT_EQ(configValue(QStringLiteral("UDBtip3")), QStringLiteral("Division"));
        EXPECT_EQ(tipOf(3), QStringLiteral("Division"));

        // Typed on tab 4, never saved, gone on coming back; tab 3 as stored.
        d.TabStrip->setSelectedItem(4);
        d.txtUDB->setPlainText(QStringLiteral("lost"));
        d.txtTip->setText(QStringLiteral("lost"));
        // Leaving tab 4 and coming back loads its stored values over the typed ones.
        d.TabStrip->setSelectedItem(3);
        d.TabStrip->setSelectedItem(4);
        EXPECT_EQ(d.txtUDB->toPlainText(), QString());
        EXPECT_EQ(d.txtTip->text(), QStringLiteral("Undefined"));
        d.TabStrip->setSelectedItem(3);
        EXPECT_EQ(d.txtUDB->toPlainText(), QStringLiteral("<DIV>\n</DIV>"));

        // An emptied tip is stored empty and shown as "Undefined".
        d.txtTip->clear();
        d.cmdOK->click();
        // The second argument is what comes back when the key is absent, so an empty result means
        // that an empty value was stored.
        EXPECT_EQ(configValue(QStringLiteral("UDBtip3"), QStringLiteral("missing")), QString());
        EXPECT_EQ(tipOf(3), QStringLiteral("Undefined"));
    });
    EXPECT_EQ(configValue(QStringLiteral("UDBaction4")), QString());
}

TEST_F(UserDef, EnterBreaksTheLineInTheTextAndSavesFromTheTip)
{
    withDialog([](frmUserDef& d) {
        d.txtUDB->setFocus();
        QTest::keyClicks(d.txtUDB, QStringLiteral("a"));
        QTest::keyClick(d.txtUDB, Qt::Key_Return);
        QTest::keyClicks(d.txtUDB, QStringLiteral("b"));
        // Return in the text broke the line and did not press the default button, so nothing is
        // stored yet.
        EXPECT_EQ(configValue(QStringLiteral("UDBaction1")), QString());
        d.txtTip->setFocus();
        d.txtTip->setText(QStringLiteral("AB"));
        QTest::keyClick(d.txtTip, Qt::Key_Return);
        EXPECT_EQ(configValue(QStringLiteral("UDBaction1")), QStringLiteral("a\r\nb"));
        EXPECT_EQ(configValue(QStringLiteral("UDBtip1")), QStringLiteral("AB"));
    });
}

TEST_F(UserDef, TextsAndTipsRoundTripWhateverTheyHold)
{
    // Texts that look like parts of a settings file, a line break at the end, letters outside
    // ASCII, and the very word shown for an empty tip.
    const QString values[] = {
        QStringLiteral("a=b"),
        QStringLiteral("[Config]"),
        QStringLiteral("first\r\nsecond\r\n"),
        QStringLiteral("café – ünïcode ✓"),
        QStringLiteral("Undefined"),
    };
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        withDialog([&](frmUserDef& d) {
            d.TabStrip->setSelectedItem(14);
            d.txtUDB->setPlainText(QString(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            // The tip is a single line, so "first\r\nsecond\r\n" is typed as "firstsecond".
            d.txtTip->setText(QString(value).remove(u'\r').remove(u'\n'));
            d.cmdOK->click();
        });
        EXPECT_EQ(configValue(QStringLiteral("UDBaction14")), value);
        withDialog([&](frmUserDef& d) {
            d.TabStrip->setSelectedItem(14);
            EXPECT_EQ(d.txtUDB->toPlainText(),
                QString(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            EXPECT_EQ(d.txtTip->text(), QString(value).remove(u'\r').remove(u'\n'));
        });
    }
}

TEST_F(UserDef, AUserButtonWritesItsSavedTextWithTheCaretAfterIt)
{
    load(QStringLiteral("ab"), 1);
    // Button 2 has no action yet: the text stays as it is and the document counts as unmodified.
    clickUserButton(2);
    EXPECT_EQ(activeBox()->Text(), QStringLiteral("ab"));
    EXPECT_FALSE(modified());
    EXPECT_EQ(tipOf(2), QStringLiteral("Undefined"));

    withDialog([](frmUserDef& d) {
        d.TabStrip->setSelectedItem(2);
        d.txtUDB->setPlainText(QStringLiteral("<UL>\n\t<LI>\n</UL>"));
        d.cmdOK->click();
    });
    load(QStringLiteral("ab"), 1);
    clickUserButton(2);
    const QString written = QStringLiteral("<UL>\r\n\t<LI>\r\n</UL>");
    EXPECT_EQ(activeBox()->Text(), "a" + written + "b");
    // The inserted text has 18 characters with its \r\n breaks, so the caret goes from 1 to 19.
    EXPECT_EQ(activeBox()->SelStart(), 1 + written.size());
    EXPECT_TRUE(modified());
}

} // namespace
