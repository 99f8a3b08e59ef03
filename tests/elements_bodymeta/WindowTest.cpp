// The body and meta editors against a real document of an offscreen main
// window: what reaches the document, the store, the keys and the buttons.
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Register.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "core/Undo.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "editor/PaneLists.h"
#include "editor/Register.h"
#include "editor/Startup.h"
#include "editor/TagSettingsMenu.h"
#include "editor/Toolbars.h"
#include "elements/Register.h"
#include "elements/frmBody.h"
#include "elements/frmMeta.h"
#include "kit/WindowHelpers.h"
#include "platform/CommonDialog.h"
#include "platform/VbColor.h"
#include "platform/editbox/RichTextBox.h"
#include "support/ScriptedDialogs.h"
#include "testkit/EditorTestWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

// Drives frmBody and frmMeta with clicks and keys and checks the document text, the caret, the
// modified flag, the undo table and the stored settings afterwards. The fixture builds a main
// window for each test and works through the program's globals, so those must be set before a page
// or an editor is opened. Tests either open an editor as the user would, through a button or menu
// inside withModal, or construct it directly when no modal loop is needed. PrintTo sits in Qt's
// namespace so that the test library finds it by argument lookup and prints strings readably.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

const QString kMeta = QStringLiteral("Meta");

class BodyMeta : public testing::Test {
protected:
    // Registration comes before the window is created, and the globals that shape the generated
    // text are pinned here because the expected strings depend on them: upper case elements, lower
    // case attributes and a tab as indent.
    void SetUp() override
    {
        registerCore();
        registerEditor();
        registerElementsWindows();
        main = createEditorWindowForTest();
        ASSERT_NE(main, nullptr);
        for (int i = 0; i < 3; ++i)
            EditorForm->mnuOptionsColorItem[i]->setChecked(i == 2);
        ElementsUpper = true;
        AttributesLower = true;
        IndentString = QStringLiteral("\t");
        // The settings store is not part of the window, so values saved by one test would
        // otherwise fill the editor of the next.
        DeleteSetting(kSettingsApp, kMeta);
        // Taken after the window exists; the pointer is borrowed from the window and is not to be
        // deleted.
        doc = EditorForm->txtEdit[ActiveDocument];
    }
    // The global is cleared after the window is gone, so it is still set while the window is being
    // destroyed.
    void TearDown() override
    {
        main.reset();
        EditorForm = nullptr;
    }
    // A page as if just opened: rendered, saved, its undo base set.
    void openPage(const QString& text, int caret = 0)
    {
        RecolorDocument(text);
        // Level 0 takes the text as the edit box returns it, after rendering. This is the state
        // that UndoLastEdit is expected to bring back after a single edit.
        UndoTables.setText(ActiveDocument, 0, doc->Text());
        // Cleared after the text has been set, so a flag found later comes from the editor under
        // test.
        setDocumentModified(ActiveDocument, false);
        doc->setSelStart(caret);
        LastFindCaret = caret;
    }
    // Runs `whileOpen` on the modal window that `open` brings up; the window
    // must be gone when `open` returns.
    template <typename Window>
    void withModal(const std::function<void()>& open, const std::function<void(Window*)>& whileOpen)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves just this lambda, not the test; `ran` then stays false and
            // the check after `open` fails as well.
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(window->isModal());
            EXPECT_EQ(window->parentWidget(), static_cast<QWidget*>(EditorForm));
            ran = true;
            whileOpen(window);
        });
        open();
        EXPECT_TRUE(ran);
        // A window closed with deleteLater is destroyed only when its deferred delete event is
        // handled, so those events are delivered by hand before the next step.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(qobject_cast<Window*>(QApplication::activeModalWidget()), nullptr);
    }
    // A markup toolbar's button; pages behind the front one are reached by their action.
    static QAction* toolbarButton(int toolbar, const QString& key)
    {
        Toolbars::LoadToolbarImages(QStringLiteral("0"));
        return Toolbars::buttonByKey(EditorForm->toolbar(toolbar), key);
    }
    static QString storedMeta(const QString& key)
    {
        return GetSetting(kSettingsApp, kMeta, key, QStringLiteral("<none>"));
    }

    // Owns the main window, and through it the edit box that `doc` points to.
    std::unique_ptr<EditorWindow> main;
    RichTextBox* doc = nullptr;
};

// ---- page body editor ----

TEST_F(BodyMeta, BodyButtonOpensTheEditorFilledFromTheTagAndOkKeepsWhatItDoesNotHandle)
{
    // The tag mixes the cases that matter: an upper case name, a colour with neither quotes nor #,
    // a quoted colour, and two attributes that have no field in the editor.
    const QString page = QStringLiteral("<HTML>\r\n<BODY onload=\"init()\" BGCOLOR=FFFFFF text=\"#000080\" "
                                        "class=main>\r\n<P>x</P>\r\n</BODY>\r\n</HTML>");
    openPage(page);
    QAction* button = toolbarButton(3, QStringLiteral("Body"));
    ASSERT_NE(button, nullptr);
    withModal<frmBody>([&] { button->trigger(); },
        [](frmBody* body) {
            EXPECT_EQ(body->windowTitle(), QStringLiteral("Quorvel Body Editor"));
            // The bare FFFFFF gains its # on the way into the field, and the new tag is written
            // with it.
            EXPECT_EQ(body->bdyTextBkgrndClr->text(), QStringLiteral("#FFFFFF"));
            EXPECT_EQ(body->bdyTextClr->text(), QStringLiteral("#000080"));
            EXPECT_TRUE(body->bdyTextLnkClr->text().isEmpty());
            EXPECT_EQ(body->PicContainer->palette().color(QPalette::Window), QColor(255, 255, 255));
            EXPECT_EQ(body->bdyLabelClr2->palette().color(QPalette::WindowText), QColor(0, 0, 128));
            EXPECT_FALSE(body->Label1->isVisibleTo(body));
            body->bdyTextLnkClr->setText(QStringLiteral("red"));
            QTest::mouseClick(body->cmdOk, Qt::LeftButton);
        });
    // Attributes with a field come first, renamed to the chosen case and quoted. The others follow
    // as they stood, so class=main keeps its missing quotes.
    const QString expected
        = QStringLiteral("<HTML>\r\n<BODY bgcolor=\"#FFFFFF\" text=\"#000080\" link=\"red\" "
                         "onload=\"init()\" class=main>\r\n<P>x</P>\r\n</BODY>\r\n</HTML>");
    EXPECT_EQ(doc->Text(), expected);
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
    // The first line with its break takes 8 characters and the new tag 77, which puts the caret at
    // 85, right behind the closing bracket.
    EXPECT_EQ(doc->SelStart(), 85) << "after the new tag";
    // Redrawing and the mouse pointer must be back to normal after the edit, or the edit box would
    // stay frozen or the wait pointer would remain.
    EXPECT_TRUE(doc->isRedrawOn());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(UndoTables.text(ActiveDocument, UndoLevel), expected) << "the snapshot holds the edited text";
    UndoLastEdit();
    EXPECT_EQ(doc->Text(), page);
}

TEST_F(BodyMeta, BodyOnAnEmptyDocumentWritesBothTags)
{
    openPage(QString());
    auto* body = new frmBody(EditorForm);
    // Becomes null if the window is deleted by its own OK handling; deleting a null pointer at the
    // end then does nothing.
    QPointer<frmBody> guard = body;
    QTest::mouseClick(body->cmdOk, Qt::LeftButton);
    EXPECT_EQ(doc->Text(), QStringLiteral("\r\n<BODY>\r\n</BODY>\r\n"));
    // 19 is the length of the whole text, so the caret ends after the last line break.
    EXPECT_EQ(doc->SelStart(), 19);
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
    delete guard.data();
}

TEST_F(BodyMeta, BodyWithoutATagInsertsOneAtTheCaretKeptWhenItOpened)
{
    // Position 8 is the start of the second line, just in front of the paragraph.
    openPage(QStringLiteral("<HTML>\r\n<P>hi</P>\r\n</HTML>"), 8);
    auto* body = new frmBody(EditorForm);
    EXPECT_EQ(body->rememberedCaret(), 8);
    doc->setSelStart(0); // the caret moving later does not move the tag
    body->bdyTextClr->setText(QStringLiteral("red"));
    QTest::mouseClick(body->cmdOk, Qt::LeftButton);
    EXPECT_EQ(
        doc->Text(), QStringLiteral("<HTML>\r\n\r\n<BODY text=\"red\">\r\n<P>hi</P>\r\n</BODY>\r\n</HTML>"));
    // The closing tag goes in front of </HTML>, and the caret lands after that tag's line break: 8
    // + 2 + 17 + 2 + 9 + 2 + 7 + 2 = 49.
    EXPECT_EQ(doc->SelStart(), 49);
    delete body;
}

TEST_F(BodyMeta, BodyLeftOpenChangesNothingAndSaysWhy)
{
    // The tag lacks its closing bracket, so its end cannot be found and there is nothing that
    // could be replaced.
    const QString page = QStringLiteral("<HTML><BODY text=\"red\"");
    openPage(page);
    ScriptedDialogs dialogs;
    // The answer is queued before the click, because the message comes up while the click is still
    // being handled.
    dialogs.answerMessageContaining(Dialogs::Answer::OK, QStringLiteral("no closing"));
    QPointer<frmBody> body = new frmBody(EditorForm);
    // Shown explicitly, since the later check that the window stays visible means nothing for a
    // window that was never shown.
    body->show();
    QTest::mouseClick(body->cmdOk, Qt::LeftButton);
    EXPECT_EQ(doc->Text(), page);
    EXPECT_FALSE(isDocumentModified(ActiveDocument));
    ASSERT_FALSE(body.isNull());
    EXPECT_TRUE(body->isVisible()) << "the window stays, its fields kept";
    EXPECT_EQ(dialogs.lastShown()->title, QStringLiteral("Quorvel Body Editor"));
    delete body.data();
}

TEST_F(BodyMeta, BodyPreviewFindsPicturesUnderThePaneFolderOnly)
{
    QTemporaryDir folder;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("my pic.png"))));
    // The pane's folder is the base from which the preview resolves a relative name such as my
    // pic.png.
    ASSERT_TRUE(EditorForm->filList->setPath(folder.path()));

    openPage(QStringLiteral("<BODY background=\"my pic.png\" bgcolor=yellow>"));
    auto* found = new frmBody(EditorForm);
    EXPECT_EQ(found->bdyTextImg->text(), QStringLiteral("my pic.png"));
    // isVisibleTo asks whether the label would show if the window did, so it works here, where the
    // window is not shown.
    EXPECT_FALSE(found->Label1->isVisibleTo(found));
    EXPECT_FALSE(found->bdyImage->pixmap().isNull());
    EXPECT_EQ(found->bdyTextBkgrndClr->text(), QStringLiteral("yellow"));
    const QColor unchanged = found->PicContainer->palette().color(QPalette::Window);
    EXPECT_NE(unchanged, QColor(Qt::yellow)) << "a colour name leaves the preview as it was";
    delete found;

    // The same existing file, now given by its full path: the field keeps the path, but the
    // preview shows the notice.
    openPage(QStringLiteral("<BODY background=\"") + folder.filePath(QStringLiteral("my pic.png"))
        + QStringLiteral("\">"));
    auto* absolute = new frmBody(EditorForm);
    EXPECT_EQ(absolute->bdyTextImg->text(), folder.filePath(QStringLiteral("my pic.png")));
    EXPECT_TRUE(absolute->Label1->isVisibleTo(absolute));
    EXPECT_EQ(absolute->Label1->text(), QStringLiteral("UNABLE TO DISPLAY\r\n\r\n    SELECTED IMAGE"));
    delete absolute;
}

TEST_F(BodyMeta, BodyPickersStartFromFixedColoursAndCancelLeavesTheField)
{
    openPage(QStringLiteral("<BODY link=\"#00FF00\">"));
    ScriptedDialogs dialogs;
    auto* body = new frmBody(EditorForm);
    // The last channel is below 0x10, so the result also proves that each channel is padded to two
    // digits: 0F, not F.
    dialogs.answerColor(QColor(0x12, 0xAB, 0x0F));
    QTest::mouseClick(body->Toolbar1, Qt::LeftButton);
    EXPECT_EQ(body->bdyTextBkgrndClr->text(), QStringLiteral("#12AB0F"));
    EXPECT_EQ(body->PicContainer->palette().color(QPalette::Window), QColor(0x12, 0xAB, 0x0F));
    EXPECT_EQ(dialogs.lastShown()->initialColor, VbColor::toQColor(int(0x80000004u)));

    // The field holds green while the dialog is expected to start from blue, which tells a fixed
    // start colour from one read out of the field.
    dialogs.cancelColor();
    QTest::mouseClick(body->Toolbar3, Qt::LeftButton);
    EXPECT_EQ(body->bdyTextLnkClr->text(), QStringLiteral("#00FF00"));
    EXPECT_EQ(dialogs.lastShown()->initialColor, QColor(0, 0, 255)) << "never the field's colour";

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tile.gif"));
    // Qt can read GIF but not write it, so PNG data is saved under the .gif name by naming the
    // format.
    QImage(4, 4, QImage::Format_RGB32).save(path, "PNG");
    dialogs.answerFile(path);
    QTest::mouseClick(body->Toolbar0, Qt::LeftButton);
    // The dialog returns a full path, yet the field takes just the file name.
    EXPECT_EQ(body->bdyTextImg->text(), QStringLiteral("tile.gif"));
    EXPECT_FALSE(body->Label1->isVisibleTo(body));
    EXPECT_EQ(CMDialog1.Owner, static_cast<QWidget*>(EditorForm)) << "the shared dialog's owner is put back";
    delete body;
}

TEST_F(BodyMeta, BodyEscapeIsCancel)
{
    const QString page = QStringLiteral("<BODY text=red>");
    openPage(page);
    withModal<frmBody>(
        [] { WindowRegistry::open(QStringLiteral("frmBody"), WindowRegistry::ShowMode::Modal); },
        [](frmBody* body) {
            // An unsaved change in the field, so that the untouched page afterwards shows Escape
            // dropped it.
            body->bdyTextClr->setText(QStringLiteral("blue"));
            QTest::keyClick(body->bdyTextClr, Qt::Key_Return);
            EXPECT_TRUE(body->isVisible()) << "Enter presses nothing";
            QTest::keyClick(body->bdyTextClr, Qt::Key_Escape);
        });
    EXPECT_EQ(doc->Text(), page);
    EXPECT_FALSE(isDocumentModified(ActiveDocument));
}

// ---- meta data editor ----

TEST_F(BodyMeta, MetaSaveInfoKeepsTheFieldsForTheNextOpening)
{
    withModal<frmMeta>([] { EditorForm->mnuToolsItem_Click(16); },
        [](frmMeta* meta) {
            EXPECT_EQ(meta->windowTitle(), QStringLiteral("Quorvel Meta Editor"));
            EXPECT_EQ(meta->txtTime->text(), QStringLiteral("0"));
            EXPECT_TRUE(meta->Option1->isChecked());
            meta->txtAuthor->setText(QStringLiteral("Ann"));
            // The edit field separates lines with \n, the store with \r\n. Saving and reopening
            // must convert both ways, or line breaks would pile up or get lost.
            meta->txtDesc->setPlainText(QStringLiteral("first line\nsecond line"));
            // Each click steps the time by one, from 0 to 2.
            QTest::mouseClick(meta->updnTime->upButton(), Qt::LeftButton);
            QTest::mouseClick(meta->updnTime->upButton(), Qt::LeftButton);
            meta->Option2->setChecked(true);
            QTest::mouseClick(meta->cmdSave, Qt::LeftButton);
            EXPECT_TRUE(meta->isVisible()) << "Save Info keeps the window open";
            QTest::mouseClick(meta->cmdCancel, Qt::LeftButton);
        });
    EXPECT_EQ(storedMeta(QStringLiteral("Author")), QStringLiteral("Ann"));
    EXPECT_EQ(storedMeta(QStringLiteral("Description")), QStringLiteral("first line\r\nsecond line"));
    EXPECT_EQ(storedMeta(QStringLiteral("Time")), QStringLiteral("2"));
    // The two radio buttons are stored under separate keys as the words True and False, so both
    // have to be written on each save.
    EXPECT_EQ(storedMeta(QStringLiteral("Yes")), QStringLiteral("False"));
    EXPECT_EQ(storedMeta(QStringLiteral("No")), QStringLiteral("True"));
    // A field left empty is still written, which is why the group holds ten keys although few
    // fields were filled in.
    EXPECT_EQ(storedMeta(QStringLiteral("Keywords")), QString());
    EXPECT_EQ(GetAllSettings(kSettingsApp, kMeta).size(), 10);

    // Reopened from the toolbar instead of the menu; both ways must reach the same window and the
    // same stored values.
    QAction* button = toolbarButton(10, QStringLiteral("Meta"));
    ASSERT_NE(button, nullptr);
    withModal<frmMeta>([&] { button->trigger(); },
        [](frmMeta* meta) {
            EXPECT_EQ(meta->txtAuthor->text(), QStringLiteral("Ann"));
            EXPECT_EQ(meta->txtDesc->toPlainText(), QStringLiteral("first line\nsecond line"));
            EXPECT_EQ(meta->txtTime->text(), QStringLiteral("2"));
            EXPECT_TRUE(meta->Option2->isChecked());
            // Clear puts the fields back to their defaults, with the time at 0 and Option1
            // checked, and leaves the store alone until Save Info is pressed.
            QTest::mouseClick(meta->cmdClear, Qt::LeftButton);
            EXPECT_TRUE(meta->txtAuthor->text().isEmpty());
            EXPECT_TRUE(meta->txtDesc->toPlainText().isEmpty());
            EXPECT_EQ(meta->txtTime->text(), QStringLiteral("0"));
            EXPECT_TRUE(meta->Option1->isChecked());
            QTest::mouseClick(meta->cmdCancel, Qt::LeftButton);
        });
    EXPECT_EQ(storedMeta(QStringLiteral("Author")), QStringLiteral("Ann"))
        << "Clear and Cancel keep the store";
}

TEST_F(BodyMeta, MetaEnterAndEscapeNeverSaveInfo)
{
    const QString page = QStringLiteral("page");
    openPage(page, 2);
    withModal<frmMeta>([] { EditorForm->mnuToolsItem_Click(16); },
        [](frmMeta* meta) {
            meta->txtAuthor->setText(QStringLiteral("Ann"));
            QTest::keyClick(meta->txtAuthor, Qt::Key_Return);
            EXPECT_TRUE(meta->isVisible());
            QTest::keyClick(meta->txtAuthor, Qt::Key_Escape);
        });
    // The fallback value shows that the key was not written at all, not merely written empty.
    EXPECT_EQ(storedMeta(QStringLiteral("Author")), QStringLiteral("<none>"));
    EXPECT_EQ(doc->Text(), page);
}

TEST_F(BodyMeta, MetaTimeChangesByItsArrowsOnlyWithinTheMinute)
{
    auto* meta = new frmMeta(EditorForm);
    EXPECT_TRUE(meta->txtTime->isReadOnly());
    // The alignment also carries vertical bits, so these are masked off before comparing.
    EXPECT_EQ(meta->txtTime->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Read-only stops typing, not setText, and the arrows go on from the text found there: 59 goes
    // to 60, and the second step stays at 60.
    meta->txtTime->setText(QStringLiteral("59"));
    meta->updnTime->stepUp();
    meta->updnTime->stepUp();
    EXPECT_EQ(meta->txtTime->text(), QStringLiteral("60"));
    meta->txtTime->setText(QStringLiteral("0"));
    meta->updnTime->stepDown();
    EXPECT_EQ(meta->txtTime->text(), QStringLiteral("0"));
    delete meta;
}

TEST_F(BodyMeta, MetaOkInsertsTheBlockAtTheCaret)
{
    // Position 6 lies between the opening and the closing HEAD tag.
    openPage(QStringLiteral("<HEAD></HEAD>"), 6);
    withModal<frmMeta>([] { EditorForm->mnuToolsItem_Click(16); },
        [](frmMeta* meta) {
            meta->txtAuthor->setText(QStringLiteral("Ann"));
            meta->Option2->setChecked(true);
            QTest::mouseClick(meta->cmdOK, Qt::LeftButton);
        });
    // Option2 is what brings the robots line; empty fields such as the keywords leave no line
    // behind.
    EXPECT_EQ(doc->Text(),
        QStringLiteral("<HEAD>\t<META name=\"author\" content=\"Ann\">\r\n\t<META name=\"robots\" "
                       "content=\"noindex,follow\">\r\n</HEAD>"));
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
    EXPECT_EQ(storedMeta(QStringLiteral("Author")), QStringLiteral("<none>")) << "OK stores nothing";

    // All empty and "Yes": the empty block still replaces the selection.
    doc->setSelStart(0);
    // Selects the opening HEAD tag, six characters. Afterwards the text starts with the first META
    // line, so the tag went and nothing took its place.
    doc->setSelLength(6);
    auto* meta = new frmMeta(EditorForm);
    QTest::mouseClick(meta->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(doc->Text().startsWith(QStringLiteral("\t<META name=\"author\"")));
    delete meta;
}

TEST_F(BodyMeta, MetaReplaceRemovesEveryTagAndWritesTheBlockAfterTheTitle)
{
    // The three tags differ in case, share a line and include one without a value. The title holds
    // a character that takes two bytes in UTF-8, so mixing byte and character offsets would shift
    // the edit.
    const QString page
        = QStringLiteral("<HTML><HEAD>\r\n<TITLE>Straße</TITLE>\r\n<META name=\"a\" content=\"1\">\r\n"
                         "<meta name=\"b\" content=\"2\"><META c>\r\n</HEAD>\r\n<BODY></BODY></HTML>");
    // The caret is put inside the HTML tag to show that replacing ignores it, unlike inserting.
    openPage(page, 3);
    withModal<frmMeta>([] { EditorForm->mnuToolsItem_Click(16); },
        [](frmMeta* meta) {
            meta->txtKeywords->setPlainText(QStringLiteral("k"));
            meta->ChkMeta->setChecked(true);
            QTest::mouseClick(meta->cmdOK, Qt::LeftButton);
        });
    // The line breaks around the removed tags stay, which is why two of them follow the block's
    // last line.
    const QString expected = QStringLiteral("<HTML><HEAD>\r\n<TITLE>Straße</TITLE>\r\n"
                                            "\t<META name=\"generator\" content=\"Quorvel\">\r\n"
                                            "\t<META name=\"keywords\" content=\"k\">\r\n\r\n\r\n</HEAD>\r\n"
                                            "<BODY></BODY></HTML>");
    EXPECT_EQ(doc->Text(), expected);
    // Counted in characters: 37 up to the end of the title line, then 44 and 37 for the two block
    // lines.
    EXPECT_EQ(doc->SelStart(), 118) << "the start of the line after the block";
    EXPECT_TRUE(isDocumentModified(ActiveDocument));
    EXPECT_TRUE(doc->isRedrawOn());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(UndoTables.text(ActiveDocument, UndoLevel), expected);
    UndoLastEdit();
    EXPECT_EQ(doc->Text(), page);
}

} // namespace
