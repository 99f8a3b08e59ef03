// The style sheet editor as a user drives it: its first state, the enabling
// rules, the insertion settings, the colour preview and pickers, the clears
// and its place.
#include "StylesFixture.h"
#include "editor/PaneLists.h"
#include "kit/FormNames.h"
#include "kit/WindowHelpers.h"
#include "platform/CommonDialog.h"
#include "platform/VbColor.h"
#include "styles/frmStyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// Works the modeless style sheet editor through its own widgets and checks which inputs are
// enabled, what declarations() returns, what the colour preview shows and what is stored in the
// configuration. A test calls open(), which presses the toolbar button and fetches the window from
// the registry, then clicks boxes and options and reads the result. The window is held in a
// QPointer, so a test may close or delete it and open it again, with settings and place carried
// over by the stored configuration. Shared state such as CMDialog1 and FontListTarget is checked
// where a browse button uses it.
class StyleEditor : public StylesFixture {
protected:
    // The window goes before the base fixture takes down what it stands on. If a test has already
    // closed it, the QPointer is null and the delete does nothing.
    void TearDown() override
    {
        delete m_window.data();
        StylesFixture::TearDown();
    }
    // Opened as the Style toolbar opens it: modeless, beside the editor.
    frmStyles* open()
    {
        QAction* button = styleButton(QStringLiteral("editor"));
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // The if below keeps a null button from being used, and callers can get a null window
        // back.
        EXPECT_NE(button, nullptr);
        if (button)
            button->trigger();
        m_window = qobject_cast<frmStyles*>(WindowRegistry::find(Forms::frmStyles));
        EXPECT_NE(m_window.data(), nullptr);
        return m_window;
    }
    void showTab(int tab) { m_window->TabStrip->setCurrentIndex(tab); }
    // QAbstractButton::click does nothing on a disabled button, so a test must first switch on the
    // box that enables the button it wants to press.
    static void click(QAbstractButton* button) { button->click(); }
    // isEnabled is also false when a parent widget is disabled, so this tells what the user can
    // really use.
    static bool on(QWidget* w) { return w->isEnabled(); }
    QColor previewText() const { return m_window->txtClrPreview->palette().color(QPalette::Text); }
    QColor previewBack() const { return m_window->txtClrPreview->palette().color(QPalette::Base); }
    // Picks an item of a list as the user does: the list shows it and raises activated.
    static void pick(QComboBox* list, const QString& item)
    {
        const int index = list->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        list->setCurrentIndex(index);
        // setCurrentIndex does not raise activated by itself, and the preview follows picks and
        // not typed text, so the signal is sent by hand.
        emit list->activated(index);
    }

    QPointer<frmStyles> m_window;
};

TEST_F(StyleEditor, FirstStartWithAnEmptyStore)
{
    frmStyles* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quorvel Style Sheet Editor"));
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->parentWidget(), static_cast<QWidget*>(EditorForm));
    EXPECT_EQ(w->TabStrip->count(), 6);
    EXPECT_EQ(w->TabStrip->tabText(5), QStringLiteral("Color/Bkgrnd"));
    EXPECT_EQ(w->TabStrip->tabData(2).toString(), QStringLiteral("margin"));
    EXPECT_EQ(w->TabStrip->tabToolTip(3), QStringLiteral("Padding properties"));
    EXPECT_EQ(w->visibleTab(), Css::Tab::Fonts);

    EXPECT_TRUE(w->optStyCode[1]->isChecked());
    EXPECT_TRUE(on(w->chkStyCode));
    EXPECT_FALSE(w->chkStyCode->isChecked());
    EXPECT_EQ(configValue(QStringLiteral("chkStyIndent")), QStringLiteral("0"))
        << "the load's change wrote it back";

    // Every group unchecked with its inputs off; the chain's links off too.
    for (QCheckBox* check : w->findChildren<QCheckBox*>()) {
        // The indent box is left out because it has its own checks above: it starts enabled, as
        // the stacked form is chosen.
        if (check == w->chkStyCode)
            continue;
        EXPECT_FALSE(check->isChecked()) << check->objectName().toStdString();
    }
    for (QWidget* input : std::initializer_list<QWidget*> { w->optFontAbs, w->cboFontAbs, w->txtFontPerc,
             w->chkFontFirst, w->txtFontFirst, w->chkFontSecond, w->cboFontGeneric, w->txtIndLeng,
             w->optLineNum, w->txtMargLeng[0], w->cboBorSty[2], w->lblBorClr[2], w->cboClrVal[0],
             w->lblBkgPos[0], w->txtBkgImg, w->cboBkgVal })
        EXPECT_FALSE(on(input)) << input->objectName().toStdString();
    // These are usable from the start. cboAliVertVal is the odd one, a value list that is enabled
    // while its own box is still unchecked.
    for (QWidget* open : std::initializer_list<QWidget*> {
             w->chkAllMarg, w->chkAllPad, w->chkAllBor, w->cboAliVertVal, w->chkMarg[1] })
        EXPECT_TRUE(on(open)) << open->objectName().toStdString();
    EXPECT_EQ(w->txtFontPerc->text(), QStringLiteral("100"));
    // The option is chosen already although its group is off and it is disabled, so switching the
    // group on finds a choice in place.
    EXPECT_TRUE(w->optFontAbs->isChecked());

    // Centred on the main window.
    const QPoint mainCentre = EditorForm->frameGeometry().center();
    const QPoint centre = w->frameGeometry().center();
    EXPECT_LE(std::abs(mainCentre.x() - centre.x()), 20);
    EXPECT_LE(std::abs(mainCentre.y() - centre.y()), 30);
}

TEST_F(StyleEditor, InsertionSettingsAreStoredAtOnceAndReadAtTheNextOpening)
{
    frmStyles* w = open();
    click(w->chkStyCode);
    EXPECT_EQ(configValue(QStringLiteral("chkStyIndent")), QStringLiteral("1"));
    click(w->optStyCode[0]);
    // Index 0 is the inline option, and choosing it stores "0"; the stacked option stores "1". The
    // stored number is thus the reverse of what the key's name suggests.
    EXPECT_EQ(configValue(QStringLiteral("optStyInline")), QStringLiteral("0"));
    EXPECT_FALSE(on(w->chkStyCode));
    EXPECT_TRUE(w->chkStyCode->isChecked()) << "disabled, not unchecked";
    EXPECT_FALSE(w->declarationFormat().indented) << "inline never indents";
    w->cmdCancel_Click();
    // Closing deletes the window through a posted event. Running these events here makes the
    // QPointer null at once, without waiting for the event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_window.isNull());

    w = open();
    EXPECT_TRUE(w->optStyCode[0]->isChecked());
    EXPECT_FALSE(on(w->chkStyCode));
    // The indent choice comes back even though inline keeps its box disabled, so choosing the
    // stacked form again at once gives indented output.
    EXPECT_TRUE(w->chkStyCode->isChecked());
    click(w->optStyCode[1]);
    EXPECT_EQ(configValue(QStringLiteral("optStyInline")), QStringLiteral("1"));
    EXPECT_TRUE(w->declarationFormat().indented);
    EXPECT_TRUE(w->declarationFormat().stacked);
    delete w;

    // Only "0" changes a setting away from its design value.
    const struct {
        const char* inlineValue;
        const char* indentValue;
        bool inlineChosen;
        bool indentChecked;
    } stored[] = { { "0", "0", true, false }, { "1", "1", false, true }, { "yes", "", false, true },
        { " 0", "00", false, true } };
    // The comparison is on the text and not on a number: " 0" and "00" count as on, just like
    // "yes" and an empty value. Both keys are stored afresh before each opening, since a window
    // may write them back while it loads.
    for (const auto& s : stored) {
        saveConfig(QStringLiteral("optStyInline"), QLatin1String(s.inlineValue));
        saveConfig(QStringLiteral("chkStyIndent"), QLatin1String(s.indentValue));
        w = open();
        EXPECT_EQ(w->optStyCode[0]->isChecked(), s.inlineChosen) << s.inlineValue;
        EXPECT_EQ(w->chkStyCode->isChecked(), s.indentChecked) << s.indentValue;
        delete w;
    }
}

TEST_F(StyleEditor, FontFamilyChainKeepsLaterLinksCheckedWhenAnEarlierOneGoes)
{
    frmStyles* w = open();
    click(w->chkFontFamily);
    // Each link enables its own box and the next link's check box and no more, so the user works
    // down the chain from first to second to generic.
    EXPECT_TRUE(on(w->chkFontFirst));
    EXPECT_FALSE(on(w->txtFontFirst));
    EXPECT_FALSE(on(w->chkFontSecond));
    click(w->chkFontFirst);
    EXPECT_TRUE(on(w->txtFontFirst));
    EXPECT_TRUE(on(w->cmdFontFirst));
    EXPECT_TRUE(on(w->chkFontSecond));
    EXPECT_FALSE(on(w->txtFontSecond));
    click(w->chkFontSecond);
    click(w->chkFontGeneric);
    EXPECT_TRUE(on(w->txtFontSecond));
    EXPECT_TRUE(on(w->cboFontGeneric));
    w->txtFontFirst->setText(QStringLiteral("Arial"));
    w->txtFontSecond->setText(QStringLiteral("Helvetica"));
    w->cboFontGeneric->setEditText(QStringLiteral("sans-serif"));

    click(w->chkFontFirst);
    for (QWidget* off : std::initializer_list<QWidget*> {
             w->txtFontFirst, w->chkFontSecond, w->txtFontSecond, w->chkFontGeneric, w->cboFontGeneric })
        EXPECT_FALSE(on(off)) << off->objectName().toStdString();
    EXPECT_TRUE(w->chkFontSecond->isChecked());
    EXPECT_TRUE(w->chkFontGeneric->isChecked());
    // The text follows the values and not what is enabled. All three names are written, Arial too,
    // while the first link is unchecked and the later ones are disabled.
    EXPECT_EQ(w->declarations(), QStringLiteral("font-family: Arial, Helvetica, sans-serif;\r\n"));

    // Back on: the chain from there follows the later boxes' values.
    click(w->chkFontFirst);
    EXPECT_TRUE(on(w->cboFontGeneric));
    // Only the group's own box takes the property out of the text; the names and link boxes below
    // it do not have to be cleared for that.
    click(w->chkFontFamily);
    EXPECT_FALSE(on(w->chkFontFirst));
    EXPECT_FALSE(on(w->cboFontGeneric));
    EXPECT_EQ(w->declarations(), QString());
}

TEST_F(StyleEditor, OptionsEnableOnlyTheirOwnInputs)
{
    frmStyles* w = open();
    showTab(1);
    // The length option is the chosen one at the start, so switching the group on enables the
    // length inputs and leaves the percentage ones off.
    click(w->chkIndent);
    EXPECT_TRUE(on(w->optIndPerc));
    EXPECT_TRUE(on(w->txtIndLeng));
    EXPECT_TRUE(on(w->updnIndLeng));
    EXPECT_TRUE(on(w->lblIndLeng));
    EXPECT_FALSE(on(w->txtIndPerc));
    click(w->optIndPerc);
    EXPECT_FALSE(on(w->txtIndLeng));
    EXPECT_FALSE(on(w->lblIndLeng));
    EXPECT_TRUE(on(w->txtIndPerc));
    EXPECT_TRUE(on(w->updnIndPerc));
    click(w->chkIndent);
    EXPECT_FALSE(on(w->optIndLeng));
    EXPECT_FALSE(on(w->txtIndPerc));
    EXPECT_TRUE(w->optIndPerc->isChecked()) << "options keep their values";

    click(w->chkWdSpc);
    EXPECT_TRUE(on(w->txtWdSpc));
    EXPECT_TRUE(on(w->updnWdSpc));
    EXPECT_TRUE(on(w->lblWdSpc));

    // The vertical list that started enabled follows its box once used.
    click(w->chkAliVert);
    click(w->chkAliVert);
    EXPECT_FALSE(on(w->cboAliVertVal));
}

TEST_F(StyleEditor, UseTopSettingDisablesTheOtherSidesWithoutUncheckingThem)
{
    frmStyles* w = open();
    showTab(2);
    click(w->chkMarg[2]);
    click(w->chkMarg[5]);
    // The sides are 0 for Top and 1 to 3 for the others. The shorthand is switched on while Top is
    // still unchecked, so the two may be set in either order.
    click(w->chkAllMarg);
    EXPECT_FALSE(on(w->chkMarg[2]));
    EXPECT_TRUE(w->chkMarg[2]->isChecked());
    EXPECT_FALSE(on(w->txtMargLeng[2]));
    EXPECT_FALSE(on(w->chkMarg[1]));
    EXPECT_TRUE(on(w->chkMarg[5])) << "width and height are never affected";
    EXPECT_TRUE(on(w->txtMargLeng[5]));
    // Top brings back only its own inputs. Sides 1 to 3 depend on the shorthand and stay disabled
    // whether Top is checked or not.
    click(w->chkMarg[0]);
    EXPECT_TRUE(on(w->txtMargLeng[0]));
    EXPECT_FALSE(on(w->chkMarg[3]));
    click(w->chkMarg[0]);
    EXPECT_TRUE(w->chkAllMarg->isChecked()) << "unchecking Top leaves the shorthand";
    EXPECT_FALSE(on(w->chkMarg[2]));

    // Switching the shorthand off restores each side from its own check mark: side 2 was checked
    // and gets its inputs back, while side 1 gets only its check box.
    click(w->chkAllMarg);
    EXPECT_TRUE(on(w->chkMarg[1]));
    EXPECT_TRUE(on(w->chkMarg[2]));
    EXPECT_TRUE(on(w->txtMargLeng[2]));
    EXPECT_FALSE(on(w->txtMargLeng[1]));
    EXPECT_FALSE(on(w->optMargLeng[1]));

    // Borders: the colour and style inputs go with their side.
    showTab(4);
    click(w->chkBor[3]);
    for (QWidget* in : std::initializer_list<QWidget*> { w->lblBorClr[3], w->txtBorClr[3], w->cmdBorClr[3],
             w->lblBorSty[3], w->cboBorSty[3], w->cboBorVal[3] })
        EXPECT_TRUE(on(in)) << in->objectName().toStdString();
    // Colour and style belong to the side as a whole, but the width has options. The value list is
    // the chosen one, so the length box stays off.
    EXPECT_FALSE(on(w->txtBorLeng[3]));
    click(w->chkAllBor);
    EXPECT_FALSE(on(w->chkBor[3]));
    EXPECT_FALSE(on(w->cboBorSty[3]));
}

TEST_F(StyleEditor, PositioningGoesBackToLengthWhenSwitchedOff)
{
    frmStyles* w = open();
    showTab(5);
    click(w->chkBkg[3]);
    EXPECT_TRUE(on(w->lblBkgPos[0]));
    EXPECT_TRUE(on(w->lblBkgPos[1]));
    EXPECT_TRUE(on(w->txtBkgLeng[1]));
    EXPECT_TRUE(on(w->lblBkgLeng));
    EXPECT_FALSE(on(w->txtBkgPerc[0]));
    EXPECT_FALSE(on(w->cboBkgVal));
    // Choosing the value list disables the length pair for both directions, since a position is
    // given in one form at a time.
    click(w->optBkgPos[2]);
    EXPECT_TRUE(on(w->cboBkgVal));
    EXPECT_FALSE(on(w->txtBkgLeng[0]));
    click(w->chkBkg[3]);
    // Unlike the indent options, which keep their choice when their group is switched off, this
    // group falls back to length, so a value choice is lost.
    EXPECT_TRUE(w->optBkgPos[0]->isChecked());
    for (QWidget* off : std::initializer_list<QWidget*> { w->optBkgPos[1], w->lblBkgPos[0], w->txtBkgLeng[0],
             w->updnBkgPerc[1], w->lblBkgLeng, w->cboBkgVal })
        EXPECT_FALSE(on(off)) << off->objectName().toStdString();
}

TEST_F(StyleEditor, ClearsLeaveNoFontSizeOptionAndKeepTheBorderShorthand)
{
    frmStyles* w = open();
    click(w->chkFontSize);
    click(w->optFontLeng);
    w->txtFontLeng->setText(QStringLiteral("12"));
    click(w->chkFontFamily);
    click(w->chkFontFirst);
    w->txtFontFirst->setText(QStringLiteral("Arial"));
    w->cboFontWt->setEditText(QStringLiteral("700"));
    w->txtFontPerc->setText(QStringLiteral("5"));
    showTab(4);
    click(w->chkAllBor);
    click(w->chkBor[0]);
    w->txtBorClr[0]->setText(QStringLiteral("red"));
    click(w->optBorLeng[0]);
    showTab(2);
    click(w->chkMarg[1]);

    // Clear Current works on the visible tab, so the border tab must be brought to the front again
    // after the margin box was set.
    showTab(4);
    click(w->cmdClearCurr);
    // The shorthand box survives the clear, while side 0 loses its check mark, its colour text and
    // its length option, which goes back to the value list.
    EXPECT_TRUE(w->chkAllBor->isChecked());
    EXPECT_FALSE(w->chkBor[0]->isChecked());
    EXPECT_TRUE(w->optBorVal[0]->isChecked());
    EXPECT_TRUE(w->txtBorClr[0]->text().isEmpty());
    EXPECT_FALSE(on(w->txtBorClr[0]));
    EXPECT_TRUE(w->chkMarg[1]->isChecked()) << "Clear Current leaves the other tabs";
    EXPECT_TRUE(w->chkFontSize->isChecked());

    click(w->cmdClearAll);
    EXPECT_FALSE(w->chkMarg[1]->isChecked());
    EXPECT_FALSE(on(w->txtMargLeng[1]));
    // Not even the first option is left chosen, which a user cannot bring about by clicking, since
    // a click on an exclusive option only moves the choice.
    for (QRadioButton* option : { w->optFontAbs, w->optFontRel, w->optFontLeng, w->optFontPerc })
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
    EXPECT_TRUE(w->txtFontFirst->text().isEmpty());
    EXPECT_TRUE(w->txtFontLeng->text().isEmpty());
    // The percentage goes back to its starting value of 100 and not to empty as the other texts
    // do; the 5 entered above shows that it is really reset.
    EXPECT_EQ(w->txtFontPerc->text(), QStringLiteral("100"));
    EXPECT_TRUE(w->cboFontWt->currentText().isEmpty());
    EXPECT_FALSE(on(w->chkFontFirst));

    showTab(0);
    click(w->chkFontSize);
    for (QRadioButton* option : { w->optFontAbs, w->optFontRel, w->optFontLeng, w->optFontPerc })
        EXPECT_TRUE(on(option));
    for (QWidget* input :
        std::initializer_list<QWidget*> { w->cboFontAbs, w->cboFontRel, w->txtFontLeng, w->txtFontPerc })
        EXPECT_FALSE(on(input)) << input->objectName().toStdString();
    // With no option chosen there is no value to take, yet the property is still written with an
    // empty one. Choosing the percentage then picks up the 100 left by the clear.
    EXPECT_EQ(w->declarations(), QStringLiteral("font-size: ;\r\n"));
    click(w->optFontPerc);
    EXPECT_EQ(w->declarations(), QStringLiteral("font-size: 100%;\r\n"));
    EXPECT_FALSE(w->optFontAbs->isChecked()) << "the options are exclusive again";
}

TEST_F(StyleEditor, PreviewFollowsListPicksAndRemembersColours)
{
    frmStyles* w = open();
    showTab(5);
    EXPECT_EQ(previewText(), QColor(Qt::black));
    EXPECT_EQ(previewBack(), QColor(Qt::white));
    EXPECT_EQ(w->txtClrPreview->text(), QStringLiteral("Preview Text"));

    click(w->chkClr[1]);
    pick(w->cboClrVal[1], QStringLiteral("navy"));
    EXPECT_EQ(previewBack(), QColor(0, 0, 128));
    // The colour is stored as a decimal with red in the lowest byte and blue in the highest, so
    // navy, with blue 128, gives 128 * 65536 = 8388608.
    EXPECT_EQ(w->NamedBackColor, QStringLiteral("8388608"));
    // Typing changes nothing in the preview.
    w->cboClrVal[1]->setEditText(QStringLiteral("red"));
    EXPECT_EQ(previewBack(), QColor(0, 0, 128));

    click(w->optClrCust[1]);
    EXPECT_EQ(previewBack(), QColor(Qt::white));
    // Switching to the custom option before any colour was picked records white, 16777215, as the
    // custom colour. Named and custom colours are kept apart, so going back to the list brings
    // navy back.
    EXPECT_EQ(w->CustomBackColor, QStringLiteral("16777215"));
    click(w->optClrVal[1]);
    EXPECT_EQ(previewBack(), QColor(0, 0, 128));
    click(w->chkClr[1]);
    EXPECT_EQ(previewBack(), QColor(Qt::white));
    EXPECT_EQ(w->NamedBackColor, QStringLiteral("8388608")) << "remembered while unchecked";
    click(w->chkClr[1]);
    EXPECT_EQ(previewBack(), QColor(0, 0, 128));

    // Clearing empties both remembered colours as well; unchecking the box only hides them from
    // the preview.
    click(w->cmdClearCurr);
    EXPECT_EQ(previewBack(), QColor(Qt::white));
    EXPECT_TRUE(w->NamedBackColor.isEmpty());
    EXPECT_TRUE(w->CustomBackColor.isEmpty());
}

TEST_F(StyleEditor, ColourPickersWriteHexTextAndACancelChangesNothing)
{
    frmStyles* w = open();
    showTab(5);
    click(w->chkClr[0]);
    click(w->optClrCust[0]);
    // Kept before the picker runs, because CMDialog1 is shared and the window must not stay behind
    // as its owner.
    QWidget* const dialogOwner = CMDialog1.Owner;
    dialogs.answerColor(QColor(255, 0, 0));
    click(w->cmdClrCust[0]);
    EXPECT_EQ(w->txtClrCust[0]->text(), QStringLiteral("#FF0000"));
    // The box and the remembered value use different forms: #FF0000 puts red first, while in the
    // decimal number red is the lowest byte, giving 255.
    EXPECT_EQ(w->CustomForeColor, QStringLiteral("255"));
    EXPECT_EQ(previewText(), QColor(255, 0, 0));
    EXPECT_EQ(CMDialog1.Flags, 1);
    EXPECT_EQ(CMDialog1.Owner, dialogOwner) << "the shared dialog's owner is put back";
    dialogs.cancelColor();
    click(w->cmdClrCust[0]);
    EXPECT_EQ(w->txtClrCust[0]->text(), QStringLiteral("#FF0000"));
    EXPECT_EQ(w->CustomForeColor, QStringLiteral("255"));

    showTab(4);
    click(w->chkBor[2]);
    // Three different parts show that the hex text is in red, green, blue order; with red and blue
    // swapped it would read #563412.
    dialogs.answerColor(QColor(0x12, 0x34, 0x56));
    click(w->cmdBorClr[2]);
    EXPECT_EQ(w->txtBorClr[2]->text(), QStringLiteral("#123456"));
    dialogs.cancelColor();
    click(w->cmdBorClr[2]);
    EXPECT_EQ(w->txtBorClr[2]->text(), QStringLiteral("#123456"));
}

TEST_F(StyleEditor, ImageBrowsePutsOnlyTheFileName)
{
    frmStyles* w = open();
    showTab(5);
    click(w->chkBkg[0]);
    w->txtBkgImg->setText(QStringLiteral("old.gif"));
    // The cancelled dialog comes first, while the box holds a name that could be lost. The second
    // answer then has to replace that name and not add to it.
    dialogs.cancelFile();
    click(w->cmdFindImg);
    EXPECT_EQ(w->txtBkgImg->text(), QStringLiteral("old.gif"));
    dialogs.answerFile(QStringLiteral("/srv/web/img/paper.png"));
    click(w->cmdFindImg);
    EXPECT_EQ(w->txtBkgImg->text(), QStringLiteral("paper.png"));
    ASSERT_NE(dialogs.lastShown(), nullptr);
    EXPECT_EQ(
        CMDialog1.Filter, QStringLiteral("Background Images - (*.jpg & *.gif & *.png)|*.jpg;*.gif;*.png"));
    // Browsing starts in the folder shown by the main window's directory list, although only the
    // bare file name ends up in the box.
    EXPECT_EQ(CMDialog1.InitDir, EditorForm->dirList->Path());
    EXPECT_EQ(CMDialog1.Flags, CommonDialog::Explorer);
}

TEST_F(StyleEditor, FontBrowseNamesItsTargetAndTheFontWindowFillsItsBox)
{
    frmStyles* w = open();
    click(w->chkFontFamily);
    click(w->chkFontFirst);
    click(w->chkFontSecond);
    // Without the font selection window nothing happens (the registry has
    // no way to take an opener back, so a font window stand-in that an
    // earlier case of this process left does nothing either).
    click(w->cmdFontSecond);
    // The button sets its target number even when no font window fills the box: 1 for the first
    // font and 2 for the second.
    EXPECT_EQ(FontListTarget, 2);
    EXPECT_TRUE(w->txtFontSecond->text().isEmpty());

    // A font window that fills the box its target names, by the box's name.
    static std::function<void()> fontWindow;
    WindowRegistry::registerOpener(Forms::frmFontList, [](WindowRegistry::ShowMode) {
        if (fontWindow)
            fontWindow();
    });
    fontWindow = [] {
        QWidget* styles = WindowRegistry::find(Forms::frmStyles);
        const QString box
            = FontListTarget == 1 ? QStringLiteral("txtFontFirst") : QStringLiteral("txtFontSecond");
        if (auto* target = styles ? styles->findChild<QLineEdit*>(box) : nullptr)
            target->setText(QStringLiteral("Courier"));
    };
    click(w->cmdFontFirst);
    // Emptied right after use, which turns the opener that stays registered into one that does
    // nothing for later cases.
    fontWindow = nullptr;
    EXPECT_EQ(FontListTarget, 1);
    EXPECT_EQ(w->txtFontFirst->text(), QStringLiteral("Courier"));
    EXPECT_TRUE(w->txtFontSecond->text().isEmpty());
}

TEST_F(StyleEditor, ArrowsStepFromTheLeadingNumberWithinTheirRange)
{
    frmStyles* w = open();
    showTab(1);
    // A disabled widget takes no mouse clicks, so both groups have to be on before their arrows
    // are pressed.
    click(w->chkLineHgt);
    click(w->chkWdSpc);
    const struct {
        UpDownArrows* arrows;
        QLineEdit* box;
        const char* text;
        bool up;
        const char* expected;
    } steps[] = {
        { w->updnLineNum, w->txtLineNum, "12abc", true, "13" },
        { w->updnLineNum, w->txtLineNum, "abc", true, "1" },
        { w->updnLineNum, w->txtLineNum, "", true, "1" },
        { w->updnLineNum, w->txtLineNum, "5px", false, "4" },
        { w->updnLineNum, w->txtLineNum, "100", true, "100" },
        { w->updnWdSpc, w->txtWdSpc, "48", true, "48" },
        { w->updnWdSpc, w->txtWdSpc, "47", true, "48" },
    };
    // The leading number is read, stepped by one and held in range, and the rest of the text is
    // dropped: "12abc" gives 13, "5px" down gives 4, and "abc" counts as 0 and gives 1. The tops
    // differ by box: 100 for the line number and 48 for word spacing.
    for (const auto& s : steps) {
        s.box->setText(QLatin1String(s.text));
        QTest::mouseClick(s.up ? s.arrows->upButton() : s.arrows->downButton(), Qt::LeftButton);
        EXPECT_EQ(s.box->text(), QLatin1String(s.expected)) << s.text;
    }
    showTab(2);
    click(w->chkMarg[0]);
    w->txtMargLeng[0]->setText(QStringLiteral("999"));
    QTest::mouseClick(w->updnMargLeng[0]->upButton(), Qt::LeftButton);
    EXPECT_EQ(w->txtMargLeng[0]->text(), QStringLiteral("999"));
    // Boxes take any text, written as it is.
    w->txtMargLeng[0]->setText(QStringLiteral("1e"));
    // The unit is simply put behind the text, so "1e" becomes "1epx". Line height and word spacing
    // are still checked on the other tab, yet they do not appear in this result.
    EXPECT_EQ(w->declarations(), QStringLiteral("margin-top: 1epx;\r\n"));
}

TEST_F(StyleEditor, PlaceIsStoredOnEveryRoadOutAndKeptOnTheScreen)
{
    load(QStringLiteral("text"), 4);
    frmStyles* w = open();
    w->chkFontWt->click();
    w->cboFontWt->setEditText(QStringLiteral("700"));
    // Enter presses no button here.
    QTest::keyClick(w->cboFontWt, Qt::Key_Return);
    QTest::keyClick(w->txtFontFirst, Qt::Key_Return);
    EXPECT_FALSE(m_window.isNull());
    EXPECT_EQ(box->Text(), QStringLiteral("text"));
    // An editable QComboBox adds typed text to its list on Enter unless its insert policy is
    // changed, so the count shows that this one does not.
    EXPECT_EQ(w->cboFontWt->count(), 9) << "typed text is not added to the list";
    // The window is moved off the centre first, so that the place stored on closing differs from
    // the one a fresh opening would use.
    w->move(40, 50);
    QTest::keyClick(w, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_window.isNull()) << "Esc closes";
    const QString top = configValue(QStringLiteral("frmStylesTop"));
    const QString left = configValue(QStringLiteral("frmStylesLeft"));
    EXPECT_FALSE(top.isEmpty());
    EXPECT_FALSE(left.isEmpty());

    w = open();
    // The stored numbers are in the units of windowPlace and not pixels, so the place read back is
    // compared in those units.
    EXPECT_EQ(windowPlace(w).top, top.toInt());
    EXPECT_EQ(windowPlace(w).left, left.toInt());
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_window.isNull());

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    saveConfig(QStringLiteral("frmStylesTop"), QStringLiteral("-300"));
    // The left edge is set to the full screen width, which would put the whole window off the
    // right side, and the top to a negative value. Opening must bring both back, the top to
    // exactly 0.
    saveConfig(QStringLiteral("frmStylesLeft"), QString::number(tw::fromPx(screen.width())));
    w = open();
    EXPECT_EQ(w->frameGeometry().top(), 0);
    EXPECT_LE(w->frameGeometry().right(), screen.right() + 1);
    EXPECT_GT(w->frameGeometry().left(), 0);
    delete w;

    // A place that is no number: centred, as with none.
    saveConfig(QStringLiteral("frmStylesTop"), QStringLiteral("high"));
    saveConfig(QStringLiteral("frmStylesLeft"), QStringLiteral("left"));
    w = open();
    EXPECT_LE(std::abs(EditorForm->frameGeometry().center().x() - w->frameGeometry().center().x()), 20);
    EXPECT_GT(w->frameGeometry().top(), 0);
}

} // namespace
