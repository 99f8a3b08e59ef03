// Options > Word Wrap, Color Coding and Editor Appearance over every open
// document, and View > Toggle File List in both window variants.
#include "core/DocumentSlots.h"
#include "core/Globals.h"
#include "core/Render.h"
#include "core/Settings.h"
#include "editor/EditorWindow.h"
#include "editor/Layout.h"
#include "editor/PaneLists.h"
#include "editor/frmEditor.h"
#include "platform/TabControls.h"
#include "platform/Twips.h"
#include "platform/VbColor.h"
#include "testkit/EditorFixture.h"

#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

namespace {

class OptionsItems : public EditorFixture {
protected:
    explicit OptionsItems(bool withPane = false)
        : EditorFixture(withPane)
    {
    }
    // A further document with `text`, as opened: not modified.
    int openDocument(const QString& text)
    {
        // RenderNone() takes no argument, so the text travels through the global WorkText, which
        // must be set first. The modified mark is cleared last, so that filling the box does not
        // count as an edit.
        EXPECT_TRUE(NewDocument());
        WorkText = text;
        RenderNone();
        setDocumentModified(ActiveDocument, false);
        return ActiveDocument;
    }
    // 200 lines, so that there is room for a caret and a scroll position well away from the top.
    // With the mark "one" a line has 28 characters besides its number, which makes 6090 in all.
    static QString longPage(const QString& mark)
    {
        QString text;
        for (int i = 0; i < 200; ++i)
            text += QStringLiteral("<P class=\"x\">%1 line %2</P>\r\n").arg(mark).arg(i);
        return text;
    }
};

// Gives three documents different carets, scroll positions and modified marks, recolours them from
// the menu while the middle one is active, and compares each with what was recorded.
TEST_F(OptionsItems, ColorLevelRecolorsEveryDocumentKeepingEachOnesStateAndTheActiveOne)
{
    setLevel(ColorCodingLevel::None);
    load(longPage(QStringLiteral("one")));
    const int one = ActiveDocument;
    const int two = openDocument(longPage(QStringLiteral("two")));
    const int three = openDocument(longPage(QStringLiteral("three")));
    // With one document modified and two not, the test catches both a recolouring that marks
    // documents and one that clears the mark.
    setDocumentModified(two, true);
    struct State {
        int slot, caret, firstVisible;
    };
    std::vector<State> states;
    for (int slot : { one, two, three }) {
        RichTextBox* b = window->txtEdit[slot];
        window->picTabBox_Click(slot);
        b->setSelStart(1000 + slot * 300);
        scrollToFirstVisibleLine(*b, 20 + slot * 10);
        states.push_back({ slot, b->SelStart(), b->GetFirstVisibleLine() });
    }
    // The middle document is made active, so a loop that simply ended on the first or the last one
    // would be noticed.
    window->picTabBox_Click(two);

    // The menu's own road: a click on an unticked item.
    window->mnuOptionsColorItem[2]->trigger();

    EXPECT_EQ(ActiveDocument, two);
    EXPECT_TRUE(window->mnuOptionsColorItem[2]->isChecked());
    EXPECT_FALSE(window->mnuOptionsColorItem[0]->isChecked());
    EXPECT_EQ(window->ColorInfo->text(), QStringLiteral("2"));
    EXPECT_EQ(configValue(QStringLiteral("ColorInfo")), QStringLiteral("2"));
    const int tag = VbColor::numberFromText(TagColor);
    for (const State& s : states) {
        RichTextBox* b = window->txtEdit[s.slot];
        EXPECT_EQ(isDocumentModified(s.slot), s.slot == two) << s.slot;
        EXPECT_EQ(b->SelStart(), s.caret) << s.slot;
        EXPECT_EQ(b->GetFirstVisibleLine(), s.firstVisible) << s.slot;
        // Character 0 is the "<" of the first tag, so it must have the tag colour here and the
        // plain text colour once level 0 is chosen below.
        EXPECT_EQ(b->ColorAt(0), tag) << s.slot;
    }

    // A click on the ticked item leaves it ticked.
    window->mnuOptionsColorItem[2]->trigger();
    EXPECT_TRUE(window->mnuOptionsColorItem[2]->isChecked());

    window->mnuOptionsColorItem[0]->trigger();
    EXPECT_EQ(window->txtEdit[one]->ColorAt(0), VbColor::numberFromText(TextColor));
    // Two recolourings have passed over this document by now, and its text must still be the same
    // to the character.
    EXPECT_EQ(window->txtEdit[three]->Text(), longPage(QStringLiteral("three")));
    EXPECT_EQ(configValue(QStringLiteral("ColorInfo")), QStringLiteral("0"));
}

TEST_F(OptionsItems, FontItemsSetEveryBoxAndStoreTheirKeys)
{
    load(QStringLiteral("<P>one</P>"));
    const int two = openDocument(QStringLiteral("<P>two</P>"));
    setDocumentModified(two, true);
    // Old values under both keys, so the checks below show that the chosen font replaces them.
    saveConfig(QStringLiteral("fntName"), QStringLiteral("kept"));
    saveConfig(QStringLiteral("fntSize"), QStringLiteral("11"));

    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSizeF(10.5);
    // The answer has to be in place before the trigger, because the font dialog is run from within
    // it.
    dialogs.answerFont(chosen);
    window->mnuOptionsFontItem[1]->trigger();
    EXPECT_EQ(configValue(QStringLiteral("fntName")), QStringLiteral("DejaVu Sans Mono"));
    // The half point must survive as text: 10.5 is neither rounded nor cut to 10.
    EXPECT_EQ(configValue(QStringLiteral("fntSize")), QStringLiteral("10.5"));
    EXPECT_EQ(configValue(QStringLiteral("fntCheck")), QStringLiteral("True"));
    EXPECT_TRUE(window->mnuOptionsFontItem[1]->isChecked());
    EXPECT_FALSE(window->mnuOptionsFontItem[2]->isChecked());
    for (int slot : window->txtEdit.indices()) {
        EXPECT_EQ(window->txtEdit[slot]->FontName(), QStringLiteral("DejaVu Sans Mono")) << slot;
        EXPECT_DOUBLE_EQ(window->txtEdit[slot]->FontSize(), 10.5) << slot;
    }
    // The font is a matter of display: the document that was modified stays so, and the one that
    // was not stays clean.
    EXPECT_TRUE(isDocumentModified(two));
    EXPECT_FALSE(isDocumentModified(1));
    EXPECT_EQ(ActiveDocument, two);

    // Cancel changes nothing.
    dialogs.cancelFont();
    window->mnuOptionsFontItem[1]->trigger();
    EXPECT_EQ(EditorFontName, QStringLiteral("DejaVu Sans Mono"));

    // The system font stores only its choice.
    window->mnuOptionsFontItem[2]->trigger();
    EXPECT_EQ(configValue(QStringLiteral("fntCheck")), QStringLiteral("False"));
    EXPECT_EQ(configValue(QStringLiteral("fntName")), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(configValue(QStringLiteral("fntSize")), QStringLiteral("10.5"));
    // The settings in use and the stored ones part here: the globals turn to the system font,
    // while fntName and fntSize keep the user's font.
    EXPECT_EQ(EditorFontName, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(EditorFontSize, QStringLiteral("8"));
    EXPECT_EQ(window->txtEdit[0]->FontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_TRUE(window->mnuOptionsFontItem[2]->isChecked());
    EXPECT_FALSE(window->mnuOptionsFontItem[1]->isChecked());
    EXPECT_TRUE(isDocumentModified(two));
}

// Wrapping shows in the right margin: 1000000 when it is off and 0 when it is on, in each box
// alike.
TEST_F(OptionsItems, WordWrapTogglesFromTheMarkAsItWas)
{
    openDocument(QStringLiteral("<P>two</P>"));
    // The test counts on starting with the item ticked; otherwise both expectations below would be
    // reversed.
    ASSERT_TRUE(window->mnuOptionsItem[4]->isChecked());
    window->mnuOptionsItem[4]->trigger();
    EXPECT_FALSE(window->mnuOptionsItem[4]->isChecked());
    EXPECT_EQ(configValue(QStringLiteral("wordwrap")), QStringLiteral("False"));
    for (int slot : window->txtEdit.indices())
        EXPECT_EQ(window->txtEdit[slot]->RightMargin(), 1000000) << slot;

    // This time the handler is called directly instead of through the action, and it must still
    // turn the mark over by itself.
    window->mnuOptionsItem_Click(4);
    EXPECT_TRUE(window->mnuOptionsItem[4]->isChecked());
    EXPECT_EQ(configValue(QStringLiteral("wordwrap")), QStringLiteral("True"));
    for (int slot : window->txtEdit.indices())
        EXPECT_EQ(window->txtEdit[slot]->RightMargin(), 0) << slot;
}

TEST_F(OptionsItems, ToggleFileListBringsBackTheGroupPage)
{
    // Selecting the tab is followed by an explicit layout call, so that the group page is really
    // up before the pane is hidden.
    window->TabStrip2->setSelectedItem(2);
    Layout::showLeftPanePage(*window);
    ASSERT_FALSE(window->lstGroup->isHidden());

    window->mnuViewItem_Click(4);
    // isHidden() tells whether the widget itself was hidden, which does not depend on its parent
    // being on screen.
    EXPECT_TRUE(window->lstGroup->isHidden());
    EXPECT_TRUE(window->cmdNew->isHidden());
    EXPECT_TRUE(window->TabStrip2->isHidden());
    EXPECT_FALSE(Layout::leftPaneShown(*window));
    EXPECT_EQ(tw::left(window->picTabContainer[0]), 60);

    window->mnuViewItem_Click(4);
    for (QWidget* shown : { static_cast<QWidget*>(window->lstGroup), static_cast<QWidget*>(window->cmdOpen),
             static_cast<QWidget*>(window->cmdEdit), static_cast<QWidget*>(window->cmdDelete),
             static_cast<QWidget*>(window->cmdNew), static_cast<QWidget*>(window->TabStrip2) })
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    // The drive list belongs to another page, so bringing the pane back must not show it along
    // with the group list.
    EXPECT_TRUE(window->drvList->isHidden());
    EXPECT_GT(tw::left(window->picTabContainer[0]), 2000);
}

// The same tests' helpers over the other window variant, chosen by passing true down to
// EditorFixture.
class OptionsWithPane : public OptionsItems {
protected:
    OptionsWithPane()
        : OptionsItems(true)
    {
    }
};

TEST_F(OptionsWithPane, ToggleFileListSpreadsBothPanesOverTheWindow)
{
    auto* w = qobject_cast<frmEditor*>(window.get());
    ASSERT_NE(w, nullptr);
    // Measured before the toggle, as the width the spread-out panes are compared with.
    const int inner = w->scaleWidth();
    w->mnuViewItem_Click(4);
    EXPECT_EQ(tw::left(w->TabStrip), 30);
    EXPECT_EQ(tw::top(w->TabStrip), 1455);
    EXPECT_EQ(tw::left(w->picTabContainer[1]), 60);
    EXPECT_TRUE(w->drvList->isHidden());
    // Unlike in the other variant, TabStrip2 stays visible when the file list is off.
    EXPECT_FALSE(w->TabStrip2->isHidden());
    // Up to 200 twips may go to margins: an inner width of 15000 asks for at least 14800.
    EXPECT_GE(tw::width(w->picTabContainer[0]), inner - 200);

    w->mnuViewItem_Click(4);
    EXPECT_FALSE(w->drvList->isHidden());
    EXPECT_GT(tw::left(w->TabStrip), 2000);
}

} // namespace
