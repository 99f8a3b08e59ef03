// The table editor writing into a real document of an offscreen main window.
#include "core/Globals.h"
#include "editor/EditorWindow.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"
#include "wizards/Register.h"
#include "wizards/frmTable.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test puts text and a caret in the editor's box, opens frmTable over the main window, fills
// it in and presses one of its buttons, then compares the document and the caret.
class TableInsert : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // The box() function below hides the base class member of the same name, so the editor's
        // box is kept under its own name here.
        m_box = EditorFixture::box;
        // These settings are globals that decide the letter case and indent of the markup. Fixing
        // them here keeps the expected strings independent of stored settings and of earlier
        // tests.
        ElementsUpper = true;
        AttributesLower = true;
        IndentString = QStringLiteral("\t");
    }
    void TearDown() override
    {
        // The dialog is a child of EditorForm, so it goes before the base class cleans up. If a
        // button has already unloaded it, the QPointer is null and the delete does nothing.
        delete m_window.data();
        EditorFixture::TearDown();
    }

    frmTable* openDialog()
    {
        m_window = new frmTable(EditorForm);
        m_window->show();
        QApplication::setActiveWindow(m_window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window));
        return m_window;
    }
    QLineEdit* box(const char* name) const { return m_window->findChild<QLineEdit*>(QLatin1String(name)); }
    void press(const char* button)
    {
        QTest::mouseClick(m_window->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        // A deletion requested with deleteLater waits for the event loop. Flushing it here lets a
        // test see m_window become null as soon as press returns.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    RichTextBox* m_box = nullptr;
    QPointer<frmTable> m_window;
};

TEST_F(TableInsert, OkWritesTheTableAtTheCaretAndLeavesTheCaretInTheFirstCell)
{
    m_box->setText(QStringLiteral("<BODY>\r\n</BODY>"));
    // The 8 is made up of 6 characters for the BODY tag and 2 for its CR LF.
    m_box->setSelStart(8); // the start of the second line
    openDialog();
    box("Text1(0)")->setText("Prices");
    box("txtTable(2)")->setText("1");
    // The dialog opens with one cell, so one step each way gives a grid of 2 by 2. Cell (2, 2) is
    // left unfilled and must come out as an empty TD pair.
    m_window->columnsUp();
    m_window->rowsUp();
    m_window->cellBox(1, 1)->setText("a");
    m_window->cellBox(1, 2)->setText("b");
    m_window->cellBox(2, 1)->setText("c");

    press("TWCmdOK");

    EXPECT_TRUE(m_window.isNull()) << "OK unloads the dialog";
    const QString table = QStringLiteral("<TABLE border=\"1\">\r\n<CAPTION>Prices</CAPTION>\r\n"
                                         "<TR> \r\n\t<TD>a</TD>\r\n\t<TD>b</TD>\r\n</TR>\r\n"
                                         "<TR> \r\n\t<TD>c</TD>\r\n\t<TD></TD>\r\n</TR>\r\n</TABLE>\r\n");
    EXPECT_EQ(m_box->Text(), QStringLiteral("<BODY>\r\n") + table + QStringLiteral("</BODY>"));
    const QString beforeCaret
        = QStringLiteral("<BODY>\r\n<TABLE border=\"1\">\r\n<CAPTION>Prices</CAPTION>\r\n"
                         "<TR> \r\n\t<TD>");
    EXPECT_EQ(m_box->SelStart(), beforeCaret.size()) << "the caret rests in the first cell, before its text";
}

TEST_F(TableInsert, CaretStaysInsideTheTableAtTheEndOfTheDocument)
{
    // Nothing follows the table, so a caret put past it would end at the end of the text.
    m_box->setText(QString());
    openDialog();
    // Nine steps up from 1 give 10 rows, and the two column steps give 3 columns, hence the 30
    // cells counted below.
    for (int i = 0; i < 9; ++i)
        m_window->rowsUp();
    m_window->columnsUp();
    m_window->columnsUp();
    press("TWCmdOK");
    EXPECT_EQ(m_box->SelStart(), QStringLiteral("<TABLE>\r\n<TR> \r\n\t<TD>").size());
    EXPECT_EQ(m_box->Text().count(QStringLiteral("<TD></TD>")), 30);
}

TEST_F(TableInsert, EnterInACellBoxLeavesTheDocumentAlone)
{
    m_box->setText(QStringLiteral("text"));
    m_box->setSelStart(2);
    openDialog();
    m_window->cellBox(1, 1)->setText("a");
    m_window->cellBox(1, 1)->setFocus();
    QTest::keyClick(m_window->cellBox(1, 1), Qt::Key_Return);
    QTest::keyClick(m_window->cellBox(1, 1), Qt::Key_Escape);
    // An ASSERT is used because the next line dereferences the dialog, which would be null had a
    // key unloaded it.
    ASSERT_FALSE(m_window.isNull());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_box->Text(), QStringLiteral("text"));

    press("TWCmdCancel");
    EXPECT_EQ(m_box->Text(), QStringLiteral("text"));
    EXPECT_EQ(m_box->SelStart(), 2);
}

TEST_F(TableInsert, ToolsMenuOpensTheEditorModallyOverTheMainWindow)
{
    registerWizardsWindows();
    m_box->setText(QStringLiteral("x"));
    m_box->setSelStart(1);
    QWidget* owner = nullptr;
    bool modal = false;
    // The menu command does not return until the modal dialog closes, so the checks are queued
    // first and run inside its loop. Pressing OK there is what lets the command return.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<frmTable*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        // Owner and modality are copied to outer variables because the dialog is gone by the time
        // they are compared.
        owner = window->parentWidget();
        modal = window->isModal();
        QTest::mouseClick(window->findChild<QPushButton*>("TWCmdOK"), Qt::LeftButton);
    });
    EditorForm->mnuToolsItem_Click(7);
    EXPECT_EQ(owner, static_cast<QWidget*>(EditorForm));
    EXPECT_TRUE(modal);
    EXPECT_EQ(m_box->Text(), QStringLiteral("x<TABLE>\r\n<TR> \r\n\t<TD></TD>\r\n</TR>\r\n</TABLE>\r\n"));
}

} // namespace
