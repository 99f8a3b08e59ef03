// The quick dialogs against a real document of an offscreen main window:
// what only the windows do (defaults, the warning, picks, hand-overs between
// dialogs, what reaches the document).
#include "core/CoreHooks.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/StatusLine.h"
#include "core/WindowRegistry.h"
#include "editor/EditorWindow.h"
#include "elements/Register.h"
#include "elements/frmAnchor.h"
#include "elements/frmComment.h"
#include "elements/frmDateTime.h"
#include "elements/frmEmail.h"
#include "elements/frmFont.h"
#include "elements/frmFontList.h"
#include "elements/frmHR.h"
#include "elements/frmQImage.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/editbox/RichTextBox.h"
#include "testkit/EditorFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The double spaces, the inner line breaks and the closing one are part of the text handed to
// answerMessage().
const QString kWarning
    = QStringLiteral("This option allows the HREF link to be inserted into the current document\r\n"
                     "with a full local path.  This will not work correctly if your documents will\r\n"
                     "be stored on and retrieved from a remote Web Server.\r\n");

// Fixture for dialogs that write into the editor's document. Tests either create a dialog with new
// and click its buttons, or run a modal one through whileModal().
class QuickDialogs : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        registerElementsWindows();
        // These two settings decide the letter case of the written markup. The expected strings,
        // such as <A href=...>, depend on them.
        ElementsUpper = true;
        AttributesLower = true;
        doc = EditorFixture::box;
        ASSERT_TRUE(folder.isValid());
        // The options the dialogs keep start from their design in every test.
        for (const char* key :
            { "optHREFPath(0)", "optHREFPath(1)", "optImage(0)", "optImage(1)", "optImage(2)", "txtRelPath",
                "frmEmailTop", "frmEmailLeft", "frmFontListTop", "frmFontListLeft" })
            DeleteSetting(kSettingsApp, kConfigSection, QLatin1String(key));
    }
    void TearDown() override
    {
        // Both sources are static and outlive a test. Without the reset, a fake font list or a
        // frozen clock would carry over to the next one.
        frmFontList::setFamilySource({});
        StatusLine::setTimeSource({});
        EditorFixture::TearDown();
    }
    // Loads the text and selects length characters from start: in "say word now", 4 and 4 select
    // "word".
    void select(const QString& text, int start, int length) { load(text, start, length); }
    QString picture(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = QDir(folder.path()).filePath(name);
        // QImage picks the file format from the extension, so one helper makes both the PNG and
        // the JPEG files.
        EXPECT_TRUE(image.save(path));
        return path;
    }
    QString file(const QString& name, const QByteArray& content)
    {
        const QString path = QDir(folder.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        // The QFile closes and flushes as it goes out of scope, so the content is on disk when the
        // caller gets the path.
        return path;
    }
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Carries out the pending deletions of closed dialogs. Checks that a QPointer has become null
    // need this first.
    static void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Runs `inside` on the next modal dialog that `open` shows; it must close it.
    template <typename Window>
    static void whileModal(const std::function<void()>& open, std::function<void(Window*)> inside)
    {
        bool seen = false;
        // The timer is set before open(), because open() blocks in the dialog's own event loop
        // until the dialog closes. The timer then fires inside that loop.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            // The cast gives null if the active modal window is of another class, and the check
            // after open() then fails.
            seen = window != nullptr;
            if (window)
                inside(window);
            // Rejects a dialog that the callback left open, since open() could not return
            // otherwise. The comparison skips this when the callback already closed it.
            if (QWidget* still = QApplication::activeModalWidget(); still && still == window)
                window->reject();
        });
        open();
        // Without this check, a dialog that never appeared would skip the callback and its
        // expectations unnoticed.
        EXPECT_TRUE(seen) << Window::staticMetaObject.className();
        settle();
    }

    RichTextBox* doc = nullptr;
    // The folder and the files made in it are removed along with the fixture.
    QTemporaryDir folder;
};

TEST_F(QuickDialogs, ToolsItemsAndTheToolbarFormsOpenTheirDialogsModally)
{
    const std::pair<int, const char*> items[] = { { 3, "frmAnchor" }, { 4, "frmQImage" }, { 5, "frmFont" },
        { 13, "frmComment" }, { 14, "frmEmail" } };
    for (const auto& [index, form] : items) {
        QString shown;
        // QDialog as the window type accepts any dialog, and its object name then tells which form
        // came up. The callback closes nothing, so whileModal() rejects the dialog.
        whileModal<QDialog>([&] { EditorForm->mnuToolsItem_Click(index); },
            [&](QDialog* d) {
                shown = d->objectName();
                EXPECT_EQ(d->parentWidget(), EditorForm);
            });
        EXPECT_EQ(shown, QLatin1String(form));
    }
    for (const char* form : { "frmHR", "frmDateTime" }) {
        QString shown;
        whileModal<QDialog>(
            [&] { WindowRegistry::open(QLatin1String(form), WindowRegistry::ShowMode::Modal); },
            [&](QDialog* d) { shown = d->objectName(); });
        EXPECT_EQ(shown, QLatin1String(form));
    }
    // Seven dialogs were opened and rejected, and none of them wrote to the document.
    EXPECT_EQ(doc->Text(), QString());
}

TEST_F(QuickDialogs, LinkWarnsOncePerChangeToTheLocalPathOption)
{
    // SaveSettingValue() takes the section before the application, the reverse of GetSetting() and
    // DeleteSetting(). Option 0 starts as the chosen one, so the first click on option 1 is a real
    // change.
    SaveSettingValue(kConfigSection, kSettingsApp, "optHREFPath(0)", "True");
    SaveSettingValue(kConfigSection, kSettingsApp, "optHREFPath(1)", "False");
    QPointer<frmAnchor> link = new frmAnchor(EditorForm);
    link->show();
    EXPECT_TRUE(link->cmdOK->isDefault());
    EXPECT_TRUE(link->optHREFPath[0]->isChecked());

    // The answer is set up before the click, because the message comes up while the click is being
    // handled.
    dialogs.answerMessage(Dialogs::Answer::OK, kWarning, "Quorvel File Path Warning");
    click(link->optHREFPath[1]);
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "optHREFPath(1)"), "True");
    click(link->optHREFPath[1]); // already chosen: no second warning
    // Going back to option 0 raises no warning. Of the four clicks two switch to option 1, which
    // makes the two messages counted below.
    click(link->optHREFPath[0]);
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "optHREFPath(0)"), "True");
    dialogs.answerMessage(Dialogs::Answer::OK, kWarning);
    click(link->optHREFPath[1]);
    EXPECT_EQ(dialogs.messageTexts().size(), 2);
    // The option was stored at the click, not at OK, so deleting the dialog loses nothing.
    delete link.data();

    // The choice outlives the dialog, and loading it warns of nothing.
    QPointer<frmAnchor> again = new frmAnchor(EditorForm);
    EXPECT_TRUE(again->optHREFPath[1]->isChecked());
    EXPECT_EQ(dialogs.messageTexts().size(), 2);
    delete again.data();
}

TEST_F(QuickDialogs, LinkWithALocalPathPickWrapsTheSelection)
{
    // With option 1 stored, a picked file keeps its full path.
    SaveSettingValue(kConfigSection, kSettingsApp, "optHREFPath(0)", "False");
    SaveSettingValue(kConfigSection, kSettingsApp, "optHREFPath(1)", "True");
    select("say word now", 4, 4);
    const QString page = file("page.htm", "<html></html>");
    QPointer<frmAnchor> link = new frmAnchor(EditorForm);
    // The selected text becomes the description when the dialog is created.
    EXPECT_EQ(link->txtDesc->toPlainText(), "word");
    dialogs.answerFile(page);
    click(link->SysFile);
    EXPECT_EQ(link->txtHREF->text(), page);
    link->cboTarget->setEditText("_blank");
    click(link->cmdOK);
    settle();
    EXPECT_TRUE(link.isNull());
    EXPECT_EQ(doc->Text(), "say <A href=\"file:///" + page.mid(1) + "\" target=\"_blank\">word</A> now");
}

TEST_F(QuickDialogs, OptionClickRefillsOnlyThePickedAddress)
{
    const QString page = file("page.htm", "x");
    QPointer<frmAnchor> link = new frmAnchor(EditorForm);
    dialogs.answerFile(page);
    click(link->SysFile);
    // Option 0 is the default once the keys are deleted, and it reduces the pick to its file name.
    EXPECT_EQ(link->txtHREF->text(), "page.htm");
    dialogs.answerMessage(Dialogs::Answer::OK, kWarning);
    click(link->optHREFPath[1]);
    // The dialog remembers the full path of the pick, so switching the option can turn "page.htm"
    // back into the whole path and then shorten it again.
    EXPECT_EQ(link->txtHREF->text(), page);
    click(link->optHREFPath[0]);
    EXPECT_EQ(link->txtHREF->text(), "page.htm");

    link->txtHREF->setText("http://example.org/");
    dialogs.answerMessage(Dialogs::Answer::OK, kWarning);
    click(link->optHREFPath[1]);
    EXPECT_EQ(link->txtHREF->text(), "http://example.org/") << "a typed address is never wiped";
    click(link->cmdOK);
    settle();
    EXPECT_EQ(doc->Text(), "<A href=\"http://example.org/\"></A>") << "typed: no file address";
}

TEST_F(QuickDialogs, TypedAddressWithAnImagePickGetsNoFileAddress)
{
    // The link keeps full paths, while the image dialog has its own option set to the bare file
    // name. The two must not be mixed up.
    SaveSettingValue(kConfigSection, kSettingsApp, "optHREFPath(0)", "False");
    SaveSettingValue(kConfigSection, kSettingsApp, "optHREFPath(1)", "True");
    SaveSettingValue(kConfigSection, kSettingsApp, "optImage(0)", "True");
    const QString gif = picture("dot.png", 12, 8);
    QPointer<frmAnchor> link = new frmAnchor(EditorForm);
    link->show();
    link->txtHREF->setText("http://example.org/");
    link->txtDesc->setPlainText("old description");
    whileModal<frmQImage>([&] { click(link->cmdAddImg); },
        [&](frmQImage* image) {
            // With the tag "Anchor" and the link dialog as its parent, the image dialog's OK puts
            // its markup into the link's description and not into the document.
            EXPECT_EQ(image->Tag, "Anchor");
            EXPECT_EQ(image->parentWidget(), link.data());
            dialogs.answerFile(gif);
            click(image->cmdFindImg);
            EXPECT_EQ(image->txtSource->text(), "dot.png");
            click(image->cmdOK);
        });
    // The markup replaces the old description as a whole. Width and height come from the 12 by 8
    // picture, and the two spaces before alt are part of the text.
    EXPECT_EQ(link->txtDesc->toPlainText(), "<IMG src=\"dot.png\" width=12 height=8 border=0  alt=\"\">");
    EXPECT_EQ(doc->Text(), QString()) << "nothing reaches the document before the link's OK";
    click(link->cmdOK);
    settle();
    // The full path option is on and a file was picked, but that pick was the image's. The typed
    // address therefore stays as it is.
    EXPECT_EQ(doc->Text(),
        "<A href=\"http://example.org/\"><IMG src=\"dot.png\" width=12 height=8 border=0  alt=\"\"></A>");
}

TEST_F(QuickDialogs, ShortcutFileGivesTheAddressAndTheDescription)
{
    const QString shortcut = file("Example Site.url", "[InternetShortcut]\r\nURL=http://example.org/x\r\n");
    // This file has a section line but no URL line. Picking it leaves both fields empty, without a
    // description taken from its name.
    const QString oneLine = file("Broken.url", "[InternetShortcut]");
    QPointer<frmAnchor> link = new frmAnchor(EditorForm);
    dialogs.answerFile(oneLine);
    click(link->FavFile);
    EXPECT_EQ(link->txtHREF->text(), QString());
    EXPECT_EQ(link->txtDesc->toPlainText(), QString());
    dialogs.answerFile(shortcut);
    click(link->FavFile);
    EXPECT_EQ(dialogs.lastShown()->file.initialDir, QDir::homePath());
    // The address comes from the URL line, and the description is the file name without its
    // extension.
    EXPECT_EQ(link->txtHREF->text(), "http://example.org/x");
    EXPECT_EQ(link->txtDesc->toPlainText(), "Example Site");
    dialogs.cancelFile();
    click(link->FavFile);
    EXPECT_EQ(link->txtHREF->text(), "http://example.org/x") << "a cancel changes nothing";
    link->optHREFPath[1]->setChecked(true);
    click(link->cmdOK);
    settle();
    EXPECT_EQ(doc->Text(), "<A href=\"http://example.org/x\">Example Site</A>");
}

TEST_F(QuickDialogs, EmailWithEmptyFieldsAndItsPlace)
{
    QPointer<frmEmail> mail = new frmEmail(EditorForm);
    mail->show();
    EXPECT_TRUE(mail->cmdOK->isDefault());
    click(mail->cmdOK);
    settle();
    // Empty fields are accepted and still give a complete link.
    EXPECT_EQ(doc->Text(), "<A href=\"mailto:\"></A>");
    // SetUp deleted both keys, so a value here was written by this closing.
    EXPECT_FALSE(GetSetting(kSettingsApp, kConfigSection, "frmEmailTop").isEmpty());
    EXPECT_FALSE(GetSetting(kSettingsApp, kConfigSection, "frmEmailLeft").isEmpty());
}

TEST_F(QuickDialogs, ImageRefusesAnEmptyNameAndWidensForThePicture)
{
    SaveSettingValue(kConfigSection, kSettingsApp, "optImage(0)", "False");
    SaveSettingValue(kConfigSection, kSettingsApp, "optImage(1)", "True");
    QPointer<frmQImage> image = new frmQImage(EditorForm);
    image->show();
    EXPECT_TRUE(image->optImage[1]->isChecked());
    // The relative path field is enabled with option 2 and disabled with option 1. Its text is
    // "images" when nothing is stored.
    EXPECT_FALSE(image->txtRelPath->isEnabled());
    EXPECT_EQ(image->txtRelPath->text(), "images");
    // 4875 twips is the width without a preview. The window returns to it after Clear.
    EXPECT_EQ(image->width(), tw::px(4875));
    dialogs.answerMessage(Dialogs::Answer::OK, "Please select an image to insert.", "Quorvel Image Error");
    click(image->cmdOK);
    settle();
    // OK without a picture shows the message and must not close the dialog. settle() has already
    // run, so a pending deletion would show here.
    ASSERT_FALSE(image.isNull()) << "stays open";

    const QString big = picture("big.png", 1000, 1000);
    dialogs.answerFile(big);
    click(image->cmdFindImg);
    EXPECT_EQ(image->txtWidth->text(), "1000");
    EXPECT_EQ(image->txtPath->text(), big);
    // The 1000 by 1000 picture is larger than the preview, so the window widens to 8400 twips and
    // both scroll bars appear.
    EXPECT_EQ(image->width(), tw::px(8400));
    EXPECT_TRUE(image->hsbPreview->isVisibleTo(image));
    EXPECT_TRUE(image->vsbPreview->isVisibleTo(image));
    EXPECT_TRUE(image->fraDummy->isVisibleTo(image));
    image->hsbPreview->setValue(600);
    // The scroll bar counts in twips, and the picture moves the opposite way: a value of 600 puts
    // it at minus 600 twips, converted to pixels.
    EXPECT_EQ(image->imgPreview->x(), -tw::px(600));

    click(image->optImage[2]);
    EXPECT_TRUE(image->txtRelPath->isEnabled());
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "optImage(2)"), "True");
    image->txtRelPath->setText("pics");
    // The path is stored as the field changes, before any OK.
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "txtRelPath"), "pics");

    click(image->cmdClear);
    EXPECT_EQ(image->width(), tw::px(4875));
    EXPECT_FALSE(image->hsbPreview->isVisibleTo(image));
    EXPECT_EQ(image->cmbBorder->currentText(), "0");
    EXPECT_EQ(GetSetting(kSettingsApp, kConfigSection, "txtRelPath"), "");

    const QString broken = file("broken.png", "not a picture");
    dialogs.answerFile(broken);
    // The file has a PNG name but no image data. The message has to contain its name, and the
    // fields stay as Clear left them.
    dialogs.answerMessageContaining(Dialogs::Answer::OK, "broken.png");
    click(image->cmdFindImg);
    EXPECT_EQ(image->txtSource->text(), QString()) << "a failed load ends the pick";
    delete image.data();
}

TEST_F(QuickDialogs, PictureFromTheFilePaneOpensTheDialogFilled)
{
    const QString path = picture("photo.jpg", 120, 60);
    // The hook shows the dialog modally and returns once it closes, so it needs whileModal() as a
    // button click does.
    whileModal<frmQImage>([&] { coreHooks().ShowPictureInQuickImage(path); },
        [&](frmQImage* image) {
            EXPECT_EQ(image->txtSource->text(), "photo.jpg");
            EXPECT_EQ(image->txtPath->text(), path);
            EXPECT_EQ(image->txtWidth->text(), "120");
            EXPECT_EQ(image->txtHeight->text(), "60");
            // The sum is 6795 twips, between the bare 4875 and the 8400 reached by the large
            // picture: here the window fits itself to the picture.
            EXPECT_EQ(image->width(), tw::px(4695 + 1830 + 90 + 180));
            click(image->cmdOK);
        });
    EXPECT_EQ(doc->Text(), "<IMG src=\"photo.jpg\" width=120 height=60 border=0  alt=\"\">");

    // A picture that cannot be loaded says so and opens nothing; the next opening starts empty.
    const QString broken = file("broken.png", "not a picture");
    dialogs.answerMessageContaining(Dialogs::Answer::OK, "broken.png");
    coreHooks().ShowPictureInQuickImage(broken);
    settle();
    // The registry must not keep a window from the failed load, or the next opening could come up
    // with it.
    EXPECT_FALSE(WindowRegistry::isLoaded(Forms::frmQImage));
    whileModal<frmQImage>([&] { WindowRegistry::open(Forms::frmQImage, WindowRegistry::ShowMode::Modal); },
        [&](frmQImage* image) { EXPECT_EQ(image->txtSource->text(), QString()); });
}

TEST_F(QuickDialogs, FontFaceFromTheListAndTheColourDialog)
{
    // The names are neither sorted nor unique. "Beta [Foundry]" and "Beta" become one entry, and
    // sorting without regard to case gives alpha, Beta, zeta.
    frmFontList::setFamilySource([] { return QStringList { "zeta", "Beta [Foundry]", "alpha", "Beta" }; });
    select("a word", 2, 4);
    QPointer<frmFont> font = new frmFont(EditorForm);
    // This dialog is made with new and not opened by the registry, so the registry is told about
    // it by hand.
    WindowRegistry::loaded(font);
    font->show();
    EXPECT_TRUE(font->FontCmdOK->isDefault());

    whileModal<frmFontList>([&] { click(font->FontToolBarFace); },
        [&](frmFontList* list) {
            // This global says which window receives the chosen face. The font dialog's button
            // sets it to 3 before the list opens.
            EXPECT_EQ(FontListTarget, 3);
            ASSERT_EQ(list->lstFontList->count(), 3);
            EXPECT_EQ(list->lstFontList->item(1)->text(), "Beta");
            list->lstFontList->setCurrentRow(2);
            list->lstFontList_DblClick();
        });
    EXPECT_EQ(font->FontTextFace->text(), "zeta");
    whileModal<frmFontList>(
        [&] { click(font->FontToolBarFace); }, [&](frmFontList* list) { click(list->cmdOK); });
    // The list was opened anew with no row picked, so OK takes row 0, and that replaces the
    // earlier "zeta".
    EXPECT_EQ(font->FontTextFace->text(), "alpha") << "OK without a click: the first face";

    dialogs.answerColor(QColor(0, 0, 255));
    click(font->FontToolBarColor);
    EXPECT_EQ(font->FontTextColor->text(), "#0000FF");
    // The colour dialog started from red, as the colour field was still empty.
    EXPECT_EQ(dialogs.lastShown()->initialColor, QColor(255, 0, 0));

    // A sign without a number is refused and the dialog stays open. Filled in, the two boxes join
    // to size="+1".
    font->FontComboSize1->setEditText("-");
    dialogs.answerMessage(
        Dialogs::Answer::OK, "Size entry requires both fields to be completed!", "Quorvel Font Error");
    click(font->FontCmdOK);
    settle();
    ASSERT_FALSE(font.isNull());
    font->FontComboSize1->setEditText("+");
    font->FontComboSize2->setEditText("1");
    click(font->FontCmdOK);
    settle();
    EXPECT_EQ(doc->Text(), "a <FONT size=\"+1\" face=\"alpha\" color=\"#0000FF\">word</FONT>");
    // The closing </FONT> is 7 characters long, so the caret stands right after "word", inside the
    // element.
    EXPECT_EQ(doc->SelStart(), doc->Text().size() - 7);
}

TEST_F(QuickDialogs, FontListWithoutFamiliesOrTargetHandsNothingOver)
{
    // With no families the list has no first row to fall back on, so OK has nothing to hand over
    // and just closes.
    frmFontList::setFamilySource([] { return QStringList {}; });
    FontListTarget = 1; // the style sheet editor is not open
    QPointer<frmFontList> list = new frmFontList(EditorForm);
    list->show();
    click(list->cmdOK);
    settle();
    EXPECT_TRUE(list.isNull());
    EXPECT_FALSE(GetSetting(kSettingsApp, kConfigSection, "frmFontListTop").isEmpty());
}

TEST_F(QuickDialogs, RuleHasNoDefaultButtonAndEscapeCancels)
{
    QPointer<frmHR> rule = new frmHR(EditorForm);
    rule->show();
    // Keyboard focus needs an active window, so the test waits for that before it sends keys.
    QApplication::setActiveWindow(rule);
    ASSERT_TRUE(QTest::qWaitForWindowActive(rule));
    EXPECT_FALSE(rule->cmdOK->isDefault());
    // A QDialog also lets Enter press an auto-default button, so both properties have to be off.
    EXPECT_FALSE(rule->cmdOK->autoDefault());
    rule->txtWidth->setFocus();
    QTest::keyClick(rule->txtWidth, Qt::Key_Return);
    EXPECT_EQ(doc->Text(), QString()) << "Enter presses nothing";
    // The field starts at 100, and one step down gives 99.
    QTest::mouseClick(rule->UpDnWidth->downButton(), Qt::LeftButton);
    EXPECT_EQ(rule->txtWidth->text(), "99");
    QTest::keyClick(rule->txtWidth, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(rule.isNull());
    EXPECT_EQ(doc->Text(), QString());

    QPointer<frmHR> again = new frmHR(EditorForm);
    // The 99 from the cancelled dialog was not kept.
    EXPECT_EQ(again->txtWidth->text(), "100");
    again->txtSize->setText("0");
    again->cboAlign->setEditText("center");
    again->chkShade->setChecked(true);
    click(again->cmdOK);
    settle();
    // The untouched width of 100 is left out of the tag, while a size of 0 is written.
    EXPECT_EQ(doc->Text(), "<HR align=\"center\" size=\"0\" noshade>");
}

TEST_F(QuickDialogs, CommentAroundTheSelectionAndEmptyWritesNothing)
{
    // The line break counts as two characters: 3 + 2 + 3 = 8 selects "one\r\ntwo". The text field
    // shows it as \n, and the written comment has \r\n again.
    select("one\r\ntwo end", 0, 8);
    QPointer<frmComment> comment = new frmComment(EditorForm);
    EXPECT_EQ(comment->txtComment->toPlainText(), "one\ntwo");
    click(comment->ComCmdOK);
    settle();
    EXPECT_EQ(doc->Text(), "<!-- one\r\ntwo --> end");

    QPointer<frmComment> empty = new frmComment(EditorForm);
    click(empty->ComCmdOK);
    settle();
    EXPECT_TRUE(empty.isNull());
    // OK with an empty field closes the dialog and leaves the document as it was, without an empty
    // comment.
    EXPECT_EQ(doc->Text(), "<!-- one\r\ntwo --> end");
}

TEST_F(QuickDialogs, DateTimeOkWithoutTouchingTheListInsertsTheFirstEntry)
{
    // The fixed clock makes the entries predictable, and the locale passed to the dialog keeps
    // them independent of the machine's own.
    StatusLine::setTimeSource([] { return QDateTime(QDate(2001, 3, 5), QTime(14, 7, 9)); });
    QPointer<frmDateTime> dates
        = new frmDateTime(EditorForm, QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_EQ(dates->lstFormats->count(), 17);
    EXPECT_EQ(dates->lstFormats->item(1)->text(), "Monday,  March 05, 2001 ");
    click(dates->ComCmdOK);
    settle();
    // No row was chosen, so OK falls back to the first entry.
    EXPECT_EQ(doc->Text(), "3/5/01");

    QPointer<frmDateTime> again
        = new frmDateTime(EditorForm, QLocale(QLocale::English, QLocale::UnitedStates));
    again->lstFormats->setCurrentRow(2);
    click(again->ComCmdOK);
    settle();
    // The second entry goes in at the caret, right after the first, with its own trailing space
    // and no separator.
    EXPECT_EQ(doc->Text(), "3/5/01March 05, 2001 ");
}

} // namespace
